// The sales by payment plan's window ("Listagens de Vendas por Planos de Pagamentos"): the
// declared listing's window; its chart goes to Tdma.cdsGraf and the chart window.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend03 : public SalesListingWindow {
public:
    TfM_Vend03(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
