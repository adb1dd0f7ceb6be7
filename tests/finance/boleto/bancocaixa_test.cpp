// Caixa: modality, nosso número and beneficiary-code digits, barcodes and digitable lines
// worked by hand (the script's arithmetic), and the carteiras and codes refused.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancocaixa.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancocaixa_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using E = TVIRuCarteiraEnvio;

namespace {

void configurarCaixa(TVIRuBoleto& boleto, const QString& codigo = QStringLiteral("654321"))
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobCaixaEconomica);
    boleto.Cedente().CodigoCedente = codigo;
}

TVIRuCaixaEconomica& caixa(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuCaixaEconomica&>(boleto.Banco().BancoClass());
}

const QString kCarteiraInvalida = QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"10498101600000100006543219000100040000987652", "10496.54328 19000.100040 00009.876525 8 10160000010000"},
    {"10493100000001234566543219000200040000987656", "10496.54328 19000.200048 00009.876566 3 10000000123456"},
    {"10493101600000000011234567123145617890123459", "10491.23456 67123.145616 78901.234597 3 10160000000001"},
    {"10496101600009999990005678000200010000000429", "10490.00563 78000.200010 00000.004291 6 10160000999999"},
};

}  // namespace

TEST(BancoCaixa, IdentityAndPrintedTexts)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Caixa Economica Federal"));
    EXPECT_EQ(boleto.Banco().Numero(), 104);
    EXPECT_EQ(boleto.Banco().CodigosMoraAceitos(), QStringLiteral("123"));
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 50);
    EXPECT_EQ(boleto.Banco().LayoutVersaoLote(), 30);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite"));
    const QStringList orientacoes = boleto.Banco().OrientacoesBanco();
    ASSERT_EQ(orientacoes.size(), 1);
    EXPECT_TRUE(orientacoes[0].startsWith(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474 - ")));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("RG"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    t.Aceite = TVIRuAceiteTitulo::atSim;
    EXPECT_EQ(caixa(boleto).DefineAceiteSN(t), QStringLiteral("A"));
    t.Aceite = TVIRuAceiteTitulo::atNao;
    EXPECT_EQ(caixa(boleto).DefineAceiteSN(t), QStringLiteral("N"));
    boleto.Cedente().AgenciaDigito.clear();
    EXPECT_EQ(msg([&] { caixa(boleto).EhObrigatorioAgenciaDV(); }), QStringLiteral("(nenhuma mensagem)"));
    boleto.Cedente().setAgencia(QStringLiteral("01234"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/654321-9"));
}

TEST(BancoCaixa, ModalityNossoNumeroAndDigits)
{
    struct Case {
        const char* carteira;
        E envio;
        const char* nossoNumero;
        const char* campo;
        int modalidade;
    };
    const Case cases[] = {
        {"RG", E::tceCedente, "1", "14000000000000001-4", 14},
        {"SR", E::tceCedente, "98765", "24000000000098765-8", 24},
        {"RG", E::tceBanco, "98765", "11000000000098765-", 11},
        {"SR", E::tceBancoEmail, "98765", "21000000000098765-", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campo);
        TVIRuBoleto boleto;
        configurarCaixa(boleto);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), Currency(1), QDate(2025, 3, 10));
        t.CarteiraEnvio = c.envio;
        EXPECT_TRUE(boleto.Banco().MontarCampoNossoNumero(t).startsWith(QLatin1String(c.campo)));
        EXPECT_EQ(caixa(boleto).CarteiraToModalidade(t.Carteira(), t), c.modalidade);
        EXPECT_EQ(caixa(boleto).MontarModalidade(t), QString::number(c.modalidade));
        EXPECT_EQ(TVIRuCaixaEconomica::ModalidadeToCarteira(c.modalidade), QLatin1String(c.carteira));
    }
    EXPECT_EQ(msg([] { TVIRuCaixaEconomica::ModalidadeToCarteira(12); }),
              QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
}

TEST(BancoCaixa, SlipsCheckedAgainstCasesWorkedByHand)
{
    struct Case {
        const char* behaviour;
        const char* codigo;
        const char* carteira;
        E envio;
        const char* nossoNumero;
        Currency valor;
        QDate vencimento;
        int arquivo;
        int lote;
        int slip;
    };
    const Case cases[] = {
        {"code 654321-9 and modality 14", "654321", "RG", E::tceCedente, "98765", Currency(100), QDate(2025, 3, 10), 50, 30, 0},
        {"modality 24 on the new factor base", "654321", "SR", E::tceCedente, "98765", Currency::fromRaw(12345600),
         QDate(2025, 2, 22), 107, 30, 1},
        {"seven-digit code for 107/67 carries no digit", "1234567", "RG", E::tceBanco, "123456789012345",
         Currency::fromRaw(100), QDate(2025, 3, 10), 107, 67, 2},
        {"version 7 also gives seven digits", "5678", "SR", E::tceBanco, "42", Currency::fromRaw(99999900),
         QDate(2025, 3, 10), 7, 30, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarCaixa(boleto, QLatin1String(c.codigo));
        boleto.Banco().setLayoutVersaoArquivo(c.arquivo);
        boleto.Banco().setLayoutVersaoLote(c.lote);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        t.CarteiraEnvio = c.envio;
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[c.slip].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[c.slip].linha));
    }
}

TEST(BancoCaixa, CarteirasAndCodesThatDoNotFitAreRefused)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("RG"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    for (const char* carteira : {"rg", "01", ""}) {
        t.setCarteira(QLatin1String(carteira));
        EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }), kCarteiraInvalida) << carteira;
        EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), kCarteiraInvalida) << carteira;
        EXPECT_EQ(msg([&] { caixa(boleto).CalcularDigitoVerificador(t); }), kCarteiraInvalida) << carteira;
    }
    t.setCarteira(QStringLiteral("RG"));
    boleto.Cedente().CodigoCedente = QStringLiteral("1234567");   // seven digits on the six-digit layout
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário deve ter até 6 dígitos para a Caixa: 1234567"));
}

