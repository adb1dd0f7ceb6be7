// The manager commission: the store's sales less the open instalments due in the period, plus
// the earlier ones paid late within the tolerance, at each employee's percentage, less his debit.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/managercommission.h"

TEST_F(CommissionTest, ManagersEarnOnTheSalesLessReversalsPlusLatePaymentsWithinTheTolerance)
{
    const char* instalment = "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_situacao,"
                             " rec_datavenc, rec_datapag, rec_valorpago) values (%1, 1, %2, %3, '%4', '%5', %6, %7)";
    struct Row { int numero, cliente; const char* forma; const char* situacao; const char* due; const char* paid; const char* value; };
    const Row rows[] = {
        {1, 12, "5", "A", "2024-03-10", "null", "800"},            // due in March, still open: reversed
        {2, 12, "5", "L", "2024-01-21", "'2024-02-20'", "300"},    // 30 days late: credited
        {3, 12, "5", "L", "2024-01-20", "'2024-02-21'", "999"},    // 32 days late: not
        {4, 12, "3", "A", "2024-03-10", "null", "500"},            // not an instalment form
        {5, 11, "null", "A", "2024-03-20", "null", "20"},          // BETO's own debit
    };
    QStringList sql = {"update funcionarios set fun_situacao = 'A'", "update funcionarios set cli_codigo = 11 where fun_codigo = 2",
                       "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores) values (5, 'CREDIARIO', '5')"};
    for (const Row& r : rows)
        sql << QString::fromLatin1(instalment).arg(r.numero).arg(r.cliente).arg(QLatin1String(r.forma), QLatin1String(r.situacao),
                                                                               QLatin1String(r.due), QLatin1String(r.paid),
                                                                               QLatin1String(r.value));
    exec(db.attachment(), sql);

    const ListingDeclaration declaration = ManagerCommission::declaration();
    ListingOutcome out = runOnly(declaration);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    // Sales 1.400 + 250 + 540 + 100 + 700 settled in March; (2.990 + 300 - 800) at each one's rate.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|ANA||2.990,00|800,00|300,00|0,00|5,00|124,50|124,50",
                           "2|BETO|11|2.990,00|800,00|300,00|20,00|2,00|49,80|29,80",
                           "3|CAIO||2.990,00|800,00|300,00|0,00||0,00|0,00",
                           "4|DIEGO||2.990,00|800,00|300,00|0,00|1,00|24,90|24,90"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")),
              QStringList({"TOTAL:|11.960,00|3.200,00|1.200,00|20,00|199,20|179,20"}));

    // The manager narrows the rows, not the sums; a shorter tolerance loses the credit.
    out = runOnly(declaration, {{"edtCodigoGer", QStringLiteral("2")}, {"edtGerente", QStringLiteral("BETO")}, {"edtDias", QStringLiteral("29")}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0).section(QLatin1Char('|'), 2),
              QStringLiteral("GERENTE: BETO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({"2|BETO|11|2.990,00|800,00|0,00|20,00|2,00|43,80|23,80"}));

    // One store: its sales and instalments only.
    out = runOnly(declaration, {{"edtCodigoLoj", QStringLiteral("2")}, {"edtCodigoGer", QStringLiteral("2")}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({"2|BETO|11|540,00|0,00|0,00|20,00|2,00|10,80|-9,20"}));

    EXPECT_EQ(runOnly(declaration, {{"edtDias", QStringLiteral("30 dias")}}).message,
              QStringLiteral("Valor inválido em \"Dia Atraso\": informe um código numérico."));
}
