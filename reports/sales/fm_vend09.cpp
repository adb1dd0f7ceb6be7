#include "reports/sales/fm_vend09.h"

#include "data/modules/loginsession.h"
#include "reports/sales/conditionlisting.h"

TfM_Vend09::TfM_Vend09(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, ConditionListing::declaration(), session, stores, menuCode,
                         ConditionListing::startValues(listingContext(session, stores, menuCode),
                                                       session.user.value(QStringLiteral("USU_PERFIS")).toString()),
                         nullptr, parent)
{
}
