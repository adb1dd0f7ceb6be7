// The commission arithmetic alone: four places with halves to the even neighbour, shares of
// nothing, and the financed value apportioned to a row.
#include "core/decimal.h"
#include "reports/commissions/commissionrules.h"

#include <gtest/gtest.h>

namespace {

Currency c(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

}  // namespace

TEST(CommissionRules, ProductsAndQuotientsRoundHalvesToEven)
{
    struct Case { const char* behaviour; const char* a; const char* b; const char* divisor; const char* expected; };
    const Case cases[] = {
        {"a half below an even digit stays", "0.0125", "50", "100", "0.0062"},
        {"a half below an odd digit goes up", "0.0375", "50", "100", "0.0188"},
        {"more than a half goes up", "0.0127", "50", "100", "0.0064"},
        {"a negative half goes to even too", "-0.0125", "50", "100", "-0.0062"},
        {"a third keeps four places", "1", "100", "3", "33.3333"},
        {"two thirds round up", "2", "100", "3", "66.6667"},
        {"nothing to divide by adds nothing", "5", "100", "0", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        EXPECT_EQ(Commission::mulDiv(c(k.a), c(k.b), c(k.divisor)), c(k.expected));
    }
}

TEST(CommissionRules, RowValuesReadToFourPlacesWithHalvesToEven)
{
    struct Case { const char* behaviour; qint64 mantissa; int scale; const char* expected; };
    const Case cases[] = {
        {"a half after an even digit stays", 123445, 5, "1.2344"},
        {"a half after an odd digit goes up", 123455, 5, "1.2346"},
        {"just above a half goes up", 1234451, 6, "1.2345"},
        {"a negative half goes to even", -123445, 5, "-1.2344"},
        {"two places come as they are", 1250, 2, "12.50"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        EXPECT_EQ(Commission::fourPlaces(QVariant::fromValue(Decimal::fromScaled(k.mantissa, k.scale))), c(k.expected));
    }
    EXPECT_EQ(Commission::fourPlaces(QVariant::fromValue(c("7.5"))), c("7.5"));
    EXPECT_EQ(Commission::fourPlaces(QVariant()), Currency());
}

TEST(CommissionRules, FinancedValueIsApportionedByTheRowsShareOfNetSales)
{
    struct Case {
        const char* behaviour;
        Commission::SellerRow row;
        const char* sale;
        const char* commission;
    };
    const Case cases[] = {
        {"nothing financed: the row's own sale and commission", {c("5"), c("0"), c("0"), c("800"), c("40")}, "800", "40"},
        {"financed 1.000 over net 800 of one group at 5 %", {c("5"), c("1000"), c("800"), c("800"), c("40")}, "1000", "50"},
        // 400 / 1650 = 24,2424 %; 1700 x that = 412,1208; 2,5 % of it = 10,3030.
        {"share and apportioned value are rounded before the rate", {c("2.5"), c("1700"), c("1650"), c("400"), c("10")},
         "412.1208", "10.303"},
        {"a seller without net sales gets nothing apportioned", {c("5"), c("300"), c("0"), c("100"), c("5")}, "0", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        EXPECT_EQ(Commission::financedSale(k.row), c(k.sale));
        EXPECT_EQ(Commission::financedCommission(k.row), c(k.commission));
    }
}

TEST(CommissionRules, SettledBaseAndTheCollectorsBandsAndScale)
{
    using Commission::LateBand;
    // The amount on account wins over the interest option.
    EXPECT_EQ(Commission::settledBase({c("0"), c("110"), c("10")}, true), c("100"));
    EXPECT_EQ(Commission::settledBase({c("0"), c("110"), c("10")}, false), c("110"));
    EXPECT_EQ(Commission::settledBase({c("40"), c("110"), c("10")}, true), c("40"));

    struct Case { int days; const char* document; LateBand band; const char* scale; };
    const Case cases[] = {
        {-5, "A1-1/01", LateBand::UpTo14, nullptr},   {10, "A1-1/01", LateBand::UpTo14, nullptr},
        {11, "A1-1/01", LateBand::UpTo14, "2"},       {14, "A1-1/01", LateBand::UpTo14, "2"},
        {15, "A1-1/01", LateBand::UpTo60, "2"},       {60, "A1-1/01", LateBand::UpTo60, "2"},
        {61, "A1-1/01", LateBand::UpTo150, "3"},      {150, "A1-1/01", LateBand::UpTo150, "3"},
        {151, "A1-1/01", LateBand::Beyond150, "6"},   {-3, "B2-R/01", LateBand::UpTo14, "2"},
        {200, "CR5-1/01", LateBand::Beyond150, "2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.days) + " " + k.document);
        EXPECT_EQ(Commission::lateBand(k.days, false), k.band);
        const auto rate = Commission::fixedScaleRate(k.days, QString::fromLatin1(k.document));
        EXPECT_EQ(rate.has_value(), k.scale != nullptr);
        if (k.scale && rate)
            EXPECT_EQ(*rate, c(k.scale));
    }
    EXPECT_EQ(Commission::lateBand(3, true), LateBand::Renegotiated);
    const std::pair<int, int> delays[] = {{30, -1}, {31, 0}, {90, 0}, {91, 1}, {180, 1}, {181, 2}, {365, 2}, {366, 3}};
    for (const auto& [days, band] : delays)
        EXPECT_EQ(Commission::delayBand(days), band) << days;
    // "R/" counts within the document's first fifteen characters only.
    EXPECT_TRUE(Commission::renegotiatedDocument(QStringLiteral("H1-R/01")));
    EXPECT_TRUE(Commission::renegotiatedDocument(QStringLiteral("12345678901234R/")));
    EXPECT_FALSE(Commission::renegotiatedDocument(QStringLiteral("123456789012345R/")));
    EXPECT_FALSE(Commission::renegotiatedDocument(QStringLiteral("H1-1/01")));
}

TEST(CommissionRules, ReceiptItemCommissionRoundsEachStep)
{
    // 100 of 30.000: share 0,3333, base 99,99; of 300: share 33,3333, base 99,9999.
    EXPECT_EQ(Commission::receiptItemCommission(c("100"), c("30000"), c("5")), c("4.9995"));
    EXPECT_EQ(Commission::receiptItemCommission(c("100"), c("300"), c("5")), c("5"));
    EXPECT_EQ(Commission::receiptItemCommission(c("100"), c("0"), c("5")), c("0"));
}
