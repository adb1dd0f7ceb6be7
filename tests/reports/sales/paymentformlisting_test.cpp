// The sales by payment form on the shared sales database: every payment slot under its own
// form, the shares of the reference totals, the financial discount, each model under "PED" and
// "PDV", the filters, the chart and the exports, read back from what was printed.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/paymentformlisting.h"
#include "tests/reports/engine/readback.h"

namespace {

// The payment slots the tests give three of the March sales: form, plan, sale value and
// financed value (centavos). Sale 2 pays twice in cash (slots 1 and 3); sale 3 has a slot
// without a form, which counts nowhere.
struct Slot {
    int venda, slot, form, plan;
    qint64 value, financed;
};
const Slot kSlots[] = {
    {1, 1, 3, 99, 9000, 9000},
    {2, 1, 3, 10, 3000, 3300},
    {2, 2, 5, 99, 2000, 2000},
    {2, 3, 3, 1, 1000, 1100},
    {3, 1, 5, 1, 2500, 2500},
    {3, 2, 0, 0, 500, 500},
};
constexpr qint64 kCash = 9000 + 3000 + 1000, kCashFinanced = 9000 + 3300 + 1100;
constexpr qint64 kCard = 2000 + 2500, kCardFinanced = 2000 + 2500;
// The card's financial discount, 10 %: 4.500 less 450.
constexpr qint64 kCardLessDiscount = kCardFinanced - kCardFinanced / 10;
// The point of sale: exit 37 pays 50,00 in cash and 30,00 by card, invoice 37 100,00 by card.
constexpr qint64 kExitCash = 5000, kExitCard = 3000 + 10000;

class PaymentFormTest : public SaleListingTest {
protected:
    ListingRunner pay{con, PaymentFormListing::declaration(), context()};
    QStringList chartTitles;
    QList<QStringList> chartRows;

    void SetUp() override
    {
        SaleListingTest::SetUp();
        PaymentFormListing::setUp(pay, con);
        pay.context().menuCode = QStringLiteral("L5.13.12");
        pay.showChart = [this](const QString& title, const Dataset& graf) {
            chartTitles << title;
            QStringList rows;
            Dataset& g = const_cast<Dataset&>(graf);
            for (g.first(); !g.eof(); g.next())
                rows << QStringList{g.fieldByName("A").asString(), g.fieldByName("B").displayText(), g.fieldByName("C").displayText()}
                            .join(u'|');
            chartRows << rows;
        };
        QStringList sql = kPlans + kPaymentForms;
        sql << "update formaspag set fpg_desconto = 10 where fpg_codigo = 5"
            << "update planospag set plp_parcelas = plp_codigo"
            << "update vendas set fp1_codigo = null, pp1_codigo = null, ven_totalpp1 = 0, fp2_codigo = null, pp2_codigo = null,"
               " ven_totalpp2 = 0";
        for (const Slot& s : kSlots)
            sql << QStringLiteral("update vendas set fp%1_codigo = %2, pp%1_codigo = %3, ven_totalppa%1 = %4, ven_totalpp%1 = %5,"
                                  " ven_totaldesc%1 = %6, ven_percdesc%1 = %7 where ven_numero = %8")
                       .arg(s.slot)
                       .arg(s.form ? QString::number(s.form) : QStringLiteral("null"))
                       .arg(s.plan ? QString::number(s.plan) : QStringLiteral("null"))
                       .arg(cents(s.value), cents(s.financed), cents(s.financed - s.value), QStringLiteral("0"))
                       .arg(s.venda);
        // Exit 38 (a return) and exit 39 (a purchase code) pay too, and must not count.
        sql << "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (5102, 5102)"
            << "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (1102, 1102)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (37, 1, 3, 99, 50)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (37, 2, 5, 10, 30)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (38, 1, 3, 99, 80)"
            << "insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valorfpg) values (39, 1, 3, 99, 80)"
            << "insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, plp_codigo, fnf_valor) values (37, 1, 5, 1, 100)"
            << "update clientes set cli_conceito = 'A' where cli_codigo = 10";
        exec(db.attachment(), sql);
    }

    FilterValues values(int model, int source) const
    {
        FilterValues v = PaymentFormListing::startValues(kMar, 1, QStringLiteral("S"));
        v.set(QStringLiteral("edtDe"), kMar);
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        v.set(QStringLiteral("cbModelo"), model);
        v.set(QStringLiteral("cbSistema"), source);
        return v;
    }

    using Settings = std::initializer_list<std::pair<const char*, QVariant>>;
    // A run of `runner` over March, all stores, with `set` over the start values.
    ListingOutcome march(ListingRunner& runner, FilterValues v, const char* stores, int model, int source, Settings set)
    {
        v.set(QStringLiteral("edtDe"), kMar);
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QString::fromLatin1(stores), QString());
        v.set(QStringLiteral("cbModelo"), model);
        v.set(QStringLiteral("cbSistema"), source);
        for (const auto& [control, value] : set)
            v.set(QString::fromLatin1(control), value);
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = ListingOutput::Pages;
        return runner.run(r);
    }

