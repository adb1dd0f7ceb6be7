#include "core/currency.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/displayformat.h"
#include "reports/engine/memorydatasource.h"
#include "reports/engine/pagesink.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

// Rows of (GRP, NOME, VALOR) grouped by GRP.
MemoryDataSource groupedRows()
{
    MemoryDataSource ds({QStringLiteral("GRP"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    ds.setDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("###,##0.00"));
    ds.appendRow({QStringLiteral("A"), QStringLiteral("a1"), QVariant::fromValue(*Currency::parse(QStringLiteral("10.10")))});
    ds.appendRow({QStringLiteral("A"), QStringLiteral("a2"), QVariant::fromValue(*Currency::parse(QStringLiteral("20.20")))});
    ds.appendRow({QStringLiteral("B"), QStringLiteral("b1"), QVariant::fromValue(*Currency::parse(QStringLiteral("1000")))});
    return ds;
}

// Rows of a detail table that follow the master's current key, as the dataset layer links them.
class LinkedRows : public ReportDataSource {
public:
    LinkedRows(const ReportDataSource& master, QString masterKey, QString key, QList<QVariantList> rows,
               QStringList columns)
        : m_master(master), m_masterKey(std::move(masterKey)), m_key(std::move(key)), m_all(std::move(rows)),
          m_columns(std::move(columns))
    {
    }
    void first() override
    {
        m_rows.clear();
        const QVariant k = m_master.fieldValue(m_masterKey);
        for (const QVariantList& r : std::as_const(m_all))
            if (r.at(m_columns.indexOf(m_key)) == k)
                m_rows.append(r);
        m_row = 0;
        m_eof = m_rows.isEmpty();
    }
    void next() override
    {
        if (m_row + 1 < m_rows.size())
            ++m_row;
        else
            m_eof = true;
    }
    void prior() override
    {
        m_eof = false;
        if (m_row > 0)
            --m_row;
    }
    bool eof() const override { return m_eof; }
    int recordNumber() const override { return m_rows.isEmpty() ? 0 : m_row + 1; }
    int recordCount() const override { return int(m_rows.size()); }
    QVariant fieldValue(const QString& name) const override
    {
        const qsizetype i = m_columns.indexOf(name);
        return m_rows.isEmpty() || i < 0 ? QVariant() : m_rows.at(m_row).at(i);
    }
    QString displayText(const QString& name) const override { return fieldValue(name).toString(); }

private:
    const ReportDataSource& m_master;
    QString m_masterKey;
    QString m_key;
    QList<QVariantList> m_all;
    QStringList m_columns;
    QList<QVariantList> m_rows;
    int m_row = 0;
    bool m_eof = true;
};

} // namespace

TEST(BandReport, GroupsPrintFootersWithTheirOwnTotals)
{
    MemoryDataSource ds = groupedRows();
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 200);
    r.dataSource = &ds;
    r.addBand(BandKind::PageHeader, QStringLiteral("PH"), 5);
    ReportBand* group = r.addGroup(QStringLiteral("GH"), QStringLiteral("GRP"), 5);
    ReportItem* qrGrupo = group->addLabel(QStringLiteral("qrGrupo"), QRectF(0, 0, 40, 4), QStringLiteral(" "));
    group->beforePrint = [&](ReportBand&, bool&) { qrGrupo->caption = QStringLiteral("GRUPO: ") + ds.displayText(QStringLiteral("GRP")); };
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);
    detail->addDataText(QStringLiteral("qrNome"), QRectF(0, 0, 20, 4), QStringLiteral("NOME"));
    detail->addDataText(QStringLiteral("qrValor"), QRectF(20, 0, 20, 4), QStringLiteral("VALOR"));
    ReportBand* footer = r.addGroupFooter(group, QStringLiteral("GF"), 5);
    ReportItem* qrFimGrupo = footer->addLabel(QStringLiteral("qrFimGrupo"), QRectF(0, 0, 20, 4), QString());
    footer->addTotal(QStringLiteral("qrTotalGrupo"), QRectF(20, 0, 30, 4), QStringLiteral("VALOR"),
                     QStringLiteral("###,##0.00"), QStringLiteral("TOTAL: "));
    // The footer sees the last record of its own group, not the next group's first.
    footer->beforePrint = [&](ReportBand&, bool&) { qrFimGrupo->caption = QStringLiteral("FIM ") + ds.displayText(QStringLiteral("GRP")); };
    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("SM"), 5);
    summary->addTotal(QStringLiteral("qrTotal"), QRectF(0, 0, 30, 4), QStringLiteral("VALOR"), QStringLiteral("###,##0.00"));
    summary->addSystemData(QStringLiteral("qrQtd"), QRectF(40, 0, 30, 4), SystemDataKind::DetailCount,
                           QStringLiteral("Quant. de Registro(s): "));
    r.addBand(BandKind::PageFooter, QStringLiteral("PF"), 5);

    const QList<RenderedPage> pages = r.render();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(bandSequence(pages), QStringLiteral("PH GH DT DT GF GH DT GF SM PF"));
    EXPECT_EQ(textsOf(pages, QStringLiteral("GH")), (QStringList{QStringLiteral("GRUPO: A"), QStringLiteral("GRUPO: B")}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("DT")),
              (QStringList{QStringLiteral("a1|10,10"), QStringLiteral("a2|20,20"), QStringLiteral("b1|1.000,00")}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("GF")),
              (QStringList{QStringLiteral("FIM A|TOTAL: 30,30"), QStringLiteral("FIM B|TOTAL: 1.000,00")}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("SM")), QStringList{QStringLiteral("1.030,30|Quant. de Registro(s): 3")});
    EXPECT_EQ(pages[0].band(QStringLiteral("SM"))->item(QStringLiteral("qrTotal"))->value.value<Currency>(),
              *Currency::parse(QStringLiteral("1030.30")));
}

