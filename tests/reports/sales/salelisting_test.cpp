// The general sales listing run from its declaration: each model's rows and totals against sums
// computed here, each filter narrowing the rows, and hostile filter text changing nothing.
#include "tests/reports/sales/salelistingfixture.h"

TEST_F(SaleListingTest, SyntheticListingPrintsEverySaleWithItsTotals)
{
    const ListingOutcome out = run(2, march(2));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(listedNumbers(out.pages), numbers(defaultMarch));
    const QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral("1|05/03/2024|05/03/2024|||1|I|ANA|10|ANTONIO|100,00|10,00|10,00|90,00|90,00"));
    const qint64 bruto = sum(defaultMarch, &Sale::bruto);
    const qint64 desconto = sum(defaultMarch, &Sale::desconto);
    EXPECT_EQ(summary(out.pages),
              QStringLiteral("TOTAL BRUTO:|%1|TOTAL DE DESCONTO:|%2|TOTAL LÍQUIDO:|%3|TOTAL P/ FORMA PAG:|%3|"
                             "TOTAL EM ENTREGAS:|0,00|TOTAL EM MONTAGENS:|0,00|QTD. DE VENDAS:|3")
                  .arg(money(bruto), money(desconto), money(bruto - desconto)));
    const QStringList head = textsOf(out.pages, QStringLiteral("QRBand1"));
    EXPECT_EQ(head.value(0),
              QStringLiteral("1 - LOJA CENTRO LTDA - CENTRO FANTASIA - CNPJ: 12345678000199 - I.E: 0612345|"
                             "RUA A, 10 - CEP: 60000-000 - ALDEOTA - FORTALEZA-CE|L6.21  LISTAGEM DE VENDAS - SINTÉTICA|"
                             "PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
}

TEST_F(SaleListingTest, EveryModelListsTheSalesOfThePeriodWithTheirTotals)
{
    // March's three sales: gross 180,00, discount 15,00; customer 10 has a 10 % financial
    // discount (sales 1 and 3), sale 3's two chairs are 12 sale units.
    const qint64 bruto = sum(defaultMarch, &Sale::bruto);
    ASSERT_EQ(bruto, 18000);
    const QString synthetic = QStringLiteral("TOTAL BRUTO:|180,00|TOTAL DE DESCONTO:|15,00|TOTAL LÍQUIDO:|165,00|"
                                             "TOTAL P/ FORMA PAG:|165,00|TOTAL EM ENTREGAS:|0,00|TOTAL EM MONTAGENS:|0,00|"
                                             "QTD. DE VENDAS:|3");
    const QString plans = QStringLiteral("QTD. VENDAS: 3|TOTAIS:|180,00|15,00|165,00|165,00");
    // Average price 152,00 / 15 units; the percentage of gross minus net (models 8 to 12, 21, 22).
    const QString byGroup = QStringLiteral("TOTAL:|10,13|15,00|180,00|15,56|28,00|152,00");
    struct Case { int model; QString summary; int rows; };
    const Case cases[] = {
        {1, QStringLiteral("TOTAL GERAL:|180,00|15,00|165,00"), 3},     {2, synthetic, 3},
        {3, plans, 3},     {4, synthetic, 3},
        {5, QStringLiteral("TOTAL GERAL:|50,00|0,00|50,00"), 1},
        {6, QStringLiteral("TOTAL:|3|5|180,00|15,00|8,33|165,00"), 3},
        {7, QStringLiteral("TOTAL:|5,00|180,00|15,00|165,00"), 3},
        {8, byGroup, 3},   {9, byGroup, 3},
        {10, QStringLiteral("TOTAL:|10,23|15,00|180,00|14,72|26,50|153,50"), 3},
        {11, QStringLiteral("TOTAL:|10,13|15,00|180,00|15,56|28,00|152,00|0,00|0,00|0,00|10,13"), 2},
        {12, QStringLiteral("TOTAL:|10,13|15,00|180,00|15,56|28,00|152,00|0,00|0,00|0,00|10,13"), 2},
        {13, QStringLiteral("TOTAL:|3|3|180,00|15,00|8,33|165,00|55,00"), 3},
        {14, QStringLiteral("180,00|15,00|165,00|0,00|0,00|165,00|0,00|165,00c"), 2},
        {15, QStringLiteral("TOTAIS:|5|180,00|15,00|165,00"), 2},
        {16, plans, 3},    {17, QStringLiteral("QTD. VENDAS: 3|TOTAIS:|140,00|25,00|0,00|0,00|0,00|0,00|0,00|0,00"), 3},
        {18, QStringLiteral("TOTAIS GERAL:|140,00|25,00|0,00|0,00|0,00|0,00|0,00|0,00"), 3},
        {19, QStringLiteral("TOTAL GERAL:|180,00|15,00|165,00"), 3},    {20, QStringLiteral("TOTAL:|10,23|15,00|180,00|14,72|26,50|153,50"), 3},
        {21, byGroup, 3},  {22, byGroup, 3},  {23, plans, 3}, {24, plans, 3},
        {25, QStringLiteral("TOTAIS:|5,00|165,00"), 3},    {26, QStringLiteral("TOTAL GERAL:|5,00|180,00|15,00|165,00"), 3},
        {27, QStringLiteral("TOTAIS GERAIS:|5,00|165,00"), 3}, {28, synthetic, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(out.rows, c.rows);
        EXPECT_EQ(summary(out.pages), c.summary);
        EXPECT_TRUE(headerLines(out.pages).contains(QStringLiteral("L6.21  LISTAGEM DE VENDAS"))) << headerLines(out.pages).toStdString();
    }
}

TEST_F(SaleListingTest, PlanLayoutsShowTheFirstPlanOnTheSaleAndTheOthersBelowIt)
{
    // Sale 2 pays an entry (99) with a second plan and a fourth; sale 3's second plan total is
    // negative, its third counts.
    exec(db.attachment(),
         {"insert into planospag (plp_codigo, plp_descricao) values (1, 'UMA VEZ')",
          "insert into planospag (plp_codigo, plp_descricao) values (10, 'DEZ VEZES')",
          "insert into planospag (plp_codigo, plp_descricao) values (99, 'A VISTA')",
          "insert into formaspag (fpg_codigo, fpg_descricao) values (3, 'DINHEIRO')",
          "insert into formaspag (fpg_codigo, fpg_descricao) values (5, 'CARTAO')",
          "insert into formaspag (fpg_codigo, fpg_descricao) values (7, 'CARTAO DE CREDITO PARCELADO')",
          "update vendas set pp1_codigo = 99, ven_nsu2 = 'N2', ven_cartao2 = 'A2', pp4_codigo = 3, fp4_codigo = 7,"
          " ven_totalpp4 = 12, ven_nsu4 = 'N4', ven_cartao4 = 'A4' where ven_numero = 2",
          "update vendas set pp2_codigo = 10, fp2_codigo = 3, ven_totalpp2 = -5, pp3_codigo = 77, fp3_codigo = 9,"
          " ven_totalpp3 = 7, ven_nsu3 = 'N3', ven_cartao3 = 'A3' where ven_numero = 3"});
    const QString amounts = QStringLiteral("|VDA BRT|VLR.DESC|% D/A|VDA LÍQ|PLANO|FORMA PAG|VLR TOTAL|VLR. PAR|VLR. FINC");
    // Plan, form (cut to 15), total and instalment of the later plans, a line each; a negative
    // second plan leaves its line empty.
    const QString sale2 = QStringLiteral("99\n3|CARTAO\nCARTAO DE CREDI|20,00\n12,00|20,00\n4,00");
    const QString sale3 = QStringLiteral("\n77||0,00\n7,00|0,00\n7,00");
    struct Case {
        int model;
        QString detail, lead, sale2Cards, sale3Cards;
    };
    const Case cases[] = {
        {3, "QRBand3", "NÚMERO|DT.VENDA|DT.BAIXA|LJ|TV|VENDEDOR|CLIENTE|FIADOR|FONE|NSU", "N2\nN4|", "\nN3|"},
        {16, "QRBand6", "NÚMERO|DT.VENDA|DT.BAIXA|TV|LJ|VENDEDOR|CLIENTE|FANTASIA|FONE|% VEND|% INT|% GER", "", ""},
        {23, "QRBand3", "NÚMERO|DT.VENDA|DT.BAIXA|LJ|TV|VENDEDOR|CLIENTE|FONE|NSU|NÚM. AUT.", "N2\nN4|A2\nA4|", "\nN3|\nA3|"},
        {24, "QRBand6", "NÚMERO|DT.VENDA|DT.BAIXA|TV|LJ|VENDEDOR|CLIENTE|FANTASIA|FONE", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_FALSE(out.pages.isEmpty());
        EXPECT_EQ(out.pages[0].size.toSize(), QSize(297, 210));   // A4 landscape
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0), c.lead + amounts);
        // The first plan on the sale's row: 99 alone is "AVISTA", the entry of a second plan "ENTR".
        const QStringList rows = textsOf(out.pages, c.detail);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("|100,00|10,00|10,00|90,00|AVISTA|DINHEIRO|90,00|90,00|90,00"))) << rows[0].toStdString();
        EXPECT_TRUE(rows[1].endsWith(QStringLiteral("|50,00|0,00|0,00|50,00|ENTR|DINHEIRO|30,00|30,00|62,00"))) << rows[1].toStdString();
        EXPECT_TRUE(rows[2].endsWith(QStringLiteral("|30,00|5,00|16,67|25,00|UMA VEZ|CARTAO|25,00|25,00|27,00"))) << rows[2].toStdString();
        // Nothing under the single-plan sale 1.
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("ChildBand1")), QStringList({c.sale2Cards + sale2, c.sale3Cards + sale3}));
        const qint64 net = sum(defaultMarch, &Sale::bruto) - sum(defaultMarch, &Sale::desconto);
        EXPECT_EQ(summary(out.pages), QStringLiteral("QTD. VENDAS: 3|TOTAIS:|%1|%2|%3|%4")
                                          .arg(money(sum(defaultMarch, &Sale::bruto)), money(sum(defaultMarch, &Sale::desconto)),
                                               money(net), money(net + 1200 - 500 + 700)));
    }
}