    ListingOutcome list(int model, const FilterValues& v, ListingOutput output = ListingOutput::Pages, const QString& path = {})
    {
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = output;
        r.path = path;
        return pay.run(r);
    }
};

QString row(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(u'|');
}

}  // namespace

TEST_F(PaymentFormTest, EverySlotCountsUnderItsOwnFormWithItsSharesAndDiscount)
{
    const ListingOutcome ped = list(1, values(1, 0));
    ASSERT_TRUE(ped.message.isEmpty()) << ped.message.toStdString();
    EXPECT_EQ(headerLines(ped.pages),
              QStringLiteral("1 - CENTRO|L5.13.12  LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(ped.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓDIGO|FORMA DE PAGAMENTO|VLR. VENDA|%|VLR.C/FINANC.|%|VLR.C/DESC.FIN|%"));
    const qint64 total = kCash + kCard, financed = kCashFinanced + kCardFinanced;
    // Cash has no discount registered: its financed value stands.
    EXPECT_EQ(textsOf(ped.pages, QStringLiteral("QRBand3")),
              QStringList({row({"3", "DINHEIRO", money(kCash), percent(kCash, total), money(kCashFinanced),
                                percent(kCashFinanced, financed), money(kCashFinanced), percent(kCashFinanced, financed)}),
                           row({"5", "CARTAO DE CREDITO PARCELADO", money(kCard), percent(kCard, total), money(kCardFinanced),
                                percent(kCardFinanced, financed), money(kCardLessDiscount), percent(kCardLessDiscount, financed)})}));
    EXPECT_EQ(summary(ped.pages), row({"TOTAL:", money(total), "100,00", money(financed), "100,00",
                                       money(kCashFinanced + kCardLessDiscount), percent(kCashFinanced + kCardLessDiscount, financed)}));

    const ListingOutcome pdv = list(1, values(1, 1));
    ASSERT_TRUE(pdv.message.isEmpty()) << pdv.message.toStdString();
    EXPECT_EQ(textsOf(pdv.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓDIGO|DESCRIÇÃO|VALOR VENDA|%|VLR. C/DESC.FIN|%"));
    const qint64 exits = kExitCash + kExitCard;
    const qint64 cardLess = kExitCard - kExitCard / 10;
    EXPECT_EQ(textsOf(pdv.pages, QStringLiteral("QRBand3")),
              QStringList({row({"5", "CARTAO DE CREDITO PARCELADO", money(kExitCard), percent(kExitCard, exits), money(cardLess),
                                percent(cardLess, exits)}),
                           row({"3", "DINHEIRO", money(kExitCash), percent(kExitCash, exits), money(kExitCash),
                                percent(kExitCash, exits)})}));
    EXPECT_EQ(summary(pdv.pages),
              row({"TOTAL:", money(exits), "100,00", money(kExitCash + cardLess), percent(kExitCash + cardLess, exits)}));
}

TEST_F(PaymentFormTest, EachModelListsTheSameTotalUnderBothSystems)
{
    struct Case {
        int model;
        const char* pedTitle;
        const char* pdvTitle;
        QStringList pedGroups, pdvGroups;
    };
    const Case cases[] = {
        {2, "LISTAGEM DE VENDAS POR LOJA/FORMA DE PAGAMENTO", "LISTAGEM DE VENDAS POR LOJA...FORMA DE PAGAMENTO",
         {"1-CENTRO", "2-AVENID"}, {"2-AVENID", "1-CENTRO"}},   // the point of sale orders by store name
        {3, "LISTAGEM DE VENDAS POR VENDEDOR E FORMA DE PAGAMENTO", "LISTAGEM DE VENDAS POR VENDEDOR E FORMA DE PAGAMENTO",
         {"1-ANA", "2-BETO"}, {"1-ANA", "2-BETO"}},
        {4, "LISTAGEM DE VENDAS POR FORMAS PAGAMENTOS E PLANOS DE PAGAMENTOS", "LISTAGEM DE VENDAS POR PLANO E FORMA DE PAGAMENTO",
         {"5-CARTAO DE CREDITO PARCELADO", "3-DINHEIRO"}, {"5-CARTAO DE CREDITO PARCELADO", "3-DINHEIRO"}},
        {5, "LISTAGEM DE VENDAS POR DATA/FORMA DE PAGAMENTO", "LISTAGEM DE VENDAS POR DATA/FORMA DE PAGAMENTO",
         {"DATA: 05/03/2024", "DATA: 10/03/2024", "DATA: 15/03/2024"}, {"DATA: 06/03/2024", "DATA: 07/03/2024"}},
        {6, "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO/DATA", "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO/DATA",
         {"5-CARTAO DE CREDITO PARCELADO", "3-DINHEIRO"}, {"5-CARTAO DE CREDITO PARCELADO", "3-DINHEIRO"}},
        {7, "LISTAGEM DE VENDAS POR USUÁRIOS E FORMAS DE PAGAMENTOS", "LISTAGEM DE VENDAS POR USUÁRIOS E FORMAS DE PAGAMENTOS",
         {"1-ZENTRAVOLO"}, {"1-ZENTRAVOLO"}},
        {8, "LISTAGEM DE VENDAS POR CLIENTE E FORMA DE PAGAMENTO", "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO", {}, {}},
        {9, "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO COM HISTÓRICO", "LISTAGEM DE VENDAS POR FORMA DE PAGAMENTO COM HISTÓRICO",
         {"5-CARTAO DE CREDITO PARCELADO", "3-DINHEIRO"}, {"5-CARTAO DE CREDITO PARCELADO", "3-DINHEIRO"}},
    };
    for (const Case& c : cases) {
        for (int source : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("model %1 %2").arg(c.model).arg(source ? "PDV" : "PED").toStdString());
            const ListingOutcome out = list(c.model, values(c.model, source));
            ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
            const QString title = QString::fromUtf8(source ? c.pdvTitle : c.pedTitle);
            EXPECT_EQ(headerLines(out.pages).section(u'|', 1, 1), QStringLiteral("L5.13.12  ") + title);
            EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), source ? c.pdvGroups : c.pedGroups);
            // Every model adds the same slots: the sales' values, or the payments' of the exits.
            const QString total = money(source ? kExitCash + kExitCard : kCash + kCard);
            EXPECT_TRUE(summary(out.pages).startsWith(QStringLiteral("TOTAL:|") + total)) << summary(out.pages).toStdString();
        }
    }
}

