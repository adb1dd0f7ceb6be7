// The dashboard and pending-items datasets as the operations fill them.
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/modules/operationdatasets.h"

#include <gtest/gtest.h>

TEST(OperationDatasets, EachFillReplacesTheRowsAndAClosedDatasetIsCreatedFirst)
{
    Dataset cdsPndc(QStringLiteral("cdsPndc"));
    defineCdsPndc(cdsPndc);
    DatasetResultSink sink(cdsPndc);
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        sink.clear();
        for (int n = 0; n < round; ++n)
            sink.append({{QStringLiteral("PED_OPERACAO"), QStringLiteral("SOLICITAÇÕES")},
                         {QStringLiteral("PED_NUMERO"), 10 * round + n},
                         {QStringLiteral("PED_DATA"), QDate(2026, 3, 1)},
                         {QStringLiteral("PED_OBS"), QVariant()}});
        ASSERT_TRUE(cdsPndc.active());
        EXPECT_EQ(cdsPndc.recordCount(), round);
        cdsPndc.first();
        EXPECT_EQ(cdsPndc.fieldByName(QStringLiteral("PED_NUMERO")).value().toInt(), 10 * round);
        EXPECT_EQ(cdsPndc.fieldByName(QStringLiteral("PED_OPERACAO")).value().toString(), QStringLiteral("SOLICITAÇÕES"));
        EXPECT_TRUE(cdsPndc.fieldByName(QStringLiteral("PED_OBS")).value().isNull());
    }
}
