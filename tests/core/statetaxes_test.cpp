#include "core/statetaxes.h"
#include "tests/support/printers.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

Currency pct(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

}  // namespace

TEST(StateTaxes, IbgeCodesBothWays)
{
    struct Case { const char* uf; const char* code; };
    const Case cases[] = {{"RO", "11"}, {"TO", "17"}, {"MA", "21"}, {"CE", "23"}, {"BA", "29"},
                          {"MG", "31"}, {"SP", "35"}, {"PR", "41"}, {"RS", "43"}, {"MS", "50"}, {"DF", "53"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(UFParaCodigoIBGE(QString::fromLatin1(c.uf)), QString::fromLatin1(c.code));
        EXPECT_EQ(CodigoIBGEParaUF(QString::fromLatin1(c.code)), QString::fromLatin1(c.uf));
    }
}

TEST(StateTaxes, UnknownTextsAreNotStates)
{
    EXPECT_EQ(UFParaCodigoIBGE(QStringLiteral("XX")), QStringLiteral("XX"));
    EXPECT_EQ(UFParaCodigoIBGE(QStringLiteral("sp")), QStringLiteral("sp"));  // lower case is no abbreviation
    EXPECT_EQ(CodigoIBGEParaUF(QStringLiteral("99")), QString());              // not the logged store's state
    EXPECT_EQ(CodigoIBGEParaUF(QStringLiteral("3")), QString());
    EXPECT_EQ(AliquotaICMSUF(QStringLiteral("sp")), Currency());
    EXPECT_EQ(PercentualAdicionalUF(QStringLiteral("")), Currency());
}

TEST(StateTaxes, RateTablesPerState)
{
    struct Case { const char* uf; const char* a; const char* b; const char* c; int interstate; };
    const Case cases[] = {
        {"RO", "19.5", "19.5", "0", 12},  {"AC", "17", "19", "0", 12},    {"TO", "17", "20", "1", 12},
        {"MA", "22", "23", "0", 12},      {"PI", "18", "22.5", "2", 12},  {"CE", "20", "20", "2.58", 12},
        {"PE", "20.5", "20.5", "2", 12},  {"BA", "18", "20.5", "2", 12},  {"MG", "18", "18", "12", 7},
        {"RJ", "19", "20", "1", 7},       {"SP", "18", "18", "1", 7},     {"PR", "18", "19", "2", 7},
        {"SC", "17", "17", "2", 7},       {"RS", "17", "18", "0", 7},     {"MT", "17", "17", "10", 12},
        {"GO", "17", "17", "2", 12},      {"DF", "17", "20", "0", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uf);
        const QString uf = QString::fromLatin1(c.uf);
        EXPECT_EQ(AliquotaICMSUF(uf), pct(c.a));
        EXPECT_EQ(AliquotaICMSInternaUF(uf), pct(c.b));
        EXPECT_EQ(PercentualAdicionalUF(uf), pct(c.c));
        EXPECT_EQ(AliquotaInterestadual(uf), Currency(c.interstate));
    }
}

TEST(StateTaxes, OperationRateFromTheListedOrigins)
{
    struct Case { const char* behaviour; const char* from; const char* to; int expected; };
    const Case cases[] = {
        {"inside CE",                "CE", "CE", 20},
        {"CE to another state",      "CE", "SP", 12},
        {"inside PE",                "PE", "PE", 18},
        {"inside MA",                "MA", "MA", 18},
        {"RN to PB",                 "RN", "PB", 12},
        {"unlisted origin",          "SP", "SP", 0},
        {"destination not a state",  "CE", "ZZ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(AliquotaICMSOperacao(QString::fromLatin1(c.from), QString::fromLatin1(c.to)), Currency(c.expected));
    }
}

TEST(StateTaxes, RevenueAndAdjustmentCodes)
{
    struct Case { const char* behaviour; QString got; const char* expected; };
    const Case cases[] = {
        {"PB revenue",                CodigoReceitaPorUF(QStringLiteral("PB")), "1107"},
        {"ES revenue",                CodigoReceitaPorUF(QStringLiteral("ES")), "137-6"},
        {"SP revenue",                CodigoReceitaPorUF(QStringLiteral("SP")), "119-3"},
        {"CE revenue",                CodigoReceitaPorUF(QStringLiteral("CE")), "1031"},
        {"other revenue",             CodigoReceitaPorUF(QStringLiteral("XX")), "1031"},
        {"ST MG with F",              CodigoReceitaSTPorUF(QStringLiteral("MG"), QStringLiteral("F")), "100129"},
        {"ST MG with D",              CodigoReceitaSTPorUF(QStringLiteral("MG"), QStringLiteral("D")), "100102"},
        {"ST SC with D",              CodigoReceitaSTPorUF(QStringLiteral("SC"), QStringLiteral("D")), "100048"},
        {"ST PA with D",              CodigoReceitaSTPorUF(QStringLiteral("PA"), QStringLiteral("D")), "100080"},
        {"ST CE with D",              CodigoReceitaSTPorUF(QStringLiteral("CE"), QStringLiteral("D")), "100102"},
        {"ST CE with F",              CodigoReceitaSTPorUF(QStringLiteral("CE"), QStringLiteral("F")), "000000"},
        {"ST SP with D",              CodigoReceitaSTPorUF(QStringLiteral("SP"), QStringLiteral("D")), "000000"},
        {"adjustment CE 1",           CodigoAjusteApuracaoPorUF(QStringLiteral("CE"), QStringLiteral("1")), "CE020002"},
        {"adjustment CE 2",           CodigoAjusteApuracaoPorUF(QStringLiteral("CE"), QStringLiteral("2")), "CE040002"},
        {"adjustment CE 3",           CodigoAjusteApuracaoPorUF(QStringLiteral("CE"), QStringLiteral("3")), "CE050003"},
        {"adjustment CE 4",           CodigoAjusteApuracaoPorUF(QStringLiteral("CE"), QStringLiteral("4")), "CE020005"},
        {"adjustment SP 2 is CE's",   CodigoAjusteApuracaoPorUF(QStringLiteral("SP"), QStringLiteral("2")), "CE020002"},
        {"adjustment CE 9",           CodigoAjusteApuracaoPorUF(QStringLiteral("CE"), QStringLiteral("9")), "CE020002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.got, QString::fromLatin1(c.expected));
    }
}