TEST_F(SaleListingTest, AnalyticLayoutsBoxEachSaleWithItsPlans)
{
    // Sale 1 gets two more items (one with a batch) while pending; its totals stay the sale's
    // own. Sale 1 pays 99 alone, sale 2 an entry (99) and plan 99, sale 3 nothing in its first
    // plan and ten instalments in a form missing from the table.
    exec(db.attachment(),
         kPaymentForms
             + QStringList{"update vendas set sit_codigo = 1 where ven_numero = 1",
          "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde, ivd_preco,"
          " ivd_total, ivd_desconto, ivd_liquido, lot_numero) values (1, 2, 2, 'P2', 1, 'D', 1, 7, 7, 0, 7, 'L-77')",
          "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde, ivd_preco,"
          " ivd_total, ivd_desconto, ivd_liquido) values (1, 3, 1, 'P1', 1, 'S', 1, 3, 3, 0, 3)",
          "update vendas set sit_codigo = 2, ven_totalbruto = 100, ven_totaldesc = 10, ven_totalliquido = 90, ven_quant = 2,"
          " pp1_codigo = 99, fp1_codigo = 3, ven_totalpp1 = 90, ven_obs = 'ENTREGAR NO PORTAO DOS FUNDOS' where ven_numero = 1",
          "update vendas set pp1_codigo = 99, ven_quant = 1 where ven_numero = 2",
          "update vendas set ven_totalpp1 = 0, pp2_codigo = 10, fp2_codigo = 9, ven_totalpp2 = 25, ven_quant = 2"
          " where ven_numero = 3",
          "insert into contasreceber (rec_numero, ven_numero, rec_doc, rec_datavenc, rec_valor, rec_situacao, rec_datapag)"
          " values (1, 2, '2/2', '2024-05-10', 10, 'A', null)",
          "insert into contasreceber (rec_numero, ven_numero, rec_doc, rec_datavenc, rec_valor, rec_situacao, rec_datapag)"
          " values (2, 2, '2/1', '2024-04-10', 10, 'P', '2024-04-09')",
          "insert into contasreceber (rec_numero, ven_numero, rec_doc, rec_datavenc, rec_valor, rec_situacao, rec_datapag)"
          " values (3, 2, '2/3', '2024-06-10', 1234.5, 'A', null)"});
    const qint64 bruto = sum(defaultMarch, &Sale::bruto);
    const qint64 desconto = sum(defaultMarch, &Sale::desconto);
    qint64 quantity = 0;
    for (const Sale& s : kSales)
        if (defaultMarch(s))
            quantity += s.qtde;
    // The plan block of sales 1, 2 and 3: plan codes, forms and values a line each.
    const QStringList plans = {"AVISTA|DINHEIRO|90,00", "ENT\n99|DINHEIRO\nCARTAO DE CREDITO PARCELADO|30,00\n20,00",
                               "\n10||\n25,00"};
    struct Case {
        int model;
        QString saleBand, planBand;   // where the sale's caption and its plans print
        QStringList items;            // the item rows, sale 1's three first
        QString summary;
    };
    const Case cases[] = {
        {19, "QRGroup1", "ChildBand1",
         {"1|P1|MESA||VENDA|2,0000|50,0000|100,00|10,00||90,00", "2|P2|CADEIRA||DEVOL|1,0000|7,0000|7,00|0,00||7,00",
          "1|P1|MESA||SRVÇO|1,0000|3,0000|3,00|0,00||3,00"},
         QStringLiteral("TOTAL GERAL:|%1|%2|%3").arg(money(bruto), money(desconto), money(bruto - desconto))},
        {27, "QRGroup1", "QRBand2",
         {"1|05/03/2024|1|10|ANTONIO|P1|MESA|VDA|2,0000|90,00|ENTREGAR NO PORTAO DOS FUNDOS",
          "1|05/03/2024|1|10|ANTONIO|P2|CADEIRA|DEV|1,0000|7,00|ENTREGAR NO PORTAO DOS FUNDOS",
          "1|05/03/2024|1|10|ANTONIO|P1|MESA|SRV|1,0000|3,00|ENTREGAR NO PORTAO DOS FUNDOS"},
         QStringLiteral("TOTAIS GERAIS:|%1|%2").arg(money(quantity * 100), money(bruto - desconto))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(out.rows, 5);
        EXPECT_EQ(textsOf(out.pages, c.saleBand).size(), 3);   // once per sale
        // Sale 1's items share date, number and seller, so their order among them is open.
        QStringList items = textsOf(out.pages, QStringLiteral("QRBand3")).mid(0, 3);
        QStringList expected = c.items;
        items.sort();
        expected.sort();
        EXPECT_EQ(items, expected);
        // Each plan block holds only its own sale's plans, on the same lines in every label.
        QStringList shown;
        for (const QString& band : textsOf(out.pages, c.planBand))
            shown << band.split(QLatin1Char('|')).mid(band.count(QLatin1Char('|')) - 2).join(QLatin1Char('|'));
        EXPECT_EQ(shown, plans);
        // Three items of sale 1 add its totals once.
        EXPECT_EQ(summary(out.pages), c.summary);
    }

    // Model 19: the sale's captions and values, a batch line only under the item with one, the
    // sale's totals and its receivable titles by due date; sales without titles show none.
    const ListingOutcome out = run(19, march(19));
    ASSERT_FALSE(out.pages.isEmpty());
    EXPECT_EQ(out.pages[0].size.toSize(), QSize(216, 279));   // Letter portrait
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")).value(1),
              QStringLiteral("NÚMERO|DT. LANC|LOJA|TV|TB|SITUAÇÃO|VENDEDOR|CÓDIGO|CLIENTE|CORRETOR|CARLOS|PLANO|FORMA PAG.|VALOR|"
                             "2|10/03/2024|CENTRO|E||BAIXADA|BETO|11|BEATRIZ"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("ChildBand3")), QStringList({"LOTE:|L-77"}));
    const QStringList feet = textsOf(out.pages, QStringLiteral("QRBand2"));
    ASSERT_EQ(feet.size(), 3);
    const QString caption = QStringLiteral(" DOCUMENTO|DT.VENC|DT.PAG|VALOR|SITUAÇÃO");
    EXPECT_EQ(feet[0], "TOTAL DA VENDA:|100,00|10,00|10,00|90,00|" + caption + "|");
    EXPECT_EQ(feet[1], "TOTAL DA VENDA:|50,00|0,00|0,00|50,00|" + caption
                           + "|2/1|10/04/2024|09/04/2024|10,00|P\n2/2|10/05/2024||10,00|A\n2/3|10/06/2024||1.234,50|A");
    EXPECT_EQ(feet[2], "TOTAL DA VENDA:|30,00|5,00|16,67|25,00|" + caption + "|");
}

