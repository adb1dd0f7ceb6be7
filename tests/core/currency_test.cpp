#include "core/currency.h"
#include "core/usererror.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Currency, ParseIsExact)
{
    struct Case { const char* behaviour; const char* text; char point; std::optional<qint64> raw; };
    const Case cases[] = {
        {"plain decimal",                 "1.15",        '.', 11500},
        {"four places kept",              "0.0001",      '.', 1},
        {"trailing zeros beyond four ok", "2.500000",    '.', 25000},
        {"fifth significant place refused","2.00001",    '.', std::nullopt},
        {"negative",                      "-10.5",       '.', -105000},
        {"brazilian thousands and comma", "1.234.567,89",',', 12345678900},
        {"spaces trimmed",                "  7 ",        '.', 70000},
        {"empty refused",                 "",            '.', std::nullopt},
        {"letters refused",               "12a",         '.', std::nullopt},
        {"sign alone refused",            "-",           '.', std::nullopt},
        {"sign inside refused",           "1-2",         '.', std::nullopt},
        {"brazilian point groups three",  "1.500",       ',', 15000000},
        {"brazilian without groups",      "1234,56",     ',', 12345600},
        {"brazilian fraction alone",      ",5",          ',', 5000},
        {"point before one digit refused","1.5",         ',', std::nullopt},
        {"point before two digits refused","1.50",       ',', std::nullopt},
        {"uneven groups refused",         "12.34.5",     ',', std::nullopt},
        {"leading point refused",         ".500",        ',', std::nullopt},
        {"four-digit first group refused","1234.567,8",  ',', std::nullopt},
        {"point after the comma refused", "1,5.0",       ',', std::nullopt},
        {"two commas refused",            "1,2,3",       ',', std::nullopt},
        {"comma in program form refused", "1,234.56",    '.', std::nullopt},
        {"beyond the range refused",      "922337203685478", '.', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const auto got = Currency::parse(QString::fromUtf8(c.text), QChar::fromLatin1(c.point));
        ASSERT_EQ(got.has_value(), c.raw.has_value());
        if (c.raw) {
            EXPECT_EQ(got->raw(), *c.raw);
        }
    }
}

TEST(Currency, RefusedTextTellsTheUserWhy)
{
    struct Case { const char* text; char point; const char* message; };
    const Case cases[] = {
        {"1.5", ',', "\"1.5\" não é um número válido. Use \",\" para os decimais e \".\" só entre grupos de "
                     "três dígitos, como em 1.234,56."},
        {"abc", '.', "\"abc\" não é um número válido."},
        {"0,12345", ',', "\"0,12345\" tem mais de 4 casas decimais."},
        // well formed but one past the largest amount: out of range, not the grouping hint
        {"922337203685477,5808", ',', "\"922337203685477,5808\" está fora do limite de valores aceito pelo sistema."},
        {"922.337.203.685.477,5808", ',',
         "\"922.337.203.685.477,5808\" está fora do limite de valores aceito pelo sistema."},
        {"-922337203685477,5809", ',', "\"-922337203685477,5809\" está fora do limite de valores aceito pelo sistema."},
        {"99999999999999999999", '.', "\"99999999999999999999\" está fora do limite de valores aceito pelo sistema."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        EXPECT_FALSE(Currency::parse(QString::fromUtf8(c.text), QChar::fromLatin1(c.point), &error).has_value());
        EXPECT_EQ(error, QString::fromUtf8(c.message));
    }
}

TEST(Currency, LargestAmountIsStillRead)
{
    EXPECT_EQ(Currency::parse(u"922.337.203.685.477,5807", u',')->raw(), std::numeric_limits<qint64>::max());
}

TEST(Currency, RoundsHalfAwayFromZero)
{
    struct Case { const char* value; int decimals; const char* expected; };
    const Case cases[] = {
        {"1.005", 2, "1.0100"}, {"-1.005", 2, "-1.0100"}, {"1.0049", 2, "1.0000"},
        {"2.5", 0, "3.0000"},   {"-2.5", 0, "-3.0000"},   {"1.15", 1, "1.2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency::parse(QString::fromLatin1(c.value))->rounded(c.decimals).toString(4),
                  QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(Currency::parse(QStringLiteral("1.159"))->truncated(2).toString(4), QStringLiteral("1.1500"));
    EXPECT_EQ(Currency::parse(QStringLiteral("-1.159"))->truncated(2).toString(4), QStringLiteral("-1.1500"));
}

TEST(Currency, ArithmeticKeepsCents)
{
    const Currency price = *Currency::parse(QStringLiteral("0.1"));
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += price;
    EXPECT_EQ(sum, Currency(1));
    EXPECT_EQ((*Currency::parse(QStringLiteral("19.99")) * *Currency::parse(QStringLiteral("3"))).toString(2),
              QStringLiteral("59.97"));
    EXPECT_EQ((Currency(10) / Currency(3)).toString(4), QStringLiteral("3.3333"));
    EXPECT_EQ((Currency(-20) / Currency(3)).toString(4), QStringLiteral("-6.6667"));
    EXPECT_THROW(Currency(1) / Currency(0), DivisionByZero);
    EXPECT_EQ(Currency::fromScaled(12345, 2).toString(2), QStringLiteral("123.45"));
    EXPECT_EQ(Currency::fromScaled(123456789, 8).toString(4), QStringLiteral("1.2346"));
    EXPECT_EQ(Currency::parse(QStringLiteral("123.45"))->toScaled(2), 12345);
    EXPECT_EQ(Currency::fromRaw(-1).toString(2), QStringLiteral("0.00"));
    EXPECT_EQ(Currency::fromRaw(-50).toString(2), QStringLiteral("-0.01"));
}

TEST(Currency, SplitNeverLosesACent)
{
    const QList<Currency> shares = splitEvenly(Currency(100), 3);
    ASSERT_EQ(shares.size(), 3);
    EXPECT_EQ(shares[0].toString(2), QStringLiteral("33.33"));
    EXPECT_EQ(shares[2].toString(2), QStringLiteral("33.34"));
    EXPECT_EQ(shares[0] + shares[1] + shares[2], Currency(100));
}
