#include "reports/sales/fm_vend08.h"

#include "reports/sales/otherstoreslisting.h"

TfM_Vend08::TfM_Vend08(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, OtherStoresListing::declaration(), session, stores, menuCode,
                         OtherStoresListing::startValues(listingContext(session, stores, menuCode)), nullptr, parent)
{
    OtherStoresListing::setUp(runner());
}
