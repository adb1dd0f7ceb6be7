// The commission by seller run from its declaration: each seller-first model's rows, group
// heads and totals read back from the pages against commissions worked out here, the filters
// that narrow it, and typed text that cannot change the statement.
#include "tests/reports/commissions/commissionfixture.h"
#include "tests/reports/engine/readback.h"

#include <QTemporaryDir>

namespace {

// Model 1's rows, without financing: seller and group, quantity, net sale (returns taken
// off, a document discount spread over the items), rate and commission.
const QStringList kModel1Rows = {
    "2|CADEIRAS|1|400,00|2,50|10,00|400,00|10,00|0,00",    // ANA, sale 1
    "1|MESAS|2|1.200,00|5,00|60,00|1.200,00|60,00|0,00",    // ANA, 1.000 + 300 - 100 returned
    "2|CADEIRAS|3|540,00|2,50|13,50|540,00|13,50|0,00",    // BETO, 600 less 10 %
    "2|CADEIRAS|1|100,00|2,50|2,50|100,00|2,50|0,00",      // CAIO
    "1|MESAS|-1|-200,00|5,00|-10,00|-200,00|-10,00|0,00",  // DIEGO, a return only
};

}  // namespace

TEST_F(CommissionTest, SellerAndGroupsListsEachSellersGroupsWithTheirTotals)
{
    const ListingOutcome out = run(1, march(1));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand1")).value(0),
              QStringLiteral("1 - CENTRO|L2.3.15  LISTAGEM DE COMISSÃO POR VENDEDOR|PERÍODO DE 01/03/2024 ATÉ 31/03/2024"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand2")).value(0),
              QStringLiteral("CÓD.|GRUPO|QUANT.|VLR VDA S/A|% COM|VLR COM S/A|VLR VDA C/A|VLR COM C/A|VLR RATEIO"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")),
              QStringList({"FUNCIONÁRIO: 1-ANA SILVA-ANA", "FUNCIONÁRIO: 2-BETO SOUZA-BETO", "FUNCIONÁRIO: 3-CAIO LIMA-CAIO",
                           "FUNCIONÁRIO: 4-DIEGO RAMOS-DIEGO"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")), kModel1Rows);
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")),
              QStringList({"TOTAL DO VENDEDOR:|3|1.600,00|70,00|1.600,00|70,00",
                           "TOTAL DO VENDEDOR:|3|540,00|13,50|540,00|13,50",
                           "TOTAL DO VENDEDOR:|1|100,00|2,50|100,00|2,50",
                           "TOTAL DO VENDEDOR:|-1|-200,00|-10,00|-200,00|-10,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|6|2.040,00|76,00|2.040,00|76,00"}));
}

TEST_F(CommissionTest, FinancedValueIsApportionedToEachGroupOfTheSeller)
{
    FilterValues v = march(1);
    v.set(QStringLiteral("cbComissao"), 1);
    const ListingOutcome out = run(1, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    // ANA financed 1.700 over 1.650 net: 24,2424 % and 72,7273 % of it to her two groups.
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).mid(0, 3),
              QStringList({"2|CADEIRAS|1|400,00|2,50|10,00|412,12|10,30|1.700,00",
                           "1|MESAS|2|1.200,00|5,00|60,00|1.236,36|61,82|1.700,00",
                           "2|CADEIRAS|3|540,00|2,50|13,50|540,00|13,50|540,00"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(0),
              QStringLiteral("TOTAL DO VENDEDOR:|3|1.600,00|70,00|1.648,48|72,12"));
}

TEST_F(CommissionTest, EachModelHasItsOwnLinesAndLevels)
{
    // "2 - Vendedores..": a name line and a sub-total per seller, no group rows.
    ListingOutcome out = run(2, march(2));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_TRUE(textsOf(out.pages, QStringLiteral("QRBand3")).isEmpty());
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")).value(0), QStringLiteral("1  ANA SILVA  ANA"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(0), QStringLiteral("SUB-TOTAL:|1.600,00|70,00|1.600,00|70,00"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand4")), QStringList({"TOTAL:|2.040,00|76,00|2.040,00|76,00"}));

    // "3 - Vendedores, Seções e Grupos": sections inside each seller.
    out = run(3, march(3));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")).value(0), QStringLiteral("VENDEDOR: 1-ANA SILVA-ANA"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup2")).mid(0, 2),
              QStringList({"SEÇÃO: 2-COZINHA", "SEÇÃO: 1-SALA"}));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand7")).value(0),
              QStringLiteral("SUB-TOTAL SEÇÃO:|1,00|400,00|10,00|400,00|10,00"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(0),
              QStringLiteral("SUB-TOTAL VENDEDOR:|3,00|1.600,00|70,00|1.600,00|70,00"));

    // "9 - ... Cancelamentos": BETO's tables were cancelled on 20/03 (group 1 pays on
    // cancellations): no sale, 800 cancelled, 40 to give back.
    out = run(9, march(9));
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand3")).value(3),
              QStringLiteral("1|MESAS|0|0,00|5,00|0,00|0,00|0,00|0,00|800,00|40,00|-40,00"));
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRBand6")).value(1),
              QStringLiteral("SUB-TOTAL:|3|540,00|13,50|540,00|13,50|800,00|40,00|-26,50"));
}

