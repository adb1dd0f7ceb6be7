#include "reports/sales/fm_vend04.h"

#include "data/modules/loginsession.h"
#include "reports/sales/synthesislisting.h"

TfM_Vend04::TfM_Vend04(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, SynthesisListing::declaration(), session, stores, menuCode,
                         SynthesisListing::startValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))),
                         chartTable, parent)
{
    SynthesisListing::setUp(runner());
}
