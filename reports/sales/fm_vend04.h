// The sales synthesis window ("Listagem de Vendas Síntese"): the declared listing's window; its
// chart goes to Tdma.cdsGraf and the chart window.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend04 : public SalesListingWindow {
public:
    TfM_Vend04(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
