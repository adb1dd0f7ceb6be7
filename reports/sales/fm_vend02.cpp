#include "reports/sales/fm_vend02.h"

#include "data/modules/loginsession.h"
#include "reports/sales/paymentformlisting.h"

TfM_Vend02::TfM_Vend02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection, PaymentFormListing::declaration(), session, stores, menuCode,
                         PaymentFormListing::startValues(session.dataServidor, session.loja,
                                                         session.text(QStringLiteral("loj_perfil103"))),
                         chartTable, parent)
{
    PaymentFormListing::setUp(runner(), connection);
}
