#include "app/fimpressoras.h"

#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "ui/datasetgrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPrinterInfo>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString& sLocal()
{
    static QString value;  // the one program-wide value
    return value;
}

int& ImpressoraEscolhida()
{
    static int value = 0;  // the one program-wide value
    return value;
}

namespace {

constexpr int kNenhuma = 999;
constexpr int kPrimeiraInstalada = 1000;

void linha(Dataset& d, int codigo, const QString& endereco, const QVariant& localizacao = {},
           const QVariant& equipamento = {})
{
    d.append();
    d.fieldByName(u"TIM_CODIGO"_s).setValue(codigo);
    d.fieldByName(u"TIM_ENDERECO"_s).setValue(endereco);
    d.fieldByName(u"TIM_LOCALIZACAO"_s).setValue(localizacao);
    d.fieldByName(u"TIM_EQUIPAMENTO"_s).setValue(equipamento);
    d.post();
}

}  // namespace

FonteImpressoras FonteImpressoras::padrao()
{
    FonteImpressoras f;
    f.instaladas = QPrinterInfo::availablePrinterNames();
    if (TdmCon::exists())
        f.idImpressora = dmCon().config().sIdImpressora;
    if (!Tdma::exists())
        return f;
    f.loja = dma().sessao().loja;
    try {
        Dataset& timp = dma().cache(u"cdsTimp"_s);
        if (timp.active())
            f.terminais = &timp;
        const Dataset& cplo = dma().cache(u"cdsCplo"_s);
        if (cplo.active()) {
            const QVariantList chave{f.loja, 172};
            if (!cplo.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, chave, u"PFL_CODIGO"_s).isNull())
                f.parametro172 = cplo.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, chave, u"CPL_VALOR"_s).toInt();
        }
    } catch (const DatasetError&) {
        // caches not defined: the list has the port, "print nothing" and the printers
    }
    return f;
}

void montaListaImpressoras(Dataset& d, const FonteImpressoras& fonte)
{
    if (d.fieldCount() == 0) {
        d.addField(u"TIM_CODIGO"_s, FieldType::Integer).setDisplayLabel(u"ID"_s);
        d.addField(u"TIM_ENDERECO"_s, FieldType::String, 100).setDisplayLabel(u"Endereço do Equipamento"_s);
        d.addField(u"TIM_LOCALIZACAO"_s, FieldType::String, 40).setDisplayLabel(u"Localização "_s);
        d.addField(u"TIM_EQUIPAMENTO"_s, FieldType::String, 40).setDisplayLabel(u"Equipamento"_s);
    }
    d.close();
    d.createDataSet();
    linha(d, 0, u"LOCAL"_s);
    if (const Dataset* t = fonte.terminais) {
        const int loja = t->fieldByName(u"LOJ_CODIGO"_s).index();
        const int codigo = t->fieldByName(u"TIM_CODIGO"_s).index();
        const int endereco = t->fieldByName(u"TIM_ENDERECO"_s).index();
        const int localizacao = t->fieldByName(u"TIM_LOCALIZACAO"_s).index();
        const int equipamento = t->fieldByName(u"TIM_EQUIPAMENTO"_s).index();
        for (int r = 0; r < t->viewCount(); ++r) {
            if (t->valueAt(r, loja).toInt() != fonte.loja)
                continue;
            linha(d, t->valueAt(r, codigo).toInt(), t->valueAt(r, endereco).toString(), t->valueAt(r, localizacao),
                  t->valueAt(r, equipamento));
        }
    }
    linha(d, kNenhuma, u"NENHUMA"_s);
    for (int i = 0; i < fonte.instaladas.size(); ++i)
        linha(d, kPrimeiraInstalada + i, fonte.instaladas.at(i));

    // The workstation's own setting first, then the store's parameter 172, else the port.
    std::optional<int> alvo;
    if (!fonte.idImpressora.trimmed().isEmpty())
        alvo = fonte.idImpressora.trimmed().toInt();  // not a number: 0
    else if (fonte.parametro172 && *fonte.parametro172 >= 1)
        alvo = *fonte.parametro172;
    d.first();
    if (alvo && !d.locate(u"TIM_CODIGO"_s, {*alvo}))
        d.last();  // a code not in the list leaves the last row selected
}

TfImpressoras::TfImpressoras(const FonteImpressoras& fonte, QWidget* parent)
    : QDialog(parent), m_cdsImpr(std::make_unique<Dataset>(u"cdsImpr"_s))
{
    setObjectName(u"fImpressoras"_s);
    setWindowTitle(u"Dazuziv Ezirozired - Lista Impressoras"_s);
    // No border icons and always on top: the list is left by choosing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    montaListaImpressoras(*m_cdsImpr, fonte);
    auto* v = new QVBoxLayout(this);
    dbgImpr = new DatasetGrid(*m_cdsImpr, this);
    dbgImpr->setObjectName(u"dbgImpr"_s);
    dbgImpr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgImpr->setShade(QColor(186, 220, 220));
    v->addWidget(dbgImpr);
    connect(dbgImpr, &DatasetGrid::activated, this, &TfImpressoras::escolhe);
    resize(560, 320);
    dbgImpr->setFocus();
}

TfImpressoras::~TfImpressoras() = default;

void TfImpressoras::escolhe()
{
    Dataset& d = *m_cdsImpr;
    if (!d.hasCurrent())
        return;
    sLocal() = d.fieldByName(u"TIM_ENDERECO"_s).asString();
    ImpressoraEscolhida() = d.fieldByName(u"TIM_CODIGO"_s).asInteger();
    m_escolheu = true;
    accept();
}

void TfImpressoras::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        escolhe();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;  // the list is left by choosing
    QDialog::keyPressEvent(event);
}

void TfImpressoras::closeEvent(QCloseEvent* event)
{
    if (!m_escolheu) {
        event->ignore();  // Alt+F4 is swallowed
        return;
    }
    QDialog::closeEvent(event);
}
