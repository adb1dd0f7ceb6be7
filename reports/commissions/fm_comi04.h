// The window of the designers' commission by sale.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi04 : public CommissionForm {
public:
    TfM_Comi04(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
