#include "core/extenso.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

struct Case { const char* value; const char* expected; };

void check(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ValorPorExtenso(*Currency::parse(QString::fromLatin1(c.value))), QString::fromUtf8(c.expected));
    }
}

}  // namespace

TEST(Extenso, ZeroOneAndCents)
{
    check({
        {"0",     ""},
        {"0.004", ""},
        {"0.01",  "Um Centavo"},
        {"0.5",   "Cinquenta Centavos"},
        {"0.15",  "Quinze Centavos"},
        {"1",     "Um Real"},
        {"1.01",  "Um Real e Um Centavo"},
        {"1.005", "Um Real e Um Centavo"},
        {"2",     "Dois Reais"},
        {"3.99",  "Três Reais e Noventa e Nove Centavos"},
    });
}

TEST(Extenso, TensAndTeens)
{
    check({
        {"10", "Dez Reais"},
        {"11", "Onze Reais"},
        {"14", "Quatorze Reais"},
        {"19", "Dezenove Reais"},
        {"20", "Vinte Reais"},
        {"21", "Vinte e Um Reais"},
        {"99", "Noventa e Nove Reais"},
    });
}

TEST(Extenso, HundredsSayCemAloneAndCentoWithMore)
{
    check({
        {"100", "cem Reais"},
        {"101", "Cento e Um Reais"},
        {"110", "Cento e Dez Reais"},
        {"115", "Cento e Quinze Reais"},
        {"200", "Duzentos Reais"},
        {"999", "Novecentos e Noventa e Nove Reais"},
    });
}

TEST(Extenso, Thousands)
{
    check({
        {"1000",    "Um Mil Reais"},
        {"1001",    "Um Mil e Um Reais"},
        {"1100",    "Um Mil e cem Reais"},
        {"1250.01", "Um Mil, Duzentos e Cinquenta Reais e Um Centavo"},
        {"21005",   "Vinte e Um Mil e Cinco Reais"},
        {"100000",  "cem Mil Reais"},
        {"999999",  "Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais"},
    });
}

TEST(Extenso, MillionsAndBillions)
{
    check({
        {"1000000",       "Um Milhão de Reais"},
        {"2000000",       "Dois Milhões de Reais"},
        {"2000000.5",     "Dois Milhões de Reais e Cinquenta Centavos"},
        {"1000001",       "Um Milhão e Um Reais"},
        {"2500000",       "Dois Milhões e Quinhentos Mil Reais"},
        {"21000005",      "Vinte e Um Milhões, Cinco Reais"},
        {"1234567.89",    "Um Milhão, Duzentos e Trinta e Quatro Mil, Quinhentos e Sessenta e Sete Reais e "
                          "Oitenta e Nove Centavos"},
        {"1000000000",    "Um Bilhão de Reais"},
        {"3000000001",    "Três Bilhões e Um Reais"},
        // Millions after billions are kept, not dropped.
        {"2002000000",    "Dois Bilhões e Dois Milhões de Reais"},
        {"999999999999.99", "Novecentos e Noventa e Nove Bilhões, Novecentos e Noventa e Nove Milhões, "
                            "Novecentos e Noventa e Nove Mil, Novecentos e Noventa e Nove Reais e "
                            "Noventa e Nove Centavos"},
    });
}

TEST(Extenso, BeyondBillionsGoesOnIntoTrillions)
{
    check({
        {"1000000000000", "Um Trilhão de Reais"},
        {"5000000000001", "Cinco Trilhões e Um Reais"},
    });
}

TEST(Extenso, NegativeAmountsSayMenos)
{
    check({{"-1", "Menos Um Real"}, {"-0.5", "Menos Cinquenta Centavos"}});
}

TEST(Extenso, OneGroup)
{
    EXPECT_EQ(ValorGrupoPorExtenso(u"125"), QStringLiteral("Cento e Vinte e Cinco"));
    EXPECT_EQ(ValorGrupoPorExtenso(u"100"), QStringLiteral("cem"));
    EXPECT_EQ(ValorGrupoPorExtenso(u"017"), QStringLiteral("Dezessete"));
    EXPECT_EQ(ValorGrupoPorExtenso(u"000"), QString());
    EXPECT_EQ(ValorGrupoPorExtenso(u"12"), QString());
    EXPECT_EQ(ValorGrupoPorExtenso(u"1a5"), QString());
}