TEST(BandReport, OuterGroupChangeClosesInnerGroupsFirst)
{
    MemoryDataSource ds({QStringLiteral("UF"), QStringLiteral("CIDADE")});
    ds.appendRow({QStringLiteral("SP"), QStringLiteral("Campinas")});
    ds.appendRow({QStringLiteral("SP"), QStringLiteral("Santos")});
    ds.appendRow({QStringLiteral("RJ"), QStringLiteral("Niterói")});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 200);
    r.dataSource = &ds;
    ReportBand* uf = r.addGroup(QStringLiteral("G1"), QStringLiteral("UF"), 4);
    ReportBand* city = r.addGroup(QStringLiteral("G2"), QStringLiteral("CIDADE"), 4);
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 4);
    r.addGroupFooter(uf, QStringLiteral("F1"), 4);
    r.addGroupFooter(city, QStringLiteral("F2"), 4);

    EXPECT_EQ(bandSequence(r.render()), QStringLiteral("G1 G2 DT F2 G2 DT F2 F1 G1 G2 DT F2 F1"));
}

TEST(BandReport, ChildPrintsAfterEveryAttemptOfItsParentEvenWhenSkipped)
{
    MemoryDataSource ds({QStringLiteral("N"), QStringLiteral("OCULTO")});
    ds.appendRow({1, false});
    ds.appendRow({2, true});
    ds.appendRow({3, false});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 200);
    r.dataSource = &ds;
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 4);
    detail->addDataText(QStringLiteral("qrN"), QRectF(0, 0, 10, 4), QStringLiteral("N"));
    detail->beforePrint = [&](ReportBand&, bool& print) { print = !ds.fieldValue(QStringLiteral("OCULTO")).toBool(); };
    QList<bool> printed;
    detail->afterPrint = [&](ReportBand&, bool didPrint) { printed.append(didPrint); };
    ReportBand* child = r.addChild(detail, QStringLiteral("CH"), 4);
    ReportItem* note = child->addLabel(QStringLiteral("qrNota"), QRectF(0, 0, 30, 4), QString());
    child->beforePrint = [&](ReportBand&, bool&) { note->caption = QStringLiteral("nota ") + ds.displayText(QStringLiteral("N")); };
    ReportBand* grandChild = r.addChild(child, QStringLiteral("CH2"), 4);
    grandChild->beforePrint = [&](ReportBand&, bool& print) { print = ds.fieldValue(QStringLiteral("N")).toInt() == 3; };

    const QList<RenderedPage> pages = r.render();
    EXPECT_EQ(bandSequence(pages), QStringLiteral("DT CH CH DT CH CH2"));
    EXPECT_EQ(textsOf(pages, QStringLiteral("CH")),
              (QStringList{QStringLiteral("nota 1"), QStringLiteral("nota 2"), QStringLiteral("nota 3")}));
    EXPECT_EQ(printed, (QList<bool>{true, false, true}));
}

