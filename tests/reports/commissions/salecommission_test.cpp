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

    installSaleCommissionGuard(sales, QStringLiteral("N"));
    EXPECT_EQ(list(1, marchSales(1)).message, QStringLiteral("Modelos feitos para o Sistema PED!!"));
    EXPECT_TRUE(list(7, marchSales(7)).message.isEmpty());
    installSaleCommissionGuard(sales, QStringLiteral("S"));
    EXPECT_TRUE(list(1, marchSales(1)).message.isEmpty());
}

TEST_F(SaleCommissionTest, ReversalsOfCancelledSalesNegativeNetsAndAnticipationDiscounts)
{
    // ANA's sale 2 went negative; sale 1 had an instalment paid early with 10,00 off (and one
    // paid late, and one with more interest than discount, which do not count).
    exec(db.attachment(), {
        "update vendas set ven_totalliquido = -40 where ven_numero = 2",
        "insert into caixas (cxa_numero, loj_codigo, ven_numero, cxa_data, cxa_datavenc, cxa_desconto, cxa_juros)"
        " values (1, 1, 1, '2024-03-20', '2024-04-10', 12, 2)",
        "insert into caixas (cxa_numero, loj_codigo, ven_numero, cxa_data, cxa_datavenc, cxa_desconto, cxa_juros)"
        " values (2, 1, 1, '2024-03-21', '2024-03-10', 5, 0)",
        "insert into caixas (cxa_numero, loj_codigo, ven_numero, cxa_data, cxa_datavenc, cxa_desconto, cxa_juros)"
        " values (3, 1, 1, '2024-03-22', '2024-04-10', 1, 3)",
    });
    FilterValues v = marchSales(5);
    v.set(QStringLiteral("edtCodigoVen"), QStringLiteral("1"));
    v.set(QStringLiteral("edtVendedor"), QStringLiteral("ANA"));
    v.set(QStringLiteral("edtCodigoSit"), QString());
    ListingOutcome out = list(5, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO POR VENDEDOR - COM ESTORNOS|"
                             "VENDEDOR: ANA - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // The register percentage of ANA is 5 %.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|05/03/2024|05/03/2024||1|I|2|BEATRIZ|1.400,00|0,00|0,00|1.400,00|5,00|70,00|0,00",
                           "1|05/03/2024|20/03/2024|20/03/2024|1|I|0|BEATRIZ|0,00|10,00|0,00|0,00|5,00|0,00|0,50",
                           "2|09/03/2024|09/03/2024||1|E|2|ANTONIO|250,00|0,00|0,00|-40,00|5,00|0,00|2,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")),
              QStringList({"VLR. BRUTO DO PERÍODO 1 :|1.650,00|VLR. DESCONTO DO PERÍODO 2 :|0,00|"
                           "VLR. LÍQUIDO DO PERÍODO 3 :|1.360,00|VLR. DOS CANCEL. P/ESTORNO 4 :|0,00|"
                           "VLR. DOS DESCONTOS P/ ESTORNO 5 :|10,00|TOTAL DA COMISSÃO SOBRE VLR. LÍQ. 7=((1-2)*6)/100:|68,00|"
                           "TOTAL COMISSÃO SOBRE O ESTORNO 8=((4+5) * 6)/100:|0,50|TOTAL COMISSÃO A RECEBER 9=(7-8):|67,50"}));

    // BETO's sale 5, sold on 2 March and cancelled on the 20th, reverses 2 % of its 800,00;
    // sold before the period it still counts when cancelled in it.
    v.set(QStringLiteral("edtCodigoVen"), QStringLiteral("2"));
    v.set(QStringLiteral("edtVendedor"), QStringLiteral("BETO"));
    v.set(QStringLiteral("edtCodigoSit"), QStringLiteral("3"));
    v.set(QStringLiteral("edtDe"), QDate(2024, 3, 10));
    out = list(5, v);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"5|02/03/2024|||2|I|3|BEATRIZ|800,00|0,00|0,00|800,00|2,00|0,00|16,00"}));
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand4")).value(0).endsWith(
        QStringLiteral("TOTAL COMISSÃO SOBRE O ESTORNO 8=((4+5) * 6)/100:|16,00|TOTAL COMISSÃO A RECEBER 9=(7-8):|-16,00")));
    // By settlement date ("1 - Lançamento") the sale does not count, the cancellation does.
    v.set(QStringLiteral("cbData"), 0);
    v.set(QStringLiteral("edtDe"), kMar);
    EXPECT_EQ(list(5, v).message, QStringLiteral("Nenhum registro a ser listado!!"));
    v.set(QStringLiteral("edtDe"), QDate(2024, 3, 10));
    EXPECT_EQ(textsOf(list(5, v).pages, QStringLiteral("QRBand3")).size(), 1);
}

TEST_F(SaleCommissionTest, SellersSummaryOnThePointOfSaleReadsTheFiscalExits)
{
    exec(db.attachment(), {
        "insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data, fun_codigo, sda_liquido)"
        " values (1, 1, 2, '2024-03-05', 1, 100)",
        "insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data, fun_codigo, sda_liquido)"
        " values (2, 1, 2, '2024-03-06', 1, 50.5)",
        "insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data, fun_codigo, sda_liquido)"
        " values (3, 2, 2, '2024-03-07', 2, 300)",
        "insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data, fun_codigo, sda_liquido)"
        " values (4, 1, 3, '2024-03-08', 2, 999)",
        "insert into saidas_apoio (sda_numero, loj_codigo, sit_codigo, sda_data, fun_codigo, sda_liquido)"
        " values (5, 1, 2, '2024-04-08', 1, 999)",
        "update saidas_apoio set sda_databaixa = sda_data",
    });
    const ListingDeclaration pdv = SaleCommission::declaration(true);
    ListingRunner runner(con, pdv, context());
    installSaleCommissionGuard(runner, QStringLiteral("N"));
    ListingRequest r;
    r.model = 7;
    r.values = marchSales(7);
    // The sales documents' filters do not apply to the exits.
    r.values.set(QStringLiteral("cb1aParcelaPaga"), 0);
    r.values.set(QStringLiteral("edtCodigoGer"), QStringLiteral("4"));
    r.output = ListingOutput::Pages;
    ListingOutcome out = runner.run(r);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    // ANA 150,50 at 5 %, BETO 300,00 at 2 %.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({"1|ANA|150,50|5,00|7,53", "2|BETO|300,00|2,00|6,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|450,50|13,53"}));
    r.values.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    EXPECT_EQ(textsOf(runner.run(r).pages, QStringLiteral("QRBand3")), QStringList({"2|BETO|300,00|2,00|6,00"}));
    // Options 08 and 09 keep reading the sales documents; 01 to 06 are refused.
    r.model = 8;
    r.values = marchSales(8);
    EXPECT_TRUE(runner.run(r).message.isEmpty());
    r.model = 5;
    EXPECT_EQ(runner.run(r).message, QStringLiteral("Modelos feitos para o Sistema PED!!"));
}
