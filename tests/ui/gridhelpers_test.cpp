#include "data/dataset/dataset.h"
#include "tests/support/printers.h"
#include "ui/datasetmodel.h"
#include "ui/gridhelpers.h"

#include <QColor>
#include <gtest/gtest.h>

TEST(GridHelpers, TitleClickSortsAndPaintsExceptMemos)
{
    Dataset ds(QStringLiteral("cdsGrup"));
    ds.addField(QStringLiteral("GRU_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("GRU_DESCRICAO"), FieldType::String, 40);
    ds.addField(QStringLiteral("GRU_OBS"), FieldType::Memo);
    ds.createDataSet();
    for (const auto& [code, name] : {std::pair{1, "BEBIDAS"}, std::pair{2, "LIMPEZA"}}) {
        ds.append();
        ds.fieldByName(QStringLiteral("GRU_CODIGO")).setValue(code);
        ds.fieldByName(QStringLiteral("GRU_DESCRICAO")).setValue(QString::fromLatin1(name));
        ds.post();
    }
    DatasetModel grid(ds);
    const int desc = grid.columnOf(QStringLiteral("GRU_DESCRICAO"));
    ds.setIndexFieldNames(QStringLiteral("GRU_CODIGO DESC"));
    OrdenaGridTitulo(ds, grid, desc);
    EXPECT_EQ(ds.indexFieldNames(), QStringLiteral("GRU_DESCRICAO"));
    EXPECT_EQ(grid.headerColor(desc), QColor(119, 186, 255));
    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("GRU_DESCRICAO")).asString(), QStringLiteral("BEBIDAS"));

    OrdenaGridTitulo(ds, grid, grid.columnOf(QStringLiteral("GRU_OBS")));
    EXPECT_EQ(ds.indexFieldNames(), QStringLiteral("GRU_DESCRICAO"));  // a memo column does not sort
    EXPECT_NE(grid.headerColor(desc), QColor(119, 186, 255));
}