TEST(BandReport, SubDetailsPrintTheirRowsWithHeaderAndFooter)
{
    MemoryDataSource orders({QStringLiteral("PED")});
    orders.appendRow({1});
    orders.appendRow({2});
    orders.appendRow({3});
    const QStringList columns{QStringLiteral("PED"), QStringLiteral("ITEM")};
    LinkedRows items(orders, QStringLiteral("PED"), QStringLiteral("PED"),
                     {{1, QStringLiteral("caneta")}, {1, QStringLiteral("lápis")}, {3, QStringLiteral("borracha")}}, columns);

    struct Case { const char* behaviour; bool printIfEmpty; const char* expected; };
    const Case cases[] = {
        {"an order without items prints only its detail",
         false, "DT SH SD SD SF DT DT SH SD SF"},
        {"print-if-empty keeps header and footer of an empty sub-detail",
         true, "DT SH SD SD SF DT SH SF DT SH SD SF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        BandReport r(QStringLiteral("qrR_Test"));
        smallPage(r, 100, 200);
        r.dataSource = &orders;
        r.addBand(BandKind::Detail, QStringLiteral("DT"), 4)
            ->addDataText(QStringLiteral("qrPed"), QRectF(0, 0, 10, 4), QStringLiteral("PED"));
        ReportBand* sub = r.addSubDetail(QStringLiteral("SD"), &items, 4);
        sub->printIfEmpty = c.printIfEmpty;
        sub->shadeAlternateRows = true;
        sub->addDataText(QStringLiteral("qrItem"), QRectF(0, 0, 30, 4), QStringLiteral("ITEM"));
        r.addSubDetailHeader(sub, QStringLiteral("SH"), 4);
        r.addSubDetailFooter(sub, QStringLiteral("SF"), 4)
            ->addTotal(QStringLiteral("qrItens"), QRectF(0, 0, 20, 4), QString(), QString(), QStringLiteral("Itens: "))
            ->totalOf = sub;

        const QList<RenderedPage> pages = r.render();
        EXPECT_EQ(bandSequence(pages), QString::fromUtf8(c.expected));
        EXPECT_EQ(textsOf(pages, QStringLiteral("SD")),
                  (QStringList{QStringLiteral("caneta"), QStringLiteral("lápis"), QStringLiteral("borracha")}));
        // Shading follows the sub-detail's own record number.
        EXPECT_EQ(pages[0].band(QStringLiteral("SD"), 0)->background, QColor(Qt::white));
        EXPECT_EQ(pages[0].band(QStringLiteral("SD"), 1)->background, QColor(0xF7, 0xF7, 0xF7));
        EXPECT_EQ(pages[0].band(QStringLiteral("SD"), 2)->background, QColor(Qt::white));
        EXPECT_EQ(textsOf(pages, QStringLiteral("SF")).first(), QStringLiteral("Itens: 2"));
        EXPECT_EQ(textsOf(pages, QStringLiteral("SF")).last(), QStringLiteral("Itens: 1"));
    }
}

TEST(BandReport, SubDetailOverTheMasterItselfEndsTheMasterLoop)
{
    MemoryDataSource ds({QStringLiteral("ITEM")});
    ds.appendRow({QStringLiteral("um")});
    ds.appendRow({QStringLiteral("dois")});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 200);
    r.dataSource = &ds;
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 4);
    r.addSubDetail(QStringLiteral("SD"), &ds, 4)->addDataText(QStringLiteral("qrItem"), QRectF(0, 0, 30, 4), QStringLiteral("ITEM"));
    r.addBand(BandKind::Summary, QStringLiteral("SM"), 4);

    const QList<RenderedPage> pages = r.render();
    EXPECT_EQ(bandSequence(pages), QStringLiteral("DT SD SD SM"));
    EXPECT_EQ(textsOf(pages, QStringLiteral("SD")), (QStringList{QStringLiteral("um"), QStringLiteral("dois")}));
}

