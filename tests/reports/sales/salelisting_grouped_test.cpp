// The sales grouped by seller or broker with a subtotal per person, and the analytic listing
// that groups the items by sale, portrait or landscape.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/engine/memorydatasource.h"

namespace {

QList<QColor> backgrounds(const QList<RenderedPage>& pages, const QString& band)
{
    QList<QColor> out;
    for (const RenderedPage& p : pages)
        for (const RenderedBand& b : p.bands)
            if (b.name == band)
                out << b.background;
    return out;
}

const RenderedBand* firstBand(const QList<RenderedPage>& pages, const QString& band)
{
    return pages.isEmpty() ? nullptr : pages[0].band(band);
}

}  // namespace

TEST_F(SaleListingTest, SellerAndBrokerGroupsSubtotalEachPersonBeforeTheGrandTotals)
{
    // Sales 1 and 3 are ANA's and go through broker DORA; sale 2 is BETO's through CARLOS.
    exec(db.attachment(), {"insert into prestadores (pre_codigo, pre_nome, pre_apelido, pre_comissao)"
                           " values (6, 'DORA CORRETORA', 'DORA', 2)",
                           "update vendas set pre_codigo = 6 where ven_numero in (1, 3)"});
    const auto of = [](int seller) { return [seller](const Sale& s) { return defaultMarch(s) && s.vendedor == seller; }; };
    const auto amounts = [](const std::function<bool(const Sale&)>& keep, bool paymentForm) {
        const qint64 gross = sum(keep, &Sale::bruto);
        const qint64 discount = sum(keep, &Sale::desconto);
        QString line = money(gross) + u'|' + money(discount) + u'|' + money(gross - discount);
        return paymentForm ? line + u'|' + money(gross - discount) : line;   // every plan counts
    };
    const qint64 net = sum(defaultMarch, &Sale::bruto) - sum(defaultMarch, &Sale::desconto);
    struct Case {
        int model;
        QString captions;
        QStringList heads, rows, subtotals;
        QString summary;
        QString sequence;   // the bands as they print
        qreal left;      // mm: the side margin
        QColor grey;     // column header and page footer
    };
    const Case cases[] = {
        {4, "NÚMERO|DATA|LOJA|TV|CÓDIGO|CLIENTE|VLR.BRUTO|VLR.DESC|% D/A|VLR. LÍQ|VLR.F.PAG",
         {"1 - ANA", "2 - BETO"},
         {"1|05/03/2024|1|I|10|ANTONIO|100,00|10,00|10,00|90,00|90,00",
          "3|15/03/2024|2|C|10|ANTONIO|30,00|5,00|16,67|25,00|25,00",
          "2|10/03/2024|1|E|11|BEATRIZ|50,00|0,00|0,00|50,00|50,00"},
         {"TOTAL VENDEDOR:|" + amounts(of(1), true), "TOTAL VENDEDOR:|" + amounts(of(2), true)},
         QStringLiteral("TOTAL BRUTO:|%1|TOTAL DE DESCONTO:|%2|TOTAL LÍQUIDO:|%3|TOTAL P/ FORMA PAG:|%3|"
                        "TOTAL EM ENTREGAS:|0,00|TOTAL EM MONTAGENS:|0,00|QTD. DE VENDAS:|3")
             .arg(money(sum(defaultMarch, &Sale::bruto)), money(sum(defaultMarch, &Sale::desconto)), money(net)),
         "qrVendedor1 QRBand3 QRBand3 QRBand6 qrVendedor1 QRBand3 QRBand6 QRBand4", 7, QColor(0xF2, 0xF2, 0xF2)},
        {5, "NÚMERO|DATA|LOJA|TV|CÓDIGO|CLIENTE|VDA BRT|VLR.DESC.|% D/A|VDA. LÍQ.",
         {"5 - CARLOS", "6 - DORA"},
         {"2|10/03/2024|1|E|11|BEATRIZ|50,00|0,00|0,00|50,00",
          "1|05/03/2024|1|I|10|ANTONIO|100,00|10,00|10,00|90,00",
          "3|15/03/2024|2|C|10|ANTONIO|30,00|5,00|16,67|25,00"},
         {"TOTAL CORRETOR:|" + amounts(of(2), false), "TOTAL CORRETOR:|" + amounts(of(1), false)},
         "TOTAL GERAL:|" + amounts(defaultMarch, false),
         "qrVendedor1 QRBand3 QRBand6 qrVendedor1 QRBand3 QRBand3 QRBand6 QRBand4", 10, QColor(0xF4, 0xF4, 0xF4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_EQ(out.pages.size(), 1);
        EXPECT_EQ(out.pages[0].size.toSize(), QSize(216, 279));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
                  QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS - SINTÉTICA|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0), c.captions);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("qrVendedor1")), c.heads);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), c.rows);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), c.subtotals);
        EXPECT_EQ(summary(out.pages), c.summary);
        // The last person's subtotal comes before the grand totals.
        EXPECT_EQ(bodyBands(out.pages).join(u' '), c.sequence);
        EXPECT_NEAR(firstBand(out.pages, QStringLiteral("QRBand3"))->rect.left(), c.left, 0.01);
        EXPECT_EQ(firstBand(out.pages, QStringLiteral("QRBand2"))->background, c.grey);
        EXPECT_EQ(firstBand(out.pages, QStringLiteral("QRBand5"))->background, c.grey);
    }

    // The seller's summary lines lie on the synthetic listing's greys.
    const RenderedBand* grand = firstBand(run(4, march(4)).pages, QStringLiteral("QRBand4"));
    ASSERT_NE(grand, nullptr);
    EXPECT_EQ(grand->item(QStringLiteral("qrDescontoGer"))->background, QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(grand->item(QStringLiteral("qrTotalForGer"))->background, QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(grand->item(QStringLiteral("qrTotalMon"))->background, QColor(0xF4, 0xF4, 0xF4));
    EXPECT_FALSE(grand->item(QStringLiteral("qrBrutoGer"))->background.isValid());
}

TEST_F(SaleListingTest, SellersGroupByNicknameAndSubtotalTheFilteredPaymentForm)
{
    // A second ANA (code 3) sells sale 2: one group, headed by the code of its first sale.
    exec(db.attachment(), {"insert into funcionarios (fun_codigo, fun_apelido) values (3, 'ANA')",
                           "update vendas set fun_codigo = 3 where ven_numero = 2"});
    ListingOutcome out = run(4, march(4));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("qrVendedor1")), QStringList({"1 - ANA"}));
    EXPECT_EQ(listedNumbers(out.pages), QList<int>({1, 2, 3}));
    const qint64 gross = sum(defaultMarch, &Sale::bruto);
    const qint64 discount = sum(defaultMarch, &Sale::desconto);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({QStringLiteral("TOTAL VENDEDOR:|%1|%2|%3|%3").arg(money(gross), money(discount), money(gross - discount))}));

    // Payment form 3 only: sale 1 paid 90,00 in it; sale 2 paid 30,00 in it and 20,00 in form 5.
    FilterValues v = march(4);
    v.set(QStringLiteral("edtCodigoFpgs"), QStringLiteral("3"));
    out = run(4, v);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"TOTAL VENDEDOR:|150,00|10,00|140,00|120,00"}));
    EXPECT_TRUE(summary(out.pages).contains(QStringLiteral("TOTAL LÍQUIDO:|140,00|TOTAL P/ FORMA PAG:|120,00|")))
        << summary(out.pages).toStdString();
}

