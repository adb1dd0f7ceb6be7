#include "data/dataset/dataset.h"
#include "labels/dmetq.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(Etiquetas, ANewPrinterIsNumberedOnSavingAndShowsItsStore)
{
    RegistersFixture f;
    Tdmetq dm(f.con, f.resolver(), f.contexto());
    Register& reg = dm.registros().registro(u"Etiq"_s);
    reg.openOn(QVariant());
    Dataset& etiq = dm.cdsEtiq();
    etiq.append();
    const QList<QPair<QString, QVariant>> typed{
        {u"ETQ_IMPRESSORA"_s, u"ARGOX OS-214 PLUS"_s}, {u"ETQ_MODELO"_s, u"PPLA"_s},
        {u"ETQ_PORTA"_s, u"/dev/usb/lp0"_s},          {u"ETQ_PLANO"_s, u"10 VEZES SEM JUROS"_s},
        {u"ETQ_FORMA"_s, u"CARTÃO"_s},                {u"ETQ_CBARRA"_s, u"S"_s},
        {u"LOJ_CODIGO"_s, 2}};
    for (const auto& [field, value] : typed)
        etiq.fieldByName(field).setValue(value);
    etiq.post();
    ASSERT_EQ(etiq.applyUpdates(0), 0);
    const qint64 codigo = etiq.fieldByName(u"ETQ_CODIGO"_s).asLargeInt();
    EXPECT_EQ(codigo, 101);   // the generators of the fixture restart at 100

    reg.openOn(codigo);
    ASSERT_EQ(etiq.recordCount(), 1);
    for (const auto& [field, value] : typed)
        EXPECT_EQ(etiq.fieldByName(field).asString(), value.toString()) << field.toStdString();
    EXPECT_EQ(etiq.fieldByName(u"LOJ_NOMEABR"_s).asString(), u"FILIAL"_s);
}
