#include "reports/sales/fm_vend03.h"

#include "data/modules/loginsession.h"
#include "reports/sales/fm_vend01.h"
#include "reports/sales/planlisting.h"

TfM_Vend03::TfM_Vend03(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : TfM_Vend03(connection,
                 std::make_unique<ListingRunner>(connection, PlanListing::declaration(),
                                                 saleListingContext(session, stores, menuCode)),
                 PlanListing::startValues(session.dataServidor, session.text(QStringLiteral("loj_perfil103"))), chartTable,
                 parent)
{
}

TfM_Vend03::TfM_Vend03(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start,
                       Dataset* chartTable, QWidget* parent)
    : ListingForm(connection, *runner, start, parent), m_runner(std::move(runner))
{
    m_runner->chartTable = chartTable;
}

TfM_Vend03::~TfM_Vend03() = default;