TEST_F(PaymentFormTest, TheHistoryShowsEachSlotWithItsDocumentKindAndInstalments)
{
    const ListingOutcome ped = list(9, values(9, 0));
    ASSERT_TRUE(ped.message.isEmpty()) << ped.message.toStdString();
    const QStringList rows = textsOf(ped.pages, QStringLiteral("QRBand3"));
    // Sale 2's two cash slots are two lines; plan 99 is one instalment, plan 10 ten.
    EXPECT_TRUE(rows.contains(row({"2", "10/03/2024", "11", "BEATRIZ", "DAV", "10", money(3000), "0,00", money(300), money(3300)})))
        << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.contains(row({"2", "10/03/2024", "11", "BEATRIZ", "DAV", "1", money(2000), "0,00", money(0), money(2000)})));
    EXPECT_EQ(rows.size(), 5);
    const ListingOutcome pdv = list(9, values(9, 1));
    const QStringList exits = textsOf(pdv.pages, QStringLiteral("QRBand3"));
    EXPECT_TRUE(exits.contains(row({"37", "07/03/2024", "11", "BEATRIZ", "NFE", "1", money(10000), "0,00", money(0), money(10000)})))
        << exits.join(u'\n').toStdString();
    EXPECT_TRUE(exits.contains(row({"37", "06/03/2024", "10", "ANTONIO", "CFE", "1", money(5000), "0,00", money(0), money(5000)})));
}