TEST(BandReport, PageBreaksRepeatHeaderAndFooterOnEveryPage)
{
    MemoryDataSource ds({QStringLiteral("N")});
    for (int i = 1; i <= 14; ++i)
        ds.appendRow({i});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 100);   // body: 100 - 20 margins - 10 page header - 5 column header - 10 footer = 55 mm
    r.dataSource = &ds;
    r.addBand(BandKind::PageHeader, QStringLiteral("PH"), 10)
        ->addSystemData(QStringLiteral("qrPagina"), QRectF(0, 0, 30, 4), SystemDataKind::PageNumber, QStringLiteral("PÁG: "));
    r.addBand(BandKind::Title, QStringLiteral("TI"), 10);
    r.addBand(BandKind::ColumnHeader, QStringLiteral("CH"), 5);
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 10)->addDataText(QStringLiteral("qrN"), QRectF(0, 0, 10, 4), QStringLiteral("N"));
    ReportBand* footer = r.addBand(BandKind::PageFooter, QStringLiteral("PF"), 10);
    footer->addSystemData(QStringLiteral("qrDe"), QRectF(0, 0, 30, 4), SystemDataKind::PageNumber, QStringLiteral("Página "));
    footer->addSystemData(QStringLiteral("qrTotalPag"), QRectF(30, 0, 30, 4), SystemDataKind::PageCount, QStringLiteral("de "));

    const QList<RenderedPage> pages = r.render();
    ASSERT_EQ(pages.size(), 3);
    // Page 1 holds the title (so 4 rows), the others 5 rows each.
    EXPECT_EQ(bandSequence(pages[0]), QStringLiteral("PH TI CH DT DT DT DT PF"));
    EXPECT_EQ(bandSequence(pages[1]), QStringLiteral("PH CH DT DT DT DT DT PF"));
    EXPECT_EQ(bandSequence(pages[2]), QStringLiteral("PH CH DT DT DT DT DT PF"));
    for (const RenderedPage& page : pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.band(QStringLiteral("PH"))->rect.top(), 10.0);
        EXPECT_EQ(page.band(QStringLiteral("PF"))->rect.top(), 80.0);
        EXPECT_EQ(page.band(QStringLiteral("PH"))->texts(), QStringList{QStringLiteral("PÁG: %1").arg(page.number)});
        EXPECT_EQ(page.band(QStringLiteral("PF"))->texts(),
                  (QStringList{QStringLiteral("Página %1").arg(page.number), QStringLiteral("de 3")}));
        EXPECT_LE(page.bands.at(page.bands.size() - 2).rect.bottom(), 80.0);
    }
    EXPECT_EQ(pages[1].band(QStringLiteral("CH"))->rect.top(), 20.0);
    EXPECT_EQ(pages[1].band(QStringLiteral("DT"))->texts(), QStringList{QStringLiteral("5")});
}

