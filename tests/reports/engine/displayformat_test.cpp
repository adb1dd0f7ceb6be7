#include "core/currency.h"
#include "core/decimal.h"
#include "reports/engine/displayformat.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(DisplayFormat, NumberPicturesPrintWithBrazilianSeparators)
{
    struct Case { const char* behaviour; const char* value; const char* picture; const char* expected; };
    const Case cases[] = {
        {"money with thousands",              "1234567.891", "###,##0.00",    "1.234.567,89"},
        {"half rounds away from zero",        "0.005",       "###,##0.00",    "0,01"},
        {"negative half rounds away",         "-2.345",      "#,##0.00",      "-2,35"},
        {"zero keeps the fixed digits",       "0",           "#,##0.00",      "0,00"},
        {"optional decimals dropped",         "12.5",        "0.##",          "12,5"},
        {"whole value drops optional point",  "12",          "0.##",          "12"},
        {"fixed integer digits",              "7",           "000",           "007"},
        {"no integer digit when optional",    "0.5",         "#.00",          ",50"},
        {"literal prefix and suffix",         "3.5",         "\"R$ \"#,##0.00", "R$ 3,50"},
        {"percent suffix",                    "12.5",        "0.00 %",        "12,50 %"},
        {"negative section without sign",     "-5",          "0.00;(0.00)",   "(5,00)"},
        {"zero section",                      "0",           "0.00;-0.00;\"-\"", "-"},
        {"rounded to zero is not negative",   "-0.001",      "0.00",          "0,00"},
        {"empty picture prints plainly",      "1234.5",      "",              "1234,5"},
        {"four decimals kept exactly",        "0.0001",      "0.0000",        "0,0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(DisplayFormat::number(*Currency::parse(QString::fromUtf8(c.value)), QString::fromUtf8(c.picture)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(DisplayFormat, IntegersAndDoublesUseTheSamePictures)
{
    EXPECT_EQ(DisplayFormat::number(qint64(1234567), QStringLiteral("###,##0")), QStringLiteral("1.234.567"));
    EXPECT_EQ(DisplayFormat::number(2.675, QStringLiteral("0.00")), QStringLiteral("2,68"));
    EXPECT_EQ(DisplayFormat::number(0.1 + 0.2, QString()), QStringLiteral("0,3"));
}

TEST(DisplayFormat, DatePictures)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Case { const char* picture; const char* expected; };
    const Case cases[] = {
        {"d \"de\" mmmm \"de\" yyyy", "5 de março de 2024"},
        {"dd/mm/yyyy",                 "05/03/2024"},
        {"dd/mm/yy",                   "05/03/24"},
        {"hh:mm",                      "14:07"},
        {"hh:nn:ss",                   "14:07:09"},
        {"dddd",                       "terça-feira"},
        {"ddd, d mmm",                 "ter, 5 mar"},
        {"ddddd",                      "05/03/2024"},
        {"",                           "05/03/2024 14:07:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(DisplayFormat::dateTime(when, QString::fromUtf8(c.picture)), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(DisplayFormat::date(QDate(2024, 12, 31)), QStringLiteral("31/12/2024"));
}

TEST(DisplayFormat, FieldValuesAsPrinted)
{
    EXPECT_EQ(DisplayFormat::value(QVariant()), QString());
    EXPECT_EQ(DisplayFormat::value(QVariant(QString())), QString());
    EXPECT_EQ(DisplayFormat::value(QVariant::fromValue(Currency(1500)), QStringLiteral("###,##0.00")),
              QStringLiteral("1.500,00"));
    EXPECT_EQ(DisplayFormat::value(QDate(2024, 1, 2)), QStringLiteral("02/01/2024"));
    EXPECT_EQ(DisplayFormat::value(QStringLiteral("AÇÚCAR")), QStringLiteral("AÇÚCAR"));
    EXPECT_EQ(DisplayFormat::toCurrency(QStringLiteral("1.234,56")), *Currency::parse(QStringLiteral("1234.56")));
    EXPECT_EQ(DisplayFormat::toCurrency(QStringLiteral("12.5")), *Currency::parse(QStringLiteral("12.5")));
    EXPECT_EQ(DisplayFormat::toCurrency(QVariant(3)), Currency(3));
}

TEST(DisplayFormat, UnitPricesBeyondFourPlacesPrintEveryPlace)
{
    const QVariant unit = QVariant::fromValue(Decimal::fromScaled(-12345678901, 10));  // NUMERIC(18,10)
    EXPECT_EQ(DisplayFormat::value(unit), QStringLiteral("-1,2345678901"));
    EXPECT_EQ(DisplayFormat::value(QVariant::fromValue(Decimal::fromScaled(1500000000, 6))), QStringLiteral("1500"));
    EXPECT_EQ(DisplayFormat::value(unit, QStringLiteral("#,##0.0000000000")), QStringLiteral("-1,2345678901"));
    EXPECT_EQ(DisplayFormat::toCurrency(unit), *Currency::parse(QStringLiteral("-1.2346")));
}
