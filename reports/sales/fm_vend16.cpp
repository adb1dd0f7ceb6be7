#include "reports/sales/fm_vend16.h"

#include "data/modules/loginsession.h"
#include "reports/sales/turnoverlisting.h"

TfM_Vend16::TfM_Vend16(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, TurnoverListing::declaration(), session, stores, menuCode,
                         TurnoverListing::startValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))), chartTable,
                         parent)
{
}
