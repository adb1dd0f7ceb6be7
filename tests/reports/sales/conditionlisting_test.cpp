// The sales by seller and payment condition on the sales listings' database: the class rule,
// both models against the fixture's sums, the filters and the store rule.
#include "tests/reports/sales/salelistingfixture.h"

#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "reports/sales/conditionlisting.h"
#include "reports/sales/fm_vend09.h"

namespace {

class ConditionListingTest : public SaleListingTest {
protected:
    ListingRunner conditions{con, ConditionListing::declaration(), menu(context())};

    static ListingContext menu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L5.13.10");
        c.serverDate = kMar;
        return c;
    }

    // March by settlement date, every store.
    FilterValues marchBy(int model) const
    {
        FilterValues v = ConditionListing::startValues(conditions.context(), QString());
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
        return conditions.run(r);
    }
};

QStringList trimmed(QStringList texts)
{
    for (QString& t : texts)
        t = t.trimmed();
    return texts;
}

}  // namespace

TEST_F(ConditionListingTest, TheClassFollowsTheFirstThreePlans)
{
    struct Case {
        const char* plans;   // PP1, PP2, PP3 (null: empty)
        QString cls;
    };
    const Case cases[] = {
        {"99, 0, null", QStringLiteral("A VISTA")},      {"99, 99, null", QStringLiteral("A VISTA")},
        {"99, 99, 5", QStringLiteral("COM ENTRADA")},    {"99, 5, null", QStringLiteral("COM ENTRADA")},
        {"5, 0, null", QStringLiteral("SEM ENTRADA")},   {"5, 7, null", QStringLiteral("SEM ENTRADA")},
        {"5, null, null", QStringLiteral("SEM ENTRADA")}, {"null, null, null", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plans);
        QString got = QStringLiteral("?");
        bool isNull = false;
        withTransaction(con, [&](Transaction& tx) {
            Statement q(tx, QStringLiteral("SELECT %1 FROM (SELECT CAST(%2 AS INTEGER) AS PP1_CODIGO, CAST(%3 AS INTEGER) AS PP2_CODIGO,"
                                           " CAST(%4 AS INTEGER) AS PP3_CODIGO FROM RDB$DATABASE) VEN")
                                .arg(ConditionListing::conditionClass(), QString::fromLatin1(c.plans).section(u',', 0, 0),
                                     QString::fromLatin1(c.plans).section(u',', 1, 1), QString::fromLatin1(c.plans).section(u',', 2, 2)));
            q.execute();
            ASSERT_TRUE(q.fetch());
            isNull = q.isNull(0);
            got = q.asString(0);
        });
        EXPECT_EQ(isNull ? QString() : got.trimmed(), c.cls);
    }
}

