#include "reports/sales/fm_vend17.h"

#include "data/modules/loginsession.h"
#include "reports/sales/evolutionlisting.h"

TfM_Vend17::TfM_Vend17(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, EvolutionListing::declaration(), session, stores, menuCode,
                         EvolutionListing::startValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))), chartTable, parent)
{
}
