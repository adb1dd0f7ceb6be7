// BRB: the ASBACE key with its two check digits, barcodes and digitable lines worked by hand,
// the printed fields and the values that do not fit refused.
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobrb.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using BoletoTeste::msg;
using BoletoTeste::titulo;

namespace {

void configurarBRB(TVIRuBoleto& boleto, const QString& agencia = QStringLiteral("058"),
                   const QString& conta = QStringLiteral("004567"), const QString& digito = QStringLiteral("3"),
                   const QString& modalidade = QStringLiteral("2"))
{
    BoletoTeste::configurar(boleto, QString(), TVIRuTipoCobranca::cobBRB);
    boleto.Cedente().setAgencia(agencia);
    boleto.Cedente().setConta(conta);
    boleto.Cedente().ContaDigito = digito;
    boleto.Cedente().Modalidade = modalidade;
}

TVIRuBancoBRB& brb(TVIRuBoleto& boleto)
{
    return static_cast<TVIRuBancoBRB&>(boleto.Banco().BancoClass());
}

struct Slip {
    const char* barras;
    const char* linha;
};
const Slip kSlips[] = {
    {"07092101600000123450000580045673200078907009", "07090.00053 80045.673201 00789.070091 2 10160000012345"},
    {"07091112900000001000000580045673200000507098", "07090.00053 80045.673201 00005.070982 1 11290000000100"},
    {"07097132700009999990001239876540112345607008", "07090.00129 39876.540111 23456.070087 7 13270000999999"},
};

}  // namespace

TEST(BancoBRB, IdentityAndSelector)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    EXPECT_EQ(boleto.Banco().Nome(), QStringLiteral("BRB"));
    EXPECT_EQ(boleto.Banco().Numero(), 70);
    EXPECT_EQ(boleto.Banco().LayoutVersaoArquivo(), 75);
    EXPECT_EQ(TVIRuBoleto::GetTipoCobranca(70, QString()), TVIRuTipoCobranca::cobBRB);
}

TEST(BancoBRB, AsbaceKeyAndPrintedFields)
{
    EXPECT_EQ(TVIRuBancoBRB::CalculaDigitosChaveASBACE(QStringLiteral("00005800456732000789070")), QStringLiteral("09"));
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("789"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(brb(boleto).MontarChaveASBACE(t), QStringLiteral("0000580045673200078907009"));
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), QStringLiteral("200078907009"));
    // Remainder 1 moves the first digit from 8 to 9.
    t.setNossoNumero(QStringLiteral("5"));
    EXPECT_EQ(brb(boleto).MontarChaveASBACE(t), QStringLiteral("0000580045673200000507098"));
    boleto.Cedente().setAgencia(QStringLiteral("58"));
    EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), QStringLiteral("000-058.004.567-3"));
}

TEST(BancoBRB, BarcodesAndLines)
{
    struct Case {
        const char* agencia;
        const char* conta;
        const char* digito;
        const char* modalidade;
        const char* nossoNumero;
        QDate vencimento;
        Currency valor;
    };
    const Case cases[] = {
        {"058", "004567", "3", "2", "789", QDate(2025, 3, 10), Currency::fromScaled(12345, 2)},
        {"058", "004567", "3", "2", "5", QDate(2025, 7, 1), Currency::fromScaled(100, 2)},
        {"123", "987654", "0", "1", "123456", QDate(2026, 1, 15), Currency::fromScaled(999999, 2)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TVIRuBoleto boleto;
        configurarBRB(boleto, QString::fromLatin1(c.agencia), QString::fromLatin1(c.conta),
                      QString::fromLatin1(c.digito), QString::fromLatin1(c.modalidade));
        TVIRuTitulo& t = titulo(boleto, QString(), QString::fromLatin1(c.nossoNumero), c.valor, c.vencimento);
        const QString barras = boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(kSlips[i].barras)) << i;
        EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(barras, &t), QString::fromLatin1(kSlips[i].linha)) << i;
    }
}

// A value cut to its place in the key would pay another account or settle another title.
TEST(BancoBRB, RefusesWhatDoesNotFitTheKey)
{
    TVIRuBoleto boleto;
    configurarBRB(boleto);
    TVIRuTitulo& t = titulo(boleto, QString(), QStringLiteral("1234567"), Currency(1), QDate(2025, 3, 10));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Nosso número deve ter até 6 dígitos para o BRB: 1234567"));
    t.setNossoNumero(QStringLiteral("12"));
    boleto.Cedente().ContaDigito = QStringLiteral("12");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoNossoNumero(t); }),
              QStringLiteral("Dígito da conta deve ter até 1 dígito para o BRB: 12"));
    boleto.Cedente().ContaDigito = QStringLiteral("3");
    boleto.Cedente().setAgencia(QStringLiteral("12A"));
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCampoCodigoCedente(t); }),
              QStringLiteral("Agência deve ter até 3 dígitos para o BRB: 12A"));
    boleto.Cedente().setAgencia(QStringLiteral("58"));
    boleto.Cedente().Modalidade = QStringLiteral("  ");
    EXPECT_EQ(msg([&] { boleto.Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
}

TEST(BancoBRB, BarcodesAndLinesPassAnOutsideValidator)
{
    const QString resultado = BoletoTeste::validarExternamente(kSlips);
    if (resultado.isEmpty())
        GTEST_SKIP() << "node or boleto-brasileiro-validator absent (npm install it into $DZ_NPM_CHECK)";
    EXPECT_EQ(resultado, QStringLiteral("ok"));
}
