// The designers' commission: each provider on a sale's project earns his percentage of the net
// less the financing charge, recorded on the sale or worked out from the payment factors.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/designercommission.h"

TEST_F(CommissionTest, DesignersEarnOnTheNetLessTheRecordedOrCalculatedCharge)
{
    exec(db.attachment(), {
        "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (7, 'JOSE CARLOS', 'ZECA')",
        "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (8, 'ANTONIO', 'TONHO')",
        // CAIO's sale: 1.000,00 in one card line whose plan has a factor of 5 %, a recorded charge of 100,00.
        "update vendas set ven_totalbruto = 1000, ven_totalliquido = 1000, ven_totalpp1 = 1000, ven_valorenc = 100"
        " where ven_numero = 7",
        "insert into fatores (fat_codigo, plp_codigo, fpg_codigo, fat_indicedesc, loj_codigo) values (1, 1, 3, 5, 1)",
        "insert into projetos (ven_numero, prj_numero, pre_codigo, prj_comissao) values (7, 1, 7, 2)",
        "insert into projetos (ven_numero, prj_numero, pre_codigo, prj_comissao) values (7, 2, 8, 2)",
    });
    const ListingDeclaration declaration = DesignerCommission::declaration();
    ListingOutcome out = runOnly(declaration);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO POR PRESTADOR DE SERVIÇOS - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // The sale under each of its two designers.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"TONHO", "ZECA"}));
    const QString manual = QStringLiteral("7|15/03/2024|BEATRIZ|1.000,00|0,00|0,00|1.000,00|0,00|0,00|100,00|900,00|2,00|18,00");
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), QStringList({manual, manual}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|2.000,00|0,00|2.000,00|200,00|1.800,00|36,00"}));

    out = runOnly(declaration, {{"edtCodigoPre", QStringLiteral("7")}}, 2);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"7|15/03/2024|BEATRIZ|CAIO|1.000,00|0,00|0,00|1.000,00|50,00|950,00|2,00|19,00"}));
}