// The slips above, given to an outside validator when node and its package are present.
TEST(BancoCaixa, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoCaixa, RecordTablesCoverEveryPositionOnce)
{
    EXPECT_EQ(TVIRuCaixaEconomica::ProblemasDeLayout(), QStringList());
}

namespace {

QStringList remessa240(TVIRuBoleto& boleto)
{
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    return QString::fromLatin1(boleto.GerarRemessaBytes(7)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace

TEST(BancoCaixa, Cnab240RemittanceSegmentsAndCounts)
{
    struct Case {
        const char* behaviour;
        QStringList mensagem;
        const char* segmentos;
        const char* registrosLote;
        const char* registrosArquivo;
    };
    const Case cases[] = {
        {"two message lines add a blank segment S", {QStringLiteral("Linha um"), QStringLiteral("Linha dois")}, "PQRS",
         "000006", "000008"},
        {"no message: P, Q and R", {}, "PQR", "000005", "000007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarCaixa(boleto);
        boleto.Homologacao = true;
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("RG"), QStringLiteral("98765"), Currency(100), QDate(2024, 5, 10));
        t.CarteiraEnvio = E::tceCedente;
        t.Mensagem = c.mensagem;
        const QStringList linhas = remessa240(boleto);
        const int n = int(strlen(c.segmentos));
        ASSERT_EQ(linhas.size(), n + 4);
        for (const QString& l : linhas)
            EXPECT_EQ(l.size(), 240);
        EXPECT_EQ(linhas[0].mid(0, 8), QStringLiteral("10400000"));
        EXPECT_EQ(linhas[0].mid(58, 7), QStringLiteral("6543210"));
        EXPECT_EQ(linhas[0].mid(191, 20), QStringLiteral("REMESSA-TESTE       "));
        EXPECT_EQ(linhas[1].mid(0, 16), QStringLiteral("10400011R0100030"));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(linhas[2 + i].mid(8, 6), QStringLiteral("%1%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(QLatin1Char(c.segmentos[i])));
            EXPECT_EQ(linhas[2 + i].mid(15, 2), QStringLiteral("01"));
        }
        const QString& p = linhas[2];
        EXPECT_EQ(p.mid(40, 17), QStringLiteral("14000000000098765"));
        EXPECT_EQ(p.mid(85, 15), QStringLiteral("000000000010000"));
        const QString& trailerLote = linhas[2 + n];
        EXPECT_EQ(trailerLote.mid(0, 8), QStringLiteral("10400015"));
        EXPECT_EQ(trailerLote.mid(17, 12), QLatin1String(c.registrosLote) + QStringLiteral("000001"));
        EXPECT_EQ(trailerLote.mid(29, 17), QStringLiteral("00000000000010000"));
        EXPECT_EQ(linhas[3 + n].mid(17, 12), QStringLiteral("000001") + QLatin1String(c.registrosArquivo));
        if (n == 4) {
            EXPECT_EQ(linhas[5].mid(17, 201), QStringLiteral("3") + QString(200, QLatin1Char(' ')));
        }
        EXPECT_EQ(linhas[4].mid(99, 80), n == 4 ? QStringLiteral("Linha um").leftJustified(40) + QStringLiteral("Linha dois").leftJustified(40)
                                                : QString(80, QLatin1Char(' ')));
    }
}

TEST(BancoCaixa, Cnab240ProtestWriteOffAndFineFields)
{
    struct Case {
        const char* behaviour;
        QDate protesto;
        int dias;
        const char* campos221a227;
    };
    const Case cases[] = {
        {"protest after the due date", QDate(2024, 5, 20), 5, "1052000"},
        {"no protest and no write-off date", QDate(), 0, "3001000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TVIRuBoleto boleto;
        configurarCaixa(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("SR"), QStringLiteral("1"), Currency(100), QDate(2024, 5, 10));
        t.setDataProtesto(c.protesto);
        if (c.dias)
            t.setDiasDeProtesto(c.dias);
        t.PercentualMulta = Currency(2);
        const QStringList linhas = remessa240(boleto);
        EXPECT_EQ(linhas[2].mid(220, 7), QLatin1String(c.campos221a227));
        EXPECT_EQ(linhas[4].mid(65, 24), QStringLiteral("211052024000000000000200"));
    }
}

TEST(BancoCaixa, Cnab240MovementCodesBothWays)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia::toRemessaBaixar), QStringLiteral("02"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia::toRemessaAlterarValorTitulo), QStringLiteral("47"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia::toRemessaAlterarValorMinimo), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia::toRemessaAlterarPrazoDevolucao), QStringLiteral("31"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(31), TVIRuTipoOcorrencia::toRemessaAlterarNomeEnderecoSacado);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(48), TVIRuTipoOcorrencia::toRemessaAlterarValorMinimo);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(9), TVIRuTipoOcorrencia::toRemessaProtestar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(99), TVIRuTipoOcorrencia::toRemessaRegistrar);
}

