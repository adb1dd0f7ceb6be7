#include "reports/commissions/fm_comi11.h"

#include "reports/commissions/firstinstalmentsalescommission.h"

TfM_Comi11::TfM_Comi11(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, FirstInstalmentSalesCommission::declaration(), parent)
{
}
