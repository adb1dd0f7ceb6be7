// The data modules' datasets that numbered operations fill (the dashboard's cdsMpri, the login's
// pending items cdsPndc): their fields, and the bridge that lets the executor fill them.
#pragma once

#include "data/operations/operationrunner.h"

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
