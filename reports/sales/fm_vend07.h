// The sales by seller's window ("Listagem de Vendas por Vendedor"): the declared listing's
// window over the logged session.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend07 : public SalesListingWindow {
public:
    TfM_Vend07(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
