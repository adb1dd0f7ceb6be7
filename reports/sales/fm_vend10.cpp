#include "reports/sales/fm_vend10.h"

#include "data/modules/loginsession.h"
#include "reports/sales/periodlisting.h"

TfM_Vend10::TfM_Vend10(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, PeriodListing::declaration(), session, stores, menuCode,
                         PeriodListing::startValues(session.dataServidor, session.loja, session.text(QStringLiteral("loj_perfil103"))),
                         chartTable, parent)
{
}
