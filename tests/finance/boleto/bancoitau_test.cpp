// Itaú and Sofisa through Itaú: check digit, barcodes and digitable lines worked by hand,
// remittances compared with reference files, returns read back and their refusals, and the
// code tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancoitau.h"
#include "finance/boleto/virubancosofisaitau.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bancoitau_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;
using TC = TVIRuTipoCobranca;

namespace {

void configurarItau(TVIRuBoleto& boleto, TC tipo = TC::cobItau)
{
    BoletoTeste::configurar(boleto, QString(), tipo);
    boleto.Cedente().AgenciaDigito.clear();
    boleto.Cedente().CodigoTransmissao = QStringLiteral("SOF12345678");
}

TVIRuBancoItau& itau(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoItau&>(boleto.Banco().BancoClass());
}

// Every barcode and digitable line of the slip cases, for the outside validator.
struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"34196101600000100001108765043290057246801000", "34191.10873 65043.290058 72468.010003 6 10160000010000"},
    {"34191101600000123451128765043281234123456000", "34191.12879 65043.281230 41234.560005 1 10160000012345"},
    {"34195100000000001001090000012321234123456000", "34191.09008 00012.321238 41234.560005 5 10000000000100"},
    {"34191000099999999991090000012321234123456000", "34191.09008 00012.321238 41234.560005 1 00009999999999"},
};

}  // namespace

TEST(BancoItau, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuBancoItau::ProblemasDeLayout(), QStringList());
    EXPECT_EQ(TVIRuBancoSofisaItau::ProblemasDeLayout(), QStringList());
}

TEST(BancoItau, SlipsCheckedAgainstCasesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        const char* agencia;
        const char* conta;
        const char* contaDigito;
        const char* carteira;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
        const char* campoNossoNumero;
        int slip;   // row of kSlips
    };
    const Case cases[] = {
        {"carteira 110 weighs agency and account (the worked digit 9)", "0057", "24680", "1", "110", "87650432",
         Currency(100), QDate(2025, 3, 10), "110/87650432-9", 0},
        {"carteira 112 weighs only carteira and number (the worked digit 8)", "1234", "12345", "6", "112", "87650432",
         Currency::fromRaw(1234500), QDate(2025, 3, 10), "112/87650432-8", 1},
        {"a short nosso número is filled with zeros, on the factor restart day", "1234", "12345", "6", "109", "123",
         Currency(1), QDate(2025, 2, 22), "109/00000123-2", 2},
        {"no due date gives factor 0000, the largest value fits", "1234", "12345", "6", "109", "123",
         Currency::fromRaw(999999999900LL), QDate(), "109/00000123-2", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarItau(boleto);
        boleto.Cedente().setAgencia(QLatin1String(c.agencia));
        boleto.Cedente().setConta(QLatin1String(c.conta));
        boleto.Cedente().ContaDigito = QLatin1String(c.contaDigito);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QLatin1String(c.campoNossoNumero));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[c.slip].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[c.slip].linha));
    }
}

TEST(BancoItau, FreeFieldPartsOfAnotherSizeAreRefusedNotShifted)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Carteira (3), agência (4), conta (5) e dígito da conta (1) devem ter exatamente esses "
                             "dígitos para o código de barras do BANCO ITAU SA"));
}

TEST(BancoItau, SlipTextsAndFieldCodes)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("5"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/12345-6"));
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("BANCO ITAU SA"));
    EXPECT_EQ(boleto.Banco().CodigosMoraAceitos(), QStringLiteral("123590919305"));
    TVIRuBancoItau& b = itau(boleto);
    t.EspecieDoc = QStringLiteral("dm");
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.DefineEspecieDoc(t), QStringLiteral("01"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.DefineEspecieDoc(t), QStringLiteral("99"));
    boleto.Cedente().ContaDigito = QStringLiteral("X");
    EXPECT_EQ(b.DefineCampoDigitoAgenciaConta(), QStringLiteral("X"));
    boleto.Cedente().ContaDigito.clear();
    EXPECT_EQ(b.DefineCampoDigitoAgenciaConta(), QStringLiteral("0"));
    // The agency digit is not required.
    EXPECT_EQ(msg([&] { b.EhObrigatorioAgenciaDV(); }), QStringLiteral("(nenhuma mensagem)"));
}

