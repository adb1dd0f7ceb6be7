// The window of the collector commission by delay band.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi13 : public CommissionForm {
public:
    TfM_Comi13(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
