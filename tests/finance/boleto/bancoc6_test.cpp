// C6: slips worked by hand, the remittance with its 710-character detail against its reference
// file, the title left as it was, returns built from the bank's positions, damaged ones refused.
#include "finance/boleto/virubancoc6.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancoc6_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;
using T = TVIRuTipoOcorrencia;

namespace {

void c6(TVIRuBoleto& boleto)
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoC6);
    TVIRuCedente& c = boleto.Cedente();
    c.Logradouro = QStringLiteral("Av Brasil");
    c.NumeroRes = QStringLiteral("50");
    c.Complemento = QStringLiteral("Loja 1");
    c.Cidade = QStringLiteral("Curitiba");
    c.UF = QStringLiteral("PR");
    c.CEP = QStringLiteral("80020-000");
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"33692101600000123450000000056780000000123204", "33690.00009 00056.780000 00001.232040 2 10160000012345"},
    {"33691132700009999991234567890120000004567103", "33691.23454 67890.120008 00045.671039 1 13270000999999"},
};

const QString kCemCaracteres = QStringLiteral(
    "Mensagem de cem caracteres para o pagador: nao receber apos o vencimento. Cobrar juros e multa ao dia.");

void doisTitulos(TVIRuBoleto& boleto)
{
    TVIRuTitulo& t1 = titulo(boleto, QStringLiteral("20"), QStringLiteral("123"), Currency::fromScaled(12345, 2),
                             QDate(2025, 3, 10));
    t1.ValorMoraJuros = Currency(3);
    t1.CodigoMoraJuros = TVIRuCodigoJuros::cjValorMensal;
    TVIRuTitulo& t2 = titulo(boleto, QStringLiteral("10"), QStringLiteral("4567"), Currency::fromScaled(999999, 2),
                             QDate(2026, 1, 15));
    t2.ValorMoraJuros = Currency(3);
    t2.Mensagem = {kCemCaracteres};
    t2.DataDesconto2 = QDate(2026, 1, 5);
    t2.ValorDesconto2 = Currency(5);
    t2.ValorMinPagamento = Currency(50);
}

}  // namespace

TEST(BancoC6, IdentityAndRecordTables)
{
    TVIRuBoleto boleto;
    c6(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("C6BANK"));
    EXPECT_EQ(boleto.Banco().Numero(), 336);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 22);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(336, QString()), TVIRuTipoCobranca::cobBancoC6);
    // The detail is 710 characters wide; the engine checks that table like any other.
    EXPECT_EQ(TVIRuBancoC6::ProblemasDeLayout(), QStringList());
}

TEST(BancoC6, CheckDigitsBarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* codigo;
        const char* carteira;
        const char* nossoNumero;
        TVIRuResponEmissao emissao;
        QDate vencimento;
        Currency valor;
        const char* digito;
    };
    const Case cases[] = {
        {"5678", "20", "123", TVIRuResponEmissao::tbCliEmite, QDate(2025, 3, 10), Currency::fromScaled(12345, 2), "3"},
        {"123456789012", "10", "4567", TVIRuResponEmissao::tbBancoEmite, QDate(2026, 1, 15),
         Currency::fromScaled(999999, 2), "9"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        c6(boleto);
        boleto.Cedente().CodigoCedente = QLatin1String(c.codigo);
        boleto.Cedente().ResponEmissao = c.emissao;
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QLatin1String(c.digito));
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras));
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha));
    }
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoC6, PrintedFieldsAndRemainderOneGivesP)
{
    TVIRuBoleto boleto;
    c6(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("123"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000123"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 5678"));
    // 10 0000000008: 8x2 + 1x7 = 23, remainder 1 -> P.
    t.setNossoNumero(QStringLiteral("8"));
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), QStringLiteral("P"));
}

TEST(BancoC6, CodeOrCarteiraThatWouldShiftTheBarcodeIsRefused)
{
    TVIRuBoleto boleto;
    c6(boleto);
    boleto.Cedente().CodigoCedente = QStringLiteral("1234567890123");
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário (até 12 dígitos) e carteira (2 dígitos) do C6 inválidos: 1234567890123 10"));
}

TEST(BancoC6, Remittance400MatchesTheReferenceFileAndLeavesTheTitlesAlone)
{
    TVIRuBoleto boleto;
    c6(boleto);
    doisTitulos(boleto);
    // Masked on purpose: the header carries the day the file is written.
    const QByteArray primeira = BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}});
    BoletoTeste::esperarReferencia(primeira, QStringLiteral("c6_remessa_400.rem"));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->Mensagem, QStringList{kCemCaracteres});
    // Written twice, the file is the same.
    EXPECT_EQ(BoletoTeste::mascarar(boleto.GerarRemessaBytes(7), 1, {{95, 6}}), primeira);
}

TEST(BancoC6, InterestPerDayByInterestCode)
{
    struct Case {
        TVIRuCodigoJuros codigo;
        const char* campo;
    };
    const Case cases[] = {
        {TVIRuCodigoJuros::cjTaxaMensal, "0000000000010"}, {TVIRuCodigoJuros::cjValorMensal, "0000000000010"},
        {TVIRuCodigoJuros::cjTaxaDiaria, "0000000000300"}, {TVIRuCodigoJuros::cjValorDia, "0000000000300"},
        {TVIRuCodigoJuros::cjIsento, "0000000000300"},
    };
    for (const Case& c : cases) {
        TVIRuBoleto boleto;
        c6(boleto);
        TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("1"), Currency(100), QDate(2025, 3, 10));
        t.ValorMoraJuros = Currency(3);
        t.CodigoMoraJuros = c.codigo;
        QStringList remessa;
        boleto.Banco().GerarRegistroTransacao400(t, remessa);
        ASSERT_EQ(remessa.size(), 1);
        EXPECT_EQ(remessa[0].size(), 710);
        EXPECT_EQ(remessa[0].mid(160, 13), QLatin1String(c.campo));
    }
}