TEST_F(SaleListingTest, ExitsAndInvoicesGroupBySellerToo)
{
    // Exit 37 is ANA's, invoice 37 BETO's; each is paid whole, its net the payment value.
    FilterValues v = march(4);
    v.set(QStringLiteral("cbSistema"), 1);
    const ListingOutcome out = run(4, v);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("qrVendedor1")), QStringList({"1 - ANA", "2 - BETO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({"TOTAL VENDEDOR:|80,00|0,00|80,00|80,00", "TOTAL VENDEDOR:|120,00|20,00|100,00|100,00"}));
}

TEST(SaleListingLayouts, GroupedAndAnalyticLayoutsTakeTheirPaperAndPreview)
{
    struct Case {
        const char* layout;
        QPageLayout::Orientation orientation;
        QMarginsF margins;
        PreviewZoom zoom;
        BandKind header;
    };
    const Case cases[] = {
        {"TfR_Vend10", QPageLayout::Portrait, QMarginsF(7, 10, 7, 10), PreviewZoom::Actual, BandKind::PageHeader},
        {"TfR_Vend47", QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), PreviewZoom::PageWidth, BandKind::PageHeader},
        {"TfR_Vend79", QPageLayout::Portrait, QMarginsF(7, 10, 7, 10), PreviewZoom::PageWidth, BandKind::Title},
        {"TfR_Vend04", QPageLayout::Landscape, QMarginsF(7, 10, 7, 10), PreviewZoom::PageWidth, BandKind::PageHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        MemoryDataSource none({});
        const auto report = layoutReport(c.layout, none);
        EXPECT_EQ(report->page.size.id(), QPageSize::Letter);
        EXPECT_EQ(report->page.orientation, c.orientation);
        EXPECT_EQ(report->page.margins, c.margins);
        EXPECT_EQ(report->previewZoom, c.zoom);
        EXPECT_EQ(report->band(QStringLiteral("QRBand1"))->kind(), c.header);
    }
}

TEST_F(SaleListingTest, AnalyticListingGroupsTheItemsBySalePortraitOrLandscape)
{
    // Sale 1 gets two more items (one with a batch) while pending, then its own totals back; it
    // pays 99 in form 3 with a total of zero. Sale 2 pays an entry (99) and plans 99, 10, 77
    // (not registered) and a fifth; sale 3 nothing in its first plan, with no form, and ten
    // instalments in a form missing from the table.
    exec(db.attachment(),
         kPlans + kPaymentForms
             + QStringList{"update vendas set sit_codigo = 1 where ven_numero = 1",
          "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde, ivd_preco,"
          " ivd_total, ivd_desconto, ivd_liquido, lot_numero) values (1, 2, 2, 'P2', 1, 'D', 1, 7, 7, 0, 7, 'L-77')",
          "insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, fun_codigo, ivd_operacao, ivd_qtde, ivd_preco,"
          " ivd_total, ivd_desconto, ivd_liquido) values (1, 3, 1, 'P1', 1, 'S', 1, 3, 3, 0, 3)",
          "update vendas set sit_codigo = 2, ven_totalbruto = 100, ven_totaldesc = 10, ven_totalliquido = 90,"
          " ven_totalpp1 = 0 where ven_numero = 1",
          "update vendas set pp1_codigo = 99, pp3_codigo = 10, fp3_codigo = 5, ven_totalpp3 = 10, pp4_codigo = 77,"
          " fp4_codigo = 3, ven_totalpp4 = 4, pp5_codigo = 1, fp5_codigo = 3, ven_totalpp5 = 5 where ven_numero = 2",
          "update vendas set ven_totalpp1 = 0, fp1_codigo = 0, pp2_codigo = 10, fp2_codigo = 9, ven_totalpp2 = 25"
          " where ven_numero = 3"});
    const qint64 gross = sum(defaultMarch, &Sale::bruto);
    const qint64 discount = sum(defaultMarch, &Sale::desconto);
    const QColor white(Qt::white), grey(0xF7, 0xF7, 0xF7);
    struct Case {
        int answer;               // to "Sim-Retrato Não-Paisagem ?"
        QSize page;
        QString title;
        QStringList items;        // sale 1's three items
        QString batchBand;
        QList<QColor> shades;     // of the five item rows
    };
    const Case cases[] = {
        {MsgAnswer::Sim, QSize(216, 279),
         QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS ANALÍTICA|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"),
         {"1|P1|MESA||VENDA|2,0000|50,0000|100,00|10,00||90,00", "2|P2|CADEIRA||DEVOL|1,0000|7,0000|7,00|0,00||7,00",
          "1|P1|MESA||SRVÇO|1,0000|3,0000|3,00|0,00||3,00"},
         "ChildBand3", {QColor(), QColor(), QColor(), QColor(), QColor()}},
        {MsgAnswer::Nao, QSize(279, 216),
         QStringLiteral("1 - CENTRO|L6.21  LISTAGEM DE VENDAS - ANALÍTICA - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"),
         {"1|P1|MESA||VDA|2,0000|50,0000|100,00|10,00||90,00", "2|P2|CADEIRA||DEV|1,0000|7,0000|7,00|0,00||7,00",
          "1|P1|MESA||SRV|1,0000|3,0000|3,00|0,00||3,00"},
         "ChildBand1", {white, grey, white, grey, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.clear();
        dialogs.answer(c.answer);
        const ListingOutcome out = run(1, march(1));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_EQ(out.pages.size(), 1);
        EXPECT_EQ(out.pages[0].size.toSize(), c.page);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")), QStringList({c.title}));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")).size(), 3);   // once per sale
        // Sale 1's items share date, number and seller, so their order among them is open.
        QStringList items = textsOf(out.pages, QStringLiteral("QRBand3")).mid(0, 3);
        QStringList expected = c.items;
        items.sort();
        expected.sort();
        EXPECT_EQ(items, expected);
        EXPECT_EQ(backgrounds(out.pages, QStringLiteral("QRBand3")), c.shades);
        EXPECT_EQ(textsOf(out.pages, c.batchBand), QStringList({"LOTE:|L-77"}));   // only under the item with a batch
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")),
                  QStringList({"TOTAL DA VENDA:|100,00|10,00|10,00|90,00", "TOTAL DA VENDA:|50,00|0,00|0,00|50,00",
                               "TOTAL DA VENDA:|30,00|5,00|16,67|25,00"}));
        // Three items of sale 1 add its totals once.
        EXPECT_EQ(summary(out.pages),
                  QStringLiteral("TOTAL GERAL:|%1|%2|%3").arg(money(gross), money(discount), money(gross - discount)));
    }
}

