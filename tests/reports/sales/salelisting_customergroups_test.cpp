// The layouts grouped by customer group: group heads, rows, sub-totals innermost first and the
// total line, with the average prices and percentages; and the synthesis with bonus of models
// 11 and 12. March's sales: 1 and 3 of ANTONIO (group ATACADO, 10 % financial discount), 2 of
// BEATRIZ (VAREJO); sale 3's two chairs are 12 sale units.
#include "tests/reports/sales/salelistingfixture.h"

namespace {

// Pairs each group head or footer with its text, in print order.
QStringList headsAndFeet(const QList<RenderedPage>& pages)
{
    QStringList out;
    for (const RenderedPage& p : pages)
        for (const RenderedBand& b : p.bands)
            if (b.name.startsWith(u"QRGroup") || b.name == u"QRBand6" || b.name == u"QRBand7" || b.name == u"QRBand8")
                out << b.texts().join(u'|');
    return out;
}

}  // namespace

TEST_F(SaleListingTest, CustomerGroupLayoutsSubtotalEachGroupAndTotalTheListing)
{
    exec(db.attachment(), {kAntonioAddress});
    // March's sales as the documents query sees them: the financial discount joins the discount.
    ASSERT_EQ(sum(defaultMarch, &Sale::bruto), 18000);
    const QString antonio = QStringLiteral("10|ANTONIO|RUA DAS FLORES,12-FORTALEZA|12345678901|");
    const QString sale1 = antonio + QStringLiteral("40,00|2,00|100,00|20,00|20,00|80,00");   // 100 - 10 - 10 over 2
    const QString sale3 = antonio + QStringLiteral("1,83|12,00|30,00|26,67|8,00|22,00");     // 30 - 3 - 5 over 12
    const QString sale2 = QStringLiteral("11|BEATRIZ|,-SAO PAULO||50,00|1,00|50,00|0,00|0,00|50,00");
    // Gross 130, net 102, quantity 14; the group without discount shows 0,00 after it.
    const QStringList feet = {"SUB-TOTAL:|7,29|14,00|130,00|21,54|28,00|102,00", "SUB-TOTAL:|50,00|1,00|50,00|0,00|0,00|50,00"};
    const QString total = QStringLiteral("TOTAL:|10,13|15,00|180,00|15,56|28,00|152,00");
    const QString amounts = QStringLiteral("PRÇ.MÉD.|QUANT.|VLR BRT.|% D/A|VLR DESC.|VLR. LÍQ.");
    struct Case {
        int model;
        QString captions;
        QStringList rows;
    };
    const Case cases[] = {
        {8, "NÚM.DAV|DT.EMISSAO|CÓD.CLI.|CLIENTE|ENDEREÇO|CNPJ|" + amounts,
         {"1|05/03/2024|" + sale1, "3|15/03/2024|" + sale3, "2|10/03/2024|" + sale2}},
        // A line per customer and store: ANTONIO bought in both, the larger quantity first.
        {9, "CÓD.CLI.|CLIENTE|ENDEREÇO|CNPJ|" + amounts, {sale3, sale1, sale2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = run(c.model, march(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        ASSERT_FALSE(out.pages.isEmpty());
        EXPECT_EQ(out.pages[0].size.toSize(), QSize(279, 216));   // Letter landscape
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0), c.captions);
        EXPECT_EQ(bodyBands(out.pages), QStringList({"QRGroup1", "QRBand3", "QRBand3", "QRBand6", "QRGroup1", "QRBand3", "QRBand6",
                                                     "QRBand4"}));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"GRUPO: ATACADO", "GRUPO: VAREJO"}));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), c.rows);
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), feet);
        EXPECT_EQ(summary(out.pages), total);
    }
}

