#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {
// A key whose 43 digits are fixed and whose check digit is computed here.
QString chave(const QString& base43)
{
    int soma = 0;
    int peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (base43.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return base43 + QString::number(r < 2 ? 0 : 11 - r);
}
} // namespace

TEST(ChaveAcesso, BuildsTheFieldsInOrderWithTheCheckDigit)
{
    const QString k = MontarChaveAcesso(35, QStringLiteral("11.222.333/0001-81"), 1, QDate(2024, 1, 15), 1234, 1,
                                        12345678, 55);
    EXPECT_EQ(k, chave(QStringLiteral("3524011122233300018155001000001234112345678")));
    EXPECT_TRUE(ChaveDFeValida(k));
    EXPECT_EQ(CodigoUFDaChave(k), 35);
    EXPECT_EQ(ModeloDaChave(k), QStringLiteral("55"));
    EXPECT_EQ(SerieDaChave(k), 1);
    EXPECT_EQ(TipoEmissaoDaChave(k), 1);
    EXPECT_EQ(CodigoNumericoDaChave(k), 12345678);
    EXPECT_EQ(CNPJCPFDaChave(k), QStringLiteral("11222333000181"));
    EXPECT_EQ(DigitoDaChave(k), k.right(1).toInt());
}

TEST(ChaveAcesso, NumericCodeIsDrawnOrZeroed)
{
    const QString sorteada = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 1, QDate(2024, 1, 1), 7, 1, 0, 55);
    EXPECT_TRUE(CodigoNumericoValido(CodigoNumericoDaChave(sorteada), 7, 8));
    EXPECT_TRUE(ChaveDFeValida(sorteada));
    const QString zeros = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 1, QDate(2024, 1, 1), 7, 1, -5, 55);
    EXPECT_EQ(zeros.mid(35, 8), QStringLiteral("00000000"));
    EXPECT_EQ(zeros.size(), 44);
    const QString extra = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 1, QDate(2024, 1, 1), 7, 1, 1234567, 55, 9);
    EXPECT_EQ(extra.mid(35, 8), QStringLiteral("91234567"));
}

TEST(ChaveAcesso, ForbiddenNumericCodes)
{
    EXPECT_FALSE(CodigoNumericoValido(1234, 1234, 8));      // the document number itself
    EXPECT_FALSE(CodigoNumericoValido(12345678, 1, 8));     // the ascending window at one
    EXPECT_FALSE(CodigoNumericoValido(0, 1, 8));            // all zeros
    EXPECT_FALSE(CodigoNumericoValido(1234567, 1, 8));      // the window starting at zero
    EXPECT_FALSE(CodigoNumericoValido(90123456, 1, 8));
    EXPECT_TRUE(CodigoNumericoValido(12345679, 1, 8));
    EXPECT_FALSE(CodigoNumericoValido(12345679, 1, 9));
}

TEST(ChaveAcesso, CheckRefusesEachBrokenPart)
{
    const QString boa = chave(QStringLiteral("3524011122233300018155001000001234112345678"));
    struct Case { const char* behaviour; QString chave; bool valida; };
    const Case cases[] = {
        {"good key", boa, true},
        {"blanks and dots between groups", QStringLiteral("3524 0111.2223-3300 ") + boa.mid(16), true},
        {"43 digits", boa.left(43), false},
        {"45 digits", boa + u'1', false},
        {"wrong check digit", boa.left(43) + QString::number((boa.right(1).toInt() + 1) % 10), false},
        {"state 90 passes", chave(QStringLiteral("9024011122233300018155001000001234112345678")), true},
        {"month 13 fails", chave(QStringLiteral("3524131122233300018155001000001234112345678")), false},
        {"invalid CNPJ", chave(QStringLiteral("3524011122233300018255001000001234112345678")), false},
        {"CPF issuer in series 920", chave(QStringLiteral("3524010005299822472555920000001234112345678")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ChaveDFeValida(c.chave), c.valida);
        EXPECT_EQ(ChaveAcessoValida(c.chave), c.valida);
    }
}

TEST(ChaveAcesso, IssuerDocumentByModelAndSeries)
{
    struct Case { const char* behaviour; const char* base; const char* documento; };
    const Case cases[] = {
        {"NF-e series 920 is a CPF", "3524010005299822472555920000001234112345678", "52998224725"},
        {"NF-e series 900 is a CNPJ", "3524011122233300018155900000001234112345678", "11222333000181"},
        {"MDF-e series 919 is a CNPJ", "3524011122233300018158919000001234112345678", "11222333000181"},
        {"MDF-e series 920 is a CPF", "3524010005299822472558920000001234112345678", "52998224725"},
        {"CT-e emission 3 is a CPF", "3524010005299822472557001000001234312345678", "52998224725"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(CNPJCPFDaChave(chave(QString::fromLatin1(c.base))), QString::fromLatin1(c.documento));
    }
}

TEST(ChaveAcesso, PartsOfSatAndOtherModels)
{
    const QString sat = chave(QStringLiteral("3524011122233300018159123456789000123456789"));
    EXPECT_EQ(SerieDaChave(sat), 123456789);
    EXPECT_EQ(TipoEmissaoDaChave(sat), 0);
    EXPECT_EQ(CodigoNumericoDaChave(sat), 456789);
    const QString m62 = chave(QStringLiteral("3524011122233300018162001000001234112345678"));
    EXPECT_EQ(CodigoNumericoDaChave(m62), 2345678);
    EXPECT_THROW(CodigoNumericoDaChave(QStringLiteral("35240111222333000181XX001")), EVIRuException);
}

TEST(ChaveAcesso, Printing)
{
    const QString k = QString(44, u'1');
    EXPECT_EQ(ChaveAcessoFormatada(k), QStringLiteral("1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111"));
    EXPECT_EQ(ChaveAcessoFormatada(k + u'2').right(6), QStringLiteral("1111 2"));
    EXPECT_EQ(NumeroDocumentoFormatado(QStringLiteral("5678")), QStringLiteral("000.005.678"));
    EXPECT_EQ(FormataNumeroNFSe(QStringLiteral("202400000000123")), QStringLiteral("2024.00000000123"));
}
