// The sales synthesis on the shared sales database: one line per store, seller, asset, group,
// state or shift against sums the test makes of the fixture's sales, the insurance rows, the
// stock beside the items, the point of sale with and without its invoices, the charts and the
// refusals.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/synthesislisting.h"

namespace {

// The items of the hierarchy models need a sector, line and section above the group; the
// stock counts where it is above zero (P1's -2 in store 2 does not).
const QStringList kSynthesisRows = {
    "update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
    "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1) matching (lin_codigo)",
    "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
    "update grupospro set sec_codigo = 1",
    "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 7.4)",
    "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 2, 3)",
    "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, -2)",
    "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (5102, 5102)",
    "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (1102, 1102)",
    // Sale 1 sold two insurances and took one back; it served three persons, sale 2 two.
    "insert into seguros (seg_numero, ven_numero, seg_operacao, seg_vrtotal) values (1, 1, 'V', 50)",
    "insert into seguros (seg_numero, ven_numero, seg_operacao, seg_vrtotal) values (2, 1, 'V', 50)",
    "insert into seguros (seg_numero, ven_numero, seg_operacao, seg_vrtotal) values (3, 1, 'D', 20)",
    "update vendas set ven_qtdpessoas = 3, tur_codigo = 1 where ven_numero = 1",
    "update vendas set ven_qtdpessoas = 2, tur_codigo = 7 where ven_numero = 2",
    "insert into benspatrimoniais (bem_numero, bem_tipo) values (4, 'VEICULO')",
    "update vendas set bem_numero = 4 where ven_numero in (1, 3)",
    "update vendas set cdd_codigo = 2 where ven_numero = 2",
};

// What the test sums per line: gross, discount, net (centavos), days and sales.
struct SynthLine {
    qint64 gross = 0, discount = 0, net = 0;
    QSet<QDate> days;
    int sales = 0;
};

qint64 synthNet(const QMap<int, SynthLine>& lines)
{
    qint64 net = 0;
    for (const SynthLine& l : lines)
        net += l.net;
    return net;
}

QString synthRow(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(u'|');
}

QString synthRatio(qint64 cents, int count)
{
    return count > 0 && cents > 0 ? money(cents / count) : money(0);
}

QString synthItem(const QList<RenderedPage>& pages, const QString& name)
{
    for (const RenderedPage& p : pages)
        for (const RenderedBand& b : p.bands)
            for (const RenderedItem& i : b.items)
                if (i.name == name)
                    return i.text;
    return QString();
}

class SynthesisTest : public SaleListingTest {
protected:
    ListingRunner synthesis{con, SynthesisListing::declaration(), context()};
    QStringList chartTitles;
    QList<QStringList> chartRows;

    void SetUp() override
    {
        SaleListingTest::SetUp();
        SynthesisListing::setUp(synthesis);
        synthesis.context().menuCode = QStringLiteral("L5.13.17");
        synthesis.showChart = [this](const QString& title, const Dataset& graf) {
            chartTitles << title;
            QStringList rows;
            Dataset& g = const_cast<Dataset&>(graf);
            for (g.first(); !g.eof(); g.next())
                rows << QStringList{g.fieldByName("A").asString(), g.fieldByName("B").displayText(), g.fieldByName("C").displayText()}
                            .join(u'|');
            chartRows << rows;
        };
        exec(db.attachment(), kSynthesisRows);
    }

    static QMap<int, SynthLine> synthLinesBy(int Sale::*key)
    {
        QMap<int, SynthLine> out;
        for (const Sale& s : kSales) {
            if (!defaultMarch(s))
                continue;
            SynthLine& l = out[s.*key];
            l.gross += s.bruto;
            l.discount += s.desconto;
            l.net += s.bruto - s.desconto;
            l.days.insert(s.baixa);
            ++l.sales;
        }
        return out;
    }

