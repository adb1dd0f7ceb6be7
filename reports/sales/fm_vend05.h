// The products bought and not sold's window ("Produtos com Compras e sem Venda").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend05 : public SalesListingWindow {
public:
    TfM_Vend05(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
