// The pieces every declared listing shares: the structured filter, the registry of the report
// data modules' listing datasets.
#include "data/search/sqlfilter.h"
#include "data/dataset/dataset.h"
#include "labels/dmetq.h"
#include "reports/dmvrel.h"
#include "reports/listingdatasets.h"
#include "reports/listingdeclaration.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/memorydatasource.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(SqlFilter, ValuesAreBoundBesideFixedFragments)
{
    SqlFilter f(QStringLiteral("F"));
    f.add(QStringLiteral("VEN.VEN_DATA BETWEEN ? AND ?"), {QDate(2024, 3, 1), QDate(2024, 3, 31)});
    f.add(QStringLiteral(" AND CLI.CLI_UF=?"), {QStringLiteral("CE' OR '1'='1")});
    f.addList(QStringLiteral(" AND (A IN (?) OR B IN (?))"), {3, 5});
    f.add(QStringLiteral(" AND VEN.SIT_CODIGO<=2"));
    EXPECT_EQ(f.text(), QStringLiteral("VEN.VEN_DATA BETWEEN :F1 AND :F2 AND CLI.CLI_UF=:F3"
                                       " AND (A IN (:F4,:F5) OR B IN (:F6,:F7)) AND VEN.SIT_CODIGO<=2"));
    ASSERT_EQ(f.values().size(), 7);
    EXPECT_EQ(f.values()[2].second.toString(), QStringLiteral("CE' OR '1'='1"));
    EXPECT_EQ(f.values()[6].second.toLongLong(), 5);
}

TEST(SqlFilter, CodeListsAcceptOnlyWholeCodes)
{
    struct Case { const char* text; bool ok; };
    const Case cases[] = {{"1,2,3", true}, {" 7 ", true}, {"1,,2", false}, {"1;2", false}, {"1) OR (1=1", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCodeList(QString::fromLatin1(c.text)).has_value(), c.ok);
    }
    EXPECT_EQ(chooseById({{0, QStringLiteral(" ORDER BY A ")}, {1, QStringLiteral(" ORDER BY B ")}}, 1), QStringLiteral(" ORDER BY B "));
    EXPECT_EQ(chooseById({{0, QStringLiteral(" ORDER BY A ")}}, 7), QString());
}

TEST(ListingDatasets, TheReportDataModulesDeclareTheirListingDatasets)
{
    EXPECT_EQ(listingDatasets().size(), 468);
    const ListingDatasetInfo* vend01 = findListingDataset(QStringLiteral("TdmRela"), QStringLiteral("cdsVend01"));
    ASSERT_NE(vend01, nullptr);
    EXPECT_EQ(vend01->fieldCount, 63);
    EXPECT_EQ(vend01->query(), QStringLiteral("qrVend01"));
    EXPECT_EQ(vend01->tables.value(0), QStringLiteral("VENDAS"));
    EXPECT_TRUE(vend01->moreReaders);
    EXPECT_EQ(vend01->title, QStringLiteral("LISTAGEM DE COMISSÃO POR CORRETOR"));
    const ListingDatasetInfo* etiq = findListingDataset(QStringLiteral("TdmVRel"), QStringLiteral("cdsEtiqProd"));
    ASSERT_NE(etiq, nullptr);
    EXPECT_EQ(etiq->source, QStringLiteral("in memory"));
    EXPECT_TRUE(etiq->tables.isEmpty());
    int modules = 0;
    for (const char* m : {"TdmRela", "Tdmrg", "TdmVRel", "TdmRE", "TdmRV", "TdmReld", "TdmRele"})
        for (const ListingDatasetInfo& d : listingDatasets())
            modules += d.module == QLatin1String(m);
    EXPECT_EQ(modules, 468);
}

TEST(ListingDatasets, TheLabelListingsReadTheProductsTheLabelModuleHolds)
{
    Tdmetq etq;
    TdmVRel dm;
    EXPECT_EQ(&dm.cdsEtiqProd(), &etq.cdsEtiqProd());
    Dataset& etiq = etq.cdsEtiqProd();
    etiq.append();
    etiq.fieldByName(QStringLiteral("PRO_CODIGO")).setValue(QStringLiteral("1"));
    etiq.fieldByName(QStringLiteral("PRO_QTDE")).setValue(4);
    etiq.post();
    EXPECT_EQ(dm.PRO_QTDETQ(), 4);
    EXPECT_EQ(dm.PRO_QTDREG(), 1);
}

