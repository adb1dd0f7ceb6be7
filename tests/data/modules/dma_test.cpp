#include "data/codelists.h"
#include "data/dataset/dataset.h"
#include "data/modules/dma.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(Tdma, HoldsEveryCodeListByName)
{
    Tdma module;
    EXPECT_EQ(&dma(), &module);
    EXPECT_EQ(module.listas().size(), size_t(codeListNames().size()));
    Dataset& dias = module.lista(QStringLiteral("cdsDSem"));
    EXPECT_EQ(dias.recordCount(), 7);
    EXPECT_EQ(dias.lookup(QStringLiteral("DIA_CODIGO"), {6}, QStringLiteral("DIA_DESCRICAO")).toString(),
              QStringLiteral("SÁBADO"));
    EXPECT_THROW(module.lista(QStringLiteral("cdsNada")), DatasetError);
}
