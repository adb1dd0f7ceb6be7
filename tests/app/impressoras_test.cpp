// The printer chooser: what it lists for the logged store, which row it preselects, and the
// choice it returns.
#include "app/fimpressoras.h"
#include "data/dataset/dataset.h"
#include "tests/support/printers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Print terminals of two stores, as the local cache holds them.
std::unique_ptr<Dataset> terminais(const QList<std::tuple<int, int, QString>>& linhas)
{
    auto d = std::make_unique<Dataset>(u"cdsTimp"_s);
    d->addField(u"TIM_CODIGO"_s, FieldType::Integer);
    d->addField(u"LOJ_CODIGO"_s, FieldType::Integer);
    d->addField(u"TIM_EQUIPAMENTO"_s, FieldType::String, 40);
    d->addField(u"TIM_LOCALIZACAO"_s, FieldType::String, 40);
    d->addField(u"TIM_ENDERECO"_s, FieldType::String, 100);
    d->createDataSet();
    for (const auto& [codigo, loja, endereco] : linhas) {
        d->append();
        d->fieldByName(u"TIM_CODIGO"_s).setValue(codigo);
        d->fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
        d->fieldByName(u"TIM_EQUIPAMENTO"_s).setValue(u"EPSON"_s);
        d->fieldByName(u"TIM_ENDERECO"_s).setValue(endereco);
        d->post();
    }
    return d;
}

QString lista(Dataset& d)
{
    QStringList l;
    for (int r = 0; r < d.viewCount(); ++r)
        l << d.valueAt(r, 0).toString() + u' ' + d.valueAt(r, 1).toString();
    return l.join(u'|');
}

}  // namespace

TEST(TfImpressoras, ListsTheStoresTerminalsAndThePrintersAndPreselects)
{
    const auto cache = terminais({{5, 1, u"/dev/usb/lp0"_s}, {6, 2, u"LOJA2:9100"_s}, {8, 1, u"\\\\CAIXA\\EPSON"_s}});
    struct Case { const char* behaviour; bool comTerminais; QString id; std::optional<int> p172; QString esperada; int escolhida; };
    const QString comTerminais = u"0 LOCAL|5 /dev/usb/lp0|8 \\\\CAIXA\\EPSON|999 NENHUMA|1000 HP|1001 EPSON"_s;
    const Case cases[] = {
        {"no terminals and two printers", false, QString(), std::nullopt, u"0 LOCAL|999 NENHUMA|1000 HP|1001 EPSON"_s, 0},
        {"the workstation's setting beats parameter 172", true, u"1001"_s, 8, comTerminais, 1001},
        {"parameter 172 names a terminal", true, QString(), 8, comTerminais, 8},
        {"parameter 172 with value 0 is the port", true, QString(), 0, comTerminais, 0},
        {"a setting that is no number means the port", true, u"abc"_s, 8, comTerminais, 0},
        {"a code not in the list leaves the last row", true, u"6"_s, std::nullopt, comTerminais, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        FonteImpressoras fonte;
        fonte.terminais = c.comTerminais ? cache.get() : nullptr;
        fonte.loja = 1;
        fonte.instaladas = {u"HP"_s, u"EPSON"_s};
        fonte.idImpressora = c.id;
        fonte.parametro172 = c.p172;
        TfImpressoras form(fonte);
        EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Lista Impressoras"_s);
        EXPECT_EQ(lista(form.cdsImpr()), c.esperada);  // store 2's terminal never shows
        EXPECT_EQ(form.cdsImpr().fieldByName(u"TIM_CODIGO"_s).asInteger(), c.escolhida);
    }
}

TEST(TfImpressoras, EnterReturnsTheRowAndOnlyChoosingCloses)
{
    FonteImpressoras fonte;
    fonte.instaladas = {u"HP"_s};
    sLocal() = u"ANTES"_s;
    ImpressoraEscolhida() = 42;
    TfImpressoras form(fonte);
    form.show();
    QCloseEvent fecha;
    QCoreApplication::sendEvent(&form, &fecha);  // Alt+F4
    EXPECT_FALSE(fecha.isAccepted());
    EXPECT_EQ(sLocal(), u"ANTES"_s);  // nothing chosen yet
    EXPECT_EQ(ImpressoraEscolhida(), 42);

    form.cdsImpr().last();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    EXPECT_EQ(sLocal(), u"HP"_s);
    EXPECT_EQ(ImpressoraEscolhida(), 1000);
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
}
