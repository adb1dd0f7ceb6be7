// The commission on the first instalment's settlement: which titles count, the sale's whole net
// at its first payment form's rate, and the seller and payment-form subtotals.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/firstinstalmentcommission.h"

TEST_F(CommissionTest, FirstInstalmentSettledEarnsTheWholeSaleAtItsFirstFormsRate)
{
    exec(db.attachment(), {
        "insert into planospag (plp_codigo, plp_descricao) values (1, 'DEZ VEZES')",
        "insert into formaspag (fpg_codigo, fpg_descricao, fpg_comissao) values (5, 'CREDIARIO', 3)",
        "insert into formaspag (fpg_codigo, fpg_descricao, fpg_comissao) values (4, 'BOLETO', 2)",
        "update vendas set fp1_codigo = 5 where ven_numero in (1, 2)",
        // BETO also took form 1; CAIO paid by form 4 only.
        "update vendas set fp1_codigo = 5, fp2_codigo = 1 where ven_numero = 3",
        "update vendas set fp1_codigo = 4 where ven_numero = 7",
    });
    const char* title = "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, rec_doc, rec_situacao,"
                        " rec_datalanc, rec_datapag) values (%1, 1, 10, %2, '%3', '%4', '2024-03-01', %5)";
    struct Title { int numero, venda; const char* doc; const char* situacao; const char* paid; };
    const Title titles[] = {
        {1, 1, "A1-10/01", "L", "'2024-03-10'"},   // sale 1's first instalment of ten
        {2, 1, "A1-10/02", "L", "'2024-03-12'"},   // its second
        {3, 2, "B1-2/01", "L", "'2024-03-20'"},
        {4, 2, "C1-25/01", "L", "'2024-03-21'"},   // a plan of 25
        {5, 3, "D1-1/01", "L", "'2024-03-05'"},
        {6, 7, "E1-1/01", "L", "'2024-03-05'"},
        {7, 9, "F1-1/01", "A", "null"},              // still open
    };
    QStringList sql;
    for (const Title& t : titles)
        sql << QString::fromLatin1(title).arg(t.numero).arg(t.venda).arg(QLatin1String(t.doc), QLatin1String(t.situacao),
                                                                         QLatin1String(t.paid));
    exec(db.attachment(), sql);

    const ListingDeclaration declaration = FirstInstalmentCommission::declaration();
    const ListingOutcome out = runOnly(declaration);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO POR FORMA DE PAGAMENTO - ENTRADA|"
                             "PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"VENDEDOR: ANA"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")), QStringList({"FORMA PAG.: CREDIARIO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|05/03/2024|A1-10/01|10/03/2024|DEZ VEZES|CREDIARIO|ANTONIO|1.400,00|3,00|42,00",
                           "2|09/03/2024|B1-2/01|20/03/2024|DEZ VEZES|CREDIARIO|ANTONIO|250,00|3,00|7,50"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand5Fpg")), QStringList({"SUB-TOTAL FORMA DE PAG:|1.650,00|49,50"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"SUB-TOTAL VENDEDOR:|1.650,00|49,50"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|1.650,00|49,50"}));

    // By the titles' entry date (1 March), a period from the 2nd lists nothing.
    EXPECT_EQ(runOnly(declaration, {{"cbData", 0}, {"edtDe", QDate(2024, 3, 2)}}).message,
              QStringLiteral("Nenhum registro a ser listado!!"));
}
