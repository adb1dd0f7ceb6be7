#include "data/dataset/dataset.h"
#include "reports/datasetreportsource.h"
#include "reports/fr_dive01.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(DatasetReportSource, ARegisterPrintsItsDatasetThroughTheGenericListing)
{
    Dataset ds(QStringLiteral("cdsGrup"));
    ds.addField(QStringLiteral("CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("DESCRICAO"), FieldType::String, 40);
    ds.addField(QStringLiteral("VALOR"), FieldType::Numeric, 18, 2).setDisplayFormat(QStringLiteral("###,##0.00"));
    ds.createDataSet();
    for (auto [code, text] : {std::pair{2, "FEIJÃO"}, std::pair{1, "AÇÚCAR"}, std::pair{3, "MAÇÃ"}}) {
        ds.append();
        ds.fieldByName(QStringLiteral("CODIGO")).setValue(code);
        ds.fieldByName(QStringLiteral("DESCRICAO")).setValue(QString::fromUtf8(text));
        ds.fieldByName(QStringLiteral("VALOR")).setValue(code * 1000);
        ds.post();
    }
    ds.setIndexFieldNames(QStringLiteral("CODIGO"));  // prints in the grid's order

    DatasetReportSource source(ds);
    EXPECT_EQ(source.recordCount(), 3);
    source.first();
    EXPECT_EQ(source.displayText(QStringLiteral("VALOR")), QStringLiteral("1.000,00"));
    EXPECT_TRUE(source.fieldValue(QStringLiteral("NAO_EXISTE")).isNull());

    TfR_Dive01 layout(source);
    const QList<RenderedPage> pages = layout.qrR_Dive01.render();
    EXPECT_EQ(textsOf(pages, QStringLiteral("QRBand3")),
              (QStringList{QStringLiteral("1|AÇÚCAR"), QStringLiteral("2|FEIJÃO"), QStringLiteral("3|MAÇÃ")}));

    ds.close();
    EXPECT_TRUE(source.eof());
    EXPECT_EQ(source.recordNumber(), 0);
}