TEST_F(SaleListingTest, CustomerGroupProductLayoutNestsCustomersAndProductGroups)
{
    // The chairs get their own product group; BEATRIZ's table, on promotion, sells above its gross.
    exec(db.attachment(), {"insert into grupospro (gru_codigo, gru_descricao) values (2, 'CADEIRAS')",
                           "update produtos set gru_codigo = 2 where pro_codigo = 'P2'",
                           kAntonioAddress,
                           "update vendas set sit_codigo = 1 where ven_numero = 2",
                           "update itensven set ivd_liquido = 60, ivd_dtinipromocao = '2024-03-01' where ven_numero = 2"});
    const ListingOutcome out = run(10, march(10));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓDIGO|DESCRIÇÃO|PRÇ.MÉD.|QUANT.|VLR BRT.|% D/A|VLR DESC.|VLR. LÍQ."));
    // One customer head, each product group with its products and its sub-total, then the
    // customer's and the customer group's, innermost first.
    EXPECT_EQ(bodyBands(out.pages),
              QStringList({"QRGroup1", "QRGroup2", "QRGroup3", "QRBand3", "QRBand8", "QRGroup3", "QRBand3", "QRBand8", "QRBand7",
                           "QRBand6", "QRGroup1", "QRGroup2", "QRGroup3", "QRBand3", "QRBand8", "QRBand7", "QRBand6", "QRBand4"}));
    // Items less the financial discount: chairs 25 - 2,50, table 90 - 9; BEATRIZ's net 60 over
    // a gross of 50 shows a negative discount and 0,00.
    const QString chairs = QStringLiteral("1,88|12,00|30,00|25,00|7,50|22,50");
    const QString table = QStringLiteral("40,50|2,00|100,00|19,00|19,00|81,00");
    const QString antonio = QStringLiteral("7,39|14,00|130,00|20,38|26,50|103,50");
    const QString surcharge = QStringLiteral("60,00|1,00|50,00|0,00|-10,00|60,00");
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"P2|CADEIRA|" + chairs, "P1|MESA|" + table, "P1|MESA|" + surcharge}));
    EXPECT_EQ(headsAndFeet(out.pages),
              QStringList({"GRUPO DE CLIENTES: ATACADO",
                           "CLIENTE: ANTONIO-10 - RUA DAS FLORES,12-FORTALEZA - 12345678901",
                           "GRUPO DE PRODUTOS: CADEIRAS",
                           "SUB-TOTAL DO GRUPO DE PRODUTOS:|" + chairs,
                           "GRUPO DE PRODUTOS: MOVEIS",
                           "SUB-TOTAL DO GRUPO DE PRODUTOS:|" + table,
                           "SUB-TOTAL DO CLIENTE:|" + antonio,
                           "SUB-TOTAL GRUPO CLIENTE:|" + antonio,
                           "GRUPO DE CLIENTES: VAREJO",
                           "CLIENTE: BEATRIZ-11 - ,-SAO PAULO - ",
                           "GRUPO DE PRODUTOS: MOVEIS",
                           "SUB-TOTAL DO GRUPO DE PRODUTOS:|" + surcharge,
                           "SUB-TOTAL DO CLIENTE:|" + surcharge,
                           "SUB-TOTAL GRUPO CLIENTE:|" + surcharge}));
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|10,90|15,00|180,00|9,17|16,50|163,50"));

    // Two customers of one name in one group keep their own heads and sub-totals.
    exec(db.attachment(), {"update clientes set cli_nome = 'ANTONIO', gpl_codigo = 1 where cli_codigo = 11"});
    const QStringList heads = textsOf(run(10, march(10)).pages, QStringLiteral("QRGroup2"));
    ASSERT_EQ(heads.size(), 2);
    EXPECT_TRUE(heads[0].startsWith(QStringLiteral("CLIENTE: ANTONIO-10 - "))) << heads[0].toStdString();
    EXPECT_TRUE(heads[1].startsWith(QStringLiteral("CLIENTE: ANTONIO-11 - "))) << heads[1].toStdString();
}

TEST_F(SaleListingTest, SynthesisShowsEachLinesShareOfTheListingAndItsBonus)
{
    // With bonus sales listed, ANTONIO's bonus sale 8 (three chairs, 18 units, 60,00) joins his
    // gross 130, net 102 and 14 units; the listing's total of gross less discount is 152.
    exec(db.attachment(), {"update vendas set cli_codigo = 10 where ven_numero = 8"});
    const QString antonio = QStringLiteral("7,29|14,00|130,00|21,54|28,00|102,00|67,11|18,00|60,00|58,82|3,19");
    // No bonus: "% BONIF" 0,00 and the final average price equals the sale's.
    const QString beatriz = QStringLiteral("50,00|1,00|50,00|0,00|0,00|50,00|32,89|0,00|0,00|0,00|50,00");
    struct Case {
        int model;
        QStringList rows;
    };
    const Case cases[] = {
        {11, {"1|ATACADO|" + antonio, "2|VAREJO|" + beatriz}},
        {12, {"10|ANTONIO|" + antonio, "11|BEATRIZ|" + beatriz}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        FilterValues v = march(c.model);
        v.set(QStringLiteral("cbTipoVenda"), 13);   // I, E, L, C, B, P
        const ListingOutcome out = run(c.model, v);
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(out.handOver.part<SaleHandOver>().valorAuxiliarListagem, Currency::fromUnits(152));
        ASSERT_FALSE(out.pages.isEmpty());
        EXPECT_EQ(out.pages[0].size.toSize(), QSize(279, 216));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
                  QStringLiteral("CÓDIGO|CLIENTE|PRÇ.MÉD. VDA|QTD. VENDA|VLR BRUTO|% D/A|VLR DESC.|VLR. LÍQUIDO|%|QTD. BONIF|"
                                 "VLR. BONIF|% BONIF|PRÇ. MED. FIM"));
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), c.rows);
        // The bonus over the total net, the final average over sold and bonus units; no "%" total.
        EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|10,13|15,00|180,00|15,56|28,00|152,00|18,00|60,00|39,47|4,61"));
    }
}

TEST_F(SaleListingTest, AveragesWithoutQuantityShowZeroInsteadOfFailing)
{
    // Sale 2's item becomes a zero quantity: its line, its group and the model 11 line divide by
    // nothing.
    exec(db.attachment(), {"update vendas set sit_codigo = 1 where ven_numero = 2",
                           "update itensven set ivd_qtde = 0 where ven_numero = 2"});
    for (int model : {8, 9, 10, 11}) {
        SCOPED_TRACE(model);
        const ListingOutcome out = run(model, march(model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        const QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
        ASSERT_FALSE(rows.isEmpty());
        const QString beatriz = rows.filter(QStringLiteral("BEATRIZ")).value(0, rows.constLast());
        EXPECT_TRUE(beatriz.contains(QStringLiteral("|0,00|0,00|50,00|"))) << beatriz.toStdString();
    }
}
