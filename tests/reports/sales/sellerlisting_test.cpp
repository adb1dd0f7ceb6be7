// The sales by seller on the sales listings' database: every model under both sources against
// sums of the fixture's sales, the captions, the filters and the store rule.
#include "tests/reports/sales/salelistingfixture.h"

#include "reports/sales/fm_vend07.h"
#include "reports/sales/sellerlisting.h"
#include "tests/reports/engine/readback.h"

namespace {

class SellerListingTest : public SaleListingTest {
protected:
    ListingRunner sellers{con, SellerListing::declaration(), withMenu(context())};

    static ListingContext withMenu(ListingContext c)
    {
        c.menuCode = QStringLiteral("L5.13.14");
        c.serverDate = kMar;
        c.storeParam103 = QStringLiteral("S");
        return c;
    }

    // March by settlement date, every store, settled sales of the default types.
    FilterValues marchBy(int model, int source = 0) const
    {
        FilterValues v = SellerListing::startValues(sellers.context());
        v.set(QStringLiteral("edtAte"), QDate(2024, 3, 31));
        v.set(QStringLiteral("edtCodigoLoj"), QString());
        v.set(QStringLiteral("cbModelo"), model);
        v.set(QStringLiteral("cbSistema"), source);
        return v;
    }

    ListingOutcome list(int model, const FilterValues& v)
    {
        ListingRequest r;
        r.model = model;
        r.values = v;
        r.output = ListingOutput::Pages;
        return sellers.run(r);
    }

    // The settled sales of March of the default types (I, E, C, S).
    static bool settledMarch(const Sale& s)
    {
        return s.baixa.isValid() && s.baixa.month() == 3 && s.situacao == 2 && QStringList{"I", "E", "C", "S"}.contains(QLatin1String(s.tipo));
    }
};

qint64 net(const Sale& s)
{
    return s.bruto - s.desconto;
}

}  // namespace

