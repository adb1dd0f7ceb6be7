// The generic code-and-description listing over the listing dataset (fields CODIGO and
// DESCRICAO). The caller fills qrLoja, qrTitulo and qrUsuario and previews qrR_Dive01.
#pragma once

#include "reports/engine/bandreport.h"

class ReportDataSource;

class TfR_Dive01 {
public:
    explicit TfR_Dive01(ReportDataSource& cdsDive01);

    BandReport qrR_Dive01;
    ReportItem* qrLoja = nullptr;
    ReportItem* qrTitulo = nullptr;
    ReportItem* qrUsuario = nullptr;
};
