#include "reports/commissions/fm_comi07.h"

#include "reports/commissions/firstinstalmentcommission.h"

TfM_Comi07::TfM_Comi07(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, FirstInstalmentCommission::declaration(), parent)
{
}
