#include "reports/sales/fm_vend12.h"

#include "data/modules/loginsession.h"
#include "reports/sales/conditionlisting.h"

TfM_Vend12::TfM_Vend12(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : SalesListingWindow(connection, ConditionListing::storeDeclaration(), session, stores, menuCode,
                         ConditionListing::storeStartValues(listingContext(session, stores, menuCode),
                                                            session.user.value(QStringLiteral("USU_PERFIS")).toString()),
                         nullptr, parent)
{
}
