// The products without sales' window ("Listagem de Produtos s/ Vendas").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend11 : public SalesListingWindow {
public:
    TfM_Vend11(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
