#include "reports/sales/fm_vend07.h"

#include "reports/sales/sellerlisting.h"

TfM_Vend07::TfM_Vend07(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, SellerListing::declaration(), session, stores, menuCode,
                         SellerListing::startValues(listingContext(session, stores, menuCode)), nullptr, parent)
{
}
