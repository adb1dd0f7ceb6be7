// The window of the commission on settlements.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi01 : public CommissionForm {
public:
    TfM_Comi01(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
