// The seller current-account listing and the customer-grouped layouts: their columns, group
// lines and totals read back and compared with values computed here.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/engine/memorydatasource.h"

namespace {

// A seller's row of model 14 in centavos, and its discount percentage as R3 gives it.
struct Seller {
    int code;
    const char* name;
    qint64 gross, discount, net, table, bonus;
    const char* percent;
};

// ABEL sold at table value; ANA sold 1.000,00 with 100,00 bonus against 800,00 at table price;
// BETO sold 500,00 against 600,00.
const Seller kSellers[] = {
    {3, "ABEL", 3000, 500, 2500, 2500, 0, "16,67"},
    {1, "ANA", 105000, 5000, 100000, 80000, 10000, "4,76"},
    {2, "BETO", 50000, 0, 50000, 60000, 0, "0,00"},
};

qint64 sold(const Seller& s)
{
    return s.net - s.bonus;
}

QString credit(const Seller& s)
{
    return s.table < sold(s) ? money(sold(s) - s.table) : QString();
}

QString debit(const Seller& s)
{
    return s.table > sold(s) ? money(s.table - sold(s)) : QString();
}

// The balance of a sold value against a table value: "c" above it, "d" below, empty when equal.
QString balance(qint64 soldValue, qint64 table)
{
    if (table < soldValue)
        return money(soldValue - table) + QLatin1Char('c');
    if (table > soldValue)
        return money(table - soldValue) + QLatin1Char('d');
    return QString();
}

QStringList join(const QList<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.join(QLatin1Char('|'));
    return out;
}

}  // namespace