    ListingOutcome list(int model, int source = 0, const QList<std::pair<const char*, QVariant>>& set = {})
    {
        FilterValues v = SynthesisListing::startValues(kMar, QStringLiteral("S"));
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoSit"), QString());
        v.set(QStringLiteral("cbSistema"), source);
                v.set(QStringLiteral("cbOrdem"), 0);
        return pagesOf(synthesis, v, model, set);
    }
};

}  // namespace

TEST_F(SynthesisTest, TheStoreAndSellerLinesSumTheSalesHeadersAndTheirInsurance)
{
    struct Case {
        int model;
        int Sale::*key;
        const char* layout;
    };
    const QMap<int, QString> names = {{1, "CENTRO"}, {2, "AVENID"}};
    const QMap<int, QString> sellers = {{1, "ANA"}, {2, "BETO"}};
    for (const Case& c : {Case{1, &Sale::loja, "TfR_Vend05"}, Case{2, &Sale::loja, "TfR_Vend59"}, Case{10, &Sale::vendedor, "TfR_Vend59"},
                          Case{12, &Sale::vendedor, "TfR_Vend05"}}) {
        SCOPED_TRACE(c.model);
        const QMap<int, SynthLine> lines = synthLinesBy(c.key);
        const qint64 total = synthNet(lines);
        const ListingOutcome out = list(c.model);
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(out.handOver.references.value(ReferenceTotal::NSaldo), Currency::fromRaw(total * 100));
        // Sale 1 (store 1, seller 1) carries the insurance: two sold, one returned; three persons.
        const bool vend05 = QLatin1String(c.layout) == QLatin1String("TfR_Vend05");
        QStringList expected;
        qint64 dailySum = 0;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            const SynthLine& l = it.value();
            const bool first = it.key() == 1;
            const int persons = c.key == &Sale::loja ? (first ? 5 : 0) : (first ? 3 : 2);
            dailySum += l.net / l.days.size();
            const QString name = (c.key == &Sale::loja ? names : sellers).value(it.key());
            if (vend05)
                expected << synthRow({QString::number(it.key()), name, money(l.gross), money(l.discount), money(l.net),
                                 percent(l.discount, l.gross), money(0), money(0), percent(l.net, total),
                                 QString::number(l.days.size()), synthRatio(l.net, l.days.size()), QString::number(l.sales),
                                 synthRatio(l.net, l.sales), money(first ? 8000 : 0), first ? "1" : "0", money(0),
                                 synthRatio(first ? 8000 : 0, l.days.size())});
            else
                expected << synthRow({QString::number(it.key()), name, money(l.gross), money(l.discount), money(0), money(l.net),
                                 percent(l.discount, l.gross), percent(l.net, total), money(l.net),
                                 "0", QString::number(c.key == &Sale::loja ? (first ? 3 : 2) : (first ? 4 : 1)),
                                 QString::number(l.days.size()), synthRatio(l.net, l.days.size()), QString::number(l.sales),
                                 synthRatio(l.net, l.sales), QString::number(persons), synthRatio(l.net, persons)});
        }
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), expected);
        EXPECT_EQ(synthItem(out.pages, QStringLiteral("qrTotMVDGer")), money(dailySum));
        EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand4")).value(0).contains(QStringLiteral("LEGENDA:")));
        EXPECT_EQ(headerLines(out.pages), QStringLiteral("1-LOJA CENTRO LTDA|L5.13.17  LISTAGEM DE VENDAS SÍNTESE - PERÍODO DE "
                                                         "01/03/2024 ATÉ 31/03/2024"));
    }
}

