// The windows of the seller commission by payment form: "com crediário" and "com entrada".
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi05 : public CommissionForm {
public:
    TfM_Comi05(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};

class TfM_Comi08 : public CommissionForm {
public:
    TfM_Comi08(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};
