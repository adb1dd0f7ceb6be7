// The item movement window ("Listagem de Vendas por Item"): the
// declared listing's window.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend15 : public SalesListingWindow {
public:
    TfM_Vend15(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
