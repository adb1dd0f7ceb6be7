// The window of the commission on receipts by seller.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi29 : public CommissionForm {
public:
    TfM_Comi29(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
