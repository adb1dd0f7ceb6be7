// The window of the collection commission by band of days.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi27 : public CommissionForm {
public:
    TfM_Comi27(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
