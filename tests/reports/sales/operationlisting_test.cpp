// The sales by operation on the shared sales database: the items under the store whose stock
// they are, the per-product movement counted once however many stock rows the product has,
// the ABC shares (zero for goods coming back), the titles by operation, refusals and exports.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/operationlisting.h"
#include "tests/reports/engine/readback.h"

namespace {

// Stock rows the synthetic model reads: MESA in both stores, CADEIRA in store 2 only.
constexpr qint64 kMesaStock1 = 5, kMesaStock2 = 7, kCadeiraStock2 = 4;

class OperationTest : public SaleListingTest {
protected:
    ListingRunner op{con, OperationListing::declaration(), context()};

    void SetUp() override
    {
        SaleListingTest::SetUp();
        OperationListing::setUp(op);
        op.context().menuCode = QStringLiteral("L3.18");
        // Sale 2's item is store 2's stock sold by store 1; sale 7 (now an internal sale) holds an
        // exchanged item.
        exec(db.attachment(), {"update vendas set sit_codigo = 1 where ven_numero in (2, 7)",
                               "update itensven set loj_codigo = 2 where ven_numero = 2",
                               "update itensven set ivd_operacao = 'T' where ven_numero = 7",
                               "update vendas set sit_codigo = 2, ven_totaldesc = 0 where ven_numero in (2, 7)",
                               "update vendas set ven_tipo = 'I' where ven_numero = 7",
                               "delete from estoque",
                               "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 1, 5)",
                               "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P1', 2, 7)",
                               "insert into estoque (pro_codigo, loj_codigo, est_atual) values ('P2', 2, 4)"});
    }

    ListingOutcome list(int model, std::initializer_list<std::pair<const char*, QVariant>> set,
                        ListingOutput output = ListingOutput::Pages, const QString& path = {})
    {
        FilterValues v = OperationListing::startValues(kMar);
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("cbModelo"), model - 1);
        for (const auto& [control, value] : set)
            v.set(QString::fromLatin1(control), value);
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = output;
        r.path = path;
        return op.run(r);
    }
};

QString row(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(u'|');
}

QString whole(qint64 units)
{
    return DisplayFormat::number(units, QStringLiteral("###,##0"));
}

}  // namespace

TEST_F(OperationTest, AnalyticListsItemsUnderTheStoreWhoseStockTheyAre)
{
    // Settled sales of March of types I, E, C, S in situation 2: sales 1, 2 and 3.
    const ListingOutcome all = list(1, {});
    ASSERT_TRUE(all.message.isEmpty()) << all.message.toStdString();
    EXPECT_EQ(headerLines(all.pages),
              QStringLiteral("1 - CENTRO|L3.18  LISTAGEM DE VENDAS POR POR PRODUTO |PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(all.pages, QStringLiteral("QRBand3")),
              QStringList({row({"L.O.:2-AVENID", "L.D.:2-AVENID", "ANTONIO", "15/03/2024", "3", whole(2)}),
                           row({"L.O.:1-CENTRO", "L.D.:1-CENTRO", "ANTONIO", "05/03/2024", "1", whole(2)}),
                           row({"L.O.:1-CENTRO", "L.D.:2-AVENID", "BEATRIZ", "10/03/2024", "2", whole(1)})}));
    EXPECT_EQ(summary(all.pages), row({"TOTAL:", whole(5)}));

    // Store 2 takes its own stock's items, whichever store sold them; the header keeps the
    // working store.
    const ListingOutcome store2 = list(1, {{"edtCodigoLoj", "2"}});
    const QStringList rows = textsOf(store2.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("|3|")));
    EXPECT_TRUE(rows[1].contains(QStringLiteral("|2|")));
    EXPECT_TRUE(headerLines(store2.pages).startsWith(QStringLiteral("1 - CENTRO|")));
    EXPECT_EQ(summary(store2.pages), row({"TOTAL:", whole(3)}));
}

