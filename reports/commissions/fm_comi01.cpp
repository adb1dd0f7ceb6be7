#include "reports/commissions/fm_comi01.h"

#include "data/modules/loginsession.h"
#include "reports/commissions/settlementcommission.h"

TfM_Comi01::TfM_Comi01(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode, SettlementCommission::declaration(session.jmeJuros), parent)
{
    // A seller fixed at the opening keeps the year's interest as the proposed percentage.
    FilterValues rate;
    rate.set(QStringLiteral("edtTaxa"), session.jmeJuros.toString(2, QLatin1Char(',')));
    setValues(rate);
}
