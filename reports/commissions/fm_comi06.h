// The window of the collector commission by days late.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi06 : public CommissionForm {
public:
    TfM_Comi06(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
