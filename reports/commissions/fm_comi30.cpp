#include "reports/commissions/fm_comi30.h"

#include "reports/commissions/supervisorcommission.h"

TfM_Comi30::TfM_Comi30(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, SupervisorCommission::declaration(), parent)
{
}