TEST_F(ConditionListingTest, SalesPrintUnderTheirSellerAndClassWithTheirTotals)
{
    // Sale 1 (ANA, cash), sale 3 (ANA, plan 1), sale 2 (BETO, plan 10 with an entry of 99 after it).
    const ListingOutcome out = list(1, marchBy(1));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(out.rows, 3);
    EXPECT_EQ(headerLines(out.pages), QStringLiteral("1 - CENTRO|L5.13.10  LISTAGEM DE VENDAS POR VENDEDOR/CONDIÇÃO DE PAGAMENTO"
                                                     " ( SINTÉTICA )|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(trimmed(textsOf(out.pages, QStringLiteral("qrVendedor1"))), (QStringList{"VENDEDOR: ANA", "VENDEDOR: BETO"}));
    EXPECT_EQ(trimmed(textsOf(out.pages, QStringLiteral("QRGroup1"))),
              (QStringList{"CONDIÇÃO DE PAGAMENTO: A VISTA", "CONDIÇÃO DE PAGAMENTO: SEM ENTRADA", "CONDIÇÃO DE PAGAMENTO: SEM ENTRADA"}));
    const QStringList rows = textsOf(out.pages, QStringLiteral("QRBand3"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral("1|05/03/2024|I|CENTRO|ANTONIO|0,00|0,00|100,00|10,00|10,00|90,00"));
    EXPECT_EQ(rows[1].section(u'|', 0, 0), QStringLiteral("3"));
    EXPECT_EQ(rows[2].section(u'|', 0, 0), QStringLiteral("2"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand7")),
              (QStringList{"TOTAL DA CONDIÇÃO DE PAG:|0,00|0,00|100,00|10,00|90,00", "TOTAL DA CONDIÇÃO DE PAG:|0,00|0,00|30,00|5,00|25,00",
                           "TOTAL DA CONDIÇÃO DE PAG:|0,00|0,00|50,00|0,00|50,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              (QStringList{"TOTAL DO VENDEDOR:|0,00|0,00|130,00|15,00|115,00", "TOTAL DO VENDEDOR:|0,00|0,00|50,00|0,00|50,00"}));
    const qint64 bruto = sum(defaultMarch, &Sale::bruto), desconto = sum(defaultMarch, &Sale::desconto);
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|0,00|0,00|") + money(bruto) + QLatin1Char('|') + money(desconto) + QLatin1Char('|')
                                      + money(bruto - desconto));

    const ListingOutcome sums = list(2, marchBy(2));
    ASSERT_TRUE(sums.message.isEmpty());
    EXPECT_EQ(trimmed(textsOf(sums.pages, QStringLiteral("qrVendedor1"))), (QStringList{"VENDEDOR: 1-ANA", "VENDEDOR: 2-BETO"}));
    EXPECT_EQ(trimmed(textsOf(sums.pages, QStringLiteral("QRBand3"))),
              (QStringList{"A VISTA|0,00|0,00|100,00|10,00|10,00|90,00", "SEM ENTRADA|0,00|0,00|30,00|5,00|16,67|25,00",
                           "SEM ENTRADA|0,00|0,00|50,00|0,00|0,00|50,00"}));
    EXPECT_EQ(textsOf(sums.pages, QStringLiteral("QRBand6")),
              (QStringList{"SUB-TOTAL:|0,00|0,00|130,00|15,00|115,00", "SUB-TOTAL:|0,00|0,00|50,00|0,00|50,00"}));
    EXPECT_EQ(summary(sums.pages), summary(out.pages));
}

TEST_F(ConditionListingTest, FiltersNarrowTheRowsAndTheStoreRuleHolds)
{
    struct Case {
        const char* control;
        QVariant value;
        int rows;
    };
    const Case cases[] = {
        {"cbDesconto", 0, 2},                         // sales 1 and 3
        {"cbDesconto", 1, 1},                         // sale 2
        {"edtCodigoCli", QStringLiteral("11"), 1},    // BEATRIZ: sale 2
        {"edtCodigoVen", QStringLiteral("1"), 2},
        {"edtCodigoSit", QString(), 3},               // up to 2: sale 4 is pending without a settlement date
        {"edtCodigoSit", QStringLiteral("3"), 1},     // sale 5, cancelled
        {"cbData", 0, 3},                             // by sale date
        {"cbTipoVenda", 14, 1},                       // "14 - Troca": sale 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.control) + c.value.toString()).toStdString());
        dialogs.clear();
        FilterValues v = marchBy(2);
        v.set(QString::fromLatin1(c.control), c.value);
        int rows = 0;
        const ListingOutcome out = list(1, v);
        rows = out.rows;
        EXPECT_EQ(rows, c.rows) << out.message.toStdString();
    }
    for (const char* edit : {"edtCodigoLoj", "edtCodigoVen", "edtCodigoCli", "edtCodigoSit"}) {
        SCOPED_TRACE(edit);
        dialogs.clear();
        FilterValues v = marchBy(1);
        v.set(QString::fromLatin1(edit), QStringLiteral("1'; DELETE FROM VENDAS"));
        const ListingOutcome out = list(1, v);
        EXPECT_TRUE(out.sql.isEmpty());
        EXPECT_FALSE(out.message.isEmpty());
    }
    EXPECT_EQ(list(1, marchBy(1)).rows, 3);   // nothing was deleted

    FilterValues typed = marchBy(1);
    typed.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    EXPECT_TRUE(headerLines(list(1, typed).pages).startsWith(QStringLiteral("2 - AVENID|")));
    conditions.context().freeUser = false;
    const ListingOutcome bound = list(1, typed);
    EXPECT_EQ(bound.rows, 2);
    EXPECT_TRUE(headerLines(bound.pages).startsWith(QStringLiteral("1 - CENTRO|")));
}

TEST_F(ConditionListingTest, TheWindowStartsOnTheSession)
{
    LoginSession session;
    session.usuario = 1;
    session.loja = 1;
    session.dataServidor = kMar;
    session.user.insert(QStringLiteral("USU_LIVRE"), QStringLiteral("N"));
    session.user.insert(QStringLiteral("USU_PERFIS"), QString(197, u'N') + QLatin1Char('E'));
    TfM_Vend09 form(con, session, nullptr, QStringLiteral("L5.13.10"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired -Vendas Condições de Pagamentos"));
    const FilterValues v = form.values();
    EXPECT_EQ(v.text(QStringLiteral("edtCodigoLoj")), QString());   // a bound user: not preset
    EXPECT_EQ(v.item(QStringLiteral("cbTipoVenda")), 1);            // "E" in position 198
    EXPECT_EQ(v.item(QStringLiteral("cbData")), 1);
    EXPECT_EQ(v.item(QStringLiteral("cbDesconto")), 2);
    EXPECT_EQ(v.text(QStringLiteral("edtCodigoSit")), QStringLiteral("2"));
}