TEST(BancoCaixa, Cnab240ReturnReadsSettlementAndRefusal)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    boleto.Cedente().setAgencia(QStringLiteral("01234"));
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("caixa_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 5, 15));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2024, 5, 16));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000098765"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("RG"));
    EXPECT_EQ(pago.SeuNumero, QStringLiteral("TIT-98765"));
    EXPECT_EQ(pago.Vencimento(), QDate(2024, 5, 10));
    EXPECT_EQ(pago.ValorDocumento(), Currency::fromRaw(1234500));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::fromRaw(25000));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("03"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("Agências CAIXA"));
    EXPECT_EQ(pago.Liquidacao.FormaPagto, QStringLiteral("Cheque"));
    EXPECT_EQ(pago.Liquidacao.Banco, 104);
    EXPECT_EQ(pago.Sacado.Pessoa, TVIRuPessoa::pFisica);
    EXPECT_EQ(pago.ValorPago, Currency::fromRaw(1244500));
    EXPECT_EQ(pago.ValorRecebido, Currency::fromRaw(1219500));
    EXPECT_EQ(pago.DataOcorrencia, QDate(2024, 5, 15));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 5, 16));
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.Carteira(), QStringLiteral("SR"));
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("8")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("08-Nosso Número Inválido")});
    EXPECT_FALSE(recusado.DataOcorrencia.isValid());
}

