#include "core/calendar.h"
#include "core/units.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(Calendar, MonthAndWeekdayNames)
{
    EXPECT_EQ(NomeMes(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("Marco"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());

    EXPECT_EQ(NomeDiaSemana(1), QStringLiteral("Domingo"));
    EXPECT_EQ(NomeDiaSemana(3), QString::fromUtf8("Terça"));
    EXPECT_EQ(NomeDiaSemana(7), QString::fromUtf8("Sábado"));
    EXPECT_EQ(NomeDiaSemana(7, true), QString::fromUtf8("Sáb"));
    EXPECT_EQ(NomeDiaSemana(2, true), QStringLiteral("Seg"));
    EXPECT_EQ(NomeDiaSemana(8), QString());
}

TEST(Calendar, DateParts)
{
    const QDate d(2024, 7, 9);
    EXPECT_EQ(ParteData(0, d), 9);
    EXPECT_EQ(ParteData(1, d), 7);
    EXPECT_EQ(ParteData(2, d), 2024);
    EXPECT_EQ(ParteData(3, d), 0);
}

TEST(Calendar, MonthsAdvanceToTheLastDayWhenTheDayIsMissing)
{
    struct Case { const char* behaviour; int months; QDate from; QDate expected; };
    const Case cases[] = {
        {"31 January to the end of February",     1, QDate(2023, 1, 31), QDate(2023, 2, 28)},
        {"in a leap year",                        1, QDate(2024, 1, 31), QDate(2024, 2, 29)},
        {"30 November plus three months",         3, QDate(2023, 11, 30), QDate(2024, 2, 29)},
        {"31 March to 30 April",                  1, QDate(2024, 3, 31), QDate(2024, 4, 30)},
        {"into the next year",                    1, QDate(2023, 12, 31), QDate(2024, 1, 31)},
        {"thirteen months",                      13, QDate(2023, 3, 15), QDate(2024, 4, 15)},
        {"zero months keep the date",             0, QDate(2023, 1, 31), QDate(2023, 1, 31)},
        {"negative months keep the date",        -2, QDate(2023, 1, 31), QDate(2023, 1, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(AvancaMeses(c.months, c.from), c.expected);
    }
}

TEST(Calendar, TimeDifferenceAcrossMidnightIsWhole)
{
    struct Case { const char* behaviour; const char* start; const char* end; const char* expected; };
    const Case cases[] = {
        {"across midnight",             "23:00:00", "01:00:00", "02:00:00"},
        {"to midnight",                 "23:00:00", "00:00:00", "01:00:00"},
        {"same day",                    "08:00:00", "17:30:15", "09:30:15"},
        {"equal times",                 "10:00:00", "10:00:00", "00:00:00"},
        {"a second before the start",   "10:00:00", "09:59:59", "23:59:59"},
        {"hours and minutes only",      "08:00",    "09:15",    "01:15:00"},
        {"not a time",                  "25:00:00", "01:00:00", ""},
        {"empty",                       "",         "01:00:00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(DiferencaHoras(QString::fromLatin1(c.start), QString::fromLatin1(c.end)), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(DiferencaHoras(QTime(22, 30), QTime(0, 15)), QTime(1, 45));
    EXPECT_FALSE(DiferencaHoras(QTime(), QTime(0, 15)).isValid());
}

TEST(Calendar, ShortDatesRead)
{
    const QDate today(2025, 6, 1);
    struct Case { const char* behaviour; const char* text; std::optional<QDate> expected; };
    const Case cases[] = {
        {"full date",                      "31/12/2024", QDate(2024, 12, 31)},
        {"one-digit day and month",        "1/2/2024",   QDate(2024, 2, 1)},
        {"two-digit year in the past",     "15/03/85",   QDate(1985, 3, 15)},
        {"two-digit year this century",    "15/03/24",   QDate(2024, 3, 15)},
        {"no year is this year",           "01/02",      QDate(2025, 2, 1)},
        {"framed by spaces",               " 01/02/2024 ", QDate(2024, 2, 1)},
        {"day the month lacks",            "31/02/2024", std::nullopt},
        {"month 13",                       "01/13/2024", std::nullopt},
        {"empty mask",                     "  /  /    ", std::nullopt},
        {"half typed",                     "01/02/    ", std::nullopt},
        {"other separator",                "01-02-2024", std::nullopt},
        {"letters",                        "aa/bb/cccc", std::nullopt},
        {"empty",                          "",           std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(parseShortDate(QString::fromLatin1(c.text), today), c.expected);
    }
}

TEST(Units, FullNames)
{
    struct Case { const char* abbreviation; const char* expected; };
    const Case cases[] = {
        {"KG", "QUILOGRAMA"}, {"L", "LITRO"}, {"LT", "LITRO"}, {"M3", "METRO CÚBICO"},
        {"PÇ", "PEÇA"}, {"PC", "PECA"}, {"UND", "UNIDADE"}, {"W", "QUILOWATT HORA"},
        {"GL", "GALÃO"}, {"KIT", "KIT"},
        {"kg", "UNIDADE "}, {"XYZ", "UNIDADE "}, {"", "UNIDADE "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abbreviation);
        EXPECT_EQ(DescricaoUnidade(QString::fromUtf8(c.abbreviation)), QString::fromUtf8(c.expected));
    }
}