TEST(BandReport, AlignToBottomPrintsAtTheFootOfTheBody)
{
    struct Case { const char* behaviour; int rows; int pages; qreal top; };
    const Case cases[] = {
        {"fits below the rows: same page, at the foot", 2, 1, 60.0},
        {"no room left: the block goes to a new page, at the foot", 6, 2, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        MemoryDataSource ds({QStringLiteral("N")});
        for (int i = 1; i <= c.rows; ++i)
            ds.appendRow({i});
        BandReport r(QStringLiteral("qrR_Test"));
        smallPage(r, 100, 100);   // body from 10 to 80 (footer 10)
        r.dataSource = &ds;
        r.addBand(BandKind::Detail, QStringLiteral("DT"), 10);
        ReportBand* closing = r.addBand(BandKind::Summary, QStringLiteral("SM"), 20);
        closing->alignToBottom = true;
        r.addBand(BandKind::PageFooter, QStringLiteral("PF"), 10);

        const QList<RenderedPage> pages = r.render();
        ASSERT_EQ(pages.size(), c.pages);
        const RenderedBand* sm = pages.last().band(QStringLiteral("SM"));
        ASSERT_NE(sm, nullptr);
        EXPECT_EQ(sm->rect.top(), c.top);
        EXPECT_EQ(sm->rect.bottom(), 80.0);
    }
}

TEST(BandReport, ForceNewPageStartsEachGroupOnItsOwnPage)
{
    MemoryDataSource ds = groupedRows();
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 200);
    r.dataSource = &ds;
    r.addBand(BandKind::PageHeader, QStringLiteral("PH"), 5);
    r.addGroup(QStringLiteral("GH"), QStringLiteral("GRP"), 5)->forceNewPage = true;
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);

    EXPECT_EQ(bandSequence(r.render()), QStringLiteral("PH GH DT DT | PH GH DT"));
}

TEST(BandReport, EmptyMasterPrintsNothingUnlessPrintIfEmpty)
{
    struct Case { const char* behaviour; bool printIfEmpty; const char* expected; };
    const Case cases[] = {
        {"no pages at all", false, ""},
        {"every band but the detail", true, "PH TI CH SM PF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        MemoryDataSource ds({QStringLiteral("N")});
        BandReport r(QStringLiteral("qrR_Test"));
        smallPage(r);
        r.dataSource = &ds;
        r.printIfEmpty = c.printIfEmpty;
        r.addBand(BandKind::PageHeader, QStringLiteral("PH"), 5);
        r.addBand(BandKind::Title, QStringLiteral("TI"), 5);
        r.addBand(BandKind::ColumnHeader, QStringLiteral("CH"), 5);
        r.addGroup(QStringLiteral("GH"), QStringLiteral("N"), 5);
        r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);
        r.addBand(BandKind::Summary, QStringLiteral("SM"), 5)
            ->addSystemData(QStringLiteral("qrQtd"), QRectF(0, 0, 20, 4), SystemDataKind::DetailCount);
        r.addBand(BandKind::PageFooter, QStringLiteral("PF"), 5);

        const QList<RenderedPage> pages = r.render();
        EXPECT_EQ(bandSequence(pages), QString::fromUtf8(c.expected));
        if (c.printIfEmpty) {
            EXPECT_EQ(textsOf(pages, QStringLiteral("SM")), QStringList{QStringLiteral("0")});
        }
    }
}

TEST(BandReport, WithoutDatasetTheBandsPrintOnce)
{
    BandReport r(QStringLiteral("qrR_Reci"));
    smallPage(r);
    r.addBand(BandKind::PageHeader, QStringLiteral("PH"), 5);
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 5)->addLabel(QStringLiteral("qrRecibo"), QRectF(0, 0, 30, 4), QStringLiteral("RECIBO"));
    r.addBand(BandKind::Summary, QStringLiteral("SM"), 5);

    const QList<RenderedPage> pages = r.render();
    EXPECT_EQ(bandSequence(pages), QStringLiteral("PH DT SM"));
}