TEST_F(SaleListingTest, ColumnLayoutsShowTheirOwnColumnsRowsAndTotals)
{
    // Sale 2 (broker CARLOS) sells 1,6 units; sale 3 is linked to production order 44.
    exec(db.attachment(), {"update vendas set ven_quant = 1.6 where ven_numero = 2",
                           "insert into cargaordemproducaoitens (cop_numero, ven_numero) values (44, 3)"});
    const auto noBroker = [](const Sale& s) { return defaultMarch(s) && s.corretor == 0; };
    const qint64 bruto = sum(noBroker, &Sale::bruto);
    const qint64 desconto = sum(noBroker, &Sale::desconto);
    const qint64 all = sum(defaultMarch, &Sale::bruto);
    const qint64 allDesconto = sum(defaultMarch, &Sale::desconto);
    // The net value by sale-type family (internal/external, consignment, the other six empty).
    const auto net = [](const Sale& s) { return s.bruto - s.desconto; };
    const auto family = [&](const QString& types, const std::function<bool(const Sale&)>& keep) {
        qint64 total = 0;
        for (const Sale& s : kSales)
            if (keep(s) && types.contains(QLatin1String(s.tipo)))
                total += net(s);
        return money(total);
    };
    const QString empty6 = QStringLiteral("0,00|0,00|0,00|0,00|0,00|0,00");
    const auto byTypes = [&](const std::function<bool(const Sale&)>& keep) {
        return QStringList{family("IE", keep), family("C", keep), empty6}.join(QLatin1Char('|'));
    };
    const auto customer = [](int code) { return [code](const Sale& s) { return defaultMarch(s) && s.cliente == code; }; };
    struct Case {
        int model;
        QSize page;
        QString captions;
        QStringList rows;   // the first rows, in order
        QString summary;
        QStringList groups, groupTotals;
    };
    const QSize letter(216, 279);
    const QString saleTypes = QStringLiteral("VDA.INTEXT|VD. CSG|VD. LOJA|VD.TROCA|VD.DEV|VD.BONIF|O.S.INTEXT|O.S. GAR");
    const Case cases[] = {
        // A sale's net value under its type's column only; the totals add up to the net total.
        {17, QSize(297, 210), "NÚMERO|DT.VENDA|DT.BAIXA|LOJA|VENDEDOR|CLIENTE|" + saleTypes,
         {"1|05/03/2024|05/03/2024|CENTRO|ANA|ANTONIO|90,00|0,00|" + empty6,
          "2|10/03/2024|10/03/2024|CENTRO|BETO|BEATRIZ|50,00|0,00|" + empty6,
          "3|15/03/2024|15/03/2024|AVENID|ANA|ANTONIO|0,00|25,00|" + empty6},
         "QTD. VENDAS: 3|TOTAIS:|" + byTypes(defaultMarch), {}, {}},
        // By customer: code-name heads each group, whose totals start from zero.
        {18, QSize(210, 297), "NÚMERO|DT.VENDA|DT.BAIXA|LOJA|VENDEDOR|" + saleTypes,
         {"1|05/03/2024|05/03/2024|CENTRO|ANA|90,00|0,00|" + empty6, "3|15/03/2024|15/03/2024|AVENID|ANA|0,00|25,00|" + empty6,
          "2|10/03/2024|10/03/2024|CENTRO|BETO|50,00|0,00|" + empty6},
         "TOTAIS GERAL:|" + byTypes(defaultMarch), {"10-ANTONIO", "11-BEATRIZ"},
         {"TOTAL DO CLIENTE:|" + byTypes(customer(10)), "TOTAL DO CLIENTE:|" + byTypes(customer(11))}},
        // The sales without broker form one row; the quantity total is a whole number (5,6 -> 6).
        {15, letter, "CÓDIGO|CORRETOR|QTD|VLR BRT|VLR DESC|% D/A|VLR LÍQ",
         {QStringLiteral("||4,00|%1|%2|11,54|%3").arg(money(bruto), money(desconto), money(bruto - desconto)),
          "5|CARLOS|1,60|50,00|0,00|0,00|50,00"},
         QStringLiteral("TOTAIS:|6|%1|%2|%3").arg(money(all), money(allDesconto), money(all - allDesconto)), {}, {}},
        // The production order in the fifth column, empty for a sale without one.
        {28, letter.transposed(), "NÚMERO|DT.VENDA|DT.BAIXA|HORA|ORD.PROD.|LJ|TV|VENDEDOR|CÓDIGO|CLIENTE|VLR BRT|VLR DESC|% D/A|VLR LÍQ|VLR.F.PAG",
         {"1|05/03/2024|05/03/2024|||1|I|ANA|10|ANTONIO|100,00|10,00|10,00|90,00|90,00",
          "2|10/03/2024|10/03/2024|||1|E|BETO|11|BEATRIZ|50,00|0,00|0,00|50,00|50,00",
          "3|15/03/2024|15/03/2024||44|2|C|ANA|10|ANTONIO|30,00|5,00|16,67|25,00|25,00"},
         QStringLiteral("TOTAL BRUTO:|%1|TOTAL DE DESCONTO:|%2|TOTAL LÍQUIDO:|%3|TOTAL P/ FORMA PAG:|%3|"
                        "TOTAL EM ENTREGAS:|0,00|TOTAL EM MONTAGENS:|0,00|QTD. DE VENDAS:|3")
             .arg(money(all), money(allDesconto), money(all - allDesconto)), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_FALSE(out.pages.isEmpty());
        EXPECT_EQ(out.pages[0].size.toSize(), c.page);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0), c.captions);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), c.rows);
        EXPECT_EQ(summary(out.pages), c.summary);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), c.groups);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), c.groupTotals);
    }
}

