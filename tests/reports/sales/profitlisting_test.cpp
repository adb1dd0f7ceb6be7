// The daily profit map on the sales listings' database: the three profits per row, the signed
// totals, both sources, zero quantities and the store's period line.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/fm_vend13.h"
#include "reports/sales/profitlisting.h"

namespace {

class ProfitListingTest : public SaleListingTest {
protected:
    ListingRunner profits{con, ProfitListing::declaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L5.8");
        c.serverDate = kMar;
        c.storeParam103 = QStringLiteral("P");
        return c;
    }

    void SetUp() override
    {
        SaleListingTest::SetUp();
        // Sale 1's item cost 30 and cash price 48; pending sale 4's item is a return.
        exec(db.attachment(), QStringList{"update itensven set ivd_prccusto = 30, ivd_prcavista = 48 where ven_numero = 1",
                                          "update itensven set ivd_prccusto = 40, ivd_prcavista = 60, ivd_operacao = 'D'"
                                          " where ven_numero = 4",
                                          "update itens_sda set isa_prccusto = 30 where sda_numero = 37",
                                          "update itensntf set inf_prccusto = 50 where ntf_numero = 37",
                                          "insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P1', 1, 100)",
                                          "insert into estoque (pro_codigo, loj_codigo, pro_preco1) values ('P1', 2, 110)"});
    }

    // March by sale date, store 1, situations up to 2.
    FilterValues march(int source = 0) const
    {
        FilterValues v = ProfitListing::startValues(profits.context());
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("cbData"), 0);
        v.set(QStringLiteral("edtCodigoSit"), QString());
        v.set(QStringLiteral("cbSistema"), source);
        return v;
    }

    ListingOutcome list(const FilterValues& v)
    {
        ListingRequest r;
        r.model = 1;
        r.values = v;
        r.output = ListingOutput::Pages;
        return profits.run(r);
    }
};

}  // namespace

TEST_F(ProfitListingTest, RowsShowTheirProfitsAndReturnsSubtractFromTheTotals)
{
    FilterValues v = march();
    v.set(QStringLiteral("edtLoja"), QStringLiteral("CENTRO"));
    const ListingOutcome out = list(v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(headerLines(out.pages), QStringLiteral("1 - CENTRO|L5.8  LISTAGEM DE MAPA DE VENDAS DIÁRIO |"
                                                     "LOJA: 1-CENTRO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    // Q, cost, cash price (none stored: empty); U = V / Q; (P - C) Q; (U - P) Q; (U - C) Q, unsigned on the rows.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              (QStringList{"P1|MESA|V|05/03/2024|2,00|30,00|48,00|45,00|36,00|-6,00|30,00",
                           "P1|MESA|V|10/03/2024|1,00|||50,00|0,00|50,00|50,00",
                           "P1|MESA|D|20/03/2024|4,00|40,00|60,00|50,00|80,00|-40,00|40,00"}));
    // The return subtracts: quantity 2 + 1 - 4, cost 60 - 160, cash 96 - 240, sold 90 + 50 - 200.
    EXPECT_EQ(summary(out.pages), QStringLiteral("Total:|-1,00|-100,00|-144,00|-60,00|-44,00|84,00|40,00"));
}

TEST_F(ProfitListingTest, ExitsAndInvoicesAtTheStoresCurrentCashPrice)
{
    FilterValues v = march(1);
    v.set(QStringLiteral("cbTipoVenda"), 14);   // no effect on exits and invoices
    v.set(QStringLiteral("edtCodigoLoj"), QString());
    const ListingOutcome out = list(v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              (QStringList{"P1|MESA|V|06/03/2024|1,00|30,00|100,00|80,00|70,00|-20,00|50,00",
                           "P1|MESA|V|07/03/2024|2,00|50,00|110,00|50,00|120,00|-120,00|0,00"}));
    EXPECT_EQ(summary(out.pages), QStringLiteral("Total:|3,00|130,00|320,00|180,00|190,00|-140,00|50,00"));
    v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    EXPECT_EQ(list(v).rows, 1);
}

TEST_F(ProfitListingTest, AZeroQuantityPrintsZeroPricesAndProfits)
{
    exec(db.attachment(), QStringList{"update itensven set ivd_qtde = 0, ivd_prccusto = 10, ivd_prcavista = 20 where ven_numero = 4"});
    const ListingOutcome out = list(march());
    ASSERT_TRUE(out.message.isEmpty());
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(2), QStringLiteral("P1|MESA|D|20/03/2024|0,00|10,00|20,00|0,00|0,00|0,00|0,00"));
}

TEST_F(ProfitListingTest, FiltersAndTheStoreRule)
{
    struct Case {
        const char* control;
        QVariant value;
        int rows;
    };
    const Case cases[] = {
        {"edtCodigoSit", QStringLiteral("2"), 2},   // pending sale 4 out
        {"cbData", 1, 2},                           // by settlement: sale 4 has none
        {"cbTipoVenda", 0, 2},                      // "0 - Vendas interna": sales 1 and 4
        {"edtCodigoLoj", QString(), 4},             // every store: sale 3 of store 2 too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        dialogs.clear();
        FilterValues v = march();
        v.set(QString::fromLatin1(c.control), c.value);
        EXPECT_EQ(list(v).rows, c.rows);
    }
    dialogs.clear();
    FilterValues hostile = march();
    hostile.set(QStringLiteral("edtCodigoSit"), QStringLiteral("2) OR (1=1"));
    const ListingOutcome refused = list(hostile);
    EXPECT_TRUE(refused.sql.isEmpty());
    EXPECT_FALSE(refused.message.isEmpty());

    profits.context().freeUser = false;
    FilterValues other = march();
    other.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    EXPECT_EQ(list(other).rows, 3);   // the login store's
    dialogs.clear();
    other.set(QStringLiteral("edtDe"), QDate(2024, 5, 1));
    other.set(QStringLiteral("edtAte"), QDate(2024, 5, 31));
    EXPECT_EQ(list(other).message, QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST_F(ProfitListingTest, TheWindowOpensOnTheSystemOfParameter103)
{
    for (auto [param, source] : {std::pair{"S", 0}, {"P", 0}, {"L", 0}, {"N", 1}, {"", 1}}) {
        SCOPED_TRACE(param);
        LoginSession session;
        session.usuario = 1;
        session.loja = 1;
        session.dataServidor = kMar;
        session.params.insert(QStringLiteral("loj_perfil103"), QString::fromLatin1(param));
        TfM_Vend13 form(con, session, nullptr, QStringLiteral("L5.8"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Listagem de Lucro Diário"));
        EXPECT_EQ(form.values().item(QStringLiteral("cbSistema")), source);
        EXPECT_EQ(form.values().text(QStringLiteral("edtCodigoLoj")), QStringLiteral("1"));
    }
}