TEST_F(SaleListingTest, SellerCurrentAccountShowsEachSellersCreditOrDebitAndTheBalance)
{
    exec(db.attachment(),
         {"insert into funcionarios (fun_codigo, fun_apelido) values (3, 'ABEL')",
          "update vendas set fun_codigo = 3, ven_totalprctabela = 25 where ven_numero = 3",
          "update vendas set ven_totalbruto = 1050, ven_totaldesc = 50, ven_totalliquido = 1000, ven_totalprctabela = 800"
          " where ven_numero = 1",
          "update vendas set ven_totalbruto = 500, ven_totalliquido = 500, ven_totalprctabela = 600 where ven_numero = 2",
          // ANA's bonus: a sale of type F worth 100,00 at table price.
          "insert into vendas (ven_numero, sit_codigo) values (9, 1)",
          "update vendas set loj_codigo = 1, cli_codigo = 10, fun_codigo = 1, sit_codigo = 2, usu_codigo = 1, ven_tipo = 'F',"
          " ven_data = '2024-03-22', ven_databaixa = '2024-03-22', ven_totalbruto = 0, ven_totaldesc = 0,"
          " ven_totalliquido = 0, ven_totalprctabela = 100 where ven_numero = 9"});
    struct Case {
        const char* seller;   // the seller filter
        int answer;           // to "Sim-Analítico - Não-Sintético ? "
    };
    const Case cases[] = {{"", MsgAnswer::Sim}, {"", MsgAnswer::Nao}, {"1", MsgAnswer::Sim}, {"2", MsgAnswer::Nao}};
    for (const Case& c : cases) {
        const bool analytic = c.answer == MsgAnswer::Sim;
        SCOPED_TRACE(std::string(c.seller) + (analytic ? " analytic" : " synthetic"));
        FilterValues v = march(14);
        v.set(QStringLiteral("cbTipoVenda"), 18);   // "99 - Todas": the bonus sale too
        v.set(QStringLiteral("edtCodigoVen"), QString::fromLatin1(c.seller));
        dialogs.clear();
        dialogs.answer(c.answer);
        const ListingOutcome out = run(14, v);
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_EQ(dialogs.m_questions.size(), 1);
        EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Sim-Analítico - Não-Sintético ? "));

        QList<QStringList> rows;
        qint64 gross = 0, discount = 0, net = 0, table = 0, bonus = 0, credits = 0, debits = 0;
        for (const Seller& s : kSellers) {
            if (*c.seller && QString::number(s.code) != QLatin1String(c.seller))
                continue;
            const QStringList account = {money(s.net), money(s.table), money(s.bonus), credit(s), debit(s), balance(sold(s), s.table)};
            rows << (analytic ? QStringList{QString::number(s.code), QLatin1String(s.name), money(s.gross), money(s.discount),
                                            QLatin1String(s.percent)} + account
                              : QStringList{QLatin1String(s.name)} + account);
            gross += s.gross;
            discount += s.discount;
            net += s.net;
            table += s.table;
            bonus += s.bonus;
            credits += qMax<qint64>(sold(s) - s.table, 0);
            debits += qMax<qint64>(s.table - sold(s), 0);
        }
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), join(rows));
        // The balance of the totals is the credits less the debits; "0,00" when they meet.
        EXPECT_EQ(balance(credits, debits), balance(net - bonus, table));
        const QString total = balance(net - bonus, table);
        const QStringList sums = {money(net), money(table), money(bonus), money(credits), money(debits),
                                  total.isEmpty() ? money(0) : total};
        EXPECT_EQ(summary(out.pages), (analytic ? QStringList{money(gross), money(discount)} + sums : sums).join(QLatin1Char('|')));

        ASSERT_FALSE(out.pages.isEmpty());
        const RenderedPage& page = out.pages[0];
        EXPECT_EQ(page.size.toSize(), QSize(216, 279));   // Letter portrait
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
                  analytic ? QStringLiteral("CÓDIGO|NOME|VLR BRT|VLR DESC|% D/A|VLR LÍQ|VLR. TABELA|VLR. BONIF|VLR CRÉD.|VLR DÉB.|"
                                            "VLR SALDO")
                           : QStringLiteral("NOME|VLR LÍQ|VLR. TAB.|VLR. BONIF|VLR CRÉD.|VLR DÉB.|VLR SDO"));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
                  QStringLiteral("1 - LOJA CENTRO LTDA - CENTRO FANTASIA - CNPJ: 12345678000199 - I.E: 0612345|"
                                 "RUA A, 10 - CEP: 60000-000 - ALDEOTA - FORTALEZA-CE|L6.21  LISTAGEM DE VENDAS - CONTA CORRENTE|"
                                 "PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
        // The analytic layout in 7 points on the shared margins, the synthetic one in 12 points,
        // the name bold, 10 mm from every edge.
        const RenderedBand* row = page.band(QStringLiteral("QRBand3"));
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->rect.left(), analytic ? 7 : 10);
        EXPECT_NEAR(row->rect.width(), analytic ? 201.9 : 195.9, 0.01);
        EXPECT_EQ(page.band(QStringLiteral("QRBand1"))->rect.top(), 10);
        EXPECT_NEAR(page.band(QStringLiteral("QRBand1"))->item(QStringLiteral("qrTitulo"))->rect.center().x(), 215.9 / 2, 0.01);
        const RenderedItem* name = row->item(QStringLiteral("FUN_APELIDO"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->font.pointSizeF(), analytic ? 7 : 12);
        EXPECT_TRUE(name->font.bold());
        EXPECT_EQ(row->item(QStringLiteral("VEN_TOTALLIQUIDO"))->font.bold(), analytic);
    }
}

