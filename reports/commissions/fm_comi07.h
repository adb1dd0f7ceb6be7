// The window of the commission on the first instalment's settlement.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi07 : public CommissionForm {
public:
    TfM_Comi07(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
