#include "reports/sales/fm_vend18.h"

#include "data/modules/loginsession.h"
#include "reports/sales/evolutionlisting.h"

TfM_Vend18::TfM_Vend18(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, EvolutionListing::windowDeclaration(), session, stores, menuCode,
                         EvolutionListing::windowStartValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))), chartTable, parent)
{
}
