// The sales by store and payment condition's window ("Vendas por Condições de Pagamento").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend12 : public SalesListingWindow {
public:
    TfM_Vend12(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
