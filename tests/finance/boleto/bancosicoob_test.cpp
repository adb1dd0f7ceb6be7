// Sicoob: the check digit with weights 3, 1, 9, 7 and the barcodes worked by hand
// (data/gerar_sicoob.py does the same sums independently), the layout switch 81/810/-81, the
// code and motive tables, remittances against reference files written from the layouts, and
// returns built independently and read back.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancosicoob.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancosicoob_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void configurarSicoob(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoSicoob);
    TVIRuCedente& c = boleto.Cedente();
    c.setAgencia(QStringLiteral("3069"));
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(QStringLiteral("123456"));
    c.ContaDigito = QStringLiteral("7");
    c.CodigoCedente = QStringLiteral("5080709");
    c.Modalidade = QStringLiteral("01");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"75691101600000150001306901508070900000011001", "75691.30698 01508.070909 00000.110015 1 10160000015000"},
    {"75698112800000234993306902508070900001235003", "75693.30694 02508.070907 00012.350039 8 11280000023499"},
    {"75691132700999999999432112345678900054321105", "75699.43215 12345.678903 00543.211056 1 13270099999999"},
};

}  // namespace

TEST(BancoSicoob, IdentityAndSelector)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("SICOOB"));
    EXPECT_EQ(boleto.Banco().Numero(), 756);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 81);
    EXPECT_EQ(boleto.Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do SICOOB"));
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(756, QString()), TVIRuTipoCobranca::cobBancoob);
    boleto.Banco().setTipoCobranca(TVIRuTipoCobranca::cobBancoob);
    EXPECT_EQ(boleto.Banco().Numero(), 756);
    EXPECT_EQ(TVIRuBancoSicoob::ProblemasDeLayout(), QStringList());
}

// 3069, 0005080709 and 0000001 weighed 3 1 9 7 ... from the left: the sum is 230, remainder
// 10, digit 1.
TEST(BancoSicoob, CheckDigitSizesAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000001"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("1"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0000001-1"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("3069/508070-9"));
    t.setNossoNumero(QStringLiteral("5"));   // remainder 0 or 1
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("0"));

    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(QStringLiteral("1"), {}, {}), 7);
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(QStringLiteral("9"), {}, {}), 9);
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(QStringLiteral("3"), {}, {}), 7);
    boleto.Banco().setLayoutVersaoArquivo(810);
    EXPECT_EQ(boleto.Banco().CalcularTamMaximoNossoNumero(QStringLiteral("1"), {}, {}), 8);
    t.setNossoNumero(QStringLiteral("12345678"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QString());
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("12345678"));
    // -81: the digit of the first six characters.
    boleto.Banco().setLayoutVersaoArquivo(-81);
    TVIRuTitulo& u = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    u.setNossoNumero(QStringLiteral("0000019"));
    TVIRuTitulo& v = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    v.setNossoNumero(QStringLiteral("0000013"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(u), boleto.Banco().CalcularDigitoVerificador(v));
}

TEST(BancoSicoob, BarcodesAndLines)
{
    struct Case {
        const char* carteira;
        const char* agencia;
        const char* codigo;
        const char* modalidade;
        const char* nossoNumero;
        int parcela;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"1", "3069", "5080709", "01", "1", 0, QDate(2025, 3, 10), Currency(150)},
        {"3", "3069", "5080709", "02", "123", 3, QDate(2025, 6, 30), Currency::fromScaled(23499, 2)},
        {"9", "4321", "123456789", "05", "54321", 1, QDate(2026, 1, 15), Currency::fromScaled(99999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarSicoob(boleto);
        boleto.Cedente().setAgencia(QLatin1String(c.agencia));
        boleto.Cedente().CodigoCedente = QLatin1String(c.codigo);
        boleto.Cedente().Modalidade = QLatin1String(c.modalidade);
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        t.setParcela(c.parcela);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
}

TEST(BancoSicoob, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoSicoob, RefusesWhatDoesNotFit)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("2"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."));
    t.setCarteira(QStringLiteral("1"));
    boleto.Cedente().CodigoCedente = QStringLiteral("12345678");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário deve ter até 7 dígitos para o Sicoob: 12345678"));
    boleto.Cedente().CodigoCedente = QStringLiteral("50807A9");
    EXPECT_EQ(msg([&] { boleto.Banco().CalcularDigitoVerificador(t); }),
              QStringLiteral("Código do beneficiário deve ter até 10 dígitos para o Sicoob: 50807A9"));
    t.setCarteira(QString());
    QStringList remessa;
    EXPECT_EQ(msg([&] { boleto.Banco().BancoClass().GerarRegistroTransacao400(t, remessa); }),
              QStringLiteral("Carteira Inválida.\r\n"));
    EXPECT_TRUE(remessa.isEmpty());
}

TEST(BancoSicoob, OccurrenceAndMotiveTables)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoRegistroConfirmado), QStringLiteral("02-CONFIRMAÇÃO ENTRADA TÍTULO"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoLiquidadoAposBaixaOuNaoRegistro), QString());
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoLiquidadoAposBaixaOuNaoRegistro), QStringLiteral("17"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoDebitoEmConta), QStringLiteral("20"));
    EXPECT_EQ(b.CodOcorrenciaToTipo(98), T::toRetornoProtestado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(77), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(34), T::toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 0), QStringLiteral("Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoLiquidado, 0), QStringLiteral("00 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoDebitoTarifas, 7),
              QStringLiteral("Tarifa de Envio de Duplicata ao Pagador"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 110), QStringLiteral("11 - Outros Motivos"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, 205),
              QStringLiteral("Valor Mínimo/Percentual Inválido"));
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(T::toRetornoBaixado, 9), QString());
}