TEST_F(CommissionTest, FiltersNarrowTheSales)
{
    using Settings = QList<QPair<const char*, QVariant>>;
    // Pending sales have no settlement date: those cases list by launch date.
    const Settings pending = {{"edtCodigoSit", QStringLiteral("1")}, {"cbData", 0}};
    struct Case { const char* behaviour; Settings settings; QStringList groupHeads; };
    const QList<Case> cases = {
        {"one seller", {{"edtCodigoVen", QStringLiteral("2")}}, {"FUNCIONÁRIO: 2-BETO SOUZA-BETO"}},
        {"one store", {{"edtCodigoLoj", QStringLiteral("2")}}, {"FUNCIONÁRIO: 2-BETO SOUZA-BETO"}},
        {"one section", {{"edtCodigoSec", QStringLiteral("2")}},
         {"FUNCIONÁRIO: 1-ANA SILVA-ANA", "FUNCIONÁRIO: 2-BETO SOUZA-BETO", "FUNCIONÁRIO: 3-CAIO LIMA-CAIO"}},
        {"store sales only", {{"cbTipoVenda", 2}}, {"FUNCIONÁRIO: 1-ANA SILVA-ANA"}},
        {"pending sales", pending, {"FUNCIONÁRIO: 2-BETO SOUZA-BETO"}},
        {"pending services", pending + Settings{{"cbOperacoes", 1}}, {"FUNCIONÁRIO: 2-BETO SOUZA-BETO"}},
        {"pending sales without services", pending + Settings{{"cbOperacoes", 0}}, {}},
        {"another user", {{"edtCodigoUsu", QStringLiteral("2")}}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        FilterValues v = march(1);
        for (const auto& [control, value] : k.settings)
            v.set(QString::fromLatin1(control), value);
        const ListingOutcome out = run(1, v);
        if (k.groupHeads.isEmpty()) {
            EXPECT_EQ(out.message, QStringLiteral("Nenhum registro a ser listado!!"));
            continue;
        }
        ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
        EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")), k.groupHeads);
    }
}

TEST_F(CommissionTest, ARestrictedUserListsHisOwnStoreWhateverTheStoreEditHolds)
{
    runner.context().freeUser = false;
    FilterValues v = march(1);
    v.set(QStringLiteral("edtCodigoLoj"), QStringLiteral("2"));
    const ListingOutcome out = run(1, v);
    ASSERT_TRUE(out.message.isEmpty()) << out.message.toStdString();
    EXPECT_EQ(textsOf(out.pages, QStringLiteral("QRGroup1")),
              QStringList({"FUNCIONÁRIO: 1-ANA SILVA-ANA", "FUNCIONÁRIO: 3-CAIO LIMA-CAIO", "FUNCIONÁRIO: 4-DIEGO RAMOS-DIEGO"}));
}

TEST_F(CommissionTest, TypedTextNeverBecomesStatementText)
{
    for (const char* control : {"edtCodigoVen", "edtCodigoSec", "edtCodigoLoj", "edtCodigoSit"}) {
        SCOPED_TRACE(control);
        dialogs.clear();
        FilterValues v = march(1);
        v.set(QString::fromLatin1(control), QStringLiteral("1 OR 1=1"));
        const ListingOutcome out = run(1, v);
        EXPECT_TRUE(out.pages.isEmpty());
        EXPECT_TRUE(out.sql.isEmpty());
        EXPECT_TRUE(dialogs.lastMessage().startsWith(QStringLiteral("Valor inválido em"))) << dialogs.lastMessage().toStdString();
    }
    FilterValues v = march(1);
    v.set(QStringLiteral("edtCodigoVen"), QStringLiteral("1"));
    const ListingOutcome out = run(1, v);
    EXPECT_TRUE(out.sql.contains(QStringLiteral("VEN.FUN_CODIGO = :F"))) << out.sql.toStdString();
}

TEST_F(CommissionTest, NothingToListSaysSo)
{
    FilterValues v = march(1);
    v.set(QStringLiteral("edtDe"), QDate(2023, 1, 1));
    v.set(QStringLiteral("edtAte"), QDate(2023, 1, 31));
    for (int model : {1, 2, 3, 9}) {
        SCOPED_TRACE(model);
        v.set(QStringLiteral("cbModelo"), model);
        EXPECT_EQ(run(model, v).message, QStringLiteral("Nenhum registro a ser listado!!"));
    }
}

TEST_F(CommissionTest, PdfAndSpreadsheetCarryTheListing)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("comissao.pdf"));
    const QString xlsx = dir.filePath(QStringLiteral("comissao.xlsx"));
    ASSERT_TRUE(run(1, march(1), ListingOutput::Pdf, pdf).message.isEmpty());
    ASSERT_TRUE(run(1, march(1), ListingOutput::Xlsx, xlsx).message.isEmpty());
    const QString text = pdfText(pdf);
    if (!text.isNull()) {
        EXPECT_TRUE(text.contains(QStringLiteral("LISTAGEM DE COMISSÃO POR VENDEDOR")));
        EXPECT_TRUE(text.contains(QStringLiteral("FUNCIONÁRIO: 1-ANA SILVA-ANA")));
        EXPECT_TRUE(text.contains(QStringLiteral("2.040,00")));
    }
    const QStringList cells = xlsxCells(xlsx).values();
    EXPECT_TRUE(cells.contains(QStringLiteral("CADEIRAS")));
    EXPECT_TRUE(cells.contains(QStringLiteral("TOTAL DO VENDEDOR:")));
}
