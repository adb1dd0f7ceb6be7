// The products without sales on the sales listings' database: no sale since the initial date
// at the store, the stock's sign, the three layouts and the point-of-sale source.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/stocklisting.h"

namespace {

class StockListingTest : public SaleListingTest {
protected:
    ListingRunner stock{con, StockListing::declaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L2.16.11");
        c.serverDate = kMar;
        c.storeParam103 = QStringLiteral("S");
        return c;
    }

    void SetUp() override
    {
        SaleListingTest::SetUp();
        exec(db.attachment(),
             QStringList{"insert into credores (cre_codigo, cre_nome) values (7, 'FABRICA A')",
                         "insert into credores (cre_codigo, cre_nome) values (8, 'FABRICA B')",
                         "insert into marcas (mar_codigo, mar_descricao) values (1, 'MARCA X')",
                         "update or insert into setores (set_codigo, set_descricao) values (1, 'CASA') matching (set_codigo)",
                         "update or insert into linhas (lin_codigo, lin_descricao, set_codigo) values (1, 'INTERIOR', 1) matching (lin_codigo)",
                         "insert into seccao (sec_codigo, sec_descricao, lin_codigo) values (1, 'SALA', 1)",
                         "update grupospro set sec_codigo = 1",
                         "update produtos set mar_codigo = 1, pro_situacao = 'A', pro_tipo = 'P', pro_tipoitem = '00'",
                         "update produtos set pro_prccompra = 10 where pro_codigo = 'P1'",
                         "update produtos set pro_prccompra = 20 where pro_codigo = 'P2'",
                         "insert into estoque (pro_codigo, loj_codigo, est_atual, pro_preco1, pro_dtultcompra, pro_dtultvenda)"
                         " values ('P1', 1, 5, 100, '2024-02-05', '2024-03-10')",
                         "insert into estoque (pro_codigo, loj_codigo, est_atual, pro_preco1, pro_dtultcompra)"
                         " values ('P2', 1, 3, 50, '2024-02-10')"});
    }

    FilterValues since(const QDate& from, int model = 1, int source = 0) const
    {
        FilterValues v = StockListing::startValues(stock.context());
        v.set(QStringLiteral("edtDeV"), from);
        v.set(QStringLiteral("cbModelo"), model);
        v.set(QStringLiteral("cbSistema"), source);
        return v;
    }

    ListingOutcome list(const FilterValues& v)
    {
        dialogs.clear();
        ListingRequest r;
        r.model = v.item(QStringLiteral("cbModelo"));
        r.values = v;
        r.output = ListingOutput::Pages;
        return stock.run(r);
    }
};

}  // namespace

TEST_F(StockListingTest, ProductsWithoutASaleSinceTheDate)
{
    // Since 12 March store 1 sold neither product (sale 7 is an exchange, not of the types).
    const ListingOutcome both = list(since(QDate(2024, 3, 12)));
    ASSERT_TRUE(both.message.isEmpty()) << both.message.toStdString() << both.sql.toStdString();
    EXPECT_EQ(headerLines(both.pages), QStringLiteral("1 - CENTRO|L2.16.11  LISTAGEM DE PRODUTOS SEM MOVIMENTO DE VENDAS |PERÍODO DE 12/03/2024"));
    const QString days = QString::number(QDate(2024, 3, 10).daysTo(QDate::currentDate()));
    EXPECT_EQ(textsOf(both.pages, QStringLiteral("QRBand3")),
              (QStringList{"P2|CADEIRA||MARCA X|10/02/2024|||50,00|20,00|3,00|60,00",
                           QStringLiteral("P1|MESA||MARCA X|05/02/2024|10/03/2024|%1|100,00|10,00|5,00|50,00")
                               .arg(days.size() > 3 ? days.left(days.size() - 3) + u'.' + days.right(3) : days)}));
    EXPECT_EQ(summary(both.pages), QStringLiteral("QUANTIDADE DE PRODUTOS: 2|TOTAL:|8,00|110,00"));

    // Since 1 March the table was sold at store 1 (sale 1); at every store the chairs too.
    EXPECT_EQ(list(since(QDate(2024, 3, 1))).rows, 1);
    FilterValues all = since(QDate(2024, 3, 1));
    all.set(QStringLiteral("edtCodigoLoj"), QString());
    EXPECT_EQ(list(all).message, QStringLiteral("Nenhum registro a ser listado"));

    FilterValues zero = since(QDate(2024, 3, 12));
    zero.set(QStringLiteral("cbSomente"), 2);
    EXPECT_EQ(list(zero).rows, 0);
    FilterValues byStock = since(QDate(2024, 3, 12));
    byStock.set(QStringLiteral("cbOrdem"), 2);
    EXPECT_TRUE(textsOf(list(byStock).pages, QStringLiteral("QRBand3")).value(0).startsWith(QStringLiteral("P1|")));
}