namespace {

void titulosRemessa(TVIRuBoleto& boleto)
{
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    t1.ValorMoraJuros = Currency::fromScaled(50, 2);
    t1.PercentualMulta = Currency(2);
    t1.DataMulta = QDate(2025, 3, 11);
    t1.setDataProtesto(QDate(2025, 3, 15));
    t1.ValorDesconto = Currency(5);
    t1.DataDesconto = QDate(2025, 3, 1);
    t1.TipoDesconto = TVIRuTipoDesconto::tdValorFixoAteDataInformada;
    t1.Mensagem << QStringLiteral(" Nao receber apos 30 dias") << QStringLiteral("Juros de 1% ao mes ");
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("1"), QStringLiteral("2"), Currency::fromScaled(23499, 2),
                             QDate(2025, 3, 20));
    t2.EspecieDoc = QStringLiteral("DMI");
    t2.Aceite = TVIRuAceiteTitulo::atSim;
    t2.setParcela(3);
    t2.setCodigoMora(QStringLiteral("2"));
    t2.CodigoNegativacao = TVIRuCodigoNegativacao::cnNegativar;
    t2.setDiasDeNegativacao(30);
    t2.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Maria Souza");
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("111.444.777-35");
}

}  // namespace

TEST(BancoSicoob, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("sicoob_remessa_400.rem"));
}

TEST(BancoSicoob, Remittance240MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    titulosRemessa(boleto);
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: file date and time (file header) and the lot header's date.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(BoletoTeste::mascarar(bytes, 1, {{144, 14}}), 2, {{192, 8}}),
                                   QStringLiteral("sicoob_remessa_240.rem"));
    EXPECT_EQ(boleto.ListadeBoletos()[0]->CodigoMora(), QStringLiteral("1"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->CodigoMora(), QStringLiteral("0"));   // no interest, whatever the code said
    // A second file from the same bank object starts its numbers and its total again.
    const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(8)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas[2].mid(8, 5), QStringLiteral("00001"));
    EXPECT_EQ(linhas[10].mid(29, 17), QStringLiteral("00000000000038499"));
}

TEST(BancoSicoob, Remittance240VersionSwitch)
{
    for (int versao : {810, -81}) {
        TVIRuBoleto boleto;
        configurarSicoob(boleto);
        boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
        boleto.Banco().setLayoutVersaoArquivo(versao);
        titulo(boleto, QStringLiteral("1"), QStringLiteral("0"), Currency(1), QDate(2025, 3, 10));
        const QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(linhas[0].mid(163, 3), QStringLiteral("081")) << versao;
        EXPECT_EQ(linhas[2].mid(37, 10), QStringLiteral("0000000000")) << versao;
    }
}

TEST(BancoSicoob, Return400ReadsTitles)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 11));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.Carteira(), QStringLiteral("1"));
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("9876543"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.ValorDocumento(), Currency(150));
    EXPECT_EQ(a.ValorRecebido, Currency(151));
    EXPECT_EQ(a.ValorMoraJuros, Currency(1));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromScaled(150, 2));
    EXPECT_EQ(a.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(a.SeuNumero.trimmed(), QStringLiteral("TIT-1"));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_FALSE(b.DataCredito.isValid());
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 81);

    boleto.LerNossoNumeroCompleto = true;
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.ListadeBoletos()[0]->NossoNumero(), QStringLiteral("98765432"));
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 81);
}