TEST_F(PaymentFormTest, FiltersNarrowEachSlotAndHostileTextChangesNothing)
{
    struct Case {
        const char* behaviour;
        int source;
        const char* control;
        const char* text;
        int item;
        QStringList rows;   // code|form|sale value of model 1
        QString refusal;
    };
    const QString cash = QStringLiteral("3|DINHEIRO|");
    const QString card = QStringLiteral("5|CARTAO DE CREDITO PARCELADO|");
    const Case cases[] = {
        {"the form list keeps only those slots of the same sales", 0, "edtCodigoFors", "3", -1, {cash + money(kCash)}, {}},
        {"a list of two forms keeps both", 0, "edtCodigoFors", "3, 5", -1, {cash + money(kCash), card + money(kCard)}, {}},
        {"the plan list keeps the slots of those plans", 0, "edtCodigoPlps", "99", -1, {cash + money(9000), card + money(2000)}, {}},
        {"a store narrows to its sales", 0, "edtCodigoLoj", "2", -1, {card + money(2500)}, {}},
        {"a seller narrows to his sales", 0, "edtCodigoVen", "2", -1, {cash + money(4000), card + money(2000)}, {}},
        {"the cash summary reads the form's group", 0, "cbResumoCaixa", "", 3, {card + money(kCard)}, {}},
        {"the point of sale's form list", 1, "edtCodigoFors", "3", -1, {cash + money(kExitCash)}, {}},
        {"the point of sale's store", 1, "edtCodigoLoj", "2", -1, {card + money(10000)}, {}},
        {"hostile text in a list is refused", 0, "edtCodigoFors", "3) OR (1=1", -1, {},
         QStringLiteral("Valor inválido em \"Formas de Pagamentos ex: (1,2,3..)\": informe códigos separados por vírgula.")},
        {"hostile text in a code is refused", 1, "edtCodigoUsu", "1 OR 1=1", -1, {},
         QStringLiteral("Valor inválido em \"Usuário\": informe um código numérico.")},
    };
    exec(db.attachment(), {"update formaspag set fpg_codigores = '4' where fpg_codigo = 5"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        FilterValues v = values(1, c.source);
        if (c.item >= 0)
            v.set(QString::fromLatin1(c.control), c.item);
        else
            v.set(QString::fromLatin1(c.control), QString::fromUtf8(c.text));
        dialogs.clear();
        const ListingOutcome out = list(1, v);
        EXPECT_EQ(out.message, c.refusal);
        QStringList got;
        for (const QString& r : textsOf(out.pages, QStringLiteral("QRBand3")))
            got << r.section(u'|', 0, 2);
        EXPECT_EQ(got, c.rows);
    }
    // Nothing was changed by the hostile texts.
    ListingOutcome again = list(1, values(1, 0));
    EXPECT_EQ(textsOf(again.pages, QStringLiteral("QRBand3")).size(), 2);
}

TEST_F(PaymentFormTest, TheConceptFiltersTheCustomerModelsOnly)
{
    for (int source : {0, 1}) {
        SCOPED_TRACE(source ? "PDV" : "PED");
        FilterValues v = values(8, source);
        v.set(QStringLiteral("cbConceito"), 0);   // "A": ANTONIO only
        const ListingOutcome customers = list(8, v);
        ASSERT_TRUE(customers.message.isEmpty()) << customers.message.toStdString();
        QStringList names;
        for (const QString& r : textsOf(customers.pages, QStringLiteral("QRBand3")))
            names << r.section(u'|', 1, 1);
        names.removeDuplicates();
        EXPECT_EQ(names, QStringList{"ANTONIO"});
        v.set(QStringLiteral("cbModelo"), 1);
        EXPECT_EQ(textsOf(list(1, v).pages, QStringLiteral("QRBand3")).size(), 2);
    }
}

TEST_F(PaymentFormTest, TheChartOfModelOneAndTheRefusalOfTheOthers)
{
    FilterValues v = values(1, 0);
    v.set(QStringLiteral("cbSaida"), 1);
    v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("1"));
    ListingOutcome out = list(1, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    ASSERT_EQ(chartTitles.size(), 1);
    // Store 1 of the cases: its sales paid 120,00 in cash and 20,00 by card.
    EXPECT_EQ(chartTitles[0], QStringLiteral("1 - CENTRO FANTASIA\rPERÍODO DE 01/03/2024 ATÉ 31/03/2024\r"
                                             "GRÁFICO DE VENDAS POR FORMA DE PAGAMENTO\rVALOR TOTAL R$ %1")
                                  .arg(money(kCash + 2000)));
    EXPECT_EQ(chartRows[0], QStringList({row({"DINHEIRO", "3,00", money(kCash)}),
                                         row({"CARTAO DE CREDITO PARCELADO", "5,00", money(2000)})}));
    EXPECT_TRUE(out.pages.isEmpty());

    v.set(QStringLiteral("cbSistema"), 1);
    v.set(QStringLiteral("edtCodigoLoj"), QString());
    out = list(1, v);
    ASSERT_EQ(chartTitles.size(), 2);
    EXPECT_EQ(chartTitles[1].section(u'\r', 3), QStringLiteral("VALOR TOTAL R$ ") + money(kExitCash + kExitCard));
    EXPECT_EQ(chartRows[1].size(), 2);

    for (int source : {0, 1}) {
        for (int model = 2; model <= 9; ++model) {
            SCOPED_TRACE(model);
            FilterValues other = values(model, source);
            other.set(QStringLiteral("cbSaida"), 1);
            dialogs.clear();
            const ListingOutcome refused = list(model, other);
            EXPECT_EQ(refused.message, source ? QStringLiteral("Nenhum gráfico Disponível para este modelo!!")
                                              : QStringLiteral("Nenhum Gráfico Disponível para este modelo!!"));
            EXPECT_EQ(dialogs.messageTexts(), QStringList{refused.message});
            EXPECT_TRUE(refused.sql.isEmpty());   // refused before any query
        }
    }
    EXPECT_EQ(chartTitles.size(), 2);
}

TEST_F(PaymentFormTest, ModelSixGroupsBySettlementWhateverTheDateModel)
{
    exec(db.attachment(), {"update vendas set ven_databaixa = '2024-03-12' where ven_numero = 2"});
    FilterValues v = values(6, 0);
    v.set(QStringLiteral("cbData"), 0);   // "1 - Lançamento": the period reads the sale date
    const ListingOutcome out = list(6, v);
    ASSERT_TRUE(out.message.isEmpty());
    QStringList dates;
    for (const QString& r : textsOf(out.pages, QStringLiteral("QRBand3")))
        dates << r.section(u'|', 0, 0);
    EXPECT_TRUE(dates.contains(QStringLiteral("12/03/2024"))) << dates.join(u',').toStdString();
    EXPECT_FALSE(dates.contains(QStringLiteral("10/03/2024")));
}

TEST_F(PaymentFormTest, ExportsToPdfAndXlsxReadBack)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("formas.pdf"));
    const QString xlsx = dir.filePath(QStringLiteral("formas.xlsx"));
    ASSERT_TRUE(list(2, values(2, 0), ListingOutput::Pdf, pdf).message.isEmpty());
    ASSERT_TRUE(list(2, values(2, 0), ListingOutput::Xlsx, xlsx).message.isEmpty());
    const QString text = pdfText(pdf);
    if (!text.isNull()) {
        EXPECT_TRUE(text.contains(QStringLiteral("LISTAGEM DE VENDAS POR LOJA/FORMA DE PAGAMENTO")));
        EXPECT_TRUE(text.contains(QStringLiteral("SUB-TOTAL:")));
        EXPECT_TRUE(text.contains(money(kCash + kCard)));
    }
    const QStringList cells = xlsxCells(xlsx).values();
    EXPECT_TRUE(cells.contains(QStringLiteral("DINHEIRO")));
    EXPECT_TRUE(cells.contains(QStringLiteral("2-AVENID")));
}

