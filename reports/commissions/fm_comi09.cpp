#include "reports/commissions/fm_comi09.h"

#include "reports/commissions/assemblycommission.h"

TfM_Comi09::TfM_Comi09(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, AssemblyCommission::declaration(), parent)
{
}
