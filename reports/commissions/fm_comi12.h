// The window of the manager commission with instalment reversals.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi12 : public CommissionForm {
public:
    TfM_Comi12(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
