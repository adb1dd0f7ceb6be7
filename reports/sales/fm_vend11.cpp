#include "reports/sales/fm_vend11.h"

#include "reports/sales/stocklisting.h"

TfM_Vend11::TfM_Vend11(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, StockListing::declaration(), session, stores, menuCode,
                         StockListing::startValues(listingContext(session, stores, menuCode)), nullptr, parent)
{
    StockListing::setUp(runner());
}