TEST_F(SaleListingTest, AnalyticListingShowsThePlansOfEachSale)
{
    exec(db.attachment(),
         kPlans + kPaymentForms
             + QStringList{"update vendas set ven_totalpp1 = 0 where ven_numero = 1",
          "update vendas set pp1_codigo = 99, pp3_codigo = 10, fp3_codigo = 5, ven_totalpp3 = 10, pp4_codigo = 77,"
          " fp4_codigo = 3, ven_totalpp4 = 4, pp5_codigo = 1, fp5_codigo = 3, ven_totalpp5 = 5 where ven_numero = 2",
          "update vendas set ven_totalpp1 = 0, fp1_codigo = 0, pp2_codigo = 10, fp2_codigo = 9, ven_totalpp2 = 25"
          " where ven_numero = 3"});

    // Portrait: up to five plan lines. A first plan with a payment form prints also with a zero
    // total (sale 1); without one it leaves its line empty (sale 3). Entry "ENT", 99 alone
    // "AVISTA", the later plans by code; a form missing from the table prints no line.
    dialogs.answer(MsgAnswer::Sim);
    ListingOutcome out = run(1, march(1));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("ChildBand1")),
              QStringList({"AVISTA|DINHEIRO|0,00",
                           "ENT\n99\n10\n77\n1|DINHEIRO\nCARTAO DE CREDITO PARCELADO\nCARTAO DE CREDITO PARCELADO\nDINHEIRO\nDINHEIRO|"
                           "30,00\n20,00\n10,00\n4,00\n5,00",
                           "\n10||\n25,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")).value(1),
              QStringLiteral("NÚMERO|DT. LANC|LOJA|TV|MP|SITUAÇÃO|VENDEDOR|CÓDIGO|CLIENTE|CORRETOR|CARLOS|PLANO|FORMA PAG.|VALOR|"
                             "2|10/03/2024|CENTRO|E||BAIXADA|BETO|11|BEATRIZ"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("ChildBand2")).value(0),
              QStringLiteral("LJ|CÓDIGO|PRODUTO|COR|OP.|QUANT|PREÇO|BRUTO|VR.DESC|%|LIQUIDO"));

    // Landscape: plans 1 and 2 in the left block, 3 and 4 in the right, each by its registered
    // description and instalment; plan 77 is not registered, so only its form and total show;
    // the fifth plan shows nowhere.
    dialogs.answer(MsgAnswer::Nao);
    out = run(1, march(1));
    const QStringList sales = textsOf(out.pages, QStringLiteral("QRGroup1"));
    ASSERT_EQ(sales.size(), 3);
    const QString planHeads = QStringLiteral("PLANO|FORMA PAG|VLR TOTAL|VLR. PARC|");
    EXPECT_EQ(sales[1], "NÚMERO|2|DATA|10/03/2024|TV|E|TB||VENDEDOR|BETO|CÓDIGO|11|CLIENTE|BEATRIZ|CORRETOR|CARLOS|" + planHeads
                            + "A VISTA|DINHEIRO|30,00|30,00|A VISTA|CARTAO DE CREDITO PARCELADO|20,00|20,00|" + planHeads
                            + "DEZ VEZES|CARTAO DE CREDITO PARCELADO|10,00|1,00||DINHEIRO|4,00||"
                              "LJ|CÓDIGO|PRODUTO|COR|OP.|QTD.|PREÇO|VDA BRT|VLR.DESC|%|VDA. LÍQ");
    // Sale 3: plan 1 without a total has no instalment; plan 2's form is unknown.
    EXPECT_TRUE(sales[2].contains(QStringLiteral("|UMA VEZ||0,00||DEZ VEZES||25,00|2,50|"))) << sales[2].toStdString();
    EXPECT_FALSE(sales[1].contains(QStringLiteral("5,00"))) << sales[1].toStdString();
}

