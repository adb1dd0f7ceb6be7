#include "reports/commissions/fm_comi13.h"

#include "reports/commissions/delaybandcommission.h"

TfM_Comi13::TfM_Comi13(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, DelayBandCommission::declaration(), parent)
{
}