// The sales by payment plan, on the same slots: each plan slot under its plan, the sale's
// discount spread over its plans by their share of the gross.
#include "reports/sales/planlisting.h"

namespace {

class PlanTest : public PaymentFormTest {
protected:
    ListingRunner plans{con, PlanListing::declaration(), context()};

    void SetUp() override
    {
        PaymentFormTest::SetUp();
        plans.context().menuCode = QStringLiteral("L5.13.15");
        plans.showChart = pay.showChart;
    }

    ListingOutcome listPlans(int model, int source, Settings set = {})
    {
        return march(plans, PlanListing::startValues(kMar, QStringLiteral("S")), "edtCodigoLoj", model, source, set);
    }
};

}  // namespace

TEST_F(PlanTest, EachPlanTakesItsSlotsAndItsShareOfTheDiscount)
{
    const ListingOutcome ped = listPlans(1, 0);
    ASSERT_TRUE(ped.message.isEmpty()) << ped.message.toStdString();
    EXPECT_EQ(headerLines(ped.pages).section(u'|', 1, 1), QStringLiteral("L5.13.15  LISTAGEM DE VENDAS POR PLANO DE PAGAMENTO"));
    EXPECT_EQ(textsOf(ped.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓDIGO|PLANO DE PAGAMENTO|TOTAL BRUTO|TOTAL DESC.|% DESC|TOTAL LIQUIDO|% PLP"));
    // Sale 1 (100,00 less 10,00) pays 90,00 in plan 99: all its discount goes there. Sale 3
    // (30,00 less 5,00) pays 25,00 in plan 1: 25/30 of its 5,00; its slot without a plan drops.
    const qint64 net99 = 9000 + 2000, net10 = 3300, net1 = 1100 + 2500, total = net99 + net10 + net1;
    const qint64 off99 = 900, off1 = 417;
    auto line = [&](const char* code, const char* name, qint64 net, qint64 off) {
        return row({QString::fromLatin1(code), QString::fromLatin1(name), money(net + off), money(off), percent(off, net + off),
                    money(net), percent(net, total)});
    };
    EXPECT_EQ(textsOf(ped.pages, QStringLiteral("QRBand3")),
              QStringList({line("1", "UMA VEZ", net1, off1), line("10", "DEZ VEZES", net10, 0), line("99", "A VISTA", net99, off99)}));
    EXPECT_EQ(summary(ped.pages), row({"TOTAL:", money(total + off99 + off1), money(off99 + off1),
                                       percent(off99 + off1, total + off99 + off1), money(total), "100,00"}));

    // The point of sale: the payment rows by plan, no financial discount for a plan.
    const ListingOutcome pdv = listPlans(1, 1);
    ASSERT_TRUE(pdv.message.isEmpty()) << pdv.message.toStdString();
    const qint64 exits = 18000;
    EXPECT_EQ(textsOf(pdv.pages, QStringLiteral("QRBand3")),
              QStringList({row({"99", "A VISTA", money(5000), percent(5000, exits), money(5000), percent(5000, exits)}),
                           row({"10", "DEZ VEZES", money(3000), percent(3000, exits), money(3000), percent(3000, exits)}),
                           row({"1", "UMA VEZ", money(10000), percent(10000, exits), money(10000), percent(10000, exits)})}));
}

TEST_F(PlanTest, ModelsFiltersAndChart)
{
    // Users print under the sellers' title and groups.
    const ListingOutcome users = listPlans(4, 0);
    ASSERT_TRUE(users.message.isEmpty()) << users.message.toStdString();
    EXPECT_EQ(headerLines(users.pages).section(u'|', 1, 1),
              QStringLiteral("L5.13.15  LISTAGEM DE VENDAS POR VENDEDOR/PLANO DE PAGAMENTO"));
    EXPECT_EQ(textsOf(users.pages, QStringLiteral("QRGroup1")), QStringList{"1-ZENTRAVOLO"});
    EXPECT_EQ(textsOf(listPlans(2, 0).pages, QStringLiteral("QRGroup1")), QStringList({"2-AVENID", "1-CENTRO"}));
    EXPECT_EQ(textsOf(listPlans(3, 1).pages, QStringLiteral("QRGroup1")), QStringList({"1-ANA", "2-BETO"}));
    EXPECT_EQ(headerLines(listPlans(4, 1).pages).section(u'|', 1, 1),
              QStringLiteral("L5.13.15  LISTAGEM DE VENDAS POR USUÁRIO E PLANO DE PAGAMENTO"));

    // The exception store leaves store 2's sale; the user filters only the point of sale.
    QStringList codes;
    for (const QString& r : textsOf(listPlans(1, 0, {{"edtCodigoLoj2", "1"}}).pages, QStringLiteral("QRBand3")))
        codes << r.section(u'|', 0, 0) + u'=' + r.section(u'|', 5, 5);
    EXPECT_EQ(codes, QStringList{"1=" + money(2500)});
    EXPECT_EQ(textsOf(listPlans(1, 0, {{"edtCodigoUsu", "99"}}).pages, QStringLiteral("QRBand3")).size(), 3);
    dialogs.clear();
    EXPECT_EQ(listPlans(1, 1, {{"edtCodigoUsu", "99"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_EQ(listPlans(1, 0, {{"edtCodigoFor", "1; drop table vendas"}}).message,
              QStringLiteral("Valor inválido em \"Forma de Pagamento\": informe um código numérico."));

    // The chart of model 1, and the refusal of the others, before any query.
    ListingOutcome chart = listPlans(1, 0, {{"cbSaida", 1}});
    ASSERT_EQ(chartTitles.size(), 1);
    EXPECT_EQ(chartTitles[0].section(u'\r', 2), QStringLiteral("GRÁFICO DE VENDAS POR PLANO DE PAGAMENTO\rVALOR TOTAL R$ ")
                                                     + money(9000 + 2000 + 3300 + 1100 + 2500));
    EXPECT_EQ(chartRows[0].value(0), row({"UMA VEZ", "1,00", money(3600)}));
    const ListingOutcome refused = listPlans(2, 0, {{"cbSaida", 1}});
    EXPECT_EQ(refused.message, QStringLiteral("Nenhum gráfico Disponível para este modelo!!"));
    EXPECT_TRUE(refused.sql.isEmpty());
}

// The sales by date and period, on the sales of March: settled sales 1, 2 and 3 (by settlement
// date, situation 2, sale types I, E, C and S), exit 37 and invoice 37.
#include "core/calendar.h"
#include "reports/sales/periodlisting.h"

namespace {

class PeriodTest : public PaymentFormTest {
protected:
    ListingRunner periods{con, PeriodListing::declaration(), context()};

    void SetUp() override
    {
        PaymentFormTest::SetUp();
        periods.context().menuCode = QStringLiteral("L5.13.2");
        periods.showChart = pay.showChart;
    }

    ListingOutcome listPeriods(int model, int source, Settings set = {})
    {
        return march(periods, PeriodListing::startValues(kMar, 1, QStringLiteral("S")), "edtCodigoLojas", model, source, set);
    }
};

QStringList firstCells(const ListingOutcome& out, int count = 1)
{
    QStringList cells;
    for (const QString& r : textsOf(out.pages, QStringLiteral("QRBand3")))
        cells << r.section(u'|', 0, count - 1);
    return cells;
}

}  // namespace

TEST_F(PeriodTest, DatesAndPeriodsWithTheirShareOfTheNetTotal)
{
    const ListingOutcome dates = listPeriods(1, 0);
    ASSERT_TRUE(dates.message.isEmpty()) << dates.message.toStdString();
    EXPECT_EQ(headerLines(dates.pages),
              QStringLiteral("1 - CENTRO|L5.13.2  LISTAGEM DE VENDAS DATA A DATA|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(dates.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("DATA|QT. VENDAS|QT. PROD. VENDIDOS|TOT .BRUTO|TOT. DESCONTO|TOT. LÍQUIDO|%"));
    const qint64 net = 9000 + 5000 + 2500;
    EXPECT_EQ(textsOf(dates.pages, QStringLiteral("QRBand3")),
              QStringList({row({"05/03/2024", "1", "2,00", money(10000), money(1000), money(9000), percent(9000, net)}),
                           row({"10/03/2024", "1", "1,00", money(5000), money(0), money(5000), percent(5000, net)}),
                           row({"15/03/2024", "1", "2,00", money(3000), money(500), money(2500), percent(2500, net)})}));
    EXPECT_EQ(summary(dates.pages), row({"TOTAL:", "3", "5", money(18000), money(1500), money(net), "100,00"}));

    // 10/03/2024 was a Sunday, 05/03 a Tuesday, 15/03 a Friday; "3 - Valor" puts the largest first.
    EXPECT_EQ(firstCells(listPeriods(2, 0)), QStringList({"Domingo", "Terça", "Sexta"}));
    EXPECT_EQ(firstCells(listPeriods(2, 0, {{"cbOrdem", 2}})), QStringList({"Terça", "Domingo", "Sexta"}));
    EXPECT_EQ(firstCells(listPeriods(3, 0)), QStringList({"5", "10", "15"}));
    EXPECT_EQ(firstCells(listPeriods(4, 0), 6), QStringList{row({NomeMes(3), "3", "5,00", money(18000), money(1500), money(net)})});
    EXPECT_EQ(firstCells(listPeriods(5, 0)), QStringList{"2024"});
    // The point of sale: exit 37 and invoice 37 on their issue dates.
    EXPECT_EQ(firstCells(listPeriods(1, 1), 6), QStringList({row({"06/03/2024", "1", "1,00", money(8000), money(0), money(8000)}),
                                                             row({"07/03/2024", "1", "1,00", money(12000), money(2000), money(10000)})}));
}

TEST_F(PeriodTest, HeaderFiltersEmptyRunsAndCharts)
{
    // The store list and a seller typed without a name print in the header.
    const ListingOutcome listed = listPeriods(2, 0, {{"edtCodigoLojas", "1,2"}, {"edtCodigoVen", "1"}});
    EXPECT_EQ(headerLines(listed.pages),
              QStringLiteral("1 - CENTRO - LOJA(S): 1,2|L5.13.2  LISTAGEM DE VENDAS POR DIA DA SEMANA|"
                             "PERÍODO DE 01/03/2024 ATÉ 31/03/2024 - VENDEDOR: 1 - "));
    EXPECT_EQ(firstCells(listed), QStringList({"Terça", "Sexta"}));   // ANA's sales only
    EXPECT_EQ(firstCells(listPeriods(1, 0, {{"edtCodigoLojasExcecaoVendas", "1"}})), QStringList{"15/03/2024"});
    EXPECT_EQ(listPeriods(1, 0, {{"edtCodigoLojasExcecaoVendas", "1 UNION SELECT 1"}}).message,
              QStringLiteral("Valor inválido em \"Lojas(s) de Exceção\": informe códigos separados por vírgula."));

    // The documents' periods 2 to 5 say it without exclamation marks; the rest with two.
    const std::pair<const char*, QVariant> lastYear[] = {{"edtDe", QDate(2023, 1, 1)}, {"edtAte", QDate(2023, 1, 31)}};
    EXPECT_EQ(listPeriods(3, 0, {lastYear[0], lastYear[1]}).message, QStringLiteral("Nenhum registro a ser listado"));
    EXPECT_EQ(listPeriods(1, 0, {lastYear[0], lastYear[1]}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_EQ(listPeriods(3, 1, {lastYear[0], lastYear[1]}).message, QStringLiteral("Nenhum registro a ser listado!!"));

    // Charts: weekday names, the login store with the list, the net total.
    listPeriods(2, 0, {{"cbSaida", 1}, {"edtCodigoLojas", "1,2"}});
    ASSERT_EQ(chartTitles.size(), 1);
    EXPECT_EQ(chartTitles[0], QStringLiteral("1 - CENTRO FANTASIA - LOJA(S): 1,2\rPERÍODO DE 01/03/2024 ATÉ 31/03/2024\r"
                                             "GRÁFICO DE VENDAS\rVALOR TOTAL R$ %1")
                                  .arg(money(16500)));
    EXPECT_EQ(chartRows[0], QStringList({row({"Domingo", "1,00", money(5000)}), row({"Terça", "3,00", money(9000)}),
                                         row({"Sexta", "6,00", money(2500)})}));
    listPeriods(4, 1, {{"cbSaida", 1}});
    EXPECT_EQ(chartRows[1], QStringList{row({NomeMes(3), "3,00", money(18000)})});
    // The point of sale's dates go in as day numbers.
    listPeriods(1, 1, {{"cbSaida", 1}});
    // 06/03/2024 is day 45357 counted from 30/12/1899.
    EXPECT_EQ(chartRows[2].value(0), row({"06/03/2024", "45357,00", money(8000)}));
}

TEST_F(PeriodTest, TheHierarchyModelsBreakTheSalesDownBySectorLineSectionAndGroup)
{
    exec(db.attachment(), {"update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
                           "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1)"
                           " matching (lin_codigo)",
                           "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
                           "update grupospro set sec_codigo = 1"});
    periods.context().hierarchy = {"Departamento", "Linha", "Seção", "Grupo"};
    // The documents' items: sale 1's table less its own discount, sale 2's whole, sale 3's chairs.
    const ListingOutcome groups = listPeriods(6, 0);
    ASSERT_TRUE(groups.message.isEmpty()) << groups.message.toStdString();
    EXPECT_EQ(headerLines(groups.pages),
              QStringLiteral("1 - CENTRO|L5.13.2  LISTAGEM DE VENDAS POR DATA - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup1")), QStringList({"DATA: 05/03/2024", "DATA: 10/03/2024", "DATA: 15/03/2024"}));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup2")).value(0), QStringLiteral("Departamento: 1-CASA"));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup4")).value(0), QStringLiteral("Seção: 1-SALA"));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand3")),
              QStringList({row({"1", "MOVEIS", money(9000), "2"}), row({"1", "MOVEIS", money(5000), "1"}),
                           row({"1", "MOVEIS", money(2500), "2"})}));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand9")).value(0), row({"Sub-Total Departamento", money(9000), "2"}));
    // Each date's subtotal names its date.
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand6")),
              QStringList({row({"Sub-Total 05/03/2024", money(9000), "2"}), row({"Sub-Total 10/03/2024", money(5000), "1"}),
                           row({"Sub-Total 15/03/2024", money(2500), "2"})}));
    EXPECT_EQ(summary(groups.pages), row({"Total Final:", money(16500), "5"}));

    // Products by month; the point of sale by its items as stored.
    const ListingOutcome products = listPeriods(14, 0);
    ASSERT_TRUE(products.message.isEmpty()) << products.message.toStdString();
    EXPECT_EQ(textsOf(products.pages, QStringLiteral("QRGroup1")), QStringList{QStringLiteral("MÊS: ") + NomeMes(3)});
    EXPECT_EQ(textsOf(products.pages, QStringLiteral("QRBand3")).size(), 2);
    const ListingOutcome exits = listPeriods(6, 1);
    ASSERT_TRUE(exits.message.isEmpty()) << exits.message.toStdString();
    EXPECT_EQ(textsOf(exits.pages, QStringLiteral("QRBand3")),
              QStringList({row({"1", "MOVEIS", money(8000), "1"}), row({"1", "MOVEIS", money(10000), "2"})}));

    // The hierarchy codes narrow models 6 to 15 only; a chart there prints the listing.
    EXPECT_EQ(listPeriods(6, 0, {{"edtCodigoSet", "2"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_TRUE(listPeriods(1, 0, {{"edtCodigoSet", "2"}}).message.isEmpty());
    const ListingOutcome charted = listPeriods(7, 0, {{"cbSaida", 1}});
    EXPECT_TRUE(charted.message.isEmpty());
    EXPECT_FALSE(charted.pages.isEmpty());
    EXPECT_TRUE(chartTitles.isEmpty());
}

TEST_F(PeriodTest, ARegionFillsTheStoreListAndTheTreeShowsTheProductHierarchy)
{
    exec(db.attachment(), {"insert into regionaislojas (rgl_codigo, rgl_descricao, rgl_idlojas) values (4, 'SUL', '1,2')",
                           "update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
                           "update or insert into setores (set_codigo, set_descricao) values (2, 'ADEGA') matching (set_codigo)",
                           "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1)"
                           " matching (lin_codigo)",
                           "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (2, 'VINHOS', 2)"
                           " matching (lin_codigo)",
                           "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
                           "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (2, 'TINTOS', 2)",
                           "update grupospro set sec_codigo = 1",
                           "insert into grupospro (gru_codigo, gru_descricao, sec_codigo) values (77, 'SECOS', 2)"});
    ListingForm form(con, periods, PeriodListing::startValues(kMar, 1, QStringLiteral("S")));
    auto* region = form.findChild<QLineEdit*>(QStringLiteral("edtCodigoRgl"));
    auto* stores = form.findChild<QLineEdit*>(QStringLiteral("edtCodigoLojas"));
    ASSERT_NE(region, nullptr);
    region->setText(QStringLiteral("4"));
    form.lookUp(QStringLiteral("edtCodigoRgl"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edtRegional"))->text(), QStringLiteral("SUL"));
    EXPECT_EQ(stores->text(), QStringLiteral("1,2"));
    // An unknown region clears the code, its name and the store list; so does an emptied code.
    for (const char* typed : {"9", "'; drop table lojas"}) {
        stores->setText(QStringLiteral("1,2"));
        region->setText(QString::fromUtf8(typed));
        form.lookUp(QStringLiteral("edtCodigoRgl"));
        EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("REGIONAL não cadastrado!"));
        EXPECT_TRUE(region->text().isEmpty());
        EXPECT_TRUE(stores->text().isEmpty());
    }
    stores->setText(QStringLiteral("1"));
    form.lookUp(QStringLiteral("edtCodigoRgl"));
    EXPECT_TRUE(stores->text().isEmpty());

    // Sectors by name, each level under the one above, "NAME(code)".
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* wine = tree->topLevelItem(0);
    EXPECT_EQ(wine->text(0), QStringLiteral("ADEGA(2)"));
    ASSERT_EQ(wine->childCount(), 1);
    EXPECT_EQ(wine->child(0)->text(0), QStringLiteral("VINHOS(2)"));
    ASSERT_EQ(wine->child(0)->childCount(), 1);
    EXPECT_EQ(wine->child(0)->child(0)->text(0), QStringLiteral("TINTOS(2)"));
    ASSERT_EQ(wine->child(0)->child(0)->childCount(), 1);
    EXPECT_EQ(wine->child(0)->child(0)->child(0)->text(0), QStringLiteral("SECOS(77)"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("CASA(1)"));
}