TEST_F(SaleListingTest, CustomerProductLayoutGroupsTheProductsOfEachCustomer)
{
    exec(db.attachment(), {kAntonioAddress});
    // Per customer and product: gross, net after customer 10's financial discount of 10 %, and
    // quantity in sale units (a chair is 12 x 0,5 units), in centavos.
    struct Row {
        const char* code;
        const char* description;
        qint64 gross, net, quantity;
    };
    struct Customer {
        QString head;
        QList<Row> rows;   // largest quantity first
    };
    const Customer customers[] = {
        {QStringLiteral("CLIENTE: ANTONIO-10 - RUA DAS FLORES,12-FORTALEZA - 12345678901"),
         {{"P2", "CADEIRA", 3000, 2500 * 9 / 10, 1200}, {"P1", "MESA", 10000, 9000 * 9 / 10, 200}}},
        {QStringLiteral("CLIENTE: BEATRIZ-11 - ,-SAO PAULO - "), {{"P1", "MESA", 5000, 5000, 100}}},
    };
    const auto average = [](qint64 net, qint64 quantity) {
        return net && quantity ? ListingRules::formatted(Currency::fromRaw(net * 100) / Currency::fromRaw(quantity * 100)) : money(0);
    };
    // Average price, quantity, gross, percentage, discount and net of a totals line.
    const auto line = [&](const QString& caption, qint64 gross, qint64 net, qint64 quantity) {
        return QStringList{caption, average(net, quantity), money(quantity), money(gross), percent(gross - net, gross),
                           money(gross - net), money(net)}
            .join(QLatin1Char('|'));
    };
    QStringList heads, rows, feet;
    qint64 gross = 0, net = 0, quantity = 0;
    for (const Customer& c : customers) {
        heads << c.head;
        qint64 g = 0, n = 0, q = 0;
        for (const Row& r : c.rows) {
            rows << QStringList{QLatin1String(r.code), QLatin1String(r.description), average(r.net, r.quantity), money(r.quantity),
                                money(r.gross), percent(r.gross - r.net, r.gross), money(r.gross - r.net), money(r.net)}
                        .join(QLatin1Char('|'));
            g += r.gross;
            n += r.net;
            q += r.quantity;
        }
        feet << line(QStringLiteral("SUB-TOTAL:"), g, n, q);
        gross += g;
        net += n;
        quantity += q;
    }

    const ListingOutcome out = run(20, march(20));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓDIGO|DESCRIÇÃO|PRÇ.MÉD.|QUANT.|VLR BRT.|% D/A|VLR DESC.|VLR. LÍQ."));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")), heads);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), rows);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand7")), feet);
    EXPECT_EQ(summary(out.pages), line(QStringLiteral("TOTAL:"), gross, net, quantity));
    EXPECT_EQ(bodyBands(out.pages).join(u' '), QStringLiteral("QRGroup2 QRBand3 QRBand3 QRBand7 QRGroup2 QRBand3 QRBand7 QRBand4"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 1),
              QStringLiteral("L6.21  LISTAGEM DE VENDAS AGRUPADA POR CLIENTES/PRODUTOS|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
}

TEST(SaleListingLayouts, CustomerProductRowsGuardTheirAveragesAndPercentages)
{
    // Rows as the query gives them, ordered by customer name; two customers named ZE fall into
    // one group headed by the first one's code.
    MemoryDataSource rows({"CLI_NOME", "CLI_CODIGO", "MUN_NOME", "PRO_CODIGO", "PRO_DESCRICAO", "VEN_QUANT", "VEN_TOTALBRUTO",
                           "VEN_TOTALLIQUIDO"});
    for (const char* f : {"VEN_QUANT", "VEN_TOTALBRUTO", "VEN_TOTALLIQUIDO"})
        rows.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("###,##0.00"));
    const auto c = [](qint64 units) { return QVariant::fromValue(Currency::fromUnits(units)); };
    rows.appendRow({"ZE", 1, "CRATO", "A", "DISCOUNT", c(3), c(100), c(90)});
    rows.appendRow({"ZE", 1, "CRATO", "B", "NET ABOVE GROSS", c(2), c(50), c(60)});
    rows.appendRow({"ZE", 1, "CRATO", "C", "NO QUANTITY", c(0), c(10), c(10)});
    rows.appendRow({"ZE", 2, "JUAZEIRO", "D", "NO NET", c(4), c(10), c(0)});
    rows.appendRow({"ZERO", 3, "CRATO", "E", "NOTHING SOLD", c(0), c(5), c(5)});
    const auto report = layoutReport("TfR_Vend112", rows);
    const QList<RenderedPage> pages = report->render();
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand3")),
              QStringList({"A|DISCOUNT|30,00|3,00|100,00|10,00|10,00|90,00",
                           "B|NET ABOVE GROSS|30,00|2,00|50,00|0,00|-10,00|60,00",
                           "C|NO QUANTITY|0,00|0,00|10,00|0,00|0,00|10,00",
                           "D|NO NET|0,00|4,00|10,00|100,00|10,00|0,00",
                           "E|NOTHING SOLD|0,00|0,00|5,00|0,00|0,00|5,00"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRGroup2")),
              QStringList({"CLIENTE: ZE-1 - ,-CRATO - ", "CLIENTE: ZERO-3 - ,-CRATO - "}));
    // ZE: 10,00 discount over 170,00 gross, 160,00 over 9 units; ZERO sold no unit, so its
    // average shows "0,00" like its rows; its discount of 0 gives "0,00" after ZE's 5,88.
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand7")),
              QStringList({"SUB-TOTAL:|17,78|9,00|170,00|5,88|10,00|160,00", "SUB-TOTAL:|0,00|0,00|5,00|0,00|0,00|5,00"}));
    EXPECT_EQ(summary(pages), QStringLiteral("TOTAL:|18,33|9,00|175,00|5,71|10,00|165,00"));
    // A second pass (printing from the preview) starts from zero.
    EXPECT_EQ(summary(report->render()), summary(pages));
}

