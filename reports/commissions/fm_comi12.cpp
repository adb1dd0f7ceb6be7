#include "reports/commissions/fm_comi12.h"

#include "reports/commissions/managercommission.h"

TfM_Comi12::TfM_Comi12(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, ManagerCommission::declaration(), parent)
{
}
