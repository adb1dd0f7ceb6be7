// Banco Mercantil: the nosso número block and its digit, barcodes and digitable lines worked by
// hand, the CNAB 400 remittance against a reference file, and the occurrence tables.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancomercantil.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/finance/boleto/remessaretornofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace bancomercantil_test {

using BoletoTeste::msg;
using BoletoTeste::titulo;

namespace {

void configurarMercantil(TVIRuBoleto& boleto, const QString& agencia = QStringLiteral("1234"),
                         const QString& modalidade = QStringLiteral("22"), const QString& codigo = QStringLiteral("12345"))
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBancoMercantil);
    boleto.Cedente().setAgencia(agencia);
    boleto.Cedente().Modalidade = modalidade;
    boleto.Cedente().CodigoCedente = codigo;
}

TVIRuBancoMercantil& mercantil(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoMercantil&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"38995101600000100001234220100012340000123452", "38991.23420 20100.012341 00001.234525 5 10160000010000"},
    {"38994100000001234560001210999999939876543210", "38990.00123 10999.999930 98765.432103 4 10000000123456"},
    {"38996132700000000014321221100000100000000012", "38994.32128 21100.000104 00000.000125 6 13270000000001"},
};

}  // namespace

TEST(BancoMercantil, IdentityBlockAndPrintedFields)
{
    TVIRuBoleto boleto;
    configurarMercantil(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("Banco Mercantil"));
    EXPECT_EQ(boleto.Banco().Numero(), 389);
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("01"), QStringLiteral("123"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000123"));
    EXPECT_EQ(mercantil(boleto).MontarNossoNumeroCompleto(t), QStringLiteral("123422010001234"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("22010001234"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345"));
    // A modality with blanks around it is used without them; one of another size gives 22.
    boleto.Cedente().Modalidade = QStringLiteral(" 21 ");
    EXPECT_EQ(mercantil(boleto).MontarNossoNumeroCompleto(t).mid(4, 2), QStringLiteral("21"));
    boleto.Cedente().Modalidade = QStringLiteral("3");
    EXPECT_EQ(mercantil(boleto).MontarNossoNumeroCompleto(t).mid(4, 2), QStringLiteral("22"));
}

TEST(BancoMercantil, BarcodesAndLinesWorkedByHand)
{
    struct Case {
        const char* agencia;
        const char* modalidade;
        const char* carteira;
        const char* nossoNumero;
        const char* codigo;
        bool desconto;
        Currency valor;
        QDate vencimento;
    };
    const Case cases[] = {
        {"1234", "22", "01", "123", "12345", false, Currency(100), QDate(2025, 3, 10)},
        {"1", "21", "09", "999999", "987654321", true, Currency::fromScaled(123456, 2), QDate(2025, 2, 22)},
        {"4321", "", "11", "1", "1", false, Currency::fromScaled(1, 2), QDate(2026, 1, 15)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarMercantil(boleto, QLatin1String(c.agencia), QLatin1String(c.modalidade), QLatin1String(c.codigo));
        TVIRuTitulo& t = titulo(boleto, QLatin1String(c.carteira), QLatin1String(c.nossoNumero), c.valor, c.vencimento);
        if (c.desconto)
            t.ValorDesconto = Currency(1);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QLatin1String(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QLatin1String(kSlips[i].linha)) << i;
    }
    TVIRuBoleto boleto;
    configurarMercantil(boleto, QStringLiteral("1234"), QStringLiteral("22"), QStringLiteral("1234567890"));
    TVIRuTitulo& t = titulo(boleto, QStringLiteral("01"), QStringLiteral("1"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Código do beneficiário deve ter até 9 dígitos para o Banco Mercantil: 1234567890"));
    boleto.Cedente().CodigoCedente = QStringLiteral("1");
    t.setCarteira(QStringLiteral("A"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }), QStringLiteral("Carteira deve ter 2 dígitos para o Banco Mercantil: A"));
}

TEST(BancoMercantil, BarcodesAndLinesPassAnOutsideValidator)
{
    BoletoTeste::esperarValidacaoExterna(kSlips);
}

TEST(BancoMercantil, Remittance400MatchesTheReferenceFile)
{
    TVIRuBoleto boleto;
    configurarMercantil(boleto);
    TVIRuTitulo& a = titulo(boleto, QStringLiteral("01"), QStringLiteral("123"), Currency(150), QDate(2025, 3, 10));
    a.PercentualMulta = Currency(2);
    a.Instrucao1 = QStringLiteral("7");
    a.Aceite = TVIRuAceiteTitulo::atSim;
    TVIRuTitulo& b = titulo(boleto, QStringLiteral("01"), QStringLiteral("456"), Currency::fromScaled(9990, 2), QDate(2025, 4, 20));
    b.ValorDesconto = Currency(1);
    b.DataDesconto = QDate(2025, 4, 10);
    b.Sacado.setAvalista(QStringLiteral("Avalista Ltda"));
    b.OcorrenciaOriginal.Tipo = TVIRuTipoOcorrencia::toRemessaAlterarNumeroControle;
    const QByteArray bytes = boleto.GerarRemessaBytes(7);
    // Masked on purpose: the header carries the day the file is written.
    BoletoTeste::esperarReferencia(BoletoTeste::mascarar(bytes, 1, {{95, 6}}), QStringLiteral("mercantil_remessa_400.rem"));
    const QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0].mid(381, 13), QStringLiteral("01600   00007"));
    EXPECT_EQ(l[1].left(23), QStringLiteral("10920000000000200110325"));
    EXPECT_EQ(l[1].mid(28, 9), QStringLiteral("000012345"));   // the code zero-filled on the left, as in the barcode
    EXPECT_EQ(l[1].mid(156, 4), QStringLiteral("0700"));   // instruction 7 is 07
    EXPECT_EQ(l[1].mid(149, 1), QStringLiteral("S"));
    EXPECT_EQ(l[2].mid(108, 2), QStringLiteral("08"));
    EXPECT_EQ(l[2].mid(173, 6), QStringLiteral("100425"));
    EXPECT_EQ(l[2].mid(351, 30).trimmed(), QStringLiteral("AVALISTA LTDA"));
    EXPECT_EQ(TVIRuBancoMercantil::ProblemasDeLayout(), QStringList());
}

TEST(BancoMercantil, CodeTables)
{
    using O = TVIRuTipoOcorrencia;
    TVIRuBoleto boleto;
    configurarMercantil(boleto);
    TVIRuBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodOcorrenciaToTipo(6), O::toRetornoLiquidado);
    EXPECT_EQ(b.CodOcorrenciaToTipo(7), O::toTipoOcorrenciaNenhum);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoLiquidado), QStringLiteral("06-Liquidado"));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(O::toRetornoEstornoProtesto), QStringLiteral("00-"));
    EXPECT_EQ(b.TipoOcorrenciaToCod(O::toRetornoEstornoProtesto), QString());
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(90), O::toRemessaOutrasAlteracoes);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(8), O::toRemessaAlterarNumeroControle);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), O::toRemessaRegistrar);
}

}  // namespace bancomercantil_test
