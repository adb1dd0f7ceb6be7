#include "sales/payment/paymentfactors.h"

#include <gtest/gtest.h>

using namespace PaymentFactors;

namespace {

Decimal d(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }
Currency c(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

FactorRow factor(int plan, int form, const char* interest, const char* increase, const char* entry,
                 const char* discount, const char* averageTerm = "N", int store = 1)
{
    return FactorRow{0, store, plan, form, c(interest), d(increase), d(entry), d(discount), QString::fromLatin1(averageTerm)};
}

struct Case {
    const char* method;
    FactorRow row;
    int instalments;
    const char* entry;
    const char* value;
    const char* expected;
};

Tables tablesFor(const char* method, const FactorRow& row)
{
    Tables t;
    t.factors = {row};
    t.forms = {{5, QStringLiteral("3"), QStringLiteral("O"), QString()}, {7, QStringLiteral("5"), QStringLiteral("D"), QString()}};
    t.method81 = t.method82 = QString::fromLatin1(method);
    return t;
}

}  // namespace

TEST(PaymentFactors, SalesDocumentMethods)
{
    const Case cases[] = {
        // Index times the amount times the instalments; the six-place index is read as 1.0833.
        {"H", factor(3, 5, "0", "1.0833", "0", "0"), 3, "S", "100", "324.99"},
        {"H", factor(3, 5, "0", "1.083333", "0", "0"), 3, "S", "100", "324.99"},
        {"H", factor(3, 5, "0", "0", "0", "0.95"), 3, "S", "100", "95"},
        {"H", factor(3, 5, "2.5", "0", "0", "0"), 3, "S", "100", "102.5"},
        {"H", factor(3, 5, "0", "0", "0", "0"), 3, "S", "100", "100"},
        // Without average term the index is read in full and N does not count.
        {"P", factor(3, 5, "0", "1.0833", "0", "0"), 3, "S", "100", "108.33"},
        {"P", factor(3, 5, "0", "1.083333", "0", "0"), 3, "S", "100", "108.3333"},
        {"P", factor(3, 5, "0", "1.2", "0", "0.9"), 3, "S", "100", "90"},
        // Average term: 2% over 60 days (N 3, no entry), 45 days (N 2), 30 days (N 3 with entry), 0 days.
        {"P", factor(3, 5, "2", "0", "0", "0", "S"), 3, "S", "1000", "1040.4"},
        {"P", factor(3, 5, "2", "0", "0", "0", "S"), 2, "S", "1000", "1030.14"},
        {"P", factor(3, 5, "2", "0", "0", "0", "S"), 3, "C", "1000", "1020"},
        {"P", factor(3, 5, "2", "0", "0", "0", "S"), 1, "C", "123.456", "123.45"},
        {"P", factor(3, 5, "0", "1.1", "0", "0", "S"), 3, "S", "100", "330"},
        // Method G: always the term without entry; no interest and no entry index gives 0, not V.
        {"G", factor(3, 5, "2", "0", "0", "0"), 3, "C", "1000", "1040.4"},
        {"G", factor(3, 5, "0", "1.1", "1.05", "0"), 3, "C", "100", "105"},
        {"G", factor(3, 5, "0", "1.1", "1.05", "0"), 3, "S", "100", "110"},
        {"G", factor(3, 5, "0", "1.1", "0", "0"), 3, "C", "100", "0"},
        {"X", factor(3, 5, "0", "0", "0", "0.95"), 3, "S", "100", "285"},
        {"X", factor(3, 5, "0", "0", "0", "0"), 3, "S", "100", "100"},
    };
    for (const Case& k : cases) {
        const Tables t = tablesFor(k.method, k.row);
        EXPECT_EQ(CalculaValorFator(t, 1, k.instalments, 3, 5, QString::fromLatin1(k.entry), c(k.value)), c(k.expected))
            << k.method << " " << k.row.increase.toString().toStdString() << " N " << k.instalments << " " << k.entry;
    }
}

TEST(PaymentFactors, SimulatorMethods)
{
    const Case cases[] = {
        {"H", factor(3, 5, "0", "1.083333", "0", "0"), 3, "S", "100", "324.99"},
        {"H", factor(3, 5, "2", "0", "0", "0"), 3, "S", "100", "98"},
        {"P", factor(3, 5, "0", "1.083333", "0", "0"), 3, "S", "100", "108.33"},
        {"P", factor(3, 5, "2", "0", "0", "0"), 3, "S", "33.33", "32.66"},
        {"P", factor(3, 5, "2", "0", "0", "0", "S"), 2, "S", "1000", "1030.14"},
        {"P", factor(3, 5, "0", "0.3333", "0", "0", "S"), 3, "S", "100", "99.99"},
        // Method G multiplies by the plan code (3 here), not by N.
        {"G", factor(3, 5, "0", "0", "0.35", "0"), 9, "C", "100", "105"},
        {"G", factor(3, 5, "0", "0.3", "0", "0"), 9, "S", "100", "90"},
        {"G", factor(3, 5, "0", "0.3", "0", "0"), 9, "C", "100", "0"},
        {"X", factor(3, 5, "0", "1.1", "0", "0"), 3, "S", "100", "110"},
        // Method R, form 5 of type "O": the smaller of the plan's increase and V.
        {"R", factor(3, 5, "0", "0.3", "0", "0"), 3, "S", "100", "90"},
        {"R", factor(3, 5, "0", "0.35", "0", "0"), 3, "S", "100", "100"},
        {"R", factor(3, 5, "0", "0", "0", "0"), 3, "C", "100", "0"},
        {"R", factor(3, 5, "0", "0.3", "0", "0"), 3, "?", "100", "100"},
    };
    for (const Case& k : cases) {
        const Tables t = tablesFor(k.method, k.row);
        EXPECT_EQ(CalculaValorFatorSimulador(t, 1, k.instalments, 3, 5, QString::fromLatin1(k.entry), c(k.value)),
                  c(k.expected))
            << k.method << " N " << k.instalments << " " << k.entry;
    }
    // Form type "D": the increase on the amount, never above it.
    Tables t = tablesFor("R", factor(3, 7, "0", "0.955", "0", "0"));
    EXPECT_EQ(CalculaValorFatorSimulador(t, 1, 3, 3, 7, QStringLiteral("S"), c("100")), c("95.5"));
    t.method82 = QStringLiteral("R");
    t.factors = {factor(12, 5, "0", "0.3", "0", "0")};
    EXPECT_EQ(CalculaValorFatorSimulador(t, 1, 12, 12, 5, QStringLiteral("S"), c("100")), c("100"));
}

TEST(PaymentFactors, NoFactorRow)
{
    const Tables t = tablesFor("H", factor(3, 5, "0", "1.1", "0", "0"));
    EXPECT_EQ(CalculaValorFator(t, 2, 3, 3, 5, QStringLiteral("S"), c("100")), c("100"));
    EXPECT_EQ(CalculaValorFator(t, 1, 3, 3, 6, QStringLiteral("S"), c("-5")), Currency());
    EXPECT_EQ(CalculaValorFatorSimulador(t, 1, 4, 4, 5, QStringLiteral("S"), c("100")), c("100"));
    Tables r = tablesFor("R", factor(3, 5, "0", "1.1", "0", "0"));
    EXPECT_EQ(CalculaValorFatorPlano(r, 4, 5, QStringLiteral("O"), c("100"), QStringLiteral("1")), Currency());
    // The plan line applies only under method R.
    EXPECT_EQ(CalculaValorFatorPlano(t, 3, 5, QStringLiteral("O"), c("100"), QStringLiteral("4")), Currency());
}

TEST(PaymentFactors, SimulatorPaymentLines)
{
    Tables t = tablesFor("R", factor(3, 5, "0", "0.34", "0.36", "0"));
    t.factors << factor(99, 5, "0", "1.05", "0", "0") << factor(1, 7, "0", "0.98", "0", "0");
    struct Line {
        int plan;
        int form;
        const char* formType;
        const char* rule;
        const char* expected;
    } lines[] = {
        {3, 5, "O", "4", "100"},
        {99, 5, "O", "1", "105"},
        {99, 5, "O", "2", "100"},
        {3, 7, "D", "3", "98"},
        {3, 7, "D", "1", "105"},
        {3, 7, "D", "2", "100"},
        {3, 7, "D", "5", "34"},
        {3, 5, "O", "2", "108"},
        {1, 7, "O", "2", "100"},
        {3, 5, "O", "3", "102"},
        {3, 5, "O", "1", "100"},
    };
    for (const Line& l : lines)
        EXPECT_EQ(CalculaValorFatorPlano(t, l.plan, l.form, QString::fromLatin1(l.formType), c("100"),
                                         QString::fromLatin1(l.rule)),
                  c(l.expected))
            << "plan " << l.plan << " rule " << l.rule;
    t.factors.removeLast();
    t.factors.removeLast();
    EXPECT_EQ(CalculaValorFatorPlano(t, 3, 7, QStringLiteral("D"), c("100"), QStringLiteral("1")), Currency());
}

TEST(PaymentFactors, PlanAndFormTests)
{
    Tables t;
    t.forms = {{1, QStringLiteral("0"), QStringLiteral("O"), QString()},
               {10, QStringLiteral("4"), QStringLiteral("D"), QStringLiteral("ATACADO")},
               {11, QStringLiteral("4"), QStringLiteral("O"), QString()},
               {12, QStringLiteral("5"), QStringLiteral("O"), QString()},
               {99, QStringLiteral("8"), QStringLiteral("O"), QString()}};
    struct Pair {
        int plan;
        int form;
        const char* walkIn;
        bool expected;
    } pairs[] = {
        {0, 12, "S", true},   {3, 12, "S", false},  {99, 12, "S", false}, {55, 1, "S", true},
        {91, 10, "S", true},  {3, 99, "S", false},  {99, 50, "S", false}, {3, 12, "N", true},
        {3, 11, "N", true},   {3, 1, "N", false},   {3, 50, "N", false},  {99, 10, "N", true},
        {55, 11, "N", false}, {99, 1, "N", true},   {99, 12, "N", false}, {99, 2, "N", true},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(PlanoFormaPagCompativel(t, p.plan, p.form, QString::fromLatin1(p.walkIn)), p.expected)
            << "plan " << p.plan << " form " << p.form << " " << p.walkIn;

    EXPECT_FALSE(FormaPagSemResumo124(t, 10));
    EXPECT_TRUE(FormaPagSemResumo124(t, 12));
    EXPECT_TRUE(FormaPagSemResumo124(t, 50));
    EXPECT_TRUE(FormaPagComTabelaPreco(t, 10));
    EXPECT_FALSE(FormaPagComTabelaPreco(t, 12));
    EXPECT_FALSE(FormaPagComTabelaPreco(t, 50));

    const QDate today(2026, 3, 10);
    QDate term = today;
    EXPECT_FALSE(FormaPagSemResumo124Data(t, 11, QDate(2026, 4, 10), today, term));
    EXPECT_EQ(term, today);
    EXPECT_TRUE(FormaPagSemResumo124Data(t, 12, QDate(2026, 3, 1), today, term));
    EXPECT_EQ(term, today);
    EXPECT_TRUE(FormaPagSemResumo124Data(t, 50, QDate(2026, 5, 10), today, term));
    EXPECT_EQ(term, QDate(2026, 5, 10));
}

TEST(PaymentFactors, CompoundInterestOverWholeDays)
{
    EXPECT_EQ(averageTermDays(1, QStringLiteral("S")), 30);
    EXPECT_EQ(averageTermDays(4, QStringLiteral("C")), 45);
    EXPECT_EQ(averageTermDays(4, QStringLiteral("X")), 0);
    // 1% over ten days: 1000 × 1.01^(1/3) = 1003.3222...
    EXPECT_EQ(ValorJurosCompostos(10, c("1000"), c("1")), c("1003.32"));
    EXPECT_EQ(ValorJurosCompostos(360, c("1000"), c("1")), c("1126.82"));
}
