// The window of the commission by manager or supervisor.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi30 : public CommissionForm {
public:
    TfM_Comi30(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