TEST(BancoSicoob, Return400RefusesTruncatedAndNonNumericFiles)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    EXPECT_NE(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_400_truncado.ret")).indexOf(u"trailer"), -1);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_400_valor_nao_numerico.ret")),
              QStringLiteral("Linha 3 do arquivo de retorno: posições 153 a 165 deveriam ser numéricas (\"0000002349X99\")"));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 1u);
}

TEST(BancoSicoob, Return400TakesTheBeneficiaryOnRequest)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    boleto.LeCedenteRetorno = true;
    boleto.Cedente().CodigoCedente.clear();
    boleto.Cedente().Nome.clear();
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("5080709"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("LOJA EXEMPLO LTDA"));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000000123456"));
    EXPECT_EQ(boleto.Cedente().ContaDigito, QStringLiteral("7"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao(), TVIRuPessoa::pJuridica);
}

TEST(BancoSicoob, Return240ReadsSegmentsTUAndW)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_240.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    EXPECT_EQ(boleto.DataCreditoLanc, QDate(2025, 3, 12));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 2u);
    const TVIRuTitulo& a = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("9876543"));
    EXPECT_EQ(a.Vencimento(), QDate(2025, 3, 10));
    EXPECT_EQ(a.CodigoLiquidacao, QStringLiteral("01"));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList({"01", "03"}));
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("Por Saldo"), QStringLiteral("Liquidação no Guichê de Caixa em Dinheiro")}));
    EXPECT_EQ(a.Sacado.CNPJCPF, QStringLiteral("52998224725"));
    EXPECT_EQ(a.ValorPago, Currency(151));
    EXPECT_EQ(a.DataOcorrencia, QDate(2025, 3, 11));
    const TVIRuTitulo& b = *boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.Sacado.Pessoa, TVIRuPessoa::pJuridica);
    EXPECT_FALSE(b.DataOcorrencia.isValid());
    EXPECT_EQ(b.MotivoRejeicaoComando, QStringList({"03", "07"}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("Código do Segmento Inválido"), QStringLiteral("Tarifa de Envio de Duplicata ao Pagador")}));
    EXPECT_EQ(boleto.Cedente().Conta(), QStringLiteral("000000123456"));

    boleto.Cedente().ContaDigito = QStringLiteral("8");
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_240.ret")),
              QStringLiteral("Conta do arquivo 000000123456 inválida, config 0000001234568"));
    boleto.Cedente().setAgencia(QStringLiteral("3070"));
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_240.ret")),
              QStringLiteral("Agencia do arquivo 03069 inválida, config 3070"));
    boleto.Cedente().setCNPJCPF(QStringLiteral("52998224725"));
    boleto.Cedente().setTipoInscricao(TVIRuPessoa::pFisica);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("sicoob_retorno_240.ret")), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
}

TEST(BancoSicoob, Remittance240MessagePiecesAndProtestCodes)
{
    TVIRuBoleto boleto;
    configurarSicoob(boleto);
    boleto.LayoutRemessa = TVIRuLayoutRemessa::c240;
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("1"), QStringLiteral("1"), Currency(150), QDate(2025, 3, 10));
    const QString linha30(30, QLatin1Char('x'));
    t.Mensagem << linha30 << linha30 << linha30;
    t.Sacado.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    QStringList linhas = QString::fromLatin1(boleto.GerarRemessaBytes(1)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString& s = linhas[5];
    EXPECT_EQ(s.mid(18, 40), QString(40, QLatin1Char('x')));
    EXPECT_EQ(s.mid(58, 40), QString(40, QLatin1Char('x')));
    EXPECT_EQ(s.mid(98, 40), QString(10, QLatin1Char('x')) + QString(30, QLatin1Char(' ')));
    EXPECT_EQ(s.mid(138, 80).trimmed(), QString());
    EXPECT_EQ(linhas[2].mid(220, 3), QStringLiteral("300"));   // no protest days
    EXPECT_EQ(t.Sacado.Pessoa, TVIRuPessoa::pJuridica);        // fourteen digits
    EXPECT_EQ(linhas[3].mid(17, 1), QStringLiteral("2"));

    t.setDiasDeProtesto(150);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }), QStringLiteral("Prazo acima de 99 dias para o Sicoob: 150"));
    boleto.Cedente().ResponEmissao = TVIRuResponEmissao::tbBancoPreEmite;
    t.setDiasDeProtesto(0);
    EXPECT_EQ(msg([&] { boleto.GerarRemessaBytes(1); }),
              QStringLiteral("Emissão pré-impressa pelo banco não tem código no CNAB 240 do Sicoob"));
}

}  // namespace bancosicoob_test
