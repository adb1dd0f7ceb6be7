#include "reports/sales/fm_vend10.h"

#include "data/modules/loginsession.h"
#include "reports/sales/fm_vend01.h"
#include "reports/sales/periodlisting.h"

TfM_Vend10::TfM_Vend10(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                       Dataset* chartTable, QWidget* parent)
    : TfM_Vend10(connection,
                 std::make_unique<ListingRunner>(connection, PeriodListing::declaration(),
                                                 saleListingContext(session, stores, menuCode)),
                 PeriodListing::startValues(session.dataServidor, session.loja, session.text(QStringLiteral("loj_perfil103"))), chartTable,
                 parent)
{
}

TfM_Vend10::TfM_Vend10(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start,
                       Dataset* chartTable, QWidget* parent)
    : ListingForm(connection, *runner, start, parent), m_runner(std::move(runner))
{
    m_runner->chartTable = chartTable;
}

TfM_Vend10::~TfM_Vend10() = default;
