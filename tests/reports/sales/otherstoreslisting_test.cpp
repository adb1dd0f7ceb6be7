// The sales of other stores' products on the sales listings' database: the destination and
// origin stores, the other-stores-only choice, the product groups and the required store.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/fm_vend08.h"
#include "reports/sales/otherstoreslisting.h"

namespace {

class OtherStoresTest : public SaleListingTest {
protected:
    ListingRunner others{con, OtherStoresListing::declaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L3.17.1");
        c.serverDate = kMar;
        return c;
    }

    void SetUp() override
    {
        SaleListingTest::SetUp();
        OtherStoresListing::setUp(others);
        // Store 1 sold a table of store 2's stock in sale 2.
        exec(db.attachment(), QStringList{"update itensven set loj_codigo = 2 where ven_numero = 2"});
    }

    FilterValues march(const char* destination, const char* origin = "", int onlyOthers = 1) const
    {
        FilterValues v = OtherStoresListing::startValues(others.context());
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoLojD"), QString::fromLatin1(destination));
        v.set(QStringLiteral("edtLojaD"), QStringLiteral("AVENID"));
        v.set(QStringLiteral("edtCodigoLojO"), QString::fromLatin1(origin));
        v.set(QStringLiteral("rgVendas"), onlyOthers);
        return v;
    }

    ListingOutcome list(const FilterValues& v)
    {
        dialogs.clear();
        ListingRequest r;
        r.model = 1;
        r.values = v;
        r.output = ListingOutput::Pages;
        return others.run(r);
    }
};

}  // namespace

TEST_F(OtherStoresTest, TheDestinationStoresProductsByProduct)
{
    const ListingOutcome out = list(march("2"));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(headerLines(out.pages), QStringLiteral("1 - CENTRO|L3.17.1  LISTAGEM VENDAS COM PRODUTOS DE OUTRAS LOJAS|"
                                                     "LOJA DESTINO: 2-AVENID - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // Sale 3's two chairs (store 2's own sale) and sale 2's table (sold by store 1).
    EXPECT_EQ(out.rows, 2);
    const QStringList groups = textsOf(out.pages, QStringLiteral("QRGroup2"));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_TRUE(groups[0].contains(QStringLiteral("CADEIRA")));
    EXPECT_TRUE(groups[1].contains(QStringLiteral("MESA")));
    const QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
    EXPECT_TRUE(rows.value(1).startsWith(QStringLiteral("L.O.:1-CENTRO|L.D.:2-AVENID|BEATRIZ|10/03/2024|2|"))) << rows.value(1).toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")), (QStringList{"SUB-TOTAL :|2", "SUB-TOTAL :|1"}));
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|3"));

    EXPECT_EQ(list(march("2", "", 0)).rows, 1);          // "S - Sim": only other stores' sales
    EXPECT_EQ(list(march("2", "1")).rows, 1);            // sold by store 1
    const ListingOutcome none = list(march("2", "2", 0));   // by itself and only by others
    EXPECT_EQ(none.message, QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST_F(OtherStoresTest, TheDestinationIsRequiredAndCodesAreBound)
{
    const ListingOutcome refused = list(march(""));
    EXPECT_EQ(refused.message, QStringLiteral("LOJA de destino não foi informada"));
    EXPECT_TRUE(refused.sql.isEmpty());
    for (const char* edit : {"edtCodigoLojD", "edtCodigoLojO", "edtCodigoSit"}) {
        SCOPED_TRACE(edit);
        FilterValues v = march("2");
        v.set(QString::fromLatin1(edit), QStringLiteral("2 OR 1=1"));
        const ListingOutcome out = list(v);
        EXPECT_TRUE(out.sql.isEmpty());
        EXPECT_FALSE(out.message.isEmpty());
    }
    LoginSession session;
    session.usuario = 1;
    session.loja = 1;
    session.dataServidor = kMar;
    TfM_Vend08 form(con, session, nullptr, QStringLiteral("L3.17.1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ssitema Vururidavo - Vendas por Produto"));
    EXPECT_TRUE(form.values().text(QStringLiteral("edtCodigoLojD")).isEmpty());
    EXPECT_EQ(form.values().item(QStringLiteral("rgVendas")), 1);
    form.run(ListingOutput::Pages);
    EXPECT_EQ(form.lastOutcome().message, QStringLiteral("LOJA de destino não foi informada"));
    EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("btnOk"))->isEnabled());
}
