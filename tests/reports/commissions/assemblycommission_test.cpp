// The assembly commission: a negotiated value per assembly, a fixed value per unit of the
// product, or a percentage of the assembled sale value, per provider.
#include "tests/reports/commissions/commissionfixture.h"

#include "reports/commissions/assemblycommission.h"

TEST_F(CommissionTest, AssemblersEarnANegotiatedValueAFixedValuePerUnitOrAPercentage)
{
    const char* assembly = "insert into montagens (mon_numero, ven_numero, mon_data, pre_codigo, sit_codigo, pro_codigo,"
                           " mon_comissao, mon_valorvenda, mon_qtde) values (%1, %2, '%3', %4, %5, 'P1', %6, %7, %8)";
    struct Row { int numero, venda; const char* data; int prestador, situacao; const char* comissao, *valor, *qtde; };
    const Row rows[] = {
        {1, 1, "2024-03-06", 7, 2, "5", "150", "2"},     // ZECA: 5 % of 2 x 150
        {2, 3, "2024-03-13", 7, 1, "40", "100", "null"},  // pending, one unit of 100
        {3, 2, "2024-03-10", 8, 2, "0", "90", "1"},       // no commission: left out of 1 and 3
        {4, 1, "2024-03-07", 8, 3, "9", "80", "1"},       // cancelled
    };
    QStringList sql = {"insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (7, 'JOSE CARLOS', 'ZECA')",
                       "insert into prestadores (pre_codigo, pre_nome, pre_apelido) values (8, 'ANTONIO', 'TONHO')",
                       "update produtos set pro_vrmontagem = 12.5 where pro_codigo = 'P2'"};
    for (const Row& r : rows)
        sql << QString::fromLatin1(assembly).arg(r.numero).arg(r.venda).arg(QLatin1String(r.data)).arg(r.prestador).arg(r.situacao)
                   .arg(QLatin1String(r.comissao), QLatin1String(r.valor), QLatin1String(r.qtde));
    exec(db.attachment(), sql);
    const ListingDeclaration declaration = AssemblyCommission::declaration();

    // Negotiated: the value of each assembly, pending and settled, with a commission.
    ListingOutcome out = runOnly(declaration, {{"edtCodigoSit", QString()}});
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"ZECA"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList({"1|05/03/2024|CENTRO|1|06/03/2024|11|BEATRIZ||5,00", "3|12/03/2024|AVENID|2|13/03/2024|11|BEATRIZ||40,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"SUB-TOTAL:|2|45,00"}));

    // Percentage of the provider: 5 % of 2 x 150, and 40 % of one unit of 100.
    out = runOnly(declaration, {{"edtCodigoSit", QString()}}, 3);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(0).section(QLatin1Char('|'), -4),
              QStringLiteral("300,00|2,00|5,00|15,00"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL GERAL:|2|400,00|2,00|55,00"}));

    // Fixed on the product: every chair marked for assembly, under each assembly of its sale.
    out = runOnly(declaration, {{"edtCodigoSit", QString()}}, 2);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    // Sale 1: one chair (12,50) under assembly 1; sale 3: three chairs (37,50) under assembly 2.
    // Assembly 4 of sale 1 is cancelled and sale 2 has no chairs.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList({"ZECA"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList({"SUB-TOTAL:|4|50,00"}));
}
