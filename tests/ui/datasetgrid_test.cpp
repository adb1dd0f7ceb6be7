#include "data/dataset/dataset.h"
#include "tests/support/printers.h"
#include "tests/support/usersdataset.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"
#include "ui/lookupeditor.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

void threeUsers(Dataset& ds)
{
    defineUsers(ds);
    ds.createDataSet();
    addUser(ds, 1, "CARLA", "5.00");
    addUser(ds, 2, "ANA", "1.50");
    addUser(ds, 3, "BETO", "2.00");
}

}  // namespace

TEST(DatasetGrid, CurrentRowFollowsTheDatasetAndTheDatasetFollowsTheGrid)
{
    Dataset ds;
    threeUsers(ds);
    DatasetGrid grid(ds);
    ds.setRecNo(2);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    grid.setCurrentIndex(grid.model().index(2, 0));
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("BETO"));
}

TEST(DatasetGrid, TitleClickSortsAndEvenRecordsAreShaded)
{
    Dataset ds;
    threeUsers(ds);
    DatasetGrid grid(ds);
    grid.setShade(QColor(186, 220, 220));
    const int nick = grid.model().columnOf(QStringLiteral("USU_APELIDO"));
    emit grid.horizontalHeader()->sectionClicked(nick);
    QStringList shown;
    for (int r = 0; r < grid.model().rowCount(); ++r)
        shown << grid.model().index(r, nick).data().toString();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("ANA"), QStringLiteral("BETO"), QStringLiteral("CARLA")}));
    EXPECT_EQ(grid.model().headerColor(nick), QColor(119, 186, 255));
    EXPECT_EQ(grid.model().index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(186, 220, 220));
    EXPECT_FALSE(grid.model().index(0, 0).data(Qt::BackgroundRole).isValid());
}

TEST(LookupEditor, ShowsTheTextOfTheCodeAndWritesTheCodeChosen)
{
    Dataset ds;
    ds.addField(QStringLiteral("PMS_LIVRE"), FieldType::String, 1);
    ds.createDataSet();
    ds.append();
    ds.fieldByName(QStringLiteral("PMS_LIVRE")).setValue(QStringLiteral("N"));
    LookupEditor editor;
    editor.setCodes({{QStringLiteral("S"), QStringLiteral("SIM")}, {QStringLiteral("N"), QStringLiteral("NÃO")}});
    FieldBinder binder(ds);
    binder.bind(&editor, QStringLiteral("PMS_LIVRE"));
    EXPECT_EQ(editor.currentText(), QStringLiteral("NÃO"));
    editor.setCurrentIndex(0);
    emit editor.activated(0);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("PMS_LIVRE")).asString(), QStringLiteral("S"));

    Dataset list;
    list.addField(QStringLiteral("COD"), FieldType::Integer);
    list.addField(QStringLiteral("NOME"), FieldType::String, 20);
    list.createDataSet();
    for (const auto& [code, name] : {std::pair{10, "DINHEIRO"}, std::pair{20, "CARTÃO"}}) {
        list.append();
        list.fieldByName(QStringLiteral("COD")).setValue(code);
        list.fieldByName(QStringLiteral("NOME")).setValue(QString::fromUtf8(name));
        list.post();
    }
    editor.setList(list, QStringLiteral("COD"), QStringLiteral("NOME"));
    ASSERT_EQ(editor.count(), 2);
    EXPECT_EQ(editor.itemText(1), QStringLiteral("CARTÃO"));
    EXPECT_EQ(editor.itemData(1).toString(), QStringLiteral("20"));
}
