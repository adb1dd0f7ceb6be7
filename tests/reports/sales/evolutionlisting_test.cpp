// The sales evolution on the shared sales database: March of three years, each row's share of
// the net total and its growth over the row before, the summary's mean growth, the chart, the
// point of sale, the "Sacrificada" filter as its captions say and the refused year lists.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/engine/memorydatasource.h"
#include "reports/sales/evolutionlisting.h"

namespace {

// March 2022 and March 2023 get one settled sale each (centavos); 2022's is sacrificed.
constexpr qint64 kNet2022 = 20000, kNet2023 = 10000;

class EvolutionTest : public SaleListingTest {
protected:
    ListingRunner evolution{con, EvolutionListing::declaration(), context()};
    QStringList chartTitles, chartRows;

    void SetUp() override
    {
        SaleListingTest::SetUp();
        evolution.context().menuCode = QStringLiteral("L5.5");
        evolution.showChart = [this](const QString& title, const Dataset& graf) {
            chartTitles << title;
            Dataset& g = const_cast<Dataset&>(graf);
            for (g.first(); !g.eof(); g.next())
                chartRows << QStringList{g.fieldByName("A").asString(), g.fieldByName("B").displayText(), g.fieldByName("C").displayText()}
                                 .join(u'|');
        };
        QStringList sql;
        const struct {
            int numero;
            const char* date;
            qint64 net;
            const char* sacrificed;
        } older[] = {{101, "2022-03-10", kNet2022, "S"}, {102, "2023-03-11", kNet2023, "N"}};
        for (const auto& s : older) {
            sql << QStringLiteral("insert into vendas (ven_numero, sit_codigo) values (%1, 1)").arg(s.numero);
            sql << QStringLiteral("update vendas set loj_codigo = 1, cli_codigo = 10, fun_codigo = 1, sit_codigo = 2, usu_codigo = 1,"
                                  " ven_tipo = 'I', ven_data = '%2', ven_databaixa = '%2', ven_totalbruto = %3, ven_totaldesc = 0,"
                                  " ven_totalliquido = %3, ven_valorent = 0, ven_valormon = 0, ven_sacrificada = '%4'"
                                  " where ven_numero = %1")
                       .arg(s.numero).arg(QLatin1String(s.date), cents(s.net), QLatin1String(s.sacrificed));
        }
        sql << "update vendas set ven_sacrificada = 'N' where ven_sacrificada is null"
            << "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (5102, 5102)"
            << "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (1102, 1102)";
        exec(db.attachment(), sql);
    }

    ListingOutcome list(std::initializer_list<std::pair<const char*, QVariant>> set)
    {
        FilterValues v = EvolutionListing::startValues(kMar, QStringLiteral("S"));
        v.set(QStringLiteral("cbMes"), 2);
        v.set(QStringLiteral("edtPeriodo"), QStringLiteral("2022,2023,2024"));
        for (const auto& [control, value] : set)
            v.set(QString::fromLatin1(control), value);
        ListingRequest r;
        r.model = 1;
        r.values = v;
        r.output = ListingOutput::Pages;
        return evolution.run(r);
    }
};

Currency c(qint64 cents)
{
    return Currency::fromRaw(cents * 100);
}

QString shown(Currency v)
{
    return DisplayFormat::number(v, QStringLiteral("###,##0.00"));
}

}  // namespace

TEST_F(EvolutionTest, EachYearGrowsOverTheRowBeforeAndTheSummaryTakesTheMean)
{
    const qint64 net2024 = sum(defaultMarch, &Sale::bruto) - sum(defaultMarch, &Sale::desconto);
    const qint64 gross2024 = sum(defaultMarch, &Sale::bruto), disc2024 = sum(defaultMarch, &Sale::desconto);
    const qint64 total = kNet2022 + kNet2023 + net2024;
    const Currency hundred = Currency::fromUnits(100);
    // 200 then 100: minus the fall over the previous; 100 then net2024: the rise over the current.
    const Currency fall = -(hundred - c(kNet2023) * hundred / c(kNet2022));
    const Currency rise = hundred - c(kNet2023) * hundred / c(net2024);
    const ListingOutcome out = list({});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(headerLines(out.pages),
              QStringLiteral("1 - CENTRO|L5.5  LISTAGEM DE EVOLUÇÃO DE VENDAS POR MÊS/ANOS|PERÍODO EM ANO: 2022,2023,2024"));
    auto line = [&](const char* label, qint64 gross, qint64 disc, qint64 net, const QString& growth) {
        return QStringList{QString::fromLatin1(label), money(gross), money(disc), money(net), percent(disc, gross), money(0), money(0),
                           percent(net, total), growth}
            .join(u'|');
    };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({line("03/2022", kNet2022, 0, kNet2022, QStringLiteral("0,00")),
                           line("03/2023", kNet2023, 0, kNet2023, shown(fall)),
                           line("03/2024", gross2024, disc2024, net2024, shown(rise))}));
    EXPECT_EQ(summary(out.pages),
              QStringList({money(kNet2022 + kNet2023 + gross2024), money(disc2024), money(total),
                           percent(disc2024, kNet2022 + kNet2023 + gross2024), money(0), money(0), QStringLiteral("100,00"),
                           shown((-fall + rise) / qint64(3))})
                  .join(u'|'));
}