TEST_F(SynthesisTest, TheItemModelsSetTheStockBesideTheItemsAndTheExceptionListsSplitThem)
{
    // Model 7, groups: sales 1 to 3 are all MOVEIS; sale 1's item less its own discount.
    const ListingOutcome groups = list(7);
    ASSERT_TRUE(groups.message.isEmpty()) << groups.message.toStdString();
    const qint64 gross = sum(defaultMarch, &Sale::bruto), discount = sum(defaultMarch, &Sale::desconto), net = gross - discount;
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand3")),
              QStringList{synthRow({"1", "MOVEIS", money(gross), money(discount), money(0), money(net), percent(discount, gross), "100,00",
                               money(net), "10", "5", "3", synthRatio(net, 3), "3", synthRatio(net, 3), "0", money(0)})});

    // Model 8, stores: store 2's sales exception moves its sales out and keeps only its stock;
    // store 1 keeps its sales and loses its stock.
    const ListingOutcome stores = list(8, 0, {{"edtCodigoLojasExcecaoVendas", "2"}});
    ASSERT_TRUE(stores.message.isEmpty()) << stores.message.toStdString();
    const QStringList rows = textsOf(stores.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(synthRow({"1", "CENTRO", money(15000), money(1000), money(0), money(14000)}))) << rows[0].toStdString();
    EXPECT_EQ(rows[0].section(u'|', 9, 9), QStringLiteral("0"));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2|AVENID|0,00|0,00|0,00|0,00|0,00|0,00|0,00|3|0|0|0,00|0|0,00"))) << rows[1].toStdString();
    // The stock exception takes a store's stock away; the other keeps it.
    const ListingOutcome noStock = list(8, 0, {{"edtCodigoLojasExcecaoEstoque", "1"}});
    const QStringList byStore = textsOf(noStock.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(byStore.size(), 2);
    EXPECT_EQ(byStore[0].section(u'|', 9, 9), QStringLiteral("0"));
    EXPECT_EQ(byStore[1].section(u'|', 9, 9), QStringLiteral("3"));

    // The point of sale: exit 37 and invoice 37 both sell P1 (group 1).
    const ListingOutcome exits = list(7, 1);
    ASSERT_TRUE(exits.message.isEmpty()) << exits.message.toStdString();
    EXPECT_EQ(textsOf(exits.pages, QStringLiteral("QRBand3")).value(0).section(u'|', 0, 5),
              synthRow({"1", "MOVEIS", money(8000 + 12000), money(2000), money(0), money(8000 + 10000)}));
    // A group filter narrows both sides.
    EXPECT_EQ(list(7, 0, {{"edtCodigoGru", "9"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST_F(SynthesisTest, ThePointOfSaleStoresAskForTheInvoicesAndTheOtherModelsRefuse)
{
    dialogs.answer(7);   // no: the exits alone
    const ListingOutcome exits = list(1, 1);
    ASSERT_TRUE(exits.message.isEmpty()) << exits.message.toStdString();
    ASSERT_EQ(dialogs.m_questions.size(), 1);
    EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Inclui as Vendas de NFe?"));
    EXPECT_EQ(textsOf(exits.pages, QStringLiteral("QRBand3")),
              QStringList{synthRow({"1", "CENTRO", money(8000), money(0), money(0), money(8000), "0,00", "100,00", "1", money(8000), "1",
                               money(8000)})});
    dialogs.answer(6);   // yes: the invoices join, each share of the whole
    const ListingOutcome both = list(1, 1);
    EXPECT_EQ(textsOf(both.pages, QStringLiteral("QRBand3")),
              QStringList({synthRow({"1", "CENTRO", money(8000), money(0), money(0), money(8000), "0,00", percent(8000, 18000), "1",
                                money(8000), "1", money(8000)}),
                           synthRow({"2", "AVENID", money(12000), money(2000), money(0), money(10000), percent(2000, 12000),
                                percent(10000, 18000), "1", money(10000), "1", money(10000)})}));
    EXPECT_EQ(both.handOver.references.value(ReferenceTotal::NTotal), Currency::fromUnits(180));

    for (int model : {3, 10, 11, 12, 13, 14}) {
        EXPECT_EQ(list(model, 1).message, QStringLiteral("Modelo não disponível para Sistema PDV!"));
        EXPECT_TRUE(list(model, 1).sql.isEmpty());
    }
}

TEST_F(SynthesisTest, AssetsDiscountCodesStatesAndShiftsHaveTheirOwnLines)
{
    const ListingOutcome assets = list(3);
    ASSERT_TRUE(assets.message.isEmpty()) << assets.message.toStdString();
    // Sales 1 and 3 carry asset 4.
    EXPECT_EQ(textsOf(assets.pages, QStringLiteral("QRBand3")).value(0).section(u'|', 0, 4),
              synthRow({"4", "VEICULO", money(13000), money(1500), money(11500)}));

    const ListingOutcome codes = list(11);
    EXPECT_EQ(textsOf(codes.pages, QStringLiteral("QRBand3")),
              QStringList{synthRow({"1", "CENTRO", money(5000), money(0), money(5000), "0,00", percent(5000, 5000), "1"})});
    // The discount-code filter narrows which codes count.
    EXPECT_EQ(list(11, 0, {{"edtCodigoDesconto", "3"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));

    // States: CE (sales 1 and 3, customer 10) and SP (sale 2), each closed by its total.
    const ListingOutcome states = list(13, 0, {{"cbSaida", 1}});
    ASSERT_TRUE(states.message.isEmpty()) << states.message.toStdString();
    EXPECT_TRUE(chartTitles.isEmpty());
    EXPECT_EQ(textsOf(states.pages, QStringLiteral("QRGroup1")), QStringList({"CE", "SP"}));
    EXPECT_EQ(textsOf(states.pages, QStringLiteral("QRBand6")).value(0),
              synthRow({"TOTAL UF:", money(13000), money(1500), money(11500), percent(1500, 13000), "2"}));
    EXPECT_TRUE(textsOf(states.pages, QStringLiteral("QRBand4")).value(0).contains(QStringLiteral("TOTAL GERAL:")));

    // Shifts by code (none first): 1 "MANHÃ", any other code or none "ÚNICO".
    const ListingOutcome shifts = list(14, 0, {{"cbOrdem", 1}});
    ASSERT_TRUE(shifts.message.isEmpty()) << shifts.message.toStdString();
    QStringList names;
    for (const QString& r : textsOf(shifts.pages, QStringLiteral("QRBand3")))
        names << r.section(u'|', 0, 0);
    EXPECT_EQ(names, QStringList({"ÚNICO", "MANHÃ", "ÚNICO"}));
}

TEST_F(SynthesisTest, TheChartSaysLojaForEveryModelAndHostileTextIsRefused)
{
    const ListingOutcome charted = list(10, 0, {{"cbSaida", 1}, {"edtCodigoLojas", "1"}});
    ASSERT_EQ(chartTitles.size(), 1);
    EXPECT_EQ(chartTitles[0], QStringLiteral("1- LOJA CENTRO LTDA\rPERÍODO DE 01/03/2024 ATÉ 31/03/2024\rGRÁFICO DE VENDAS POR LOJA \r"
                                             "VALOR TOTAL R$ ") + money(14000));
    EXPECT_EQ(chartRows[0], QStringList({synthRow({"ANA", "1,00", money(9000)}), synthRow({"BETO", "2,00", money(5000)})}));

    for (const char* control : {"edtCodigoLojas", "edtCodigoLojasExcecaoVendas", "edtCodigoLojasExcecaoEstoque", "edtCodigoDesconto",
                                "edtCodigoSet", "edtNumeroBem"}) {
        SCOPED_TRACE(control);
        const ListingOutcome out = list(7, 0, {{control, "1) or (1=1"}});
        EXPECT_TRUE(out.message.startsWith(QStringLiteral("Valor inválido em"))) << out.message.toStdString();
        EXPECT_TRUE(out.sql.isEmpty());
    }
    // A product code is text, bound as it is.
    EXPECT_EQ(list(7, 0, {{"edtCodigoPro", "P1' or '1'='1"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
}
