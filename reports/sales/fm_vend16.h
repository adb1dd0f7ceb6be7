// The purchase and sales turnover window ("Giro de Compras / Vendas"): the
// declared listing's window.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend16 : public SalesListingWindow {
public:
    TfM_Vend16(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
