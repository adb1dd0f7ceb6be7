#include "reports/sales/fm_vend14.h"

#include "data/modules/loginsession.h"
#include "reports/sales/operationlisting.h"

TfM_Vend14::TfM_Vend14(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, OperationListing::declaration(), session, stores, menuCode,
                         OperationListing::startValues(session.dataServidor), chartTable, parent)
{
    OperationListing::setUp(runner());
}