TEST_F(EvolutionTest, ChartPointOfSaleAndSacrificedAsTheCaptionsSay)
{
    list({{"cbSaida", 1}});
    ASSERT_EQ(chartTitles.size(), 1);
    const QStringList lines = chartTitles[0].split(u'\r');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("PERÍODO DE 2022,2023,2024"));
    EXPECT_EQ(lines[2], QStringLiteral("GRÁFICO DE VENDAS POR LOJA"));
    ASSERT_EQ(chartRows.size(), 3);
    EXPECT_EQ(chartRows[0], QStringLiteral("03/2022|32022,00|") + money(kNet2022));

    // The exits and the invoices of March 2024: exit 37 (80,00) and invoice 37 (120,00 less 20,00).
    const QStringList pdv = textsOf(list({{"cbSistema", 1}}).pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(pdv.size(), 1);
    EXPECT_TRUE(pdv[0].startsWith(QStringLiteral("03/2024|200,00|20,00|180,00|"))) << pdv[0].toStdString();

    // "S - Sim" keeps the sacrificed sale of 2022, "N - Não" the others.
    const QStringList yes = textsOf(list({{"cbSacrificada", 0}}).pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(yes.size(), 1);
    EXPECT_TRUE(yes[0].startsWith(QStringLiteral("03/2022|")));
    const QStringList no = textsOf(list({{"cbSacrificada", 1}}).pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(no.size(), 2);
    EXPECT_TRUE(no[0].startsWith(QStringLiteral("03/2023|")));
}

TEST_F(EvolutionTest, YearListsAreBoundOneByOneAndMalformedOnesRefused)
{
    EXPECT_EQ(textsOf(list({{"edtPeriodo", "2023"}}).pages, QStringLiteral("QRBand3")).size(), 1);
    EXPECT_EQ(list({{"edtPeriodo", "2021"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_EQ(list({{"cbMes", 8}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    for (const char* bad : {"2022;2023", "2022) OR (1=1", "dois mil"}) {
        const ListingOutcome out = list({{"edtPeriodo", bad}});
        EXPECT_TRUE(out.pages.isEmpty()) << bad;
        EXPECT_TRUE(out.message.contains(QStringLiteral("Período de ano"))) << out.message.toStdString();
    }
}

TEST(ListingGrowthCell, ComparesEachRowWithThePreviousAndGuardsAZeroDivisor)
{
    // Nets 0, -50, 100, 100, 50: a fall from zero has no divisor and prints "0,00"; the summary
    // takes the mean of the magnitudes (0 + 0 + 150 + 0 + 50) / 5.
    MemoryDataSource rows({"MESANO", "LIQUIDO"});
    for (const auto& [label, net] : {std::pair{"A", 0}, {"B", -50}, {"C", 100}, {"D", 100}, {"E", 50}})
        rows.appendRow({QString::fromLatin1(label), QVariant::fromValue(Currency::fromUnits(net))});
    ListingLayout l;
    LayoutColumn label;
    label.field = QStringLiteral("MESANO");
    LayoutColumn growth;
    growth.field = QStringLiteral("qrPerc");
    growth.cell = CellKind::Growth;
    growth.source = QStringLiteral("LIQUIDO");
    growth.total = true;
    l.columns = {label, growth};
    const auto report = buildListingReport(l, rows, ListingHandOver(), ListingHeaderLines());
    const QList<RenderedPage> pages = report->render();
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand3")), QStringList({"A|0,00", "B|0,00", "C|150,00", "D|0,00", "E|-50,00"}));
    EXPECT_EQ(summary(pages), QStringLiteral("40,00"));
}

namespace {

// The twin over a day-and-month window, on the same rows.
class EvolutionWindowTest : public EvolutionTest {
protected:
    ListingRunner window{con, EvolutionListing::windowDeclaration(), context()};

    void SetUp() override
    {
        EvolutionTest::SetUp();
        window.context().menuCode = QStringLiteral("L5.6");
        window.showChart = evolution.showChart;
    }

    // From day `fromDay` of month `fromMonth` to day `toDay` of month `toMonth`, 2022 to 2024.
    ListingOutcome between(int fromDay, int fromMonth, int toDay, int toMonth, int source = 0, int output = 0)
    {
        FilterValues v = EvolutionListing::windowStartValues(kMar, QStringLiteral("S"));
        v.set(QStringLiteral("edtDiaI"), fromDay - 1);
        v.set(QStringLiteral("edtMesI"), fromMonth - 1);
        v.set(QStringLiteral("edtDiaF"), toDay - 1);
        v.set(QStringLiteral("edtMesF"), toMonth - 1);
        v.set(QStringLiteral("edtPeriodo"), QStringLiteral("2022,2023,2024"));
        v.set(QStringLiteral("cbSistema"), source);
        v.set(QStringLiteral("cbSaida"), output);
        ListingRequest r;
        r.model = 1;
        r.values = v;
        r.output = ListingOutput::Pages;
        return window.run(r);
    }
};

QStringList labelsAndNets(const ListingOutcome& out)
{
    QStringList rows;
    for (const QString& r : textsOf(out.pages, QStringLiteral("QRBand3")))
        rows << r.section(u'|', 0, 0) + u'|' + r.section(u'|', 3, 3);
    return rows;
}

}  // namespace

TEST_F(EvolutionWindowTest, OneRowPerYearOfTheWindowEachDayAndMonthOnItsOwn)
{
    // The start values: from the first of the server's month to its day.
    const FilterValues start = EvolutionListing::windowStartValues(QDate(2024, 3, 17), QStringLiteral("S"));
    EXPECT_EQ(start.item(QStringLiteral("edtDiaI")), 0);
    EXPECT_EQ(start.item(QStringLiteral("edtMesI")), 2);
    EXPECT_EQ(start.item(QStringLiteral("edtDiaF")), 16);

    // 1 to 11 March: 2022's sale of the 10th, 2023's of the 11th, 2024's of the 5th and 10th.
    const auto inWindow = [](const Sale& s) { return SaleListingTest::defaultMarch(s) && s.baixa.day() <= 11; };
    const qint64 net2024 = sum(inWindow, &Sale::bruto) - sum(inWindow, &Sale::desconto);
    const ListingOutcome out = between(1, 3, 11, 3);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(headerLines(out.pages),
              QStringLiteral("1 - CENTRO|L5.6  LISTAGEM DE EVOLUÇÃO DE VENDAS POR PERÍODO/ANOS|PERÍODO EM ANO: 2022,2023,2024"));
    EXPECT_EQ(labelsAndNets(out), QStringList({"01/03 a 11/03/2022|" + money(kNet2022), "01/03 a 11/03/2023|" + money(kNet2023),
                                               "01/03 a 11/03/2024|" + money(net2024)}));
    // 1 January to 15 March: the first fifteen days of each month, so all of 2024's March sales.
    const qint64 march2024 = sum(defaultMarch, &Sale::bruto) - sum(defaultMarch, &Sale::desconto);
    EXPECT_EQ(labelsAndNets(between(1, 1, 15, 3)).value(2), "01/01 a 15/03/2024|" + money(march2024));
    // A first day after the last lists nothing.
    EXPECT_EQ(between(20, 1, 10, 2).message, QStringLiteral("Nenhum registro a ser listado!!"));

    // The point of sale: exit 37 (6 March) and invoice 37 (7 March).
    EXPECT_EQ(labelsAndNets(between(1, 3, 11, 3, 1)), QStringList{"01/03 a 11/03/2024|" + money(8000 + 10000)});
    // The chart: the window's label and a zero code.
    between(1, 3, 11, 3, 0, 1);
    ASSERT_EQ(chartRows.size(), 3);
    EXPECT_EQ(chartRows[2], "01/03 a 11/03/2024|0,00|" + money(net2024));
    // A year list that is no list is refused naming the field.
    FilterValues bad = EvolutionListing::windowStartValues(kMar, QStringLiteral("S"));
    bad.set(QStringLiteral("edtPeriodo"), QStringLiteral("2024) or (1=1"));
    ListingRequest r;
    r.model = 1;
    r.values = bad;
    r.output = ListingOutput::Pages;
    EXPECT_TRUE(window.run(r).message.startsWith(QStringLiteral("Valor inválido em \"Período em Ano")));
}
