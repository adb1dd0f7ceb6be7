#include "reports/sales/fm_vend05.h"

#include "reports/sales/unsoldlisting.h"

TfM_Vend05::TfM_Vend05(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, UnsoldListing::declaration(), session, stores, menuCode,
                         UnsoldListing::startValues(listingContext(session, stores, menuCode)), nullptr, parent)
{
}
