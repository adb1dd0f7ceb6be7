// The commission by manager or supervisor: the net of each sale at the percentage recorded for
// the role, grouped by the role's employee; sales without one are never listed.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/supervisorcommission.h"

TEST_F(CommissionTest, ManagersAndSupervisorsEarnTheirRecordedPercentageOfTheNet)
{
    exec(db.attachment(), {
        "update vendas set ger_codigo = 2, ger_comissao = 1.5, sup_codigo = 4, sup_comissao = 0.5 where ven_numero = 1",
        "update vendas set ger_codigo = 3, ger_comissao = 2 where ven_numero = 3",
        // A pending consignment whose manager has no percentage, with two rows in March.
        "update vendas set ger_codigo = 2 where ven_numero = 4",
        "insert into vendas_consignadas (vco_numero, ven_numero, vco_data, sit_codigo) values (1, 4, '2024-03-14', 1)",
        "insert into vendas_consignadas (vco_numero, ven_numero, vco_data, sit_codigo) values (2, 4, '2024-03-15', 2)",
    });
    const ListingDeclaration d = SupervisorCommission::declaration();
    ListingOutcome out = runOnly(d);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÕES DE VENDAS POR GERENTE |PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"BETO", "CAIO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|05/03/2024|11|BEATRIZ|CENTRO|05/03/2024|1.400,00|1,50|21,00",
                           "3|12/03/2024|11|BEATRIZ|AVENID|12/03/2024|540,00|2,00|10,80"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"SUB-TOTAL:|1.400,00|21,00", "SUB-TOTAL:|540,00|10,80"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL GERAL:|1.940,00|31,80"}));

    out = runOnly(d, {}, 2);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"DIEGO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL GERAL:|1.400,00|7,00"}));

    struct Case { const char* name; QList<QPair<const char*, QVariant>> settings; int model; QStringList sales; };
    const Case cases[] = {
        {"a manager's sales by supervisor", {{"edtCodigoGer", "3"}}, 2, {}},
        {"consignments once by their rows' dates", {{"cbData", 2}, {"edtCodigoSit", ""}}, 1, {"4"}},
        {"by sale date, pending too", {{"cbData", 0}, {"edtCodigoSit", ""}}, 1, {"1", "4", "3"}},
        {"without consignments", {{"cbData", 0}, {"edtCodigoSit", ""}, {"cbConsignacoes", 1}}, 1, {"1", "3"}},
        {"store", {{"edtCodigoLoj", "2"}}, 1, {"3"}},
    };
    for (const Case& c : cases) {
        QStringList sales;
        for (const QString& row : textsOf(runOnly(d, c.settings, c.model).pages, QStringLiteral("QRBand3")))
            sales << row.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(sales, c.sales) << c.name;
    }
    // No percentage recorded: nothing earned, the net still counted.
    out = runOnly(d, {{"cbData", 2}, {"edtCodigoSit", ""}});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL GERAL:|200,00|0,00"}));
    EXPECT_TRUE(runOnly(d, {{"edtCodigoSup", "4;"}}).message.startsWith(QStringLiteral("Valor inválido em")));
}