TEST_F(StockListingTest, GroupsSuppliersAndThePointOfSale)
{
    const ListingOutcome groups = list(since(QDate(2024, 3, 12), 2));
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRGroup1")), QStringList{"Grupo: MOVEIS"});
    EXPECT_EQ(textsOf(groups.pages, QStringLiteral("QRBand6")), QStringList{"SUB-TOTAL:|8,00|110,00"});
    const ListingOutcome suppliers = list(since(QDate(2024, 3, 12), 3));
    EXPECT_EQ(textsOf(suppliers.pages, QStringLiteral("QRGroup1")), (QStringList{"FORNECEDOR: FABRICA A", "FORNECEDOR: FABRICA B"}));
    // The point of sale reads est_apoio, which these rows leave empty.
    const ListingOutcome pdv = list(since(QDate(2024, 3, 1), 1, 1));
    EXPECT_EQ(pdv.message, QStringLiteral("Nenhum registro a ser listado"));
    // The exit item of 6 March sells the table once it carries a sales operation code.
    FilterValues any = since(QDate(2024, 3, 1), 1, 1);
    any.set(QStringLiteral("cbSomente"), 4);
    EXPECT_EQ(list(any).rows, 2);
    exec(db.attachment(), QStringList{"update itens_sda set naf_cfop = 5102 where sda_numero = 37"});
    EXPECT_EQ(list(any).rows, 1);
    FilterValues hostile = since(QDate(2024, 3, 1));
    hostile.set(QStringLiteral("edtCodigoSet"), QStringLiteral("1 OR 1=1"));
    EXPECT_TRUE(list(hostile).sql.isEmpty());
}

TEST_F(StockListingTest, Parameter106TakesTheDamagedStockOutOfTheDocumentsStockTest)
{
    // The chairs: 3 in stock, all 3 damaged. The table: 5 in stock, 1 damaged.
    exec(db.attachment(), QStringList{"update estoque set est_avaria = 3 where pro_codigo = 'P2'",
                                      "update estoque set est_avaria = 1 where pro_codigo = 'P1'"});
    StockListing::setUp(stock);
    struct Case {
        const char* param;
        int source;
        QStringList products;
    };
    for (const Case& c : {Case{"N", 0, {"P2", "P1"}}, Case{"", 0, {"P2", "P1"}}, Case{"S", 0, {"P1"}}}) {
        SCOPED_TRACE(c.param);
        stock.context().storeParam106 = QString::fromLatin1(c.param);
        const ListingOutcome out = list(since(QDate(2024, 3, 12), 1, c.source));
        QStringList listed;
        for (const QString& r : textsOf(out.pages, QStringLiteral("QRBand3")))
            listed << r.section(u'|', 0, 0);
        EXPECT_EQ(listed, c.products);
        // "QTD.EST" still prints the stock as it stands.
        if (listed.contains(QStringLiteral("P1")))
            EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3")).constLast().endsWith(QStringLiteral("|5,00|50,00")));
    }
    // Under the point of sale the parameter plays no part: est_apoio is read, here empty.
    stock.context().storeParam106 = QStringLiteral("S");
    EXPECT_EQ(list(since(QDate(2024, 3, 12), 1, 1)).message, QStringLiteral("Nenhum registro a ser listado"));
}

TEST_F(StockListingTest, TheDayCountSetsTheInitialDate)
{
    ListingForm form(con, stock, StockListing::startValues(stock.context()));
    auto* days = form.findChild<QLineEdit*>(QStringLiteral("edtQtdDias"));
    ASSERT_NE(days, nullptr);
    days->setText(QStringLiteral("30"));
    EXPECT_EQ(form.values().date(QStringLiteral("edtDeV")), QDate::currentDate().addDays(-30));
    days->clear();
    EXPECT_EQ(form.values().date(QStringLiteral("edtDeV")), QDate::currentDate());
}