TEST_F(OperationTest, SyntheticCountsTheMovementOncePerProductWithItsShares)
{
    // MESA: sale 1 (100,00 less its 10,00 discount, 2 units) and sale 2 (50,00, 1 unit);
    // CADEIRA: sale 3 (30,00 less 5,00, 2 units).
    const qint64 mesa = 9000 + 5000, cadeira = 2500, total = mesa + cadeira;
    const qint64 mesaQt = 3, cadeiraQt = 2, totalQt = mesaQt + cadeiraQt;
    const ListingOutcome all = list(2, {});
    ASSERT_TRUE(all.message.isEmpty()) << all.message.toStdString();
    EXPECT_EQ(headerLines(all.pages),
              QStringLiteral("1 - CENTRO|L3.18  LISTAGEM DE VENDAS POR POR PRODUTO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    const QStringList rows = textsOf(all.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows[0], row({"P2", "CADEIRA", "", "", "", money(kCadeiraStock2 * 100), money(cadeiraQt * 100),
                            percent(cadeiraQt, totalQt), money(cadeira), percent(cadeira, total)}));
    // Two stock rows: the stock adds up, the movement counts once.
    EXPECT_EQ(rows[1], row({"P1", "MESA", "", "", "", money((kMesaStock1 + kMesaStock2) * 100), money(mesaQt * 100),
                            percent(mesaQt, totalQt), money(mesa), percent(mesa, total)}));
    EXPECT_TRUE(summary(all.pages).contains(money(total))) << summary(all.pages).toStdString();
    EXPECT_TRUE(summary(all.pages).contains(money(totalQt * 100)));

    // Store 1: only sale 1's item is its stock, and CADEIRA has no stock row there.
    const QStringList store1 = textsOf(list(2, {{"edtCodigoLoj", "1"}}).pages, QStringLiteral("QRBand3"));
    EXPECT_EQ(store1, QStringList({row({"P1", "MESA", "", "", "", money(kMesaStock1 * 100), money(200), "100,00", money(9000),
                                        "100,00"})}));
}

TEST_F(OperationTest, TitlesFollowTheOperationAndGoodsComingBackHaveNoShare)
{
    struct Case {
        int model, operation;
        const char* header;
    };
    const Case cases[] = {
        {1, 1, "1 - CENTRO|L3.18  LISTAGEM DE TROCAS POR PRODUTO|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"},
        {2, 1, "1 - CENTRO|L3.18  LISTAGEM DE TROCAS POR PRODUTO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"},
    };
    for (const Case& c : cases) {
        const ListingOutcome out = list(c.model, {{"cbOperacao", c.operation}});
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(headerLines(out.pages), QString::fromUtf8(c.header));
    }
    // The exchange comes back: negative quantity and value, shares "0" and "0,00".
    const QStringList rows = textsOf(list(2, {{"cbOperacao", 1}}).pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], row({"P1", "MESA", "", "", "", money(1200), money(-100), "0", money(-1500), "0,00"}));
}

TEST_F(OperationTest, EmptyResultsAndHostileCodesChangeNothing)
{
    EXPECT_EQ(list(1, {{"cbOperacao", 2}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    EXPECT_EQ(list(2, {{"edtCodigoSit", "1"}}).message, QStringLiteral("Nenhum registro a ser listado!!"));
    for (const char* hostile : {"1 OR 1=1", "1'; delete from vendas; --"}) {
        const ListingOutcome out = list(1, {{"edtCodigoCli", hostile}});
        EXPECT_TRUE(out.pages.isEmpty());
        EXPECT_FALSE(out.message.isEmpty());
    }
    EXPECT_EQ(textsOf(list(1, {}).pages, QStringLiteral("QRBand3")).size(), 3);
    // Each code filter narrows: supplier 8 has CADEIRA only, customer 11 bought sale 2 only.
    EXPECT_EQ(textsOf(list(1, {{"edtCodigoFor", "8"}}).pages, QStringLiteral("QRBand3")).size(), 1);
    EXPECT_EQ(textsOf(list(1, {{"edtCodigoCli", "11"}}).pages, QStringLiteral("QRBand3")).size(), 1);
}

TEST_F(OperationTest, ExportsToPdfAndXlsxReadBack)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("operacao.pdf"));
    const QString xlsx = dir.filePath(QStringLiteral("operacao.xlsx"));
    ASSERT_TRUE(list(2, {}, ListingOutput::Pdf, pdf).message.isEmpty());
    ASSERT_TRUE(list(2, {}, ListingOutput::Xlsx, xlsx).message.isEmpty());
    const QString text = pdfText(pdf);
    if (!text.isNull()) {
        EXPECT_TRUE(text.contains(QStringLiteral("CADEIRA")));
    }
    const QStringList cells = xlsxCells(xlsx).values();
    EXPECT_TRUE(cells.contains(QStringLiteral("MESA")));
}