TEST(BancoItau, ProtestInstructionFillsOnlyAnEmptyFirstInstruction)
{
    struct Case {
        const char* behaviour;
        const char* instrucao1;
        QDate protesto;
        TVIRuTipoDiasIntrucao tipo;
        const char* codigo;
        const char* instrucao1Depois;
    };
    const Case cases[] = {
        {"calendar days after the due date", "", QDate(2025, 3, 20), TVIRuTipoDiasIntrucao::diCorridos, "81", "81"},
        {"working days", "0", QDate(2025, 3, 20), TVIRuTipoDiasIntrucao::diUteis, "82", "82"},
        {"a first instruction is kept", "05", QDate(2025, 3, 20), TVIRuTipoDiasIntrucao::diCorridos, "81", "05"},
        {"a protest on the due date is none", "", QDate(2025, 3, 10), TVIRuTipoDiasIntrucao::diCorridos, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarItau(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("5"), Currency(1), QDate(2025, 3, 10));
        t.Instrucao1 = QLatin1String(c.instrucao1);
        t.setTipoDiasProtesto(c.tipo);
        t.setDataProtesto(c.protesto);
        EXPECT_EQ(itau(boleto).DefineInstrucoesProtesto(t), QLatin1String(c.codigo));
        const QByteArray detalhe = boleto.GerarRemessaBytes(1).split('\n').value(1);
        EXPECT_EQ(t.Instrucao1, QLatin1String(c.instrucao1Depois));
        EXPECT_EQ(detalhe.mid(156, 2), QByteArray(c.instrucao1Depois).rightJustified(2, '0'));
    }
}

namespace {

// Titles that touch every record: plain; fine, PIX, e-mail and guarantor; carteira 172 with messages.
void titulosRemessa(TVIRuBoleto& boleto)
{
    titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("109"), QStringLiteral("2"), Currency::fromRaw(2349900),
                             QDate(2025, 3, 20));
    t2.PercentualMulta = Currency(2);
    t2.DataMulta = QDate(2025, 3, 21);
    t2.ValorMoraJuros = Currency::fromRaw(3300);
    t2.DataMoraJuros = QDate(2025, 3, 21);
    t2.ValorDesconto = Currency(5);
    t2.DataDesconto = QDate(2025, 3, 15);
    t2.ValorDesconto2 = Currency(3);
    t2.DataDesconto2 = QDate(2025, 3, 17);
    t2.setTipoDiasProtesto(TVIRuTipoDiasIntrucao::diCorridos);
    t2.setDataProtesto(QDate(2025, 3, 30));
    t2.setDiasDeProtesto(10);
    t2.DataBaixa = QDate(2025, 4, 19);
    t2.Sacado.Email = QStringLiteral("compras@example.com");
    t2.Sacado.SacadoAvalista.Pessoa = TVIRuPessoa::pFisica;
    t2.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("52998224725");
    t2.Sacado.SacadoAvalista.CEP = QStringLiteral("80010-000");
    t2.QrCode().txId = QStringLiteral("tx2025abc");
    TVIRuTitulo& t3 = titulo(boleto, QStringLiteral("172"), QStringLiteral("3"), Currency::fromRaw(99900),
                             QDate(2025, 4, 5));
    t3.Mensagem << QStringLiteral("Não receber após 30 dias") << QStringLiteral("Juros de 1% ao mês");
    t3.LocalPagamento = QStringLiteral("Pagável em qualquer banco");
}

}  // namespace

TEST(BancoItau, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    boleto.Cedente().PIX.Chave = QStringLiteral("pix@loja.example.com");
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("itau_remessa_400.rem"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Instrucao1, QStringLiteral("81"));
}

TEST(BancoItau, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulosRemessa(boleto);
    boleto.ListadeBoletos()[2]->CodigoNegativacao = TVIRuCodigoNegativacao::cnNegativar;
    boleto.ListadeBoletos()[2]->setDataNegativacao(QDate(2025, 4, 10));
    boleto.ListadeBoletos()[2]->setDiasDeNegativacao(5);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (header) and the lot header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("itau_remessa_240.rem"));
    EXPECT_EQ(itau(boleto).QtdRegsLote, 0);   // the trailer clears the counters
}

TEST(BancoItau, AmountsThatDoNotFitAreRefusedNotCut)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.ValorMoraJuros = Currency::fromUnits(100000000000LL);   // 10^11 reais: 13 digits cannot hold its cents
    EXPECT_NE(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("(nenhuma mensagem)"));
    t.ValorMoraJuros = Currency();
    t.setDataProtesto(QDate(2025, 7, 10));   // 122 days: the two-digit term cannot hold it
    t.setDiasDeProtesto(122);
    EXPECT_NE(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("(nenhuma mensagem)"));
}

