// The window of the seller commission on sales and first instalments.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi11 : public CommissionForm {
public:
    TfM_Comi11(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