TEST(BandReport, NeedDataPrintsOneDetailPerRowTheHandlerSupplies)
{
    const QStringList rows{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    int next = 0;
    QList<bool> presets;
    BandReport r(QStringLiteral("qrR_Esto"));
    smallPage(r);
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);
    ReportItem* label = detail->addLabel(QStringLiteral("qrLinha"), QRectF(0, 0, 30, 4), QString());
    r.addChild(detail, QStringLiteral("CH"), 5);
    r.beforePrint = [&](BandReport&) { next = 0; };
    r.needData = [&](bool& more) {
        presets.append(more);
        more = next < rows.size();
        if (more)
            label->caption = rows.at(next++);
    };

    const QList<RenderedPage> pages = r.render();
    EXPECT_EQ(bandSequence(pages), QStringLiteral("DT CH DT CH DT CH"));
    EXPECT_EQ(textsOf(pages, QStringLiteral("DT")), rows);
    EXPECT_EQ(presets, (QList<bool>{true, false, false, false}));
}

TEST(BandReport, EveryGenerationStartsTotalsAgainSoPrintEqualsPreview)
{
    MemoryDataSource ds = groupedRows();
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 60);
    r.dataSource = &ds;
    Currency running;
    r.beforePrint = [&](BandReport&) { running = Currency(); };
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 12);
    ReportItem* qrAcumulado = detail->addLabel(QStringLiteral("qrAcumulado"), QRectF(0, 0, 30, 4), QString());
    detail->beforePrint = [&](ReportBand&, bool&) {
        running += DisplayFormat::toCurrency(ds.fieldValue(QStringLiteral("VALOR")));
        qrAcumulado->caption = running.toString(2);
    };
    r.addBand(BandKind::PageFooter, QStringLiteral("PF"), 5)
        ->addTotal(QStringLiteral("qrTotalPagina"), QRectF(0, 0, 30, 4), QStringLiteral("VALOR"), QStringLiteral("0.00"));
    r.addBand(BandKind::Summary, QStringLiteral("SM"), 5)
        ->addTotal(QStringLiteral("qrTotal"), QRectF(0, 0, 30, 4), QStringLiteral("VALOR"), QStringLiteral("0.00"));

    const QList<RenderedPage> first = r.render();
    const QList<RenderedPage> second = r.render();
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].texts(), second[i].texts());
    EXPECT_EQ(textsOf(second, QStringLiteral("DT")),
              (QStringList{QStringLiteral("10.10"), QStringLiteral("30.30"), QStringLiteral("1030.30")}));
    // Page footers sum their own page only.
    EXPECT_EQ(textsOf(second, QStringLiteral("PF")), (QStringList{QStringLiteral("30,30"), QStringLiteral("1000,00")}));
    EXPECT_EQ(textsOf(second, QStringLiteral("SM")), QStringList{QStringLiteral("1030,30")});
}

TEST(BandReport, AlternateRowsAreShadedByRecordNumber)
{
    MemoryDataSource ds = groupedRows();
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r);
    r.dataSource = &ds;
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 5)->shadeAlternateRows = true;

    const QList<RenderedPage> pages = r.render();
    QList<QColor> colours;
    for (const RenderedBand& b : pages[0].bands)
        colours.append(b.background);
    EXPECT_EQ(colours, (QList<QColor>{Qt::white, QColor(0xF7, 0xF7, 0xF7), Qt::white}));
}

