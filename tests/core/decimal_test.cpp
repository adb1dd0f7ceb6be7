#include "core/decimal.h"
#include "core/usererror.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>

void PrintTo(const Decimal& value, std::ostream* os)
{
    *os << value.toString().toStdString() << " (scale " << value.scale() << ')';
}

namespace {

Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

}  // namespace

TEST(Decimal, ParsesStrictlyWithItsOwnScale)
{
    struct Case { const char* behaviour; const char* text; char point; qint64 mantissa; int scale; bool ok; };
    const Case cases[] = {
        {"ten places kept",                "0.1234567891",   '.', 1234567891, 10, true},
        {"trailing zeros keep the scale",  "1.50",           '.', 150, 2, true},
        {"negative",                       "-0.000001",      '.', -1, 6, true},
        {"brazilian groups and comma",     "1.234,567891",   ',', 1234567891, 6, true},
        {"brazilian point between groups", "1.500",          ',', 1500, 0, true},
        {"point before one digit refused", "1.5",            ',', 0, 0, false},
        {"uneven groups refused",          "12.34.5",        ',', 0, 0, false},
        {"grouping in program form refused","1,5",           '.', 0, 0, false},
        {"nineteen places refused",        "0.0000000000000000001", '.', 0, 0, false},
        {"nineteenth place zero accepted", "0.1000000000000000000", '.', 100000000000000000, 18, true},
        {"beyond 64 bits refused",         "99999999999999999999", '.', 0, 0, false},
        {"empty refused",                  "",               '.', 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const auto got = Decimal::parse(QString::fromLatin1(c.text), QChar::fromLatin1(c.point));
        ASSERT_EQ(got.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(got->mantissa(), c.mantissa);
            EXPECT_EQ(got->scale(), c.scale);
        }
    }
}

TEST(Decimal, ArithmeticIsExactAcrossScales)
{
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    EXPECT_EQ(dec("1.000001") - dec("0.000001"), Decimal(1));
    EXPECT_EQ(dec("1.5") * dec("0.123456"), dec("0.185184"));
    EXPECT_EQ(Decimal::divide(Decimal(1), Decimal(3), 10), dec("0.3333333333"));
    EXPECT_EQ(Decimal::divide(Decimal(2), Decimal(3), 6), dec("0.666667"));
    EXPECT_EQ(dec("1.2500").normalized().scale(), 2);
    EXPECT_LT(dec("0.0000001"), dec("0.000001"));
    EXPECT_EQ(dec("1.10"), dec("1.1"));
}

TEST(Decimal, OverflowThrowsInsteadOfWrapping)
{
    const Decimal largest = Decimal::fromScaled(std::numeric_limits<qint64>::max(), 0);
    EXPECT_THROW(largest + Decimal(1), NumberOutOfRange);
    EXPECT_THROW(largest * Decimal(2), NumberOutOfRange);
    EXPECT_THROW(largest.withScale(1), NumberOutOfRange);
    EXPECT_THROW(largest.toCurrency(), NumberOutOfRange);
    EXPECT_THROW(Decimal::divide(Decimal(1), Decimal(), 2), DivisionByZero);
}

TEST(Decimal, ConvertsToAndFromCurrencyExplicitly)
{
    EXPECT_EQ(Decimal(*Currency::parse(QStringLiteral("12.3456"))), dec("12.3456"));
    struct Case { const char* value; const char* money; };
    const Case cases[] = {
        {"0.123456", "0.1235"}, {"-0.00005", "-0.0001"}, {"0.00004", "0"}, {"10", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(dec(c.value).toCurrency(), *Currency::parse(QString::fromLatin1(c.money)));
    }
}

TEST(Decimal, RoundsHalfAwayAndTruncatesTowardsZero)
{
    struct Case { const char* value; int decimals; const char* rounded; const char* truncated; };
    const Case cases[] = {
        {"2.6750001", 2, "2.68", "2.67"},
        {"-2.675", 2, "-2.68", "-2.67"},
        {"0.1234565", 6, "0.123457", "0.123456"},
        {"149.5", -2, "100", "100"},
        {"1.5", 4, "1.5", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(dec(c.value).rounded(c.decimals), dec(c.rounded));
        EXPECT_EQ(dec(c.value).truncated(c.decimals), dec(c.truncated));
    }
    EXPECT_EQ(dec("0.1234565").toString(4, QLatin1Char(',')), QStringLiteral("0,1235"));
}