TEST(BancoItau, Return400GivesEachTitleItsOccurrenceValuesAndMotives)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("itau_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.SeuNumero.trimmed(), QStringLiteral("TIT-1"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.OcorrenciaOriginal.Descricao(), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(pago.ValorDocumento(), Currency(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::fromRaw(1510000));
    EXPECT_EQ(pago.ValorMoraJuros, Currency(1));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(pago.DataBaixa, QDate(2025, 3, 11));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("OUTROS BANCOS – PELO CÓDIGO DE BARRAS"));
    EXPECT_EQ(pago.QrCode().emv, QStringLiteral("00020101021226BR.GOV.BCB.PIX"));
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, (QStringList{QStringLiteral("05"), QStringLiteral("18")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("DV"));
    EXPECT_FALSE(recusado.DataCredito.isValid());
    const TVIRuTitulo& alegacao = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(alegacao.OcorrenciaOriginal.Tipo, T::toRetornoAlegacaoDoSacado);
    EXPECT_EQ(alegacao.MotivoRejeicaoComando, QStringList{QStringLiteral("1339")});
    EXPECT_EQ(alegacao.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("NÃO RECEBEU A MERCADORIA")});
    EXPECT_EQ(alegacao.EspecieDoc, QStringLiteral("99"));
}

TEST(BancoItau, Return240GivesEachTitleItsOccurrenceAndValues)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("itau_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.LayoutRemessa, TVIRuLayoutRemessa::c240);
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(pago.ValorDocumento(), Currency(150));
    EXPECT_EQ(pago.ValorRecebido, Currency(150));
    EXPECT_EQ(pago.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(pago.DataCredito, QDate(2025, 3, 12));
    const TVIRuTitulo& naoNegativar = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(naoNegativar.OcorrenciaOriginal.Tipo, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar);
    EXPECT_EQ(naoNegativar.OcorrenciaOriginal.Descricao(),
              QStringLiteral("94-Confirma Recebimento de Instrução de não Negativar"));
    EXPECT_EQ(naoNegativar.MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
}

TEST(BancoItau, ReturnsOfAnotherBankTruncatedOrNotNumericAreRefused)
{
    struct Case {
        const char* behaviour;
        const char* arquivo;
        const char* mensagem;
        size_t titulosLidos;   // the good titles stay in the list
    };
    const Case cases[] = {
        {"a Bradesco header", "itau_retorno_400_outro_banco.ret", "Arquivo de retorno de banco diferente do Cedente", 0},
        {"a file cut inside its last detail", "itau_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"a letter inside a 400 amount", "itau_retorno_400_valor_nao_numerico.ret",
         "Linha 3 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000234A9\")", 2},
        {"a letter inside a 240 amount", "itau_retorno_240_valor_nao_numerico.ret",
         "Linha 6 do arquivo de retorno: posições 78 a 92 deveriam ser numéricas (\"0000000000001X5\")", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarItau(boleto);
        EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo)), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulosLidos);
    }
}

TEST(BancoItau, OccurrenceAndCommandCodesDependOnTheLayout)
{
    TVIRuBoleto boleto;
    configurarItau(boleto);
    TVIRuBancoItau& b = itau(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.CodOcorrenciaToTipo(94), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipo(74), T::toRetornoConfRecPedidoNegativacao);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoConfRecPedidoNegativacao), QString());
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoParcialmente), QStringLiteral("07"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaProtestar), QStringLiteral("09"));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoParcialmente), QString());
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaProtestar), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaSustarProtesto), QStringLiteral("18"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(18), T::toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(TVIRuBancoItau::CodigoLiquidacao_Descricao(QStringLiteral("b1 ")),
              QStringLiteral("OUTROS BANCOS – PELO CÓDIGO DE BARRAS"));
    EXPECT_EQ(TVIRuBancoItau::CodigoLiquidacao_Descricao(QStringLiteral("ZZ")), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 5), QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 3456), QStringLiteral("34 - Outros Motivos"));
}

