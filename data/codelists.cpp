#include "data/codelists.h"

#include "core/currency.h"
#include "data/codelists_table.h"
#include "data/dataset/dataset.h"

using codelists::Cut;
using codelists::FieldSpec;
using codelists::ListSpec;

namespace {

const ListSpec* findList(const QString& name)
{
    for (const ListSpec& list : codelists::codeListSpecs()) {
        if (name == QLatin1String(list.name))
            return &list;
    }
    return nullptr;
}

void declareField(Dataset& target, const FieldSpec& spec)
{
    const QString name = QLatin1String(spec.name);
    switch (spec.cut) {
    case Cut::Integer:
        target.addField(name, FieldType::Integer);
        return;
    case Cut::CommaRate:
        target.addField(name, FieldType::Numeric, 18, 2);
        return;
    case Cut::PaddedText:
        target.addField(name, FieldType::FixedChar, spec.width);
        return;
    case Cut::Text:
    case Cut::NumberAsText:
        target.addField(name, FieldType::String, spec.width);
        return;
    }
}

// The field's value out of one entry; positions count from 1, as the list gives them.
QVariant cutValue(const QString& entry, const FieldSpec& spec)
{
    const qsizetype length = spec.last > 0 ? spec.last - spec.first + 1 : -1;
    const QString chars = entry.mid(spec.first - 1, length);
    switch (spec.cut) {
    case Cut::Integer:
        return chars.trimmed().toInt();
    case Cut::NumberAsText:
        return QString::number(chars.trimmed().toInt()).left(spec.width);
    case Cut::CommaRate:
        return QVariant::fromValue(Currency::parse(chars.trimmed(), QLatin1Char(',')).value_or(Currency()));
    case Cut::Text:
    case Cut::PaddedText:
        break;
    }
    return chars.left(spec.width);
}

void build(const ListSpec& list, Dataset& target)
{
    target.close();
    target.clearFields();
    for (const FieldSpec& spec : list.fields)
        declareField(target, spec);
    target.createDataSet();

    target.disableControls();
    for (const char* text : list.entries) {
        const QString entry = QString::fromUtf8(text);
        target.append();
        for (const FieldSpec& spec : list.fields)
            target.fieldByName(QLatin1String(spec.name)).setValue(cutValue(entry, spec));
        target.post();
    }
    // Nothing of a fixed list is ever written back.
    target.mergeChangeLog();
    target.first();
    target.enableControls();
}

void buildKnown(const char* name, Dataset& target)
{
    build(*findList(QLatin1String(name)), target);
}

}  // namespace

QStringList codeListNames()
{
    QStringList names;
    for (const ListSpec& list : codelists::codeListSpecs())
        names << QLatin1String(list.name);
    return names;
}

bool buildCodeList(const QString& name, Dataset& target)
{
    const ListSpec* list = findList(name);
    if (!list)
        return false;
    build(*list, target);
    return true;
}

std::unique_ptr<Dataset> makeCodeList(const QString& name, QObject* parent)
{
    const ListSpec* list = findList(name);
    if (!list)
        return nullptr;
    auto target = std::make_unique<Dataset>(name, parent);
    build(*list, *target);
    return target;
}

void CarregaAdministradoraCartao(Dataset& target)
{
    buildKnown("cdsAdmc", target);
}

void CarregaCodCanc_NFS_E(Dataset& target)
{
    buildKnown("cdsCcns", target);
}

void CarregaOrigemDocumentoReceber(Dataset& target)
{
    buildKnown("cdsDoco", target);
}
