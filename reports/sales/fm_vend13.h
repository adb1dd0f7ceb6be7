// The daily profit map's window ("Listagem de Lucro Diário").
#pragma once

#include "reports/sales/saleslistingwindow.h"

class TfM_Vend13 : public SalesListingWindow {
public:
    TfM_Vend13(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
