// The sales of other stores' products' window ("Vendas por Produto").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend08 : public SalesListingWindow {
public:
    TfM_Vend08(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
