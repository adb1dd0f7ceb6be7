// The seller commission on sales and first instalments: the register percentage on settled
// sales and paid first instalments, less the employee's own open debit.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/firstinstalmentsalescommission.h"

TEST_F(CommissionTest, SalesAndFirstInstalmentsEarnTheRegisterPercentageLessTheOwnDebit)
{
    exec(db.attachment(), {
        "update funcionarios set fun_situacao = 'A'",
        "update funcionarios set cli_codigo = 11 where fun_codigo = 2",
        "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (5, 'CREDIARIO', '5')",
        // BETO: 1.000,00 settled by card, 500,00 on instalments whose first one was paid.
        "update vendas set ven_totalliquido = 1000 where ven_numero = 3",
        "update vendas set ven_totalliquido = 500 where ven_numero = 4",
        "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fun_codigo, fpg_codigo, rec_doc,"
        " rec_situacao, rec_datapag) values (1, 1, 12, 4, 2, 5, '000004-1/01', 'L', '2024-03-15')",
        // His second instalment and one paid in April do not count.
        "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fun_codigo, fpg_codigo, rec_doc,"
        " rec_situacao, rec_datapag) values (2, 1, 12, 4, 2, 5, '000004-2/02', 'L', '2024-03-16')",
        "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fun_codigo, fpg_codigo, rec_doc,"
        " rec_situacao, rec_datapag) values (3, 1, 12, 4, 2, 5, '000005-1/01', 'L', '2024-04-02')",
        // His own open instalment as a customer.
        "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, rec_doc, rec_situacao, rec_datavenc, rec_valorpago)"
        " values (4, 1, 11, '000099-1/03', 'A', '2024-03-20', 12)",
    });
    const ListingDeclaration declaration = FirstInstalmentSalesCommission::declaration();
    ListingOutcome out = runOnly(declaration);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO POR VENDEDOR VENDA/PAGAMENTO 1A PARCELA|"
                             "PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // ANA: 1.400 + 250 + 700 at 5 %. BETO: (1.000 + 500) x 2 % = 30,00, less 12,00. CAIO has no
    // percentage; DIEGO, with nothing in the period, is left out.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|ANA||2.350,00|0,00|0,00|5,00|117,50|117,50", "2|BETO|11|1.000,00|500,00|12,00|2,00|30,00|18,00",
                           "3|CAIO||100,00|0,00|0,00||0,00|0,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|3.450,00|500,00|12,00|147,50|135,50"}));

    // One seller, named on the period line.
    out = runOnly(declaration, {{"edtCodigoVen", QStringLiteral("2")}, {"edtVendedor", QStringLiteral("BETO")}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 2),
              QStringLiteral("VENDEDOR: BETO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({"2|BETO|11|1.000,00|500,00|12,00|2,00|30,00|18,00"}));
}
