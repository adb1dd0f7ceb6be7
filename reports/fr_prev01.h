// The pending-items listing over the pending-items dataset (PED_OPERACAO, PED_LOJA, PED_NUMERO,
// PED_DATA, PED_HORA, PED_OBS). The caller fills qrLoja and qrTitulo and previews qrR_Prev.
#pragma once

#include "reports/engine/bandreport.h"

class ReportDataSource;

class TfR_Prev01 {
public:
    explicit TfR_Prev01(ReportDataSource& cdsPndc);

    BandReport qrR_Prev;
    ReportItem* qrLoja = nullptr;
    ReportItem* qrTitulo = nullptr;
};
