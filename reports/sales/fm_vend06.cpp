#include "reports/sales/fm_vend06.h"

#include "reports/sales/inactivelisting.h"

TfM_Vend06::TfM_Vend06(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, InactiveListing::declaration(), session, stores, menuCode,
                         InactiveListing::startValues(listingContext(session, stores, menuCode)), nullptr, parent)
{
}
