// The stores' sales and receipts for an apportionment and one store's share of them.
#include "data/dataset/sqlconnection.h"
#include "reports/vendaloja.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

class VendaLojaTest : public ::testing::Test {
protected:
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};

    void SetUp() override
    {
        exec(db.attachment(), {
            "insert into vendas (ven_numero, loj_codigo, ven_data, ven_totalliquido) values (1, 1, '2024-03-05', 100)",
            "insert into vendas (ven_numero, loj_codigo, ven_data, ven_totalliquido) values (2, 2, '2024-03-06', 300)",
            "insert into vendas (ven_numero, loj_codigo, ven_data, ven_totalliquido) values (3, 2, '2024-04-06', 999)",
            "insert into contasreceber (rec_numero, loj_codigo, rec_valorpago, rec_porconta) values (1, 1, 50, 0)",
            "insert into contasreceber (rec_numero, loj_codigo, rec_valorpago, rec_porconta) values (2, 2, 99, 30)",
            "insert into saidas_apoio (sda_numero, loj_codigo, sda_data, sda_liquido) values (1, 1, '2024-03-07', 40)",
            "insert into notasfiscais (ntf_numero, loj_codigo, ntf_data, ntf_liquido) values (1, 2, '2024-03-08', 60)",
        });
    }

    static SqlFilter period(const char* column, const QString& prefix)
    {
        SqlFilter f(prefix);
        f.add(QStringLiteral("%1 between ? and ?").arg(QLatin1String(column)), {QDate(2024, 3, 1), QDate(2024, 3, 31)});
        return f;
    }
};

}  // namespace

TEST_F(VendaLojaTest, AStoreSharesBySalesOrByReceipts)
{
    SqlFilter stores(QStringLiteral("C"));
    stores.addList(QStringLiteral("loj_codigo in (?)"), {1, 2});
    const SqlFilter none(QStringLiteral("B"));
    VendaLoja v = SqlVendaLoja(con, period("ven_data", "A"), none, stores, QStringLiteral("V"), 1, QStringLiteral("S"));
    EXPECT_EQ(v.totalVendas, Currency::fromUnits(400));
    EXPECT_EQ(v.totalRecebimentos, Currency::fromUnits(80));   // store 2's amount on account, not its payment
    EXPECT_EQ(v.participacao, Currency::fromUnits(25));
    v = SqlVendaLoja(con, period("ven_data", "A"), none, stores, QStringLiteral("R"), 1, QStringLiteral("S"));
    EXPECT_EQ(v.participacao, Currency::fromRaw(625000));      // 62,5 %
    v = SqlVendaLoja(con, period("ven_data", "A"), none, stores, QStringLiteral("V"), 3, QStringLiteral("S"));
    EXPECT_EQ(v.participacao, Currency());                    // a store without sales: no division
}

TEST_F(VendaLojaTest, ParameterOneHundredAndThreeNSumsExitsAndInvoices)
{
    const SqlFilter none(QStringLiteral("C"));
    const VendaLoja v = SqlVendaLoja(con, period("sda_data", "A"), period("ntf_data", "B"), none, QStringLiteral("V"), 1,
                                     QStringLiteral("N"));
    EXPECT_EQ(v.totalVendas, Currency::fromUnits(100));
    EXPECT_EQ(v.totalRecebimentos, Currency());
    EXPECT_EQ(v.participacao, Currency::fromUnits(40));
}