TEST(BandReport, StretchingTextGrowsItsBandAndPushesTheNextOne)
{
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r);
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);
    ReportItem* memo = detail->addMemo(QStringLiteral("qrObs"), QRectF(0, 0, 30, 4),
                                       QStringLiteral("uma observação longa que não cabe numa linha só"));
    memo->autoStretch = true;
    ReportItem* lines = detail->addLabel(QStringLiteral("qrParcelas"), QRectF(40, 0, 30, 4),
                                         QStringLiteral("1ª parcela\r2ª parcela\r\n3ª parcela"));
    lines->autoStretch = true;
    ReportItem* fixed = detail->addMemo(QStringLiteral("qrFixo"), QRectF(0, 0, 5, 4), QStringLiteral("não estica nunca"));
    fixed->visible = true;
    r.addBand(BandKind::Summary, QStringLiteral("SM"), 5);

    const QList<RenderedPage> pages = r.render();
    const RenderedBand* dt = pages[0].band(QStringLiteral("DT"));
    const RenderedItem* obs = dt->item(QStringLiteral("qrObs"));
    ASSERT_GE(obs->lines.size(), 2);
    EXPECT_EQ(obs->lines.join(u' '), QStringLiteral("uma observação longa que não cabe numa linha só"));
    EXPECT_EQ(dt->item(QStringLiteral("qrParcelas"))->lines,
              (QStringList{QStringLiteral("1ª parcela"), QStringLiteral("2ª parcela"), QStringLiteral("3ª parcela")}));
    EXPECT_GT(dt->rect.height(), 5.0);
    EXPECT_EQ(dt->rect.height(), qMax(obs->rect.bottom(), dt->item(QStringLiteral("qrParcelas"))->rect.bottom()) - dt->rect.top());
    EXPECT_EQ(dt->item(QStringLiteral("qrFixo"))->rect.height(), 4.0);
    EXPECT_EQ(pages[0].band(QStringLiteral("SM"))->rect.top(), dt->rect.bottom());
}

TEST(BandReport, HandlersHideItemsAndReplaceTexts)
{
    MemoryDataSource ds({QStringLiteral("OPERACAO"), QStringLiteral("PRECO")});
    ds.appendRow({QStringLiteral("V"), 10});
    ds.appendRow({QStringLiteral("D"), 20});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r);
    r.dataSource = &ds;
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);
    ReportItem* op = detail->addDataText(QStringLiteral("qrOperacao"), QRectF(0, 0, 10, 4), QStringLiteral("OPERACAO"));
    op->onPrint = [](ReportItem&, QString& text) { text = text == u"V" ? QStringLiteral("VDA") : QStringLiteral("DEV"); };
    ReportItem* price = detail->addDataText(QStringLiteral("qrPreco"), QRectF(20, 0, 10, 4), QStringLiteral("PRECO"));
    detail->beforePrint = [&](ReportBand&, bool&) { price->visible = ds.recordNumber() == 1; };

    const QList<RenderedPage> pages = r.render();
    EXPECT_EQ(textsOf(pages, QStringLiteral("DT")), (QStringList{QStringLiteral("VDA|10"), QStringLiteral("DEV")}));
}

TEST(BandReport, ItemsAreLaidOutInMillimetresFromTheBand)
{
    MemoryDataSource ds({QStringLiteral("N")});
    ds.appendRow({1});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r);
    r.dataSource = &ds;
    r.addBand(BandKind::PageHeader, QStringLiteral("PH"), 12);
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 6);
    ReportItem* right = detail->addLabel(QStringLiteral("qrDireita"), QRectF(50, 1, 30, 4), QStringLiteral("1.234,56"));
    right->alignment = Qt::AlignRight;
    detail->addShape(QStringLiteral("qrLinha"), QRectF(0, 5, 80, 1), ShapeKind::HorizontalLine);

    const QList<RenderedPage> pages = r.render();
    const RenderedBand* dt = pages[0].band(QStringLiteral("DT"));
    EXPECT_EQ(dt->rect, QRectF(10, 22, 80, 6));
    const RenderedItem* label = dt->item(QStringLiteral("qrDireita"));
    EXPECT_EQ(label->rect.right(), 90.0);     // right-aligned autosize grows to the left
    EXPECT_LT(label->rect.width(), 30.0);
    EXPECT_GT(label->rect.width(), 5.0);
    EXPECT_EQ(dt->item(QStringLiteral("qrLinha"))->rect, QRectF(10, 27, 80, 1));
    EXPECT_EQ(dt->item(QStringLiteral("qrLinha"))->kind, RenderedKind::Shape);
}

