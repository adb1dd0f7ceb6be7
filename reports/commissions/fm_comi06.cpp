#include "reports/commissions/fm_comi06.h"

#include "reports/commissions/latebandcommission.h"

TfM_Comi06::TfM_Comi06(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, LateBandCommission::declaration(), parent)
{
}
