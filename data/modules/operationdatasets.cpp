#include "data/modules/operationdatasets.h"

#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/modules/dma.h"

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

namespace {
void valorExtrato(Dataset& ds, const QString& nome)
{
    ds.addField(nome, FieldType::Numeric, 18, 2).setDisplayFormat(QStringLiteral("###,##0.00"));
}

// The customer and cheque statements differ in the payment form and in their last column.
void extratoContaCorrente(Dataset& ds, bool cheques)
{
    ds.addField(QStringLiteral("LOJ_NOMEABR"), FieldType::String, 6);
    ds.addField(QStringLiteral("CCC_NUMERO"), FieldType::Integer);
    ds.addField(QStringLiteral("VEN_NUMERO"), FieldType::Integer);
    ds.addField(QStringLiteral("CCC_DATA"), FieldType::Date);
    if (!cheques)
        ds.addField(QStringLiteral("FPG_DESCRICAO"), FieldType::String, 40);
    ds.addField(QStringLiteral("CCC_TIPO"), FieldType::String, 1);
    valorExtrato(ds, QStringLiteral("CCC_VALOR"));
    ds.addField(QStringLiteral("CCC_HISTORICO"), FieldType::String, 70);
    if (cheques)
        ds.addField(QStringLiteral("CCC_CHEQUE"), FieldType::String, 20);
    else
        ds.addField(QStringLiteral("CCC_TIPODOC"), FieldType::String, 1);
}
}  // namespace

void defineCdsPesqCccl(Dataset& cdsPesqCccl)
{
    extratoContaCorrente(cdsPesqCccl, false);
}

void defineCdsPesqCcch(Dataset& cdsPesqCcch)
{
    extratoContaCorrente(cdsPesqCcch, true);
}

void defineCdsPesqCcve(Dataset& cdsPesqCcve)
{
    cdsPesqCcve.addField(QStringLiteral("LOJ_NOMEABR"), FieldType::String, 6);
    cdsPesqCcve.addField(QStringLiteral("CCV_NUMERO"), FieldType::Integer);
    cdsPesqCcve.addField(QStringLiteral("CCV_DATA"), FieldType::Date);
    cdsPesqCcve.addField(QStringLiteral("FPG_DESCRICAO"), FieldType::String, 40);
    cdsPesqCcve.addField(QStringLiteral("CCV_TIPO"), FieldType::String, 1);
    valorExtrato(cdsPesqCcve, QStringLiteral("CCV_VALOR"));
    cdsPesqCcve.addField(QStringLiteral("CCV_HISTORICO"), FieldType::String, 150);
}

OperationResultDataset::OperationResultDataset(const QString& name, const std::function<void(Dataset&)>& define)
    : m_name(name), m_dataset(std::make_unique<Dataset>(name)), m_sink(std::make_unique<DatasetResultSink>(*m_dataset))
{
    define(*m_dataset);
    if (Tdma::exists())
        dma().operacoes().setSink(name, m_sink.get());
}

OperationResultDataset::~OperationResultDataset()
{
    if (Tdma::exists())
        dma().operacoes().setSink(m_name, nullptr);
}
