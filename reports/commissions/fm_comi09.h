// The window of the assembly commission of the service providers.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi09 : public CommissionForm {
public:
    TfM_Comi09(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
