// The sales by seller and payment condition's window ("Vendas Condições de Pagamentos").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend09 : public SalesListingWindow {
public:
    TfM_Vend09(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
