// The store-first models of the commission by seller: sales and insurance by store, seller,
// section and group, read back from the pages against values worked out here.
#include "tests/reports/commissions/commissionfixture.h"

namespace {

const QString kMeasures = QStringLiteral("VLR.VDA LIQ|VL.SERV|VL.DESC|VL.DEV|QT.VDA|QT.ITENS|VL.MÉDIO|VL.COM.VDA|VL.SEGURO|QT.SEG.|"
                                         "VL.COM.SEG|VL.TOTAL");

}  // namespace

TEST_F(CommissionTest, StoresAndInsuranceAddSalesInsuranceAndTheirCommissions)
{
    const ListingOutcome out = run(8, march(8));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO DE VENDAS/SEGUROS - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0), QStringLiteral("CÓDIGO|LOJA|") + kMeasures);
    // AVENID: BETO's chairs, 10 % off the document (60,00 of discounts), one insurance of a
    // group without insurance rate. CENTRO: 1.400 + 300 - 100 + 100 - 200 sold in four sales,
    // 100 + 200 returned, insurance 150 sold and 50 taken back at 10 %.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"2|AVENIDA FANTASIA|540,00|0,00|60,00|0,00|1|3|540,00|13,50|80,00|1|0,00|13,50",
                           "1|CENTRO FANTASIA|1.500,00|0,00|0,00|300,00|4|3|375,00|62,50|100,00|0|10,00|72,50"}));
    // The average of the total is its own sale over its own count.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")),
              QStringList({"TOTAL GERAL:|2.040,00|0,00|60,00|300,00|5|6|408,00|76,00|180,00|1|10,00|86,00"}));
}

TEST_F(CommissionTest, StoresAndSellersSubtotalEachStore)
{
    const ListingOutcome out = run(6, march(6));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")),
              QStringList({"LOJA: 2-AVENIDA FANTASIA - 222", "LOJA: 1-CENTRO FANTASIA - 111"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(1),
              QStringLiteral("1|ANA SILVA|1.600,00|0,00|0,00|100,00|2|3|800,00|70,00|100,00|0|10,00|80,00"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(1),
              QStringLiteral("SUB-TOTAL LOJA:|1.500,00|0,00|0,00|300,00|4|3|375,00|62,50|100,00|0|10,00|72,50"));

    // Sections in the name column.
    const ListingOutcome sections = run(7, march(7));
    ASSERT_TRUE(sections.message.isEmpty()) << sections.message.toStdString();
    EXPECT_EQ(textsOf(sections.pages, QStringLiteral("QRBand3")).mid(0, 1),
              QStringList({"2|COZINHA|540,00|0,00|60,00|0,00|1|3|540,00|13,50|80,00|1|0,00|13,50"}));
}

TEST_F(CommissionTest, StoreSellerAndGroupRowsTakeTheGroupsRates)
{
    const ListingOutcome out = run(4, march(4));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")).value(1), QStringLiteral("VENDEDOR: 1-ANA SILVA"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup3")).value(1), QStringLiteral("SEÇÃO: 2-COZINHA"));
    // ANA's tables: sales 1 and 2 (one table returned), insurance 150 - 50 at 10 %.
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3"))
                    .contains(QStringLiteral("1|MESAS|1.200,00|0,00|0,00|100,00|2|2|600,00|5,00|60,00|100,00|0|10,00|10,00|70,00")));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")),
              QStringList({"TOTAL GERAL:|2.040,00|0,00|60,00|300,00|6|6|340,00|76,00|180,00|1|10,00|86,00"}));

    // "1 - Vendas" leaves the insurance in: it is no item.
    FilterValues v = march(5);
    v.set(QStringLiteral("cbOperacoes"), 0);
    const ListingOutcome sales = run(5, v);
    ASSERT_TRUE(sales.message.isEmpty()) << sales.message.toStdString();
    EXPECT_TRUE(textsOf(sales.pages, QStringLiteral("QRBand4")).value(0).contains(QStringLiteral("|180,00|1|10,00|86,00")));
}

TEST_F(CommissionTest, StoreModelsNeverPostAndSayNothingListedWithoutMarks)
{
    FilterValues v = march(4);
    v.set(QStringLiteral("cbSaida"), SellerCommission::kOutputPosting);
    EXPECT_FALSE(run(4, v).pages.isEmpty());
    EXPECT_TRUE(dialogs.m_questions.isEmpty());
    v.set(QStringLiteral("edtDe"), QDate(2023, 1, 1));
    v.set(QStringLiteral("edtAte"), QDate(2023, 1, 31));
    for (int model : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(model);
        v.set(QStringLiteral("cbModelo"), model);
        EXPECT_EQ(run(model, v).message, QStringLiteral("Nenhum registro a ser listado"));
    }
}
