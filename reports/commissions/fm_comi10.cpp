#include "reports/commissions/fm_comi10.h"

#include "reports/commissions/collectorcommission.h"

TfM_Comi10::TfM_Comi10(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, CollectorCommission::declaration(), parent)
{
}