TEST(SaleListingLayouts, PrintingAgainFromThePreviewGivesTheSameTotals)
{
    // Three rows: sales 1 and 2 by ANA through CARLOS, a second item of sale 2 by BETO through
    // DORA. The item layouts count each sale once; the grouped ones every row.
    MemoryDataSource rows({"VEN_NUMERO", "FUN_CODIGO", "FUN_APELIDO", "PRE_CODIGO", "PRE_APELIDO", "VEN_TOTALBRUTO",
                           "VEN_TOTALDESC", "VEN_TOTALLIQUIDO", "VEN_TOTALPP1"});
    rows.appendRow({1, 1, "ANA", 5, "CARLOS", 100, 10, 90, 90});
    rows.appendRow({2, 1, "ANA", 5, "CARLOS", 50, 0, 50, 50});
    rows.appendRow({2, 2, "BETO", 6, "DORA", 30, 5, 25, 25});
    const QString perSale = QStringLiteral("TOTAL GERAL:|150,00|10,00|140,00");
    const struct { const char* layout; QString summary; QStringList subtotals; } cases[] = {
        {"TfR_Vend10",
         QStringLiteral("TOTAL BRUTO:|180,00|TOTAL DE DESCONTO:|15,00|TOTAL LÍQUIDO:|165,00|TOTAL P/ FORMA PAG:|165,00|"
                        "TOTAL EM ENTREGAS:|0,00|TOTAL EM MONTAGENS:|0,00|QTD. DE VENDAS:|3"),
         {"TOTAL VENDEDOR:|150,00|10,00|140,00|140,00", "TOTAL VENDEDOR:|30,00|5,00|25,00|25,00"}},
        {"TfR_Vend47", QStringLiteral("TOTAL GERAL:|180,00|15,00|165,00"),
         {"TOTAL CORRETOR:|150,00|10,00|140,00", "TOTAL CORRETOR:|30,00|5,00|25,00"}},
        {"TfR_Vend79", perSale, {}},
        {"TfR_Vend04", perSale, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const auto report = layoutReport(c.layout, rows);
        const QList<RenderedPage> preview = report->render();
        const QList<RenderedPage> printed = report->render();
        EXPECT_EQ(summary(preview), c.summary);
        EXPECT_EQ(summary(printed), c.summary);
        EXPECT_EQ(textsOf(printed, QStringLiteral("QRBand6")), c.subtotals);
    }
}
