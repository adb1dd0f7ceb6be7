#include "data/modules/storeparameters.h"

#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"

#include <gtest/gtest.h>

namespace {

void fill(Dataset& ds, const QList<QVariantList>& rows)
{
    ds.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("PFL_CODIGO"), FieldType::Integer);
    ds.addField(QStringLiteral("CPL_PERFIL"), FieldType::String, 2);
    ds.createDataSet();
    for (const QVariantList& r : rows) {
        ds.append();
        for (int i = 0; i < r.size(); ++i)
            ds.fields().at(i)->setValue(r.at(i));
        ds.post();
    }
}

}  // namespace

TEST(StoreParameters, MissingRowCountsAsNotSet)
{
    Dataset cplo;
    fill(cplo, {{1, 306, QStringLiteral("S")}, {1, 307, QStringLiteral("N")}, {2, 135, QStringLiteral("3")}});
    EXPECT_TRUE(VerificaPerfilLoja(cplo, 1, 306));
    EXPECT_FALSE(VerificaPerfilLoja(cplo, 1, 307));
    EXPECT_FALSE(VerificaPerfilLoja(cplo, 2, 306));
    EXPECT_EQ(ValorPerfilLoja135(cplo, QStringLiteral("2"), 1), QStringLiteral("3"));
    EXPECT_EQ(ValorPerfilLoja135(cplo, QString(), 2), QStringLiteral("3"));
    EXPECT_EQ(ValorPerfilLoja135(cplo, QString(), 1), QStringLiteral("9"));
    EXPECT_THROW(ValorPerfilLoja135(cplo, QStringLiteral("x1"), 1), UserError);
}
