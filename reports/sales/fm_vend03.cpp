#include "reports/sales/fm_vend03.h"

#include "data/modules/loginsession.h"
#include "reports/sales/planlisting.h"

TfM_Vend03::TfM_Vend03(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, PlanListing::declaration(), session, stores, menuCode,
                         PlanListing::startValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))), chartTable, parent)
{
}
