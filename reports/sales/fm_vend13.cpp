#include "reports/sales/fm_vend13.h"

#include "reports/sales/profitlisting.h"

TfM_Vend13::TfM_Vend13(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, ProfitListing::declaration(), session, stores, menuCode,
                         ProfitListing::startValues(listingContext(session, stores, menuCode)), nullptr, parent)
{
}
