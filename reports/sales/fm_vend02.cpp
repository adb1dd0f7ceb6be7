#include "reports/sales/fm_vend02.h"

#include "data/modules/loginsession.h"
#include "reports/sales/fm_vend01.h"
#include "reports/sales/paymentformlisting.h"

namespace {

FilterValues start(const LoginSession& session)
{
    return PaymentFormListing::startValues(session.dataServidor, session.loja, session.text(QStringLiteral("loj_perfil103")));
}

}  // namespace

TfM_Vend02::TfM_Vend02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : TfM_Vend02(connection,
                 std::make_unique<ListingRunner>(connection, PaymentFormListing::declaration(),
                                                 saleListingContext(session, stores, menuCode)),
                 start(session), chartTable, parent)
{
}

TfM_Vend02::TfM_Vend02(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start,
                       Dataset* chartTable, QWidget* parent)
    : ListingForm(connection, *runner, start, parent), m_runner(std::move(runner))
{
    PaymentFormListing::setUp(*m_runner, connection);
    m_runner->chartTable = chartTable;
}

TfM_Vend02::~TfM_Vend02() = default;