TEST(BandReport, TwoColumnsFillTheFirstColumnThenTheSecond)
{
    MemoryDataSource ds({QStringLiteral("N")});
    for (int i = 1; i <= 5; ++i)
        ds.appendRow({i});
    BandReport r(QStringLiteral("qrR_Etiq"));
    smallPage(r, 100, 60);   // body 40 mm: 2 rows of 20 mm per column
    r.page.columns = 2;
    r.page.columnGap = 4;
    r.dataSource = &ds;
    r.addBand(BandKind::Detail, QStringLiteral("DT"), 20)->addDataText(QStringLiteral("qrN"), QRectF(0, 0, 10, 4), QStringLiteral("N"));

    const QList<RenderedPage> pages = r.render();
    ASSERT_EQ(pages.size(), 2);
    QList<QPointF> corners;
    for (const RenderedBand& b : pages[0].bands)
        corners.append(b.rect.topLeft());
    EXPECT_EQ(corners, (QList<QPointF>{{10, 10}, {10, 30}, {52, 10}, {52, 30}}));
    EXPECT_EQ(pages[0].bands[2].rect.width(), 38.0);
    EXPECT_EQ(textsOf(pages, QStringLiteral("DT")).last(), QStringLiteral("5"));
}

TEST(BandReport, RichTextPrintsItsPlainTextAndStretches)
{
    MemoryDataSource ds({QStringLiteral("OBS")});
    ds.appendRow({QStringLiteral("<p>Primeira linha</p><p>Segunda linha</p><p>Terceira linha</p>")});
    BandReport r(QStringLiteral("qrR_Cont"));
    smallPage(r, 100, 200);
    r.dataSource = &ds;
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 5);
    detail->addRichText(QStringLiteral("qrClausula"), QRectF(0, 0, 80, 4),
                        QStringLiteral("<b>Cláusula 1ª</b> – o <i>comprador</i> declara ciência."));
    ReportItem* obs = detail->addDataRichText(QStringLiteral("qrObs"), QRectF(0, 5, 80, 4), QStringLiteral("OBS"));
    obs->autoStretch = true;

    const QList<RenderedPage> pages = r.render();
    const RenderedBand* dt = pages[0].band(QStringLiteral("DT"));
    EXPECT_EQ(dt->item(QStringLiteral("qrClausula"))->kind, RenderedKind::RichText);
    EXPECT_EQ(dt->item(QStringLiteral("qrClausula"))->text, QStringLiteral("Cláusula 1ª – o comprador declara ciência."));
    EXPECT_EQ(dt->item(QStringLiteral("qrObs"))->text.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("Primeira linha"), QStringLiteral("Segunda linha"), QStringLiteral("Terceira linha")}));
    EXPECT_GT(dt->item(QStringLiteral("qrObs"))->rect.height(), 3 * 3.0);
    EXPECT_EQ(dt->rect.bottom(), dt->item(QStringLiteral("qrObs"))->rect.bottom());
}

TEST(BandReport, AStretchedBandThatNoLongerFitsMovesWholeToTheNextPage)
{
    MemoryDataSource ds({QStringLiteral("OBS")});
    ds.appendRow({QStringLiteral("curta")});
    ds.appendRow({QStringLiteral("linha 1\nlinha 2\nlinha 3\nlinha 4\nlinha 5\nlinha 6")});
    BandReport r(QStringLiteral("qrR_Test"));
    smallPage(r, 100, 50);   // body 30 mm
    r.dataSource = &ds;
    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("DT"), 12);
    detail->addDataText(QStringLiteral("qrObs"), QRectF(0, 0, 60, 4), QStringLiteral("OBS"))->autoStretch = true;

    const QList<RenderedPage> pages = r.render();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(bandSequence(pages), QStringLiteral("DT | DT"));
    EXPECT_EQ(pages[1].band(QStringLiteral("DT"))->rect.top(), 10.0);
    EXPECT_GT(pages[1].band(QStringLiteral("DT"))->rect.height(), 18.0);
    EXPECT_EQ(pages[1].band(QStringLiteral("DT"))->item(QStringLiteral("qrObs"))->lines.size(), 6);
}
