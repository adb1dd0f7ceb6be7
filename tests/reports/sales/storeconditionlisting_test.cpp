// The sales by store and payment condition on the sales listings' database: day by day and
// store by store, each footer's class nets, the store class and the plan values.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/conditionlisting.h"
#include "reports/sales/fm_vend12.h"

namespace {

class StoreConditionTest : public SaleListingTest {
protected:
    ListingRunner stores{con, ConditionListing::storeDeclaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L5.13.9");
        c.serverDate = kMar;
        return c;
    }

    FilterValues marchBy(int model) const
    {
        FilterValues v = ConditionListing::storeStartValues(stores.context(), QString());
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        v.set(QStringLiteral("cbModelo"), model);
        return v;
    }

    ListingOutcome list(int model, const FilterValues& v)
    {
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = ListingOutput::Pages;
        return stores.run(r);
    }
};

}  // namespace

TEST_F(StoreConditionTest, DayByDaySplitsEachDaysNetByClass)
{
    const ListingOutcome out = list(1, marchBy(1));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(headerLines(out.pages), QStringLiteral("1 - CENTRO|L5.13.9  LISTAGEM DE VENDAS DIA A DIA - CONDIÇÃO DE PAGAMENTO"
                                                     " ( SÍNTESE )|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("qrVendedor1")),
              (QStringList{"DATA: 05/03/2024", "DATA: 10/03/2024", "DATA: 15/03/2024"}));
    const QStringList days = textsOf(out.pages, QStringLiteral("QRBand6"));
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0], QStringLiteral("SUB-TOTAL:|0,00|0,00|100,00|10,00|90,00|A VISTA|90,00|COM ENTRADA|0,00|SEM ENTRADA|0,00"));
    EXPECT_EQ(days[1], QStringLiteral("SUB-TOTAL:|0,00|0,00|50,00|0,00|50,00|A VISTA|0,00|COM ENTRADA|0,00|SEM ENTRADA|50,00"));
    EXPECT_EQ(summary(out.pages),
              QStringLiteral("TOTAL:|0,00|0,00|180,00|15,00|165,00|A VISTA|90,00|COM ENTRADA|0,00|SEM ENTRADA|75,00"));

    // The store typed leads the period line.
    FilterValues v = marchBy(1);
    v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("1"));
    v.set(QStringLiteral("edtLoja"), QStringLiteral("CENTRO"));
    const ListingOutcome one = list(1, v);
    EXPECT_TRUE(headerLines(one.pages).endsWith(QStringLiteral("|LOJA: 1-CENTRO - PERÍODO DE 01/03/2024 ATÉ 31/03/2024")));
    EXPECT_EQ(one.rows, 2);
}

TEST_F(StoreConditionTest, StoreByStoreAddsThePlanValues)
{
    // Sale 2 is paid 30,00 in plan 10 and 20,00 in plan 99 after it: no down payment here.
    const ListingOutcome out = list(2, marchBy(2));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    ASSERT_EQ(out.pages[0].size.toSize(), QSize(279, 216));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("qrVendedor1")), (QStringList{"LOJA: 2 - AVENID", "LOJA: 1 - CENTRO"}));
    QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
    for (QString& r : rows)
        r = r.section(u'|', 0, 0).trimmed() + u'|' + r.section(u'|', 1);
    EXPECT_EQ(rows, (QStringList{"SEM ENTRADA|0,00|0,00|30,00|5,00|16,67|25,00|0,00|0,00|25,00|25,00",
                                 "A VISTA|0,00|0,00|100,00|10,00|10,00|90,00|90,00|0,00|0,00|90,00",
                                 "SEM ENTRADA|0,00|0,00|50,00|0,00|0,00|50,00|0,00|0,00|50,00|50,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(1),
              QStringLiteral("SUB-TOTAL:|0,00|0,00|150,00|10,00|6,67|140,00|90,00|0,00|50,00|140,00|A VISTA|90,00|COM ENTRADA|0,00|SEM ENTRADA|50,00"));
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|0,00|0,00|180,00|15,00|8,33|165,00|90,00|0,00|75,00|165,00|A VISTA|90,00|"
                                                 "COM ENTRADA|0,00|SEM ENTRADA|75,00"));

    // Plans 99 and 99 are a down payment here; delivery and assembly add to gross and net.
    exec(db.attachment(), QStringList{"update vendas set pp2_codigo = 99, ven_valorent = 7, ven_valormon = 3 where ven_numero = 1"});
    const ListingOutcome entry = list(2, marchBy(2));
    EXPECT_EQ(textsOf(entry.pages, QStringLiteral("QRBand3")).value(1).section(u'|', 0, 0).trimmed(), QStringLiteral("COM ENTRADA"));
    EXPECT_EQ(textsOf(entry.pages, QStringLiteral("QRBand3")).value(1).section(u'|', 1),
              QStringLiteral("3,00|7,00|107,00|10,00|9,35|93,00|0,00|90,00|0,00|90,00"));
}

TEST_F(StoreConditionTest, FiltersAndTheWindow)
{
    struct Case {
        const char* control;
        QVariant value;
        int rows;
    };
    const Case cases[] = {
        {"edtCodigoLoj", QStringLiteral("2"), 1},
        {"edtCodigoSit", QString(), 3},   // up to 2 by settlement date: the same three
        {"cbData", 0, 4},                 // by sale date: pending sale 4 (20/03) joins
        {"cbTipoVenda", 14, 1},           // "14 - Troca"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        dialogs.clear();
        FilterValues v = marchBy(1);
        v.set(QString::fromLatin1(c.control), c.value);
        if (QLatin1String(c.control) == u"cbData")
            v.set(QStringLiteral("edtCodigoSit"), QString());
        EXPECT_EQ(list(1, v).rows, c.rows);
    }
    dialogs.clear();
    FilterValues hostile = marchBy(1);
    hostile.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("1;2"));
    EXPECT_TRUE(list(1, hostile).sql.isEmpty());

    LoginSession session;
    session.usuario = 1;
    session.loja = 1;
    session.dataServidor = kMar;
    session.user.insert(QStringLiteral("USU_LIVRE"), QStringLiteral("N"));
    session.user.insert(QStringLiteral("USU_PERFIS"), QString(197, u'N') + QLatin1Char('I'));
    TfM_Vend12 form(con, session, nullptr, QStringLiteral("L5.13.9"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Vendas por Condições de Pagamento"));
    EXPECT_EQ(form.values().text(QStringLiteral("edtCodigoLoj")), QStringLiteral("1"));
    EXPECT_EQ(form.values().item(QStringLiteral("cbTipoVenda")), 0);
    EXPECT_EQ(ConditionListing::storeDeclaration().control(QStringLiteral("cbData"))->items,
              (QStringList{"1  - Data Venda", "2  - Data Baixa"}));
}
