// The window of the collection commission by collector.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi10 : public CommissionForm {
public:
    TfM_Comi10(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
