// The purchase and sales turnover on the shared sales database: February's purchases against
// March's sales per product, the stock beside them, by group or supplier, the fiscal run's
// exits and invoices, the store rule and hostile text.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/turnoverlisting.h"

namespace {

class TurnoverTest : public SaleListingTest {
protected:
    ListingRunner turnover{con, TurnoverListing::declaration(), context()};

    void SetUp() override
    {
        SaleListingTest::SetUp();
        turnover.context().menuCode = QStringLiteral("L2.11.1");
        exec(db.attachment(),
             QStringList{"insert into credores (cre_codigo, cre_nome) values (7, 'FABRICA A')",
                         "insert into credores (cre_codigo, cre_nome) values (8, 'FABRICA B')",
                         "insert into marcas (mar_codigo, mar_descricao) values (1, 'MARCA X')",
                         "update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
                         "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1) matching (lin_codigo)",
                         "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
                         "update grupospro set sec_codigo = 1",
                         "update produtos set mar_codigo = 1, pro_tipo = 'P'",
                         // February: ten tables bought at store 1 (a purchase of another type does not count).
                         "insert into compras (com_numero, loj_codigo, cre_codigo, com_data, sit_codigo, com_tipocompra)"
                         " values (1, 1, 7, '2024-02-20', 2, '1')",
                         "insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (1, 1, 'P1', 10, 500)",
                         "insert into compras (com_numero, loj_codigo, cre_codigo, com_data, sit_codigo, com_tipocompra)"
                         " values (2, 1, 7, '2024-02-21', 2, '2')",
                         "insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_vlrtotal) values (2, 1, 'P1', 99, 999)",
                         "update or insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio, pro_dtultcompra)"
                         " values ('P1', 1, 5, 4, '2024-02-05') matching (pro_codigo, loj_codigo)",
                         "update or insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio, pro_dtultcompra)"
                         " values ('P1', 2, 1, 0, '2024-02-01') matching (pro_codigo, loj_codigo)",
                         "update or insert into estoque (pro_codigo, loj_codigo, est_atual, est_apoio, pro_dtultcompra)"
                         " values ('P2', 2, 3, 2, '2024-02-10') matching (pro_codigo, loj_codigo)",
                         "insert into naturezasfiscais (naf_cfop, naf_cfopaux) values (5102, 5102)",
                         "update itens_sda set naf_cfop = 5102, isa_cancelado = 'N'",
                         "update itensntf set naf_cfop = 5102"});
    }

    ListingOutcome list(int model, int source = 0, const QList<std::pair<const char*, QVariant>>& set = {})
    {
        FilterValues v = TurnoverListing::startValues(kMar, QStringLiteral("S"));
        v.set(QStringLiteral("edtDeC"), QDate(2024, 2, 1));
        v.set(QStringLiteral("edtAteC"), QDate(2024, 2, 29));
        v.set(QStringLiteral("edtDeV"), kMar);
        v.set(QStringLiteral("edtAteV"), QDate(2024, 3, 31));
        v.set(QStringLiteral("cbSistema"), source);
        return pagesOf(turnover, v, model, set);
    }
};

QString turnoverRow(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(u'|');
}

}  // namespace

