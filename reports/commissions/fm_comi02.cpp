#include "reports/commissions/fm_comi02.h"

#include "data/modules/loginsession.h"
#include "reports/commissions/commissionposting.h"
#include "reports/commissions/sellercommission.h"

#include <QComboBox>

void installCommissionPosting(ListingRunner& runner, SqlConnection& connection, const LoginSession& session)
{
    const QString start = runner.declaration().startDate;
    const QString end = runner.declaration().endDate;
    runner.divert = [&connection, &session, start, end](const ListingModel& model, const FilterValues& values, Dataset& rows,
                                                        ListingOutcome& out) {
        if (!SellerCommission::postable(model.number) || values.item(QStringLiteral("cbSaida")) != SellerCommission::kOutputPosting)
            return false;
        CommissionPosting posting(connection, session);
        out.message = posting.post(rows, values.date(start), values.date(end), session.dataServidor).message;
        return true;
    };
}

TfM_Comi02::TfM_Comi02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       QWidget* parent)
    : CommissionForm(connection, session, stores, menuCode,
                     SellerCommission::declaration(session.hierarchy.value(6), session.hierarchy.value(7)), parent)
{
    installCommissionPosting(runner(), connection, session);
    if (auto* output = findChild<QComboBox*>(QStringLiteral("cbSaida")))
        output->setEnabled(session.hasRight(kDireitoComissaoContaCorrente));
}