TEST_F(SaleListingTest, CustomerSaleLayoutPrintsEachSaleWithItsOwnTotals)
{
    // Sale 1 gets a second item of 2,5 units while pending; its own totals stay 100,00 gross and
    // 10,00 discount, so the customer's totals add whole sales, not printed items.
    exec(db.attachment(),
         {"update produtos set pro_ncm = '94033000' where pro_codigo = 'P1'", "update vendas set sit_codigo = 1 where ven_numero = 1",
          "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde, ivd_preco,"
          " ivd_total, ivd_desconto, ivd_percdesconto, ivd_liquido) values (1, 2, 1, 'P2', 1, 'V', 2.5, 4, 10, 1, 10, 9)",
          "update vendas set sit_codigo = 2, ven_totalbruto = 100, ven_totaldesc = 10, ven_totalliquido = 90, ven_percdesc = 10,"
          " ven_quant = 2 where ven_numero = 1"});
    const ListingOutcome out = run(26, march(26));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓDIGO|DESCRIÇÃO|NCM|QUANT.|VLR BRT.|% D/A|VLR DESC.|VLR. LÍQ."));
    // The customer line once, then per sale its line, its items and its totals; one customer
    // total after both of ANTONIO's sales.
    EXPECT_EQ(bodyBands(out.pages).join(u' '), QStringLiteral("QRGroup2 QRGroup1 QRBand3 QRBand3 QRBand6 QRGroup1 QRBand3 QRBand6 QRBand7 "
                                                      "QRGroup2 QRGroup1 QRBand3 QRBand6 QRBand7 QRBand4"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")), QStringList({"CLIENTE: ANTONIO - 10", "CLIENTE: BEATRIZ - 11"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"DAV: 1", "DAV: 3", "DAV: 2"}));
    const QStringList items = textsOf(out.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], QStringLiteral("P2|CADEIRA||2,50|10,00|10,00|1,00|9,00"));   // 2,5000 units print as 2,50
    EXPECT_TRUE(items[1].startsWith(QStringLiteral("P1|MESA|94033000|2,00|100,00|"))) << items[1].toStdString();
    // Rows shade by record number across the group breaks.
    QList<QColor> shades;
    for (const RenderedPage& p : out.pages)
        for (const RenderedBand& b : p.bands)
            if (b.name == u"QRBand3")
                shades << b.background;
    EXPECT_EQ(shades, QList<QColor>({Qt::white, QColor(0xF7, 0xF7, 0xF7), Qt::white, QColor(0xF7, 0xF7, 0xF7)}));

    // Each sale's own fields on its totals line; the customer and report totals add them.
    const auto dav = [](const Sale& s) {
        return QStringList{QStringLiteral("TOTAL DO DAV:"), money(s.qtde * 100), money(s.bruto), money(s.desconto * 10000 / s.bruto),
                           money(s.desconto), money(s.bruto - s.desconto)}
            .join(QLatin1Char('|'));
    };
    const auto totals = [](const QString& caption, const std::function<bool(const Sale&)>& keep) {
        qint64 quantity = 0;
        for (const Sale& s : kSales)
            if (keep(s))
                quantity += s.qtde * 100;
        return QStringList{caption, money(quantity), money(sum(keep, &Sale::bruto)), money(sum(keep, &Sale::desconto)),
                           money(sum(keep, &Sale::bruto) - sum(keep, &Sale::desconto))}
            .join(QLatin1Char('|'));
    };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({dav(kSales[0]), dav(kSales[2]), dav(kSales[1])}));
    const auto customer = [](int code) { return [code](const Sale& s) { return defaultMarch(s) && s.cliente == code; }; };
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand7")),
              QStringList({totals(QStringLiteral("TOTAL DO CLIENTE:"), customer(10)),
                           totals(QStringLiteral("TOTAL DO CLIENTE:"), customer(11))}));
    EXPECT_EQ(summary(out.pages), totals(QStringLiteral("TOTAL GERAL:"), defaultMarch));
}