TEST_F(SaleListingTest, BonusSalesGoToTheirOwnColumnsInTheGroupTotals)
{
    FilterValues v = march(11);
    v.set(QStringLiteral("cbTipoVenda"), 18);   // "99 - Todas": the exchange and the bonus sale too
    const ListingOutcome out = run(11, v);
    // Non-bonus gross 180 + 15 (exchange); bonus net 60,00 and 3 x 12 x 0,5 = 18 units.
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|10,44|16,00|195,00|14,36|28,00|167,00|18,00|60,00|35,93|4,91"));
    EXPECT_EQ(out.handOver.part<SaleHandOver>().valorAuxiliarListagem, Currency::fromUnits(167));
}

TEST_F(SaleListingTest, EveryFilterNarrowsTheRows)
{
    struct Case {
        const char* behaviour;
        const char* control;
        QVariant value;
        std::function<bool(const Sale&)> keep;
    };
    const Case cases[] = {
        {"one store", "edtCodigoLoj", "2", [](const Sale& s) { return defaultMarch(s) && s.loja == 2; }},
        {"a list of stores", "edtCodigoLoj", "1,2", defaultMarch},
        {"a seller", "edtCodigoVen", "1", [](const Sale& s) { return defaultMarch(s) && s.vendedor == 1; }},
        {"a customer", "edtCodigoCli", "11", [](const Sale& s) { return defaultMarch(s) && s.cliente == 11; }},
        {"a broker", "edtCodigoCor", "5", [](const Sale& s) { return defaultMarch(s) && s.corretor == 5; }},
        {"the customer's state", "edtUF", "SP", [](const Sale& s) { return defaultMarch(s) && s.cliente == 11; }},
        {"the customer group", "edtCodigoGpl", "1", [](const Sale& s) { return defaultMarch(s) && s.cliente == 10; }},
        {"sales with a discount", "cbVendacomDesconto", 0, [](const Sale& s) { return defaultMarch(s) && s.desconto > 0; }},
        {"sales without a discount", "cbVendacomDesconto", 1, [](const Sale& s) { return defaultMarch(s) && s.desconto == 0; }},
        {"a minimum discount percentage", "edtPercDesconto", "12,5",
         [](const Sale& s) { return defaultMarch(s) && s.desconto * 1000 >= s.bruto * 125; }},
        {"a payment form in any part", "edtCodigoFpgs", "5",
         [](const Sale& s) { return defaultMarch(s) && (s.fp1 == 5 || s.fp2 == 5); }},
        {"one sale type", "cbTipoVenda", 0, [](const Sale& s) { return defaultMarch(s) && QLatin1String(s.tipo) == u"I"; }},
        {"with an entry payment", "cbFinanceiro", 0, [](const Sale& s) { return defaultMarch(s) && (s.pp1 == 99 || s.pp2 == 99); }},
        {"without an entry payment", "cbFinanceiro", 1, [](const Sale& s) { return defaultMarch(s) && s.pp1 != 99 && s.pp2 != 99; }},
        {"an item of the supplier", "edtCodigoFor", "8",
         [](const Sale& s) { return defaultMarch(s) && QLatin1String(s.produto) == u"P2"; }},
        {"the entry date instead of the settlement", "cbData", 0,
         [](const Sale& s) {
             return s.data.month() == 3 && s.situacao <= 2 && QStringList{"I", "E", "C"}.contains(QLatin1String(s.tipo));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        FilterValues v = march(2);
        v.set(QString::fromLatin1(c.control), c.value);
        const ListingOutcome out = run(2, v);
        const QList<int> expected = numbers(c.keep);
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_LT(expected.size(), 5);
        EXPECT_EQ(listedNumbers(out.pages), expected);
    }
}

TEST_F(SaleListingTest, HostileFilterTextChangesNothing)
{
    struct Case { const char* control; const char* text; QString message; };
    const QString empty = QStringLiteral("Nenhum registro a ser listado!!");
    const Case cases[] = {
        {"edtUF", "'", empty},
        {"edtUF", "CE' OR '1'='1", QStringLiteral("Valor inválido em \"UF. ex: (CE,SP)\": informe no máximo 2 caracteres.")},
        {"edtCodigoCli", "10 OR 1=1", QStringLiteral("Valor inválido em \"Cliente\": informe um código numérico.")},
        {"edtCodigoLoj", "1) OR (1=1", QStringLiteral("Valor inválido em \"Loja(s) - ex: (1,2,3,..)\": informe códigos separados por vírgula.")},
        {"edtCodigoFpgs", "3)) OR ((1=1", QStringLiteral("Valor inválido em \"Formas de Pagamentos ex: (1,2,3..)\": informe códigos separados por vírgula.")},
        {"edtPercDesconto", "0 OR 1=1", QStringLiteral("Valor inválido em \"% Desconto\": informe um número.")},
        {"edtCodigoSit", "2; DELETE FROM VENDAS", QStringLiteral("Valor inválido em \"Situação\": informe um código numérico.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        dialogs.clear();
        FilterValues v = march(2);
        v.set(QString::fromLatin1(c.control), QString::fromUtf8(c.text));
        const ListingOutcome out = run(2, v);
        EXPECT_TRUE(out.pages.isEmpty());
        EXPECT_EQ(dialogs.lastMessage(), c.message);
    }
    EXPECT_EQ(value(db.attachment(), QStringLiteral("select count(*) from vendas")), QStringLiteral("8"));
}

TEST_F(SaleListingTest, EmptyResultsSayWhatTheModelSays)
{
    FilterValues v = march(1);
    v.set(QStringLiteral("edtDe"), QDate(2020, 1, 1));
    v.set(QStringLiteral("edtAte"), QDate(2020, 1, 31));
    EXPECT_EQ(run(1, v).message, QStringLiteral("Nenhum registro a ser listado!"));
    EXPECT_TRUE(dialogs.m_questions.isEmpty());   // the portrait question comes only with rows
    EXPECT_EQ(run(2, v).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({QStringLiteral("Nenhum registro a ser listado!"), QStringLiteral("Nenhum registro a ser listado!!")}));
}

TEST_F(SaleListingTest, ModelOneAsksPortraitOrLandscape)
{
    dialogs.answer(MsgAnswer::Nao);
    const ListingOutcome out = run(1, march(1));
    ASSERT_EQ(dialogs.m_questions.size(), 1);
    EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Sim-Retrato Não-Paisagem ?"));
    // Landscape: the title carries the period.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS - ANALÍTICA - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
}

TEST_F(SaleListingTest, PaymentFormsFilterAndExclusiveFormShapeTheSyntheticListing)
{
    FilterValues v = march(2);
    v.set(QStringLiteral("edtCodigoFpgs"), QStringLiteral("3"));
    ListingOutcome out = run(2, v);
    EXPECT_EQ(out.handOver.part<SaleHandOver>().codigoFormaPagFiltro, 3);
    // Sale 2 paid 30,00 in form 3 and 20,00 in form 5.
    QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral("|50,00|30,00"))) << rows[1].toStdString();

    v = march(2);
    v.set(QStringLiteral("EdtCodigoForU"), QStringLiteral("3"));
    out = run(2, v);
    EXPECT_EQ(listedNumbers(out.pages), QList<int>({1}));   // paid in form 3 and no other
    EXPECT_TRUE(summary(out.pages).startsWith(QStringLiteral("TOTAL BRUTO:|100,00|TOTAL DE DESCONTO:|10,00|TOTAL LÍQUIDO:|90,00")));
    EXPECT_TRUE(summary(out.pages).endsWith(QStringLiteral("QTD. DE VENDAS:|3")));   // still counts every sale
}

TEST_F(SaleListingTest, ARestrictedUserListsOnlyTheLoginStore)
{
    runner.context().freeUser = false;
    FilterValues v = march(2);
    v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    const ListingOutcome out = run(2, v);
    EXPECT_EQ(listedNumbers(out.pages), numbers([](const Sale& s) { return defaultMarch(s) && s.loja == 1; }));
}

TEST_F(SaleListingTest, StoreLinesFollowTheFilter)
{
    struct Case { const char* filter; const char* layout; QString store; };
    const Case cases[] = {
        {"", "TfR_Vend27", QStringLiteral("1 - CENTRO")},
        {"2", "TfR_Vend27", QStringLiteral("2 - AVENID")},
        {"1,2", "TfR_Vend27", QStringLiteral("LOJAS: 1,2")},
        {"1,2", "TfR_Vend83", QStringLiteral("1,2")},
        {"9", "TfR_Vend84", QStringLiteral("9")},   // not in the store list: the code alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        FilterValues v = march(2);
        v.set(QStringLiteral("edtCodigoLoj"), QString::fromLatin1(c.filter));
        ListingLayout l;
        for (const ListingModel& m : SaleListing::declaration().models)
            if (m.layout.name == QLatin1String(c.layout))
                l = m.layout;
        EXPECT_EQ(runner.headerLines(l, v).store, c.store);
    }
    FilterValues v = march(2);
    v.set(QStringLiteral("edtCodigoCor"), QStringLiteral("5"));
    v.set(QStringLiteral("edtCorretor"), QStringLiteral("CARLOS"));
    const ListingHeaderLines h = runner.headerLines(SaleListing::declaration().model(2)->layout, v);
    EXPECT_EQ(h.period, QStringLiteral("PERÍODO DE 01/03/2024 ATÉ 31/03/2024 - 5-CARLOS"));
}

TEST_F(SaleListingTest, TheRunnerWritesPdfCsvAndXlsx)
{
    QTemporaryDir dir;
    for (auto [output, name] : {std::pair{ListingOutput::Pdf, "vendas.pdf"}, std::pair{ListingOutput::Csv, "vendas.csv"},
                                std::pair{ListingOutput::Xlsx, "vendas.xlsx"}, std::pair{ListingOutput::Text, "vendas.txt"}}) {
        SCOPED_TRACE(name);
        ListingRequest r;
        r.model = 2;
        r.values = march(2);
        r.output = output;
        r.path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(runner.run(r).message.isEmpty());
        EXPECT_GT(QFileInfo(r.path).size(), 100);
    }
    QFile csv(dir.filePath(QStringLiteral("vendas.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(csv.readAll()).contains(QStringLiteral("ANTONIO")));
}

TEST_F(SaleListingTest, TheFormLooksCodesUpAndRunsTheChosenModel)
{
    SaleListing::StartValues start;
    start.serverDate = kMar;
    start.loginStore = 1;
    ListingForm form(con, runner, SaleListing::startValues(start));
    auto* seller = form.findChild<QLineEdit*>(QStringLiteral("edtCodigoVen"));
    ASSERT_NE(seller, nullptr);
    seller->setText(QStringLiteral("1"));
    form.lookUp(QStringLiteral("edtCodigoVen"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edtVendedor"))->text(), QStringLiteral("ANA"));
    seller->setText(QStringLiteral("9"));
    form.lookUp(QStringLiteral("edtCodigoVen"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("VENDEDOR não cadastrado"));
    EXPECT_TRUE(seller->text().isEmpty());

    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("AVENID(2)"));
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("cbTipoVenda"))->currentText(), QStringLiteral("8 - Vendas (0,1,6,17 )"));

    FilterValues v = march(2);
    form.setValues(v);
    const ListingOutcome out = form.run(ListingOutput::Pages);
    EXPECT_EQ(listedNumbers(out.pages), numbers(defaultMarch));
    EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
}

// Answers the search window about to open: finds `text` and confirms its first row, or, with
// no text, closes it with Esc.
void answerSearch(const QString& text)
{
    quandoModal([text](QWidget* window) {
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("edtTexto"));
        if (text.isEmpty()) {
            tecla(edit, Qt::Key_Escape);
            return;
        }
        edit->setText(text);
        tecla(edit, Qt::Key_Return);
        tecla(window->findChild<QTableView*>(QStringLiteral("dbgPesquisas")), Qt::Key_Return);
    });
}

TEST_F(SaleListingTest, SearchButtonsFillTheCodeAndNameAndBuildThePaymentFormList)
{
    exec(db.attachment(), {"update clientes set cli_situacao = 'A'",
                           "insert into formaspag (fpg_codigo, fpg_descricao, fpg_situacao) values (3, 'CHEQUE', 'A')",
                           "insert into formaspag (fpg_codigo, fpg_descricao, fpg_situacao) values (5, 'CARTAO', 'A')"});
    Tdmp dmp(con);
    SaleListing::StartValues start;
    start.serverDate = kMar;
    ListingForm form(con, runner, SaleListing::startValues(start));
    form.show();
    for (const ListingControl& c : SaleListing::declaration().controls)
        if (!c.searchButton.isEmpty()) {
            EXPECT_NE(form.findChild<QPushButton*>(c.searchButton), nullptr) << c.searchButton.toStdString();
        }
    auto text = [&](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };

    answerSearch(QStringLiteral("ANTONIO"));
    form.findChild<QPushButton*>(QStringLiteral("btnPesqClie"))->click();
    EXPECT_EQ(dmp.sTabela, QStringLiteral("Clie"));
    EXPECT_EQ(text("edtCodigoCli"), QStringLiteral("10"));
    EXPECT_EQ(text("edtCliente"), QStringLiteral("ANTONIO"));
    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_EQ(form.focusWidget()->objectName(), QStringLiteral("edtCodigoFor"));

    answerSearch(QString());   // closed without a choice: nothing changes
    form.search(QStringLiteral("edtCodigoCli"));
    EXPECT_EQ(text("edtCodigoCli"), QStringLiteral("10"));
    EXPECT_EQ(text("edtCliente"), QStringLiteral("ANTONIO"));

    // Each chosen payment form joins the list, a repeated one too.
    for (const char* form_ : {"CHEQUE", "CARTAO", "CHEQUE"}) {
        answerSearch(QString::fromLatin1(form_));
        form.search(QStringLiteral("edtCodigoFpgs"));
    }
    EXPECT_EQ(text("edtCodigoFpgs"), QStringLiteral("3,5,3"));
    EXPECT_EQ(dmp.sTabela, QStringLiteral("FPGA"));

    answerSearch(QStringLiteral("CARTAO"));
    form.search(QStringLiteral("EdtCodigoForU"));
    EXPECT_EQ(text("EdtCodigoForU"), QStringLiteral("5"));
    EXPECT_EQ(text("edtFormaPagU"), QStringLiteral("CARTAO"));
    EXPECT_FALSE(form.findChild<QLineEdit*>(QStringLiteral("edtFormaPagU"))->isReadOnly());
    EXPECT_TRUE(form.findChild<QLineEdit*>(QStringLiteral("edtCliente"))->isReadOnly());
    // Every search button says what it searches.
    const QList<QPair<const char*, const char*>> hints = {
        {"btnPesqVend", "Pesquisa ( vendedor )"}, {"btnPesqCorr", "Pesquisa ( corretor )"},
        {"btnPesqClie", "Pesquisa ( cliente )"}, {"btnPesqForn", "Pesquisa ( fornecedor )"},
        {"btnPesqBem", "Pesquisa ( bem )"}, {"btnPesqForm", "Pesquisa ( forma de pagamento )"},
        {"btnPesqMotc", "Pesquisa ( motivo de cancelamento )"}, {"btnPesqUsua", "Pesquisa ( usuário )"},
        {"btnPesqStat", "Pesquisa ( descrição do status)"}, {"btnPesqTpop", "Pesquisa ( tipo operação )"},
        {"btnPesqGrupLoja", "Pesquisa ( grupo lojas )"}, {"btnRotas", "Pesquisa ( rotas )"},
        {"btnPesqAval", "Pesquisa ( clientes )"}, {"btnFormaPag", "Pesquisa ( Forma de Pagamento )"},
    };
    for (const auto& [button, hint] : hints) {
        SCOPED_TRACE(button);
        auto* b = form.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(hint));
    }

    // The seller search shows the full name, Enter on the same code the nickname.
    exec(db.attachment(), {"update funcionarios set fun_nome = 'ANA MARIA SOUZA', fca_codigo = 1, loj_codigo = 1,"
                           " fun_situacao = 'A' where fun_codigo = 1"});
    answerSearch(QStringLiteral("ANA MARIA SOUZA"));
    form.findChild<QPushButton*>(QStringLiteral("btnPesqVend"))->click();
    EXPECT_EQ(text("edtCodigoVen"), QStringLiteral("1"));
    EXPECT_EQ(text("edtVendedor"), QStringLiteral("ANA MARIA SOUZA"));
    EXPECT_EQ(form.focusWidget()->objectName(), QStringLiteral("edtCodigoCor"));
    form.lookUp(QStringLiteral("edtCodigoVen"));
    EXPECT_EQ(text("edtVendedor"), QStringLiteral("ANA"));
}

TEST(SaleListingStart, RestrictedUsersStartOnTheirDefaultSaleType)
{
    SaleListing::StartValues start;
    start.freeUser = false;
    start.rights = QString(197, QLatin1Char('N')) + QLatin1Char('E');
    EXPECT_EQ(SaleListing::startValues(start).item(QStringLiteral("cbTipoVenda")), 1);
    start.rights = QStringLiteral("SSS");
    EXPECT_EQ(SaleListing::startValues(start).item(QStringLiteral("cbTipoVenda")), 8);
    EXPECT_EQ(SaleListing::startSource(QStringLiteral("L")), 0);
    EXPECT_EQ(SaleListing::startSource(QString()), 1);
    EXPECT_EQ(SaleListing::codigoFormaPagFiltro(QStringLiteral("3")), 3);
    EXPECT_EQ(SaleListing::codigoFormaPagFiltro(QStringLiteral("3,5")), 0);
    EXPECT_EQ(SaleListing::codigoFormaPagFiltro(QStringLiteral("123,5")), 0);
}

TEST_F(SaleListingTest, ExitsAndInvoicesListTogetherUnderPdv)
{
    FilterValues v = march(2);
    v.set(QStringLiteral("cbSistema"), 1);
    ListingOutcome out = run(2, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(listedNumbers(out.pages), QList<int>({37, 200000037}));
    EXPECT_TRUE(summary(out.pages).startsWith(QStringLiteral("TOTAL BRUTO:|200,00|TOTAL DE DESCONTO:|20,00|TOTAL LÍQUIDO:|180,00")))
        << summary(out.pages).toStdString();

    v.set(QStringLiteral("cbVendacomDesconto"), 0);   // with a discount: the invoice only
    EXPECT_EQ(listedNumbers(run(2, v).pages), QList<int>({200000037}));

    v = march(1);
    v.set(QStringLiteral("cbSistema"), 1);
    out = run(1, v);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).size(), 2);   // a total per document
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("ChildBand3")).isEmpty());   // the exits' blank batch prints no line
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL GERAL:|200,00|20,00|180,00"));

    v = march(6);
    v.set(QStringLiteral("cbSistema"), 1);
    EXPECT_EQ(summary(run(6, v).pages), QStringLiteral("TOTAL:|2|2|200,00|20,00|10,00|180,00"));
    EXPECT_EQ(summary(run(13, v).pages), QStringLiteral("TOTAL:|2|2|200,00|20,00|10,00|180,00|90,00"));
    EXPECT_EQ(summary(run(14, v).pages), QStringLiteral("200,00|20,00|180,00|0,00|0,00|180,00|0,00|180,00c"));
    // Customer 10's financial discount of 10 % takes 8,00 off exit 37.
    for (int model : {8, 9, 10})
        EXPECT_EQ(summary(run(model, v).pages), QStringLiteral("TOTAL:|57,33|3,00|200,00|14,00|28,00|172,00")) << model;
    EXPECT_EQ(summary(run(20, v).pages), QStringLiteral("TOTAL:|57,33|3,00|200,00|14,00|28,00|172,00"));
    for (int model : {11, 12})
        EXPECT_EQ(summary(run(model, v).pages), QStringLiteral("TOTAL:|57,33|3,00|200,00|14,00|28,00|172,00|0,00|0,00|0,00|57,33"))
            << model;

    dialogs.clear();
    EXPECT_EQ(run(15, v).message, QStringLiteral("Não disponível no modo PDV"));
    out = run(17, v);
    EXPECT_TRUE(out.message.isEmpty());
    EXPECT_TRUE(out.pages.isEmpty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList({QStringLiteral("Não disponível no modo PDV")}));
}