TEST(BancoCaixa, Cnab240ReturnRefusals)
{
    {
        TVIRuBoleto boleto;
        configurarCaixa(boleto);
        boleto.Cedente().setAgencia(QStringLiteral("01234"));
        const QString erro = BoletoTeste::lerRetornoDe(boleto, QStringLiteral("caixa_retorno_240_valor_nao_numerico.ret"));
        EXPECT_EQ(erro, QStringLiteral("Linha 3 do arquivo de retorno: posições 97 a 99 deveriam ser numéricas (\"ABC\")"));
        ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);   // only the title of the bad line is dropped
        EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("000000000000042"));
    }
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    const QString arquivo = QStringLiteral("caixa_retorno_240_outro_banco.ret");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, arquivo), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_TRUE(boleto.ListadeBoletos().empty());
}

TEST(BancoCaixa, OccurrenceTablesByLayout)
{
    using O = TVIRuTipoOcorrencia;
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    EXPECT_EQ(b.CodOcorrenciaToTipo(17), O::toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoLiquidadoAposBaixaOuNaoRegistro), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoLiquidadoAposBaixaOuNaoRegistro), QString());
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoLiquidado), QStringLiteral("06-Liquidação"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRemessaBaixar), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipo(99), O::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoLiquidado, 1), QStringLiteral("01 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoBaixado, 14), QStringLiteral("14-Protestado"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoDebitoTarifas, 45),
              QStringLiteral("45-Emissão de 2ª via de Bloqueto Cobrança Registrada"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoRegistroRecusado, 60),
              QStringLiteral("60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
                             "\"Cedente não cadastrado\" ou\r\n\"Agência Cedente não cadastrada ou desativada\""));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoRegistroRecusado, 99), QStringLiteral("99-Código de DDD inválido"));
    EXPECT_EQ(TVIRuCaixaEconomica::CodigoLiquidacao_Descricao(14), QStringLiteral("Protestado"));
    EXPECT_EQ(TVIRuCaixaEconomica::CodigoLiquidacao_Descricao(1), QString());

    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoLiquidado), QStringLiteral("21-Liquidação"));
    for (int codigo : {51, 52, 53}) {
        const O tipo = b.CodOcorrenciaToTipo(codigo);
        EXPECT_NE(tipo, O::toTipoOcorrenciaNenhum);
        EXPECT_EQ(b.TipoOcorrenciaToCod(tipo), QString());
        EXPECT_EQ(b.TipoOcorrenciaToDescricao(tipo), QString());
    }
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRemessaBaixar), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoRegistroRecusado, 72), QString());
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoRegistroRecusado, 71),
              QStringLiteral("Reenvio de SMS diferente de SMS ou SMS e postagem inválido"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoLiquidado, 5), QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoTarifaDeManutencaoDeTitulosVencidos, 12),
              QStringLiteral("12-Alteração da opção de Devolução para Protesto"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(O::toRetornoTarifaDeManutencaoDeTitulosVencidos, 13), QString());
}

