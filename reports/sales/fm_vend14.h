// The sales by operation's window ("Vendas por Operação"): the declared listing's window with the
// titles set by the operation.
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend14 : public SalesListingWindow {
public:
    TfM_Vend14(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               Dataset* chartTable = nullptr, QWidget* parent = nullptr);
};
