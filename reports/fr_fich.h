// The customer printouts: the record card (TfR_Fich02, over the customer record), the history
// summary (TfR_Fich07, over its description and value lines) and the data-protection consent
// term (TfR_Lgpd01, over the customer record). The customer register fills their labels and
// opens their preview.
#pragma once

#include "reports/engine/bandreport.h"

class ReportDataSource;

class TfR_Fich02 {
public:
    explicit TfR_Fich02(ReportDataSource& cdsClie);
    BandReport qrR_Fich;
    ReportItem* qrLoja = nullptr;
    ReportItem* qrEndereco = nullptr;
    ReportItem* qrFones = nullptr;
    ReportItem* qrFiador = nullptr;
    ReportItem* qrEnderecoFiador = nullptr;
};

class TfR_Fich07 {
public:
    explicit TfR_Fich07(ReportDataSource& cdsHisc);
    BandReport qrR_Fich;
    ReportItem* qrLoja = nullptr;
    ReportItem* qrCliente = nullptr;
};

class TfR_Lgpd01 {
public:
    explicit TfR_Lgpd01(ReportDataSource& cdsClie);
    BandReport qrR_Lgpd;
    ReportItem* qrLoja = nullptr;
};
