#include "reports/commissions/fm_comi29.h"

#include "reports/commissions/receiptcommission.h"

TfM_Comi29::TfM_Comi29(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, ReceiptCommission::declaration(), parent)
{
}
