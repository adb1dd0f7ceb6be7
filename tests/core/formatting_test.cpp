#include "core/formatting.h"
#include "tests/support/printers.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

}  // namespace

TEST(Formatting, MoneyUsesBrazilianSeparatorsAndRoundsHalfAwayFromZero)
{
    struct Case { const char* behaviour; const char* value; const char* expected; };
    const Case cases[] = {
        {"thousands and two decimals",      "1050.5",        "1.050,50"},
        {"zero",                            "0",             "0,00"},
        {"millions",                        "-1234567.891",  "-1.234.567,89"},
        {"half a cent goes up",             "0.005",         "0,01"},
        {"negative half a cent goes down",  "-0.005",        "-0,01"},
        {"rounding carries into thousands", "999.995",       "1.000,00"},
        {"rounds to zero without a sign",   "-0.004",        "0,00"},
        {"below one keeps its zero",        "0.5",           "0,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(FormataValor(money(c.value)), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(FormataValor(90), QStringLiteral("90,00"));
    EXPECT_EQ(FormataValor(Currency::fromUnits(922337203685LL)), QStringLiteral("922.337.203.685,00"));
}

TEST(Formatting, ThreeDecimalsAndWholeNumbers)
{
    EXPECT_EQ(FormataValor3(money("1.2345")), QStringLiteral("1,235"));
    EXPECT_EQ(FormataValor3(money("-1.2345")), QStringLiteral("-1,235"));
    EXPECT_EQ(FormataValor3(money("1234")), QStringLiteral("1.234,000"));

    struct Case { qint64 value; const char* expected; };
    const Case cases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-1000, "-1.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormataInteiro(c.value), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(FormataInteiro(money("2.5")), QStringLiteral("3"));
    EXPECT_EQ(FormataInteiro(money("-2.5")), QStringLiteral("-3"));
    EXPECT_EQ(FormataInteiro(money("1499.49")), QStringLiteral("1.499"));
}

TEST(Formatting, DecimalsOfTheCallersChoice)
{
    struct Case { const char* behaviour; int decimals; const char* expected; };
    const Case cases[] = {
        {"none rounds to a whole number",   0,  "1.051"},
        {"one",                             1,  "1.050,5"},
        {"four",                            4,  "1.050,5000"},
        {"seven writes seven",              7,  "1.050,5000000"},
        {"eight falls back to two",         8,  "1.050,50"},
        {"negative count falls back to two", -1, "1.050,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(FormataValorDecimais(c.decimals, money("1050.5")), QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, ExactDecimalsKeepEveryPlace)
{
    struct Case { const char* behaviour; int decimals; const char* value; const char* expected; const char* sql; };
    const Case cases[] = {
        {"six places",                6, "0.123456",   "0,123456",    "0.123456"},
        {"five places for SQL",       5, "1.23456",    "1,23456",     "1.23456"},
        {"seven places",              7, "1234.1234567", "1.234,1234567", "1234.123457"},
        {"rounded half away",         2, "-0.125",     "-0,13",       "-0.13"},
        {"zero",                      4, "0.00000",    "0,0000",      "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const Decimal value = *Decimal::parse(QString::fromLatin1(c.value));
        EXPECT_EQ(FormataValorDecimais(c.decimals, value), QString::fromLatin1(c.expected));
        EXPECT_EQ(FormataNumeroSQLDecimais(c.decimals, value), QString::fromLatin1(c.sql));
    }
}

TEST(Formatting, MaskForDecimalsStopsAtSix)
{
    struct Case { int decimals; const char* expected; };
    const Case cases[] = {
        {0, "###,##0"}, {1, "###,##0.0"}, {2, "###,##0.00"}, {6, "###,##0.000000"},
        {7, "###,##0.00"}, {-1, "###,##0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        EXPECT_EQ(MascaraDecimais(c.decimals), QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, PlainNumbersForSqlTexts)
{
    struct Case { const char* behaviour; const char* value; const char* expected; };
    const Case cases[] = {
        {"zero is a bare zero",              "0",         "0"},
        {"below half a cent rounds to zero", "0.004",     "0.00"},
        {"two decimals, no thousands",       "1050.5",    "1050.50"},
        {"millions keep no separator",       "1234567.8", "1234567.80"},
        {"negative",                         "-3.456",    "-3.46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(FormataNumeroSQL(money(c.value)), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(FormataNumeroSQL(money("1050.5"), QLatin1Char(',')), QStringLiteral("1050,50"));
}

TEST(Formatting, PlainNumbersWithDecimals)
{
    struct Case { const char* behaviour; int decimals; const char* value; const char* expected; };
    const Case cases[] = {
        {"three",                  3, "2.5",    "2.500"},
        {"five",                   5, "2.5",    "2.50000"},
        {"one writes six",         1, "2.5",    "2.500000"},
        {"seven writes six",       7, "1",      "1.000000"},
        {"zero is a bare zero",    4, "0",      "0"},
        {"rounds half away",       3, "1.2345", "1.235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(FormataNumeroSQLDecimais(c.decimals, money(c.value)), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(FormataNumeroSQLDecimais(3, money("2.5"), QLatin1Char(',')), QStringLiteral("2,500"));
}

TEST(Formatting, DateAndTimeLiteralsForSql)
{
    EXPECT_EQ(FormataDataSQL(QDate(2024, 12, 31)), QStringLiteral("'12/31/2024'"));
    EXPECT_EQ(FormataDataSQL(QDate(2025, 1, 5)), QStringLiteral("'01/05/2025'"));
    EXPECT_EQ(FormataDataSQL(QDate()), QString());
    EXPECT_EQ(FormataHoraSQL(QTime(14, 5, 9)), QStringLiteral("'14/05/09'"));
    EXPECT_EQ(FormataHoraSQL(QTime()), QString());
}

TEST(Formatting, ZerosOnTheLeftKeepTheSignFirst)
{
    struct Case { const char* behaviour; qint64 value; int width; const char* expected; };
    const Case cases[] = {
        {"padded",                      7,      4, "0007"},
        {"exact width",                 1234,   4, "1234"},
        {"longer number kept whole",    12345,  3, "12345"},
        {"zero width",                  0,      0, "0"},
        {"negative puts the sign first", -5,    4, "-005"},
        {"negative longer kept whole",  -12345, 3, "-12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ZerosEsquerda(c.value, c.width), QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, FixedWidthFields)
{
    EXPECT_EQ(RepeteTexto(u"-", 3), QStringLiteral("---"));
    EXPECT_EQ(RepeteTexto(u"ab", 0), QString());
    EXPECT_EQ(RepeteTexto(u"ab", -1), QString());

    struct Case { const char* behaviour; const char* text; const char* side; const char* fill; int width; const char* expected; };
    const Case cases[] = {
        {"zeros in front",                    "ABC",    "L", "0",  5, "00ABC"},
        {"cut to the width",                  "ABCDEF", "R", " ",  4, "ABCD"},
        {"filled behind",                     "ABC",    "R", ".",  6, "ABC..."},
        {"any other side fills behind",       "ABC",    "x", "*",  5, "ABC**"},
        {"a longer fill keeps the width",     "AB",     "L", "xy", 5, "xyxAB"},
        {"an empty fill leaves the text short", "AB",   "R", "",   5, "AB"},
        {"zero width",                        "AB",     "L", "0",  0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(PreencheTexto(QString::fromLatin1(c.text), QString::fromLatin1(c.side), QString::fromLatin1(c.fill), c.width),
                  QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, CnpjMaskOrNothing)
{
    struct Case { const char* behaviour; const char* text; const char* expected; };
    const Case cases[] = {
        {"fourteen digits",          "11222333000181",     "11.222.333/0001-81"},
        {"already masked",           "11.222.333/0001-81", "11.222.333/0001-81"},
        {"too short",                "1122233300018",      ""},
        {"too long",                 "112223330001811",    ""},
        {"a letter",                 "1122233300018A",     ""},
        {"empty",                    "",                   ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(FormataCNPJ(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, PictureWithOptionalDigitsAndLiterals)
{
    EXPECT_EQ(formatPicture(money("12.5"), u"000000000000.00"), QStringLiteral("000000000012,50"));
    EXPECT_EQ(formatPicture(money("12.5"), u"#,##0.0#"), QStringLiteral("12,5"));
    EXPECT_EQ(formatPicture(money("12.345"), u"#,##0.0#"), QStringLiteral("12,35"));
    EXPECT_EQ(formatPicture(money("3"), u"R$ #,##0.00"), QStringLiteral("R$ 3,00"));
    EXPECT_EQ(formatPicture(money("0.5"), u"#.##"), QStringLiteral(",5"));
    EXPECT_EQ(formatPicture(qint64(1234567), u"#,##0", QLatin1Char('.'), QLatin1Char(',')), QStringLiteral("1,234,567"));
    EXPECT_EQ(formatPicture(money("12.5"), u"##0.00%"), QStringLiteral("12,50%"));
}

TEST(Formatting, PictureSectionsAndQuotedText)
{
    struct Case { const char* behaviour; const char* value; const char* picture; const char* expected; };
    const Case cases[] = {
        {"quoted text kept, digits inside it too", "5",     "'Total 0: '0.00",            "Total 0: 5,00"},
        {"double quotes",                        "5",      "0\" un\"",                  "5 un"},
        {"negative section has no minus",        "-1234.5", "#,##0.00;(#,##0.00)",       "(1.234,50)"},
        {"positive section for positives",       "1234.5", "#,##0.00;(#,##0.00)",        "1.234,50"},
        {"zero section",                         "0.001",  "#,##0.00;(#,##0.00);'-'",    "-"},
        {"empty negative section falls back",    "-3",     "0.00;;zero",                 "-3,00"},
        {"semicolon inside quotes is text",      "3",      "0' ; '",                     "3 ; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(formatPicture(money(c.value), QString::fromLatin1(c.picture)), QString::fromLatin1(c.expected));
    }
}

TEST(Formatting, DatePicturesInPortuguese)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Case { const char* picture; const char* expected; };
    const Case cases[] = {
        {"dd 'de' mmmm 'de' yyyy", "05 de março de 2024"},
        {"ddd dd/mmm",             "ter 05/mar"},
        {"dddddd",                 "terça-feira, 5 de março de 2024"},
        {"hh:mm:ss",               "14:07:09"},
        {"d/m/yy h:n",             "5/3/24 14:7"},
        {"",                       "05/03/2024 14:07:09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(formatPicture(when, QString::fromUtf8(c.picture)), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(formatPicture(QDate(2024, 12, 1), QStringView()), QStringLiteral("01/12/2024"));
    EXPECT_EQ(formatPicture(QTime(8, 5), QStringView()), QStringLiteral("08:05:00"));
    EXPECT_EQ(formatPicture(QDate(), u"dd/mm/yyyy"), QString());
}
