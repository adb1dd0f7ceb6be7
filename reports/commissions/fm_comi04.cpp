#include "reports/commissions/fm_comi04.h"

#include "reports/commissions/designercommission.h"

TfM_Comi04::TfM_Comi04(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, DesignerCommission::declaration(), parent)
{
}
