// The sales by card brand's window ("Listagem de Vendas por Bandeiras"): the declared listing's
// window; its chart goes to Tdma.cdsGraf and the chart window.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend19 : public SalesListingWindow {
public:
    TfM_Vend19(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