TEST_F(TurnoverTest, PurchasesAgainstSalesPerProductByGroupOrSupplier)
{
    // Sales of March settled, of types I, E and C: the tables of sales 1 (90,00 after its
    // discount) and 2 (50,00) at store 1, the chairs of sale 3 (25,00) at store 2.
    const auto sold = [](const Sale& s) {
        return s.situacao == 2 && s.baixa.month() == 3 && QStringList{"I", "E", "C"}.contains(QLatin1String(s.tipo));
    };
    qint64 tables = 0, tablesNet = 0, chairs = 0, chairsNet = 0;
    for (const Sale& s : kSales)
        if (sold(s))
            (QLatin1String(s.produto) == QLatin1String("P1") ? tables : chairs) += s.qtde,
                (QLatin1String(s.produto) == QLatin1String("P1") ? tablesNet : chairsNet) += s.bruto - s.desconto;
    const QString chairRow = turnoverRow({"P2", "CADEIRA", "", "", "MARCA X", "3,00", "10/02/2024", money(0), money(0), money(chairs * 100),
                                          money(chairsNet)});
    const QString tableRow = turnoverRow({"P1", "MESA", "", "", "MARCA X", "6,00", "05/02/2024", money(1000), money(50000),
                                          money(tables * 100), money(tablesNet)});
    const QString totals = turnoverRow({money(1000), money(50000), money((tables + chairs) * 100), money(tablesNet + chairsNet)});

    const ListingOutcome groups = list(1);
    ASSERT_TRUE(groups.message.isEmpty()) << groups.message.toStdString();
    EXPECT_EQ(headerLines(groups.pages),
              QStringLiteral("1 - CENTRO|L2.11.1  LISTAGEM DE GIRO DE ESTOQUE FÍSICO ( ENTRADAS / SAIDAS )|PERÍODO DE COMPRAS DE 01/02/2024"
                             " ATÉ 29/02/2024 - PERÍODO DE VENDAS DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup1")), QStringList{"MOVEIS"});
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand3")), QStringList({chairRow, tableRow}));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand6")), QStringList{"SUB-TOTAL:|" + totals});
    EXPECT_EQ(summary(groups.pages), "TOTAL:|" + totals);

    // By supplier: the same rows under each supplier.
    const ListingOutcome suppliers = list(2);
    EXPECT_EQ(textsOf(suppliers.pages, QStringLiteral("QRGroup1")), QStringList({"FABRICA A", "FABRICA B"}));
    EXPECT_EQ(textsOf(suppliers.pages, QStringLiteral("QRBand3")), QStringList({tableRow, chairRow}));

    // Store 1 alone: its sales and its stock; the chairs moved only at store 2.
    const ListingOutcome store1 = list(1, 0, {{"edtCodigoLojas", "1"}});
    EXPECT_EQ(textsOf(store1.pages, QStringLiteral("QRBand3")),
              QStringList{turnoverRow({"P1", "MESA", "", "", "MARCA X", "5,00", "05/02/2024", money(1000), money(50000), money(tables * 100),
                                       money(tablesNet)})});
    EXPECT_TRUE(headerLines(store1.pages).startsWith(QStringLiteral("1 - CENTRO - LOJAS: 1|")));
    // A user bound to the login store gets it whatever was typed.
    turnover.context().freeUser = false;
    EXPECT_EQ(textsOf(list(1, 0, {{"edtCodigoLojas", "2"}}).pages, QStringLiteral("QRBand3")).size(), 1);
    turnover.context().freeUser = true;

    // Hostile text: a malformed store list is refused before any query; a size is bound.
    const ListingOutcome refused = list(1, 0, {{"edtCodigoLojas", "1) or (1=1"}});
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("Valor inválido em"))) << refused.message.toStdString();
    EXPECT_TRUE(refused.sql.isEmpty());
    EXPECT_EQ(list(1, 0, {{"edtTamanho", "X' or '1'='1"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST_F(TurnoverTest, TheFiscalRunReadsExitsAndInvoicesAgainstTheFiscalStock)
{
    // Exit 37 (one table, 80,00) and invoice 37 (two tables, 100,00) in March.
    const ListingOutcome groups = list(1, 1);
    ASSERT_TRUE(groups.message.isEmpty()) << groups.message.toStdString();
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup1")), QStringList{"SEÇÃO: SALA"});
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup2")), QStringList{"GRUPO: MOVEIS"});
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand3")),
              QStringList{turnoverRow({"P1", "MESA", "", "MARCA X", "4,00", "05/02/2024", money(0), money(0), money(300), money(18000)})});
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand7")), QStringList{turnoverRow({"SUB-TOTAL:", money(0), money(0), money(300), money(18000)})});
    const ListingOutcome suppliers = list(2, 1);
    EXPECT_EQ(textsOf(suppliers.pages, QStringLiteral("QRGroup1")), QStringList{"7-FABRICA A"});
    // A cancelled exit item counts neither quantity nor value.
    exec(db.attachment(), QStringList{"update itens_sda set isa_cancelado = 'S'", "delete from itensntf"});
    EXPECT_EQ(textsOf(list(1, 1).pages, QStringLiteral("QRBand3")).value(0).section(u'|', 8, 9), turnoverRow({money(0), money(0)}));
    // Nothing moved in the periods: the fiscal run's own message.
    exec(db.attachment(), QStringList{"delete from itens_sda"});
    EXPECT_EQ(list(1, 1).message, QStringLiteral("Nenhum registro a ser listado"));
}
