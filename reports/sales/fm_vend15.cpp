#include "reports/sales/fm_vend15.h"

#include "data/modules/loginsession.h"
#include "reports/sales/movementlisting.h"

TfM_Vend15::TfM_Vend15(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, MovementListing::declaration(), session, stores, menuCode,
                         MovementListing::startValues(session.dataServidor, session.loja, session.text(QStringLiteral("loj_perfil103"))),
                         chartTable, parent)
{
}