TEST_F(SaleListingTest, TheWindowTakesTheLoggedSession)
{
    Dataset lojas(QStringLiteral("cdsLoja"));
    lojas.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    lojas.addField(QStringLiteral("LOJ_NOME"), FieldType::String, 50);
    lojas.addField(QStringLiteral("LOJ_NOMEABR"), FieldType::String, 6);
    lojas.createDataSet();
    for (auto [code, name, abbrev] : {std::tuple{1, "LOJA CENTRO LTDA", "CENTRO"}, std::tuple{2, "LOJA AVENIDA LTDA", "AVENID"}}) {
        lojas.append();
        lojas.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(code);
        lojas.fieldByName(QStringLiteral("LOJ_NOME")).setValue(QString::fromLatin1(name));
        lojas.fieldByName(QStringLiteral("LOJ_NOMEABR")).setValue(QString::fromLatin1(abbrev));
        lojas.post();
    }
    lojas.first();
    LoginSession session;
    session.usuario = 3;
    session.loja = 2;
    session.user.insert(QStringLiteral("USU_LIVRE"), QStringLiteral("N"));
    session.user.insert(QStringLiteral("USU_PERFIS"), QString(197, QLatin1Char('N')) + QLatin1Char('I'));
    session.user.insert(QStringLiteral("USU_APELIDO"), QStringLiteral("MARIA "));
    session.user.insert(QStringLiteral("FUL_CODIGO"), 7);
    session.store.insert(QStringLiteral("LOJ_NOMEABR"), QStringLiteral("AVENID"));
    session.params.insert(QStringLiteral("loj_perfil103"), QStringLiteral("L"));
    session.dataServidor = QDate(2024, 3, 15);

    const ListingContext c = listingContext(session, &lojas, QStringLiteral("L2.20.1"));
    EXPECT_FALSE(c.freeUser);
    EXPECT_EQ(c.loginStore, 2);
    ASSERT_EQ(c.stores.size(), 2);
    EXPECT_EQ(c.stores[1].name, QStringLiteral("LOJA AVENIDA LTDA"));
    EXPECT_EQ(lojas.recNo(), 1);   // the shared store list stays where it was
    EXPECT_EQ(c.serverDate, QDate(2024, 3, 15));
    EXPECT_EQ(c.nickname, QStringLiteral("MARIA"));
    EXPECT_EQ(c.employee, 7);
    EXPECT_EQ(c.storeParam103, QStringLiteral("L"));
    EXPECT_TRUE(c.userNickname.isEmpty());   // the foot line stays the listings' own choice

    TfM_Vend01 form(con, session, &lojas, QStringLiteral("L2.20.1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dedadav Ezurezovi - Listagem de Vendas"));
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("cbTipoVenda"))->currentText(), QStringLiteral("0 - Vendas Interna"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("edtCodigoLoj"))->text(), QStringLiteral("2"));
    const FilterValues v = form.values();
    EXPECT_EQ(v.item(QStringLiteral("cbSistema")), 0);   // parameter 103 "L": the sales documents
    EXPECT_EQ(v.date(QStringLiteral("edtDe")), QDate(2024, 3, 15));
    EXPECT_EQ(v.item(QStringLiteral("cbModelo")), 2);
}