// Two digits hold a percentage; a fixed fine in cents does not fit them and is refused, not cut.
TEST(BancoC6, FineThatDoesNotFitItsTwoDigitsIsRefused)
{
    TVIRuBoleto boleto;
    c6(boleto);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("10"), QStringLiteral("1"), Currency(100), QDate(2025, 3, 10));
    t.PercentualMulta = Currency(2);
    QStringList remessa;
    boleto.Banco().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[0].mid(381, 3), QStringLiteral("202"));
    t.MultaValorFixo = true;
    t.PercentualMulta = Currency(5);
    EXPECT_FALSE(msg([&] { boleto.Banco().GerarRegistroTransacao400(t, remessa); }).isEmpty());
    EXPECT_EQ(remessa.size(), 1);
}

TEST(BancoC6, CodeTables)
{
    TVIRuBoleto boleto;
    c6(boleto);
    TVIRuBanco& b = boleto.Banco();
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(T::toRemessaOutrasAlteracoes), QStringLiteral("90"));
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(34), T::toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(b.CodOcorrenciaToTipo(11), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(T::toRetornoCustasProtesto), QStringLiteral("99"));
    TVIRuBancoClass& c = b.BancoClass();
    struct Case {
        T tipo;
        const char* codigo;
        const char16_t* texto;
    };
    const Case cases[] = {
        {T::toRetornoLiquidado, "9105", u"9105-Crédito retido"},
        {T::toRetornoRegistroRecusado, "9105", u"9105 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, "9024", u"9024-Identificação do título inválida"},
        {T::toRetornoBaixadoViaArquivo, "0000", u"0000-Baixa comandada cliente arquivo"},
        {T::toRetornoInstrucaoRejeitada, "0000", u"0000 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, "    ", u"0000 - Outros Motivos"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.CodMotivoRejeicaoToDescricao(k.tipo, QLatin1String(k.codigo)), QString::fromUtf16(k.texto));
}

TEST(BancoC6, Cnab240IsRefused)
{
    TVIRuBoleto boleto;
    c6(boleto);
    EXPECT_EQ(msg([&] { boleto.Banco().GerarRegistroHeader240(1); }),
              QStringLiteral("Não permitido para o layout deste banco."));
    EXPECT_EQ(msg([&] { boleto.Banco().LerRetorno240({}); }), QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoC6, Return400GivesEachTitleItsOccurrenceValuesAndReasons)
{
    TVIRuBoleto boleto;
    c6(boleto);
    EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("c6_retorno_400.ret")), QString());
    EXPECT_EQ(boleto.NumeroArquivo, 7);
    EXPECT_EQ(boleto.DataArquivo, QDate(2025, 3, 11));
    ASSERT_EQ(boleto.ListadeBoletos().size(), 3u);
    const TVIRuTitulo& t1 = *boleto.ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal.Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("21"));   // its last digit is also the characteristic
    EXPECT_EQ(t1.CaracTitulo, TVIRuCaracTitulo::tcSimples);
    EXPECT_EQ(t1.ValorRecebido, Currency(125));
    EXPECT_EQ(t1.ValorMoraJuros, Currency::fromScaled(155, 2));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 3, 12));
    EXPECT_EQ(boleto.ListadeBoletos()[1]->EspecieDoc, QStringLiteral("DS"));
    const TVIRuTitulo& t3 = *boleto.ListadeBoletos()[2];
    EXPECT_EQ(t3.OcorrenciaOriginal.Tipo, T::toRetornoRegistroRecusado);
    EXPECT_EQ(t3.MotivoRejeicaoComando, QStringList({QStringLiteral("9024"), QStringLiteral("9105"), QStringLiteral("9000")}));
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("9024-Identificação do título inválida"), QStringLiteral("9105 - Outros Motivos"),
                           QStringLiteral("9000-Data vencimento menor que o prazo de aceitação do título")}));
}

TEST(BancoC6, ReturnOfAnotherBeneficiaryOrDamagedIsRefused)
{
    {
        TVIRuBoleto boleto;
        c6(boleto);
        boleto.Cedente().CodigoCedente = QStringLiteral("9999");
        EXPECT_EQ(BoletoTeste::lerRetornoDe(boleto, QStringLiteral("c6_retorno_400.ret")),
                  QStringLiteral("O Código de cedente do arquivo 000000005678 não é o mesmo do componente 9999."));
    }
    struct Caso {
        const char* arquivo;
        const char* mensagem;
        std::size_t titulos;
    };
    const Caso casos[] = {
        {"c6_retorno_400_truncado.ret",
         "Linha 4 do arquivo de retorno: o arquivo termina sem o registro trailer; o arquivo está incompleto", 2},
        {"c6_retorno_400_valor_nao_numerico.ret", "Linha 3 ", 2},
        {"c6_retorno_400_outro_banco.ret", "Arquivo de retorno de banco diferente do Cedente", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        TVIRuBoleto boleto;
        c6(boleto);
        const QString m = BoletoTeste::lerRetornoDe(boleto, QLatin1String(c.arquivo));
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << m.toStdString();
        EXPECT_EQ(boleto.ListadeBoletos().size(), c.titulos);
    }
}

}  // namespace bancoc6_test