namespace {

QStringList remessa400(TVIRuBoleto& boleto)
{
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c400;
    return QString::fromLatin1(boleto.GerarRemessaBytes(7)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace

TEST(BancoCaixa, Cnab400RemittanceRecordsAndFields)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("RG"), QStringLiteral("98765"), Currency(150), QDate(2024, 5, 10));
    t.CarteiraEnvio = E::tceBanco;
    t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    t.PercentualMulta = Currency(2);
    t.ValorDesconto = Currency(5);
    t.EspecieDoc = QStringLiteral("dm");
    t.setDataProtesto(QDate(2024, 5, 20));
    QStringList linhas = remessa400(boleto);
    ASSERT_EQ(linhas.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linhas[i].size(), 400);
        EXPECT_EQ(linhas[i].right(6), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(linhas[0].left(46), QStringLiteral("01REMESSA01COBRANCA       1234654321 ") + QString(9, QLatin1Char(' ')));
    const QString& d = linhas[1];
    EXPECT_EQ(d.mid(56, 17), QStringLiteral("11") + QString(15, QLatin1Char('0')));   // the bank numbers it
    EXPECT_EQ(d.mid(17, 10), QStringLiteral("1234654321"));
    EXPECT_EQ(d.mid(173, 6), QStringLiteral("777777"));
    EXPECT_EQ(d.mid(147, 2), QStringLiteral("00"));
    EXPECT_EQ(d.mid(351, 16), QStringLiteral("0000000000000300"));
    EXPECT_EQ(d.mid(391, 2), QStringLiteral("10"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("01"));
    EXPECT_EQ(linhas[2].mid(142, 40), QStringLiteral("NÃO RECEBER APÓS O VENCIMENTO").leftJustified(40));   // accents too

    t.CarteiraEnvio = E::tceCedente;
    t.Mensagem.clear();
    t.setDataProtesto(QDate());
    linhas = remessa400(boleto);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[1].mid(56, 17), QStringLiteral("14000000000098765"));
    EXPECT_EQ(linhas[1].mid(391, 2), QStringLiteral("99"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("02"));

    t.DataDesconto = QDate(2024, 5, 3);   // a discount date prints its month, not the letters
    EXPECT_EQ(remessa400(boleto)[1].mid(173, 6), QStringLiteral("030524"));
}

TEST(BancoCaixa, Cnab400ReturnReadsTitlesAndRefusesBadNumbers)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("caixa_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 5, 15));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);   // the "3" line is no title
    const TVIRuTitulo& pago = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("RG"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000000098765"));
    EXPECT_EQ(pago.ValorDocumento(), Currency(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::fromRaw(1475000));
    EXPECT_EQ(pago.DataCredito, QDate(2024, 5, 16));
    const TVIRuTitulo& recusado = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, TVIRuTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.Carteira(), QStringLiteral("SR"));
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("25")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Dígito do Nosso Número não confere")});

    TVIRuBoleto ruim;
    configurarCaixa(ruim);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(ruim, QStringLiteral("caixa_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 2 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"00000000150X0\")"));
    ASSERT_EQ(ruim.ListadeBoletos().size(), 1u);
    EXPECT_EQ(ruim.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("000000000000042"));
}

TEST(BancoCaixa, Cnab240ReturnVersion047TakesASixCharacterAccount)
{
    TVIRuBoleto boleto;
    configurarCaixa(boleto);
    boleto.LeCedenteRetorno = true;
    ASSERT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("caixa_retorno_240_versao047.ret")), QString());
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("0000654321"));
    EXPECT_EQ(boleto.Cedente().ContaDigito, QStringLiteral("0"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("6543210"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(boleto.ListadeBoletos().size(), 1u);
}

TEST(BancoCaixa, RemittanceWithABadCarteiraIsRefusedWhole)
{
    for (const TVIRuLayoutRemessa layout : {TVIRuLayoutRemessa::c240, TVIRuLayoutRemessa::c400}) {
        TVIRuBoleto boleto;
        configurarCaixa(boleto);
        titulo(boleto, QStringLiteral("RG"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
        titulo(boleto, QStringLiteral("01"), QStringLiteral("2"), Currency(1), QDate(2025, 3, 10));
        boleto.LayoutRemessa = layout;
        EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(7); }), kCarteiraInvalida);
        // The counters start again with the next file.
        boleto.ListadeBoletos().pop_back();
        const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(8)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (layout == TVIRuLayoutRemessa::c240) {
            EXPECT_EQ(linhas.last().mid(23, 6), QStringLiteral("000007"));
        }
        else
            EXPECT_EQ(linhas.size(), 3);
        boleto.Cedente().setAgencia(QStringLiteral("12-3456"));
        EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(9); }), QStringLiteral("Agência deve ter até 5 dígitos para a Caixa: 12-3456"));
    }
}

}  // namespace bancocaixa_test
