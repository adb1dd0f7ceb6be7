// The sales by payment form's window ("Listagens de Vendas por Formas de Pagamentos"): the
// declared listing's window; its chart goes to Tdma.cdsGraf and the chart window.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend02 : public SalesListingWindow {
public:
    TfM_Vend02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
