// The products bought and not sold on the sales listings' database: the purchase test and the
// sales test with their own periods and stores, the stock's sign, the group totals and days.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/fm_vend05.h"
#include "reports/sales/unsoldlisting.h"

namespace {

class UnsoldListingTest : public SaleListingTest {
protected:
    ListingRunner unsold{con, UnsoldListing::declaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L2.16.10");
        c.serverDate = kMar;
        c.storeParam103 = QStringLiteral("S");
        return c;
    }

    void SetUp() override
    {
        SaleListingTest::SetUp();
        // Both products bought in February at store 1; the table sold in March at store 1, the
        // chairs only at store 2.
        exec(db.attachment(),
             QStringList{"insert into credores (cre_codigo, cre_nome) values (7, 'FABRICA A')",
                         "insert into credores (cre_codigo, cre_nome) values (8, 'FABRICA B')",
                         "insert into marcas (mar_codigo, mar_descricao) values (1, 'MARCA X')",
                         "update produtos set mar_codigo = 1, pro_situacao = 'A', pro_prccompra = 10 where pro_codigo = 'P1'",
                         "update produtos set mar_codigo = 1, pro_situacao = 'A', pro_prccompra = 20 where pro_codigo = 'P2'",
                         "insert into estoque (pro_codigo, loj_codigo, est_atual, pro_preco1, pro_dtultcompra, pro_dtultvenda)"
                         " values ('P1', 1, 5, 100, '2024-02-05', '2024-03-10')",
                         "insert into estoque (pro_codigo, loj_codigo, est_atual, pro_preco1, pro_dtultcompra)"
                         " values ('P2', 1, 3, 50, '2024-02-10')",
                         "insert into compras (com_numero, loj_codigo, cre_codigo, com_data, sit_codigo) values (1, 1, 7, '2024-02-05', 2)",
                         "insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (1, 1, 'P1', 5)",
                         "insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde) values (1, 2, 'P2', 3)"});
    }

    FilterValues periods(int source = 0) const
    {
        FilterValues v = UnsoldListing::startValues(unsold.context());
        v.set(QStringLiteral("edtDeC"), QDate(2024, 2, 1));
        v.set(QStringLiteral("edtAteC"), QDate(2024, 2, 29));
        v.set(QStringLiteral("edtDeV"), QDate(2024, 3, 1));
        v.set(QStringLiteral("edtAteV"), QDate(2024, 3, 31));
        v.set(QStringLiteral("cbSistema"), source);
        return v;
    }

    ListingOutcome list(const FilterValues& v)
    {
        dialogs.clear();
        ListingRequest r;
        r.model = 1;
        r.values = v;
        r.output = ListingOutput::Pages;
        return unsold.run(r);
    }
};

}  // namespace

TEST_F(UnsoldListingTest, BoughtInOnePeriodAndNotSoldInTheOther)
{
    const ListingOutcome out = list(periods());
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString() << out.sql.toStdString();
    EXPECT_EQ(headerLines(out.pages),
              QStringLiteral("1 - CENTRO|L2.16.10  LISTAGEM DE PRODUTOS COM MOVIMENTAÇÕES DE COMPRAS E SEM MOVIMENTAÇÕES DE VENDAS|"
                             "PERÍODO DE COMPRAS DE 01/02/2024 ATÉ 29/02/2024 - PERÍODO SEM VENDAS DE 01/03/2024 ATÉ 31/03/2024"));
    // Only the chairs: days since their last purchase, 3 at 20,00.
    const QString days = QString::number(QDate(2024, 2, 10).daysTo(QDate::currentDate()));
    const QString daysText = days.size() > 3 ? days.left(days.size() - 3) + u'.' + days.right(3) : days;
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), QStringList{"Grupo: MOVEIS"});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              QStringList{QStringLiteral("P2|CADEIRA||MARCA X|10/02/2024||%1|50,00|20,00|3,00|60,00").arg(daysText)});
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), QStringList{"SUB-TOTAL:|3,00|60,00"});
    EXPECT_EQ(summary(out.pages), QStringLiteral("QUANTIDADE DE PRODUTOS: 1|TOTAL:|3,00|60,00"));

    struct Case {
        const char* control;
        QVariant value;
        int rows;
    };
    const Case cases[] = {
        {"edtCodigoLojV", QStringLiteral("2"), 1},   // store 2 sold the chairs, not the table
        {"edtCodigoLojV", QString(), 0},             // every store: both sold
        {"edtCodigoLojC", QStringLiteral("2"), 0},   // nothing bought at store 2
        {"cbEstoque", 2, 0},                         // "3 - Zeraros(0)"
        {"edtCodigoFor", QStringLiteral("7"), 0},    // the chairs are B's
        {"cbTipoVenda", 0, 1},                       // internal sales only: the table is still sold (sale 1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        FilterValues v = periods();
        v.set(QString::fromLatin1(c.control), c.value);
        EXPECT_EQ(list(v).rows, c.rows);
    }
    FilterValues hostile = periods();
    hostile.set(QStringLiteral("edtCodigoGru"), QStringLiteral("1 OR 1=1"));
    EXPECT_TRUE(list(hostile).sql.isEmpty());
    // A bound user gets the login store for the three stores.
    unsold.context().freeUser = false;
    FilterValues typed = periods();
    typed.set(QStringLiteral("edtCodigoLojV"), QString());
    EXPECT_EQ(list(typed).rows, 1);
}

TEST_F(UnsoldListingTest, ThePointOfSaleSourceRunsOnEntriesExitsAndInvoices)
{
    // No entry of the period: nothing bought there.
    const ListingOutcome out = list(periods(1));
    EXPECT_TRUE(out.sql.contains(QStringLiteral("ENTRADAS_APOIO")));
    EXPECT_EQ(out.message, QStringLiteral("Nenhum registro a ser listado!!"));
    LoginSession session;
    session.usuario = 1;
    session.loja = 1;
    session.dataServidor = kMar;
    TfM_Vend05 form(con, session, nullptr, QStringLiteral("L2.16.10"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired-Produtos com Compras e sem Venda"));
    for (const char* store : {"edtCodigoLojC", "edtCodigoLojV", "edtCodigoLojE"})
        EXPECT_EQ(form.values().text(QString::fromLatin1(store)), QStringLiteral("1"));
}
