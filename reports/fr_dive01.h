// The generic code-and-description listing over the listing dataset (fields CODIGO and
// DESCRICAO). The caller fills qrLoja, qrTitulo and qrUsuario and previews qrR_Dive01.
#pragma once

#include "reports/engine/bandreport.h"

class ReportDataSource;

class TfR_Dive01 {
public:
    explicit TfR_Dive01(ReportDataSource& cdsDive01, const QString& nome = QStringLiteral("qrR_Dive01"));

    BandReport qrR_Dive01;
    ReportItem* qrLoja = nullptr;
    ReportItem* qrTitulo = nullptr;
    ReportItem* qrUsuario = nullptr;
};

// The same listing over the second generic dataset (cdsDive02: the registers with a text code).
class TfR_Dive02 : public TfR_Dive01 {
public:
    explicit TfR_Dive02(ReportDataSource& cdsDive02) : TfR_Dive01(cdsDive02, QStringLiteral("qrR_Dive02")) {}
};
