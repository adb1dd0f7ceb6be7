#include "reports/commissions/fm_comi05.h"

#include "reports/commissions/paymentformcommission.h"

TfM_Comi05::TfM_Comi05(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, PaymentFormCommission::byCredit(), parent)
{
}

TfM_Comi08::TfM_Comi08(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, PaymentFormCommission::withEntry(), parent)
{
}
