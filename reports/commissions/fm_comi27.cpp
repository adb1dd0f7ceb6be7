#include "reports/commissions/fm_comi27.h"

#include "reports/commissions/bandperiodcommission.h"

TfM_Comi27::TfM_Comi27(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, BandPeriodCommission::declaration(), parent)
{
}
