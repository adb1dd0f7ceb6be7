#include "data/modules/operationdatasets.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"

void DatasetResultSink::clear()
{
    if (!m_dataset.active()) {
        m_dataset.createDataSet();
        return;
    }
    m_dataset.setFiltered(false);
    while (!m_dataset.isEmpty()) {
        m_dataset.first();
        m_dataset.remove();
    }
}

void DatasetResultSink::append(const Record& record)
{
    m_dataset.append();
    for (const auto& [name, value] : record) {
        if (Field* field = m_dataset.findField(name))
            field->setValue(value);
    }
    m_dataset.post();
}

void defineCdsMpri(Dataset& cdsMpri)
{
    cdsMpri.addField(QStringLiteral("OPERACAO"), FieldType::Integer);
    cdsMpri.addField(QStringLiteral("CODIGO"), FieldType::Integer);
    cdsMpri.addField(QStringLiteral("QTDVENDIDA"), FieldType::Integer);
    cdsMpri.addField(QStringLiteral("QTDDISPONIVEL"), FieldType::Integer);
    cdsMpri.addField(QStringLiteral("DESCRICAO"), FieldType::String, 60);
}

void defineCdsPndc(Dataset& cdsPndc)
{
    cdsPndc.addField(QStringLiteral("PED_OPERACAO"), FieldType::String, 40);
    cdsPndc.addField(QStringLiteral("PED_LOJA"), FieldType::String, 10);
    cdsPndc.addField(QStringLiteral("PED_NUMERO"), FieldType::Integer);
    cdsPndc.addField(QStringLiteral("PED_DATA"), FieldType::Date);
    cdsPndc.addField(QStringLiteral("PED_HORA"), FieldType::Time);
    cdsPndc.addField(QStringLiteral("PED_OBS"), FieldType::String, 400);
}
