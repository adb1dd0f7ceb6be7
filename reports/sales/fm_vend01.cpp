#include "reports/sales/fm_vend01.h"

#include "data/dataset/dataset.h"
#include "data/modules/loginsession.h"
#include "reports/sales/salelisting.h"

FilterValues saleListingStart(const LoginSession& session)
{
    SaleListing::StartValues start;
    start.serverDate = session.dataServidor;
    const QVariant livre = session.user.value(QStringLiteral("USU_LIVRE"));
    start.freeUser = !livre.isNull() && livre.toString() != u"N";
    start.rights = session.user.value(QStringLiteral("USU_PERFIS")).toString();
    start.loginStore = session.loja;
    start.storeParam103 = session.text(QStringLiteral("loj_perfil103"));
    return SaleListing::startValues(start);
}

TfM_Vend01::TfM_Vend01(SqlConnection& connection, const LoginSession& session, const Dataset* stores,
                       const QString& menuCode, QWidget* parent)
    : TfM_Vend01(connection,
                 std::make_unique<ListingRunner>(connection, SaleListing::declaration(),
                                                 listingContext(session, stores, menuCode)),
                 saleListingStart(session), parent)
{
}

TfM_Vend01::TfM_Vend01(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start,
                       QWidget* parent)
    : ListingForm(connection, *runner, start, parent), m_runner(std::move(runner))
{
    SaleListing::setUp(*m_runner, connection);
}

TfM_Vend01::~TfM_Vend01() = default;