TEST(ListingStatement, ANamedClauseIsBoundOnlyWhereItsKeyStands)
{
    ListingDeclaration d;
    ClauseStep code;
    code.kind = StepKind::Value;
    code.control = QStringLiteral("edtCodigo");
    code.fragments = {QStringLiteral(" AND X.COD = ?")};
    d.controls = {ListingControls::code("edtCodigo", "Código")};
    d.steps = {code};
    code.fragments = {QStringLiteral(" AND Y.COD = ?")};
    d.namedClauses = {{QStringLiteral("{WHERE_Y}"), QStringLiteral("Y"), {code}}};
    ListingModel inner;
    inner.shape = QStringLiteral("select * from x where 1=1{WHERE} and exists(select 1 from y where 1=1{WHERE_Y})");
    ListingModel plain;
    plain.shape = QStringLiteral("select * from x where 1=1 {WHERE}");
    FilterValues v;
    v.set(QStringLiteral("edtCodigo"), QStringLiteral("7"));

    ListingStatement s = buildListingStatement(d, inner, v, ListingContext());
    EXPECT_EQ(s.sql, QStringLiteral("select * from x where 1=1 AND X.COD = :F1 and exists(select 1 from y where 1=1 AND Y.COD = :Y1)"));
    ASSERT_EQ(s.params.size(), 2);
    EXPECT_EQ(s.params[1].first, QStringLiteral("Y1"));
    s = buildListingStatement(d, plain, v, ListingContext());
    EXPECT_EQ(s.params.size(), 1);

    v.set(QStringLiteral("edtCodigo"), QStringLiteral("7 OR 1=1"));
    s = buildListingStatement(d, inner, v, ListingContext());
    EXPECT_TRUE(s.sql.isEmpty());
    EXPECT_EQ(s.refusal, QStringLiteral("Valor inválido em \"Código\": informe um código numérico."));
}

TEST(ListingLayoutCells, AComputedCellPrintsAndTotalsItsRuleAndHiddenRowsStillAddUp)
{
    MemoryDataSource rows({QStringLiteral("G"), QStringLiteral("V")});
    rows.appendRow({QStringLiteral("A"), QVariant::fromValue(Currency::fromUnits(10))});
    rows.appendRow({QStringLiteral("A"), QVariant::fromValue(Currency::fromUnits(5))});
    ListingLayout l;
    l.groupField = QStringLiteral("G");
    LayoutColumn doubled;
    doubled.caption = QStringLiteral("DOBRO");
    doubled.field = QStringLiteral("qrDobro");
    doubled.cell = CellKind::Computed;
    doubled.total = true;
    doubled.compute = [](const ReportDataSource& d) { return ListingRules::money(d, QStringLiteral("V")) * 2; };
    l.columns = {doubled};
    auto report = buildListingReport(l, rows, ListingHandOver(), ListingHeaderLines());
    QList<RenderedPage> pages = report->render();
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand3")), QStringList({"20,00", "10,00"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand6")), QStringList({"30,00"}));

    l.detailHidden = true;
    report = buildListingReport(l, rows, ListingHandOver(), ListingHeaderLines());
    pages = report->render();
    EXPECT_TRUE(textsOf(pages, QStringLiteral("QRBand3")).isEmpty());
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand4")), QStringList({"30,00"}));
}

TEST(ListingStatement, APeriodFragmentWithOneMarkTakesTheStartAlone)
{
    ListingDeclaration d;
    d.startDate = QStringLiteral("edtDe");
    d.endDate = QStringLiteral("edtAte");
    ClauseStep before;
    before.kind = StepKind::Period;
    before.fragments = {QStringLiteral(" AND X.VENC < ?")};
    FilterValues v;
    v.set(QStringLiteral("edtDe"), QDate(2024, 3, 1));
    v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
    const ListingClause c = buildClause(d, {before}, 1, v, ListingContext());
    EXPECT_EQ(c.filter.text(), QStringLiteral(" AND X.VENC < :F1"));
    ASSERT_EQ(c.filter.values().size(), 1);
    EXPECT_EQ(c.filter.values()[0].second.toDate(), QDate(2024, 3, 1));
}

TEST(ListingLayoutCells, AColumnMayAddToItsTotalsOtherThanWhatItShows)
{
    MemoryDataSource rows({QStringLiteral("V"), QStringLiteral("S")});
    rows.appendRow({QVariant::fromValue(Currency::fromUnits(10)), 2});
    rows.appendRow({QVariant::fromValue(Currency::fromUnits(4)), 3});
    ListingLayout l;
    LayoutColumn v;
    v.caption = QStringLiteral("V");
    v.field = QStringLiteral("V");
    v.total = true;
    // Rows of state 3 take their value off.
    v.totalOf = [](const ReportDataSource& d) {
        const Currency value = ListingRules::money(d, QStringLiteral("V"));
        return d.fieldValue(QStringLiteral("S")).toInt() == 3 ? -value : value;
    };
    l.columns = {v};
    auto report = buildListingReport(l, rows, ListingHandOver(), ListingHeaderLines());
    const QList<RenderedPage> pages = report->render();
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand3")), QStringList({"10", "4"}));   // as the source shows them
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand4")), QStringList({"6,00"}));
}
