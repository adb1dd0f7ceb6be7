// The commission by sale run from its declaration: each option's base and rate read back from
// the pages against commissions worked out here, its filters, and the options a store on the
// point-of-sale system cannot list.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/fm_comi03.h"
#include "reports/commissions/salecommission.h"

class SaleCommissionTest : public CommissionTest {
protected:
    ListingDeclaration saleDeclaration = SaleCommission::declaration();
    ListingRunner sales{con, saleDeclaration, context()};

    FilterValues marchSales(int option) const
    {
        FilterValues v = SaleCommission::startValues(kMar, 0);
        v.set(QStringLiteral("edtAte"), kEnd);
        v.set(QStringLiteral("cbModelo"), option);
        return v;
    }

    ListingOutcome list(int option, const FilterValues& v)
    {
        ListingRequest r;
        r.model = option;
        r.values = v;
        r.output = ListingOutput::Pages;
        return sales.run(r);
    }
};

TEST_F(SaleCommissionTest, PercentageOfEachSaleOnTheNetLessChargeAssemblyAndDelivery)
{
    // 1.400,00 net with a charge of 10, assembly of 20 and delivery of 5: 1.365,00 at 2 %.
    exec(db.attachment(), {"update vendas set fun_comissao = 2, ven_valorenc = 10, ven_valormon = 20, ven_valorent = 5"
                           " where ven_numero = 1"});
    FilterValues v = marchSales(1);
    v.set(QStringLiteral("edtCodigoVen"), QStringLiteral("1"));
    v.set(QStringLiteral("edtVendedor"), QStringLiteral("ANA"));
    const ListingOutcome out = list(1, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO POR VENDEDOR <<PERÍODO DE 01/03/2024 ATÉ 31/03/2024>>"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"VENDEDOR: 1-ANA"}));
    // The charge, assembly and delivery show on the totals only.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|05/03/2024|CENTRO|I|BEATRIZ|1.400,00|0,00|0,00|1.400,00||||1.365,00|2,00|27,30",
                           "2|09/03/2024|CENTRO|E|ANTONIO|250,00|0,00|0,00|250,00||||250,00|0,00|0,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({"TOTAL DO VENDEDOR:|1.650,00|0,00|1.650,00|10,00|20,00|5,00|1.615,00|27,30"}));
}

TEST_F(SaleCommissionTest, RegisterPercentageOnTheNetLessFeesDeliveryAndAssembly)
{
    // CAIO: 1.000,00 paid on a card with a 3 % fee and a 2 % surcharge, 5 % in his register.
    exec(db.attachment(), {"update funcionarios set fun_comissao = 5 where fun_codigo = 3",
                           "update vendas set ven_totalbruto = 1000, ven_totalliquido = 1000, ven_totalpp1 = 1000 where ven_numero = 7"});
    FilterValues v = marchSales(3);
    v.set(QStringLiteral("edtCodigoVen"), QStringLiteral("3"));
    ListingOutcome out = list(3, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"CAIO"}));
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3")).value(0).endsWith(QStringLiteral("|1.000,00|0,00|0,00|950,00|47,50")));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL GERAL:|1.000,00|0,00|1.000,00|0,00|0,00|950,00|47,50"}));

    // Without the fees (option 06), and on the net alone (option 02).
    out = list(6, [&] { FilterValues w = v; w.set(QStringLiteral("cbModelo"), 6); return w; }());
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3")).value(0).endsWith(QStringLiteral("|1.000,00|50,00")));
    out = list(2, v);
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3")).value(0).endsWith(QStringLiteral("|1.000,00|5,00|50,00")));
}

TEST_F(SaleCommissionTest, SellersSummaryAndSellerManagerAndIntermediaryShares)
{
    ListingOutcome out = list(7, marchSales(7));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    // ANA 1.400 + 250 at 5 %, BETO 540 at 2 %, CAIO and DIEGO without a percentage.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|ANA|1.650,00|5,00|82,50", "2|BETO|540,00|2,00|10,80", "3|CAIO|100,00|0,00|0,00",
                           "4|DIEGO|0,00|1,00|0,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|2.290,00|93,30"}));

    exec(db.attachment(), {"update vendas set fun_comissao = 3, ger_comissao = 1.5, pre_comissao = 0.5 where ven_numero = 3"});
    FilterValues v = marchSales(8);
    v.set(QStringLiteral("edtCodigoVen"), QStringLiteral("2"));
    out = list(8, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3")).value(0).endsWith(
        QStringLiteral("|540,00|0,50|2,70|1,50|8,10|3,00|16,20")));
}

TEST_F(SaleCommissionTest, StipulatedValuesAddUpOnTheSummaryLines)
{
    exec(db.attachment(), {"update vendas set fun_comissao = 12.5 where ven_numero = 1",
                           "update vendas set fun_comissao = 7 where ven_numero = 3"});
    const ListingOutcome out = list(4, marchSales(4));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")),
              QStringList({"VR. BRUTO:|2.350,00|VR. DESCONTO:|60,00|VR. LÍQUIDO:|2.290,00|VR. ENTREGAS:|0,00|"
                           "VR. MONTAGENS:|0,00|VR. ENCARGOS:|0,00|TOTAL DA COMISSÃO:|19,50"}));
}

TEST_F(SaleCommissionTest, FiltersAndTheStoresSystemNarrowOrRefuseTheRun)
{
    // BETO's first instalment is settled; ANA's is still open.
    exec(db.attachment(), {"insert into contasreceber (rec_numero, loj_codigo, ven_numero, rec_doc, rec_situacao)"
                           " values (1, 2, 3, '000003 1-1/01', 'L')",
                           "insert into contasreceber (rec_numero, loj_codigo, ven_numero, rec_doc, rec_situacao)"
                           " values (2, 1, 1, '000001 1-1/01', 'A')"});
    struct Case { const char* behaviour; const char* control; QVariant value; QStringList sellers; };
    const QList<Case> cases = {
        {"first instalment paid", "cb1aParcelaPaga", 0, {"2|BETO"}},
        {"external sales", "cbTipoVenda", 1, {"1|ANA"}},
        {"two stores listed", "edtCodigoLoj", QStringLiteral("2, 9"), {"2|BETO"}},
        {"pending or settled when no situation is given", "edtCodigoSit", QString(),
         {"1|ANA", "2|BETO", "3|CAIO", "4|DIEGO"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        FilterValues v = marchSales(7);
        v.set(QString::fromLatin1(k.control), k.value);
        QStringList sellers;
        for (const QString& row : textsOf(list(7, v).pages, QStringLiteral("QRBand3")))
            sellers << row.section(QLatin1Char('|'), 0, 1);
        EXPECT_EQ(sellers, k.sellers);
    }

    FilterValues hostile = marchSales(7);
    hostile.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("1) OR (1=1"));
    EXPECT_EQ(list(7, hostile).message, QStringLiteral("Valor inválido em \"Loja(s) - ex: (1,2,3,..)\": informe códigos separados por vírgula."));

    EXPECT_EQ(list(5, marchSales(5)).message, QStringLiteral("Opção 05 ainda não disponível nesta versão."));

    installSaleCommissionGuard(sales, QStringLiteral("N"));
    EXPECT_EQ(list(1, marchSales(1)).message, QStringLiteral("Modelos feitos para o Sistema PED!!"));
    EXPECT_TRUE(list(7, marchSales(7)).message.isEmpty());
    installSaleCommissionGuard(sales, QStringLiteral("S"));
    EXPECT_TRUE(list(1, marchSales(1)).message.isEmpty());
}