TEST_F(SellerListingTest, EveryModelSumsTheSalesOfThePeriod)
{
    const qint64 bruto = sum(settledMarch, &Sale::bruto), desconto = sum(settledMarch, &Sale::desconto);
    ASSERT_EQ(bruto, 18000);
    qint64 qtde = 0, vendas = 0;
    for (const Sale& s : kSales)
        if (settledMarch(s)) {
            qtde += s.qtde;
            ++vendas;
        }
    const QString totals = money(bruto) + QLatin1Char('|') + money(desconto) + QLatin1Char('|') + money(bruto - desconto);
    struct Case {
        int model;
        int rows;
        QString summary;
        QString title;
    };
    const Case cases[] = {
        {1, 3, QStringLiteral("TOTAL:|%1|").arg(qtde) + totals, QStringLiteral("LISTAGEM DE VENDAS POR LOJA, VENDEDOR E DATA")},
        {2, 3, QStringLiteral("TOTAL:|%1|").arg(qtde) + totals, QStringLiteral("LISTAGEM DE VENDAS POR LOJA E VENDEDOR")},
        {3, 3,
         QStringLiteral("TOTAL:|%1|%2|").arg(vendas).arg(qtde) + money(bruto) + QLatin1Char('|') + money(desconto) + QLatin1Char('|')
             + percent(desconto, bruto) + QLatin1Char('|') + money(bruto - desconto),
         QStringLiteral("LISTAGEM DE VENDAS POR VENDEDOR")},
        {4, 3,
         QStringLiteral("TOTAL:|%1|%2|").arg(vendas).arg(qtde) + money(bruto) + QLatin1Char('|') + money(desconto) + QLatin1Char('|')
             + percent(desconto, bruto) + QLatin1Char('|') + money(bruto - desconto),
         QStringLiteral("LISTAGEM DE VENDAS POR VENDEDOR/SEMANAL")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ListingOutcome out = list(c.model, marchBy(c.model));
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(out.rows, c.rows);
        EXPECT_EQ(summary(out.pages), c.summary);
        EXPECT_EQ(headerLines(out.pages), QStringLiteral("1 - CENTRO|L5.13.14  ") + c.title + QStringLiteral("|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    }
}

TEST_F(SellerListingTest, StoreAndSellerGroupsCarryTheirSubtotals)
{
    const ListingOutcome out = list(1, marchBy(1));
    ASSERT_TRUE(out.message.isEmpty());
    // Stores by short name (AVENID before CENTRO), their codes padded to two digits.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), (QStringList{"LOJA: 02 - AVENID", "LOJA: 01 - CENTRO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")),
              (QStringList{"VENDEDOR: 1 - ANA", "VENDEDOR: 1 - ANA", "VENDEDOR: 2 - BETO"}));
    // Sale 3 (store 2, ANA, 15/03), sale 1 (store 1, ANA, 05/03), sale 2 (store 1, BETO, 10/03).
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              (QStringList{"15/03/2024|2,00|30,00|5,00|25,00", "05/03/2024|2,00|100,00|10,00|90,00", "10/03/2024|1,00|50,00|0,00|50,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand7")),
              (QStringList{"SUB-TOTAL:|2|30,00|5,00|25,00", "SUB-TOTAL:|2|100,00|10,00|90,00", "SUB-TOTAL:|1|50,00|0,00|50,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              (QStringList{"SUB-TOTAL:|2|30,00|5,00|25,00", "SUB-TOTAL:|3|150,00|10,00|140,00"}));

    const ListingOutcome stores = list(2, marchBy(2));
    EXPECT_EQ(textsOf(stores.pages, QStringLiteral("QRGroup1")), (QStringList{"LOJA: 002 - AVENID", "LOJA: 001 - CENTRO"}));
    EXPECT_EQ(textsOf(stores.pages, QStringLiteral("QRBand3")).value(0), QStringLiteral("1 - ANA|2,00|30,00|5,00|25,00"));
}

TEST_F(SellerListingTest, WeeksFollowTheDayOfTheMonth)
{
    // Day 5 is week 1, day 10 week 2, day 15 week 3; week 6 never fills.
    const ListingOutcome rows = list(4, marchBy(4));
    EXPECT_EQ(textsOf(rows.pages, QStringLiteral("QRGroup1")), (QStringList{"1-ANA", "2-BETO"}));
    EXPECT_EQ(textsOf(rows.pages, QStringLiteral("QRBand3")),
              (QStringList{"1a. SEMANA|CENTRO|1|2,00|100,00|10,00|10,00|90,00", "3a. SEMANA|AVENID|1|2,00|30,00|5,00|16,67|25,00",
                           "2a. SEMANA|CENTRO|1|1,00|50,00|0,00|0,00|50,00"}));
    const ListingOutcome across = list(5, marchBy(5));
    ASSERT_TRUE(across.message.isEmpty()) << across.message.toStdString();
    // Highest total first.
    EXPECT_EQ(textsOf(across.pages, QStringLiteral("QRBand3")),
              (QStringList{"1-ANA|90,00|0,00|25,00|0,00|0,00|0,00|115,00", "2-BETO|0,00|50,00|0,00|0,00|0,00|0,00|50,00"}));
    EXPECT_EQ(summary(across.pages), QStringLiteral("TOTAL:|90,00|50,00|25,00|0,00|0,00|0,00|165,00"));
}

TEST_F(SellerListingTest, ExitsAndInvoicesListTogetherUnderPdv)
{
    // Exit 37 (store 1, ANA, 80,00) and invoice 37 (store 2, BETO, 120,00 less 20,00); the return
    // exit and the purchase operation code stay out; the sale type does not apply.
    FilterValues v = marchBy(2, 1);
    v.set(QStringLiteral("cbTipoVenda"), 16);
    const ListingOutcome out = list(2, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")),
              (QStringList{"2 - BETO|1,00|120,00|20,00|100,00", "1 - ANA|1,00|80,00|0,00|80,00"}));
    EXPECT_EQ(summary(out.pages), QStringLiteral("TOTAL:|2|200,00|20,00|180,00"));
    const ListingOutcome days = list(1, marchBy(1, 1));
    EXPECT_EQ(days.rows, 2);
    for (int model : {4, 5}) {
        dialogs.clear();
        EXPECT_EQ(list(model, marchBy(model, 1)).message, QStringLiteral("Não disponível no modo PDV"));
    }
}

TEST_F(SellerListingTest, FiltersNarrowTheRowsAndHostileTextChangesNothing)
{
    struct Case {
        const char* control;
        QVariant value;
        int rows;
    };
    const Case cases[] = {
        {"edtCodigoVen", QStringLiteral("2"), 1},      // BETO's one sale
        {"edtCodigoLoj", QStringLiteral("2"), 1},      // store 2
        {"edtCodigoSit", QString(), 3},                // every situation: sale 5 was cancelled the next day, in March too
        {"cbTipoVenda", 16, 0},                        // "16 - Externa APP": no sale of type P
        {"cbTipoVenda", 14, 1},                        // "14 - Troca": sale 7
        {"cbData", 1, 3},                              // by entry date: sale 4 is pending, sale 5 cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        dialogs.clear();
        FilterValues v = marchBy(2);
        v.set(QString::fromLatin1(c.control), c.value);
        const ListingOutcome out = list(2, v);
        EXPECT_EQ(out.rows, c.rows) << out.message.toStdString();
    }
    for (const char* edit : {"edtCodigoLoj", "edtCodigoVen", "edtCodigoSit"}) {
        SCOPED_TRACE(edit);
        dialogs.clear();
        FilterValues v = marchBy(2);
        v.set(QString::fromLatin1(edit), QStringLiteral("1 OR 1=1"));
        const ListingOutcome out = list(2, v);
        EXPECT_TRUE(out.sql.isEmpty());
        EXPECT_FALSE(out.message.isEmpty());
        EXPECT_EQ(out.rows, 0);
    }
    dialogs.clear();
    FilterValues none = marchBy(2);
    none.set(QStringLiteral("edtCodigoVen"), QStringLiteral("99"));
    EXPECT_EQ(list(2, none).message, QStringLiteral("Nenhum registro a ser listado!!"));
}

TEST_F(SellerListingTest, ARestrictedUserListsTheLoginStoreAndTheStoreLineNamesIt)
{
    sellers.context().freeUser = false;
    FilterValues v = marchBy(2);
    v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    const ListingOutcome out = list(2, v);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), (QStringList{"LOJA: 001 - CENTRO"}));
    EXPECT_TRUE(headerLines(out.pages).startsWith(QStringLiteral("1 - CENTRO|"))) << headerLines(out.pages).toStdString();
}

TEST_F(SellerListingTest, PdfAndXlsxReadBack)
{
    QTemporaryDir dir;
    ListingRequest r;
    r.model = 2;
    r.values = marchBy(2);
    r.output = ListingOutput::Pdf;
    r.path = dir.filePath(QStringLiteral("v.pdf"));
    ASSERT_TRUE(sellers.run(r).message.isEmpty());
    const QString text = pdfText(r.path);
    if (!text.isNull()) {
        EXPECT_TRUE(text.contains(QStringLiteral("LISTAGEM DE VENDAS POR LOJA E VENDEDOR")));
        EXPECT_TRUE(text.contains(QStringLiteral("LOJA: 001 - CENTRO")));
        EXPECT_TRUE(text.contains(QStringLiteral("165,00")));
    }
    r.output = ListingOutput::Xlsx;
    r.path = dir.filePath(QStringLiteral("v.xlsx"));
    ASSERT_TRUE(sellers.run(r).message.isEmpty());
    const QStringList cells = xlsxCells(r.path).values();
    EXPECT_TRUE(cells.contains(QStringLiteral("LOJA: 002 - AVENID")));
    EXPECT_TRUE(cells.contains(QStringLiteral("1 - ANA")));

    // Per seller: every value stays under its heading, a zero discount too, and the totals
    // are numbers a spreadsheet sums.
    r.model = 3;
    r.values = marchBy(3);
    ASSERT_TRUE(sellers.run(r).message.isEmpty());
    const QMap<QString, QString> sheet = xlsxCells(r.path);
    const QMap<QString, QString> types = xlsxCellTypes(r.path);
    auto rowOf = [&sheet](const QString& text) {
        for (auto it = sheet.cbegin(); it != sheet.cend(); ++it)
            if (it.value() == text)
                return it.key().mid(1);
        return QString();
    };
    const QString head = rowOf(QStringLiteral("CÓDIGO"));
    ASSERT_FALSE(head.isEmpty());
    const char* const captions[] = {"CÓDIGO", "VENDEDOR", "LOJA", "QT.VDA", "QT.ITEM", "VDA BRT.", "VLR. DESC.", "% PERC", "VDA LÍQ"};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(sheet.value(QLatin1Char('A' + c) + head), QString::fromUtf8(captions[c]));
    const QString beto = rowOf(QStringLiteral("BETO"));
    ASSERT_FALSE(beto.isEmpty());
    EXPECT_EQ(sheet.value(QStringLiteral("B") + beto), QStringLiteral("BETO"));
    EXPECT_EQ(sheet.value(QStringLiteral("F") + beto).toDouble(), 50.0);
    EXPECT_EQ(sheet.value(QStringLiteral("G") + beto).toDouble(), 0.0);
    EXPECT_EQ(sheet.value(QStringLiteral("I") + beto).toDouble(), 50.0);
    const QString total = rowOf(QStringLiteral("TOTAL:"));
    ASSERT_FALSE(total.isEmpty());
    for (auto [column, value] : {std::pair{"D", 3.0}, {"E", 5.0}, {"F", 180.0}, {"G", 15.0}, {"I", 165.0}}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(types.value(QLatin1String(column) + total), QStringLiteral("n"));
        EXPECT_DOUBLE_EQ(sheet.value(QLatin1String(column) + total).toDouble(), value);
    }
}

TEST_F(SellerListingTest, TheWindowStartsOnTheSessionAndNamesItsModels)
{
    LoginSession session;
    session.usuario = 1;
    session.loja = 1;
    session.dataServidor = kMar;
    session.user.insert(QStringLiteral("USU_LIVRE"), QStringLiteral("S"));
    session.params.insert(QStringLiteral("loj_perfil103"), QStringLiteral("X"));
    TfM_Vend07 form(con, session, nullptr, QStringLiteral("L5.13.14"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Listagem de Vendas por Vendedor"));
    const FilterValues v = form.values();
    EXPECT_EQ(v.text(QStringLiteral("edtCodigoLoj")), QStringLiteral("1"));
    EXPECT_EQ(v.item(QStringLiteral("cbSistema")), 1);   // parameter 103 not S, P or L: "PDV"
    EXPECT_EQ(v.item(QStringLiteral("cbTipoVenda")), 8);
    EXPECT_EQ(v.item(QStringLiteral("cbData")), 0);
    EXPECT_EQ(v.date(QStringLiteral("edtDe")), kMar);
    QStringList captions;
    for (const ListingModel& m : SellerListing::declaration().models)
        captions << m.caption;
    EXPECT_EQ(captions, (QStringList{"1 - Lojas, Vendedores  e Datas", "2 - Lojas e Vendedores", "3 - Vendedores...",
                                     "4 - Vendedores e Semanas Colunas na Horizontal", "5 - Vendedores e Semanas Colunas na Vertical"}));
    EXPECT_EQ(SellerListing::declaration().control(QStringLiteral("cbTipoVenda"))->items.value(16), QStringLiteral("16 - Externa APP"));
}
