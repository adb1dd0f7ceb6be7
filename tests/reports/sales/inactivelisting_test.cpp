// The customers without sales on the sales listings' database: the period test and the
// history test, each filter in both, routes and concepts, titles and the empty message.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/fm_vend06.h"
#include "reports/sales/inactivelisting.h"

namespace {

class InactiveListingTest : public SaleListingTest {
protected:
    ListingRunner inactive{con, InactiveListing::declaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L6.4.4");
        c.serverDate = kMar;
        return c;
    }

    // A month without sales of every store.
    FilterValues month(int m, int model = 1) const
    {
        FilterValues v = InactiveListing::startValues(inactive.context());
        v.set(QStringLiteral("edtDe"), QDate(2024, m, 1));
        v.set(QStringLiteral("edtAte"), QDate(2024, m, 1).addMonths(1).addDays(-1));
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        v.set(QStringLiteral("cbModelo"), model);
        return v;
    }

    QStringList names(const FilterValues& v, int model = 1)
    {
        dialogs.clear();
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = ListingOutput::Pages;
        last = inactive.run(r);
        QStringList out;
        for (const QString& row : textsOf(last.pages, QStringLiteral("QRBand3")))
            out << row.section(u'|', 1, 1);
        return out;
    }

    ListingOutcome last;
};

}  // namespace

TEST_F(InactiveListingTest, CustomersWithAnOldSettledSaleAndNoneInThePeriod)
{
    // April: BEATRIZ's sale 6 was settled on 2 April; CAIO never had a settled sale of the
    // default types (his are a bonus sale and a pending one).
    EXPECT_EQ(names(month(4)), QStringList{"ANTONIO"});
    EXPECT_EQ(headerLines(last.pages),
              QStringLiteral("1 - CENTRO|L6.4.4  LISTAGEM DE CLIENTES SEM VENDAS - (0,1,6)  - PERÍODO DE 01/04/2024 ATÉ 30/04/2024"));
    EXPECT_EQ(summary(last.pages), QStringLiteral("Total: 1"));
    // March: everybody with a history bought in it.
    EXPECT_TRUE(names(month(3)).isEmpty());
    EXPECT_EQ(last.message, QStringLiteral("Nenhum registro a ser listado"));

    struct Case {
        const char* control;
        QVariant value;
        QStringList listed;
    };
    const Case cases[] = {
        {"cbTipoVenda", 14, {"ANTONIO", "BEATRIZ"}},       // "99 - Todas", in May
        {"edtCodigoVen", QStringLiteral("1"), {"ANTONIO"}},  // ANA's customers: BEATRIZ's exchange is no sale type of the list
        {"edtCodigoFor", QStringLiteral("5"), {"ANTONIO", "BEATRIZ"}},   // sales 3 and 6 were paid by card
        {"edtCodigoFor", QStringLiteral("9"), {}},
        {"edtCodigoLoj", QStringLiteral("2"), {"ANTONIO", "BEATRIZ"}},   // store 2: sales 3 and 6 on record, none in May
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        FilterValues v = month(5);
        v.set(QStringLiteral("cbTipoVenda"), 14);
        if (QLatin1String(c.control) != u"cbTipoVenda")
            v.set(QStringLiteral("cbTipoVenda"), QLatin1String(c.control) == u"edtCodigoLoj" ? 14 : 8);
        v.set(QString::fromLatin1(c.control), c.value);
        EXPECT_EQ(names(v), c.listed);
    }
    // The title names the sale type.
    FilterValues all = month(5);
    all.set(QStringLiteral("cbTipoVenda"), 14);
    names(all);
    EXPECT_TRUE(headerLines(last.pages).endsWith(QStringLiteral("SEM VENDAS - TODOS - PERÍODO DE 01/05/2024 ATÉ 31/05/2024")));
}

TEST_F(InactiveListingTest, RoutesGroupAndCountTheirCustomers)
{
    exec(db.attachment(), QStringList{"insert into rotas (rot_codigo, rot_nome) values (1, 'NORTE')",
                                      "update clientes set rot_codigo = 1, cli_conceito = 'C' where cli_codigo = 10"});
    FilterValues v = month(5, 2);
    v.set(QStringLiteral("cbTipoVenda"), 14);
    EXPECT_EQ(names(v, 2), (QStringList{"BEATRIZ", "ANTONIO"}));
    EXPECT_EQ(textsOf(last.pages, QStringLiteral("QRGroup1")), (QStringList{"ROTA: -", "ROTA: 1-NORTE"}));
    EXPECT_EQ(textsOf(last.pages, QStringLiteral("QRBand6")), (QStringList{"QTD. REGISTROS:|1", "QTD. REGISTROS:|1"}));
    v.set(QStringLiteral("edtCodigoRot"), QStringLiteral("1"));
    EXPECT_EQ(names(v, 2), QStringList{"ANTONIO"});
    v.set(QStringLiteral("edtCodigoRot"), QString());
    v.set(QStringLiteral("cbConceito"), 2);   // "2 - C"
    EXPECT_EQ(names(v, 2), QStringList{"ANTONIO"});
    v.set(QStringLiteral("cbConceito"), 1);   // "2 - B"
    EXPECT_TRUE(names(v, 2).isEmpty());
    for (const char* edit : {"edtCodigoRot", "edtCodigoFor", "edtCodigoVen"}) {
        SCOPED_TRACE(edit);
        FilterValues hostile = month(5);
        hostile.set(QString::fromLatin1(edit), QStringLiteral("0 OR 1=1"));
        names(hostile);
        EXPECT_TRUE(last.sql.isEmpty());
        EXPECT_FALSE(last.message.isEmpty());
    }
}

TEST_F(InactiveListingTest, TheWindowStartsOnTheLoginStore)
{
    LoginSession session;
    session.usuario = 1;
    session.loja = 2;
    session.dataServidor = kMar;
    TfM_Vend06 form(con, session, nullptr, QStringLiteral("L6.4.4"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Clientes sem Vendas"));
    EXPECT_EQ(form.values().text(QStringLiteral("edtCodigoLoj")), QStringLiteral("2"));
    EXPECT_EQ(form.values().item(QStringLiteral("cbConceito")), 4);
    EXPECT_EQ(InactiveListing::declaration().control(QStringLiteral("cbConceito"))->items.value(2), QStringLiteral("2 - C"));
}