TEST(SofisaItau, RemittanceUnderSofisaWithItauSlip)
{
    TVIRuBoleto boleto;
    configurarItau(boleto, TC::cobBancoSofisaItau);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("123"), Currency(1), QDate(2025, 2, 22));
    EXPECT_EQ(boleto.Banco().MontarCodigoBarras(t), QLatin1String(kSlips[2].barras));
    t.PercentualMulta = Currency::fromRaw(25000);   // 2.5 %
    t.Instrucao1 = QStringLiteral("05");
    t.setDataProtesto(QDate(2025, 3, 4));
    t.Mensagem << QStringLiteral("Obrigado");
    auto nota = std::make_unique<TVIRuDadosNFe>();
    nota->ChaveNFe = QStringLiteral("41250311222333000181550010000012341000012345");
    t.ListaDadosNFe.push_back(std::move(nota));
    const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].mid(76, 18), QStringLiteral("637BANCO SOFISA SA"));
    EXPECT_EQ(linhas[1].size(), 444);
    EXPECT_EQ(linhas[1].mid(90, 13), QStringLiteral("0000000025000"));
    EXPECT_EQ(linhas[1].mid(156, 4), QStringLiteral("0506"));
    EXPECT_EQ(linhas[1].mid(391, 2), QStringLiteral("10"));
    EXPECT_EQ(linhas[1].mid(400), QStringLiteral("41250311222333000181550010000012341000012345"));
    EXPECT_EQ(linhas[2].left(10), QStringLiteral("20OBRIGADO"));
    EXPECT_EQ(linhas[2].mid(394), QStringLiteral("000003"));
    t.setCarteira(QStringLiteral("112"));
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(SofisaItau, ReturnCarries637AndSofisaOccurrences)
{
    TVIRuBoleto boleto;
    configurarItau(boleto, TC::cobBancoSofisaItau);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sofisa_retorno_400.ret")), QString());
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
    const TVIRuTitulo& t = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, T::toRetornoTarifaDeRelacaoDasLiquidacoes);
    EXPECT_EQ(t.OcorrenciaOriginal.Descricao(), QStringLiteral("40-Tarifa de Entrada (debitada na Liquidação)"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("SOF12345678"));
    EXPECT_EQ(boleto.Banco().Numero(), 341);
    TVIRuBoleto itauBoleto;
    configurarItau(itauBoleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(itauBoleto, QStringLiteral("sofisa_retorno_400.ret")),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_EQ(TVIRuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(T::toRetornoBaixaRejeitada, QStringLiteral("08")),
              QStringLiteral("Solicitação de baixa para título em float"));
    EXPECT_EQ(TVIRuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(T::toRetornoLiquidado, QStringLiteral("AB")),
              QStringLiteral("AB - Outros Motivos"));
}

// The slips above, given to an outside validator when node and its package are present.
TEST(BancoItau, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoItau, Segment240RFollowsOnlyANewEntryWithFineOrFurtherDiscount)
{
    struct Case {
        const char* behaviour;
        T comando;
        Currency multa;
        const char* segmentos;   // segment letters of the lot, in order
        const char* trailerLote; // positions 18-23 of the lot trailer
    };
    const Case cases[] = {
        {"a plain entry: P and Q", T::toRemessaRegistrar, Currency(), "PQ", "000004"},
        {"an entry with a fine: P, Q and R", T::toRemessaRegistrar, Currency(2), "PQR", "000005"},
        {"a write-off with a fine: no R", T::toRemessaBaixar, Currency(2), "PQ", "000004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarItau(boleto);
        boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        t.OcorrenciaOriginal.Tipo = c.comando;
        t.PercentualMulta = c.multa;
        const QList<QByteArray> linhas = boleto.GerarRemessaBytes(1).split('\n');
        QByteArray segmentos;
        for (const QByteArray& l : linhas) {
            if (l.size() > 14 && l.at(7) == '3')
                segmentos += l.at(13);
        }
        EXPECT_EQ(segmentos, QByteArray(c.segmentos));
        EXPECT_EQ(linhas.value(linhas.size() - 3).mid(17, 6), QByteArray(c.trailerLote));
    }
}

TEST(SofisaItau, FineIsAnAmountOrAPercentageWithFourDecimals)
{
    struct Case {
        const char* behaviour;
        const char* carteira;
        Currency multa;
        bool valorFixo;
        const char* campo;   // positions 91-103
    };
    const Case cases[] = {
        {"2.5 % with four decimals", "109", Currency::fromRaw(25000), false, "0000000025000"},
        {"R$ 10.00 in cents; carteira 0109 reads as 109", "0109", Currency(10), true, "0000000001000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarItau(boleto, TC::cobBancoSofisaItau);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("109"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        t.setCarteira(QLatin1String(c.carteira));
        t.PercentualMulta = c.multa;
        t.MultaValorFixo = c.valorFixo;
        const QByteArray detalhe = boleto.GerarRemessaBytes(1).split('\n').value(1);
        EXPECT_EQ(detalhe.mid(90, 13), QByteArray(c.campo));
        EXPECT_EQ(detalhe.left(1), QByteArray("1"));
    }
}

}  // namespace bancoitau_test
