#include "reports/sales/fm_vend19.h"

#include "data/modules/loginsession.h"
#include "reports/sales/cardbrandlisting.h"

TfM_Vend19::TfM_Vend19(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, CardBrandListing::declaration(), session, stores, menuCode,
                         CardBrandListing::startValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))), chartTable, parent)
{
}
