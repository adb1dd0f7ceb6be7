#include "reports/commissions/fm_comi02.h"

#include "data/dataset/dataset.h"
#include "data/modules/loginsession.h"
#include "reports/commissions/commissionposting.h"
#include "reports/commissions/sellercommission.h"
#include "reports/sales/fm_vend01.h"

#include <QComboBox>

struct TfM_Comi02::Parts {
    ListingDeclaration declaration;
    std::unique_ptr<ListingRunner> runner;
};

namespace {

int loginEmployee(const LoginSession& session)
{
    return session.user.value(QStringLiteral("FUL_CODIGO")).toInt();
}

}  // namespace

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
    : TfM_Comi02(connection, session, [&] {
          auto parts = std::make_unique<Parts>();
          const QStringList& names = session.hierarchy;
          parts->declaration = SellerCommission::declaration(names.value(6), names.value(7));
          parts->runner = std::make_unique<ListingRunner>(connection, parts->declaration,
                                                          saleListingContext(session, stores, menuCode));
          installCommissionPosting(*parts->runner, connection, session);
          return parts;
      }(), parent)
{
}

TfM_Comi02::TfM_Comi02(SqlConnection& connection, const LoginSession& session, std::unique_ptr<Parts> parts, QWidget* parent)
    : ListingForm(connection, *parts->runner,
                  SellerCommission::startValues(session.dataServidor, loginEmployee(session)), parent),
      m_parts(std::move(parts))
{
    if (auto* output = findChild<QComboBox*>(QStringLiteral("cbSaida")))
        output->setEnabled(session.hasRight(kDireitoComissaoContaCorrente));
    if (loginEmployee(session) > 0)
        fixCode(QStringLiteral("edtCodigoVen"));
}

TfM_Comi02::~TfM_Comi02() = default;
