// The data modules' datasets that numbered operations fill (the dashboard's cdsMpri, the login's
// pending items cdsPndc): their fields, and the bridge that lets the executor fill them.
#pragma once

#include "data/operations/operationrunner.h"

#include <functional>
#include <memory>

class Dataset;

// Empties the dataset (record by record when open, else creates it from its fields), then
// appends and posts one record per row the operation returns.
class DatasetResultSink : public ResultSink {
public:
    explicit DatasetResultSink(Dataset& dataset) : m_dataset(dataset) {}
    void clear() override;
    void append(const Record& record) override;

private:
    Dataset& m_dataset;
};

// OPERACAO, CODIGO, QTDVENDIDA, QTDDISPONIVEL (integers), DESCRICAO (text 60).
void defineCdsMpri(Dataset& cdsMpri);
// PED_OPERACAO (40), PED_LOJA (10), PED_NUMERO, PED_DATA, PED_HORA, PED_OBS (400).
void defineCdsPndc(Dataset& cdsPndc);
// The customer current-account statement: LOJ_NOMEABR (6), CCC_NUMERO, VEN_NUMERO, CCC_DATA,
// FPG_DESCRICAO (40), CCC_TIPO (1), CCC_VALOR (18,2), CCC_HISTORICO (70), CCC_TIPODOC (1).
void defineCdsPesqCccl(Dataset& cdsPesqCccl);
// The cheque current-account statement: as above without FPG_DESCRICAO and CCC_TIPODOC, with
// CCC_CHEQUE (20) last.
void defineCdsPesqCcch(Dataset& cdsPesqCcch);
// The vehicle current-account statement: LOJ_NOMEABR (6), CCV_NUMERO, CCV_DATA, FPG_DESCRICAO
// (40), CCV_TIPO (1), CCV_VALOR (18,2), CCV_HISTORICO (150).
void defineCdsPesqCcve(Dataset& cdsPesqCcve);

// A data module's dataset that an operation fills: defined by `define`, and wired by its name
// into the program's operation environment (Tdma's) for as long as it lives.
class OperationResultDataset {
public:
    OperationResultDataset(const QString& name, const std::function<void(Dataset&)>& define);
    ~OperationResultDataset();
    Dataset& dataset() const { return *m_dataset; }

private:
    QString m_name;
    std::unique_ptr<Dataset> m_dataset;
    std::unique_ptr<DatasetResultSink> m_sink;
};
