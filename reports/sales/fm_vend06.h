// The customers without sales' window ("Clientes sem Vendas").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend06 : public SalesListingWindow {
public:
    TfM_Vend06(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
