#include "core/rounding.h"
#include "core/usererror.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

struct Case { const char* behaviour; int decimals; const char* value; const char* expected; };

void check(Currency (*routine)(int, Currency), std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(routine(c.decimals, money(c.value)), money(c.expected));
    }
}

}  // namespace

TEST(Rounding, HalfAwayFromZero)
{
    check(Arredonda, {
        {"2.675 up",                 2, "2.675",  "2.68"},
        {"-2.675 down",              2, "-2.675", "-2.68"},
        {"half to one",              0, "0.5",    "1"},
        {"minus half to minus one",  0, "-0.5",   "-1"},
        {"just below half",          2, "1.0049", "1.00"},
        {"one decimal",              1, "1.15",   "1.2"},
        {"tens",                    -1, "15",     "20"},
        {"hundreds",                -2, "149",    "100"},
        {"four places unchanged",    4, "1.2345", "1.2345"},
        {"more places unchanged",    6, "1.2345", "1.2345"},
    });
    check(ArredondaValor, {{"same rule", 2, "2.675", "2.68"}, {"negative", 2, "-0.005", "-0.01"}});
}

TEST(Rounding, ByFirstDroppedDigit)
{
    check(ArredondaPorDigito, {
        {"dropped 5 goes up",                 -2, "10.005",  "10.01"},
        {"dropped 4 is cut",                  -2, "10.004",  "10.00"},
        {"dropped 4 with more after is cut",  -2, "10.0049", "10.00"},
        {"dropped 9 goes up",                 -2, "10.0091", "10.01"},
        {"whole number unchanged",            -2, "10",      "10"},
        {"already at cents",                  -2, "10.01",   "10.01"},
        {"negative goes towards plus",        -2, "-10.005", "-10.00"},
        {"negative below five is cut",        -2, "-10.004", "-10.00"},
    });
}

TEST(Rounding, UpAsSoonAsAnythingIsLeft)
{
    check(ArredondaParaCima, {
        {"a thousandth goes up",             2, "10.001",  "10.01"},
        {"a ten-thousandth goes up",         2, "10.0001", "10.01"},
        {"exact stays",                      2, "10.00",   "10.00"},
        {"carries into units",               2, "10.999",  "11.00"},
        {"whole numbers",                    0, "2.1",     "3"},
        {"negative is cut towards zero",     2, "-10.001", "-10.00"},
        {"four places unchanged",            4, "1.2345",  "1.2345"},
    });
}

TEST(Rounding, WholeNumbers)
{
    EXPECT_EQ(ArredondaInteiro(money("2.5")), 3);
    EXPECT_EQ(ArredondaInteiro(money("-2.5")), -3);
    EXPECT_EQ(ArredondaInteiro(money("2.49")), 2);
    EXPECT_EQ(ArredondaInteiro(money("0")), 0);
    EXPECT_EQ(TruncaAjustado(money("12.5")), 12);
    EXPECT_EQ(TruncaAjustado(money("-12.5")), -12);
    EXPECT_EQ(TruncaAjustado(money("1.9999")), 1);
}

TEST(Rounding, TruncationKeepsNoBinaryNoise)
{
    check(Trunca, {
        {"1.15 stays 1.15",                2, "1.15",    "1.15"},
        {"19.999 cut",                     2, "19.999",  "19.99"},
        {"negative towards zero",          2, "-19.999", "-19.99"},
        {"whole",                          0, "2.9",     "2"},
        {"nine places unchanged",          9, "1.2345",  "1.2345"},
    });
    // A price times a quantity that binary floating point would leave at 2.0999...
    EXPECT_EQ(Trunca(2, money("0.7") * Currency(3)), money("2.10"));
    // A value that arrived as a double at an edge is exact once it is Currency.
    EXPECT_EQ(Trunca(2, Currency::fromDouble(1.15)), money("1.15"));
}

TEST(Rounding, FractionCut)
{
    check(TruncaFracao, {
        {"whole number unchanged",   2, "5",      "5"},
        {"fraction cut",             2, "2.349",  "2.34"},
        {"negative count as its size", -2, "2.349", "2.34"},
        {"negative towards zero",    2, "-2.349", "-2.34"},
        {"exact cents kept",         2, "2.35",   "2.35"},
    });
}

TEST(Rounding, CostNetOfTaxes)
{
    const Currency zero;
    EXPECT_EQ(AplicaPercentuais(money("123.45"), zero, zero, zero, zero, zero), money("123.45"));
    EXPECT_EQ(AplicaPercentuais(money("100"), zero, zero, zero, zero, money("18")), money("82"));
    EXPECT_EQ(AplicaPercentuais(money("100"), money("1.65"), money("7.6"), money("10"), money("5"), money("18")),
              money("87.75"));
    EXPECT_EQ(AplicaPercentuais(money("100"), money("-5"), zero, money("-10"), zero, zero), money("100"));
    // Parts land on four places with halves to even: 0.50025 -> 0.5002, 0.50075 -> 0.5008.
    EXPECT_EQ(AplicaPercentuais(money("1.0005"), zero, zero, zero, zero, money("50")), money("0.5003"));
    EXPECT_EQ(AplicaPercentuais(money("1.0015"), zero, zero, zero, zero, money("50")), money("0.5007"));
}

TEST(Rounding, ExactDecimalsBeyondFourPlaces)
{
    struct Case { const char* behaviour; int decimals; const char* value; const char* expected; };
    const Case up[] = {
        {"a tenth of a step goes up",            2, "10.001",    "10.01"},
        {"half a hundredth of a step is dropped", 2, "10.00005", "10.00"},
        {"exactly a hundredth of a step goes up", 2, "10.0001",  "10.01"},
        {"whole boxes",                          0, "3.0100001", "4"},
        {"negative cut towards zero",            2, "-10.009",   "-10.00"},
    };
    for (const Case& c : up) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ArredondaParaCima(c.decimals, *Decimal::parse(QString::fromLatin1(c.value))),
                  *Decimal::parse(QString::fromLatin1(c.expected)));
    }
    const Decimal v = *Decimal::parse(QStringLiteral("1.2345675"));
    EXPECT_EQ(Arredonda(6, v), *Decimal::parse(QStringLiteral("1.234568")));
    EXPECT_EQ(Trunca(6, v), *Decimal::parse(QStringLiteral("1.234567")));
    EXPECT_EQ(TruncaFracao(-5, v), *Decimal::parse(QStringLiteral("1.23456")));
}

TEST(Rounding, NearTheCurrencyLimitThrowsInsteadOfWrapping)
{
    const Currency largest = Currency::fromRaw(std::numeric_limits<qint64>::max());
    const Currency smallest = Currency::fromRaw(std::numeric_limits<qint64>::min());
    EXPECT_THROW(Arredonda(0, largest), NumberOutOfRange);
    EXPECT_THROW(Arredonda(0, smallest), NumberOutOfRange);
    EXPECT_THROW(ArredondaValor(3, largest), NumberOutOfRange);
    EXPECT_THROW(ArredondaParaCima(2, largest), NumberOutOfRange);
    EXPECT_THROW(ArredondaPorDigito(-3, largest), NumberOutOfRange);
    EXPECT_THROW(ArredondaInteiro(largest), NumberOutOfRange);
    // Within range the same values still round.
    EXPECT_EQ(Arredonda(2, largest), Currency::fromRaw(std::numeric_limits<qint64>::max() - 7));
    EXPECT_EQ(Trunca(0, smallest), Currency::fromRaw(std::numeric_limits<qint64>::min() + 5808));
}
