#include "reports/sales/saleslistingwindow.h"

#include "reports/sales/fm_vend01.h"

SalesListingWindow::SalesListingWindow(SqlConnection& connection, const ListingDeclaration& declaration,
                                       const LoginSession& session, const Dataset* stores, const QString& menuCode,
                                       const FilterValues& start, Dataset* chartTable, QWidget* parent)
    : SalesListingWindow(connection,
                         std::make_unique<ListingRunner>(connection, declaration, listingContext(session, stores, menuCode)),
                         start, chartTable, parent)
{
}

SalesListingWindow::SalesListingWindow(SqlConnection& connection, std::unique_ptr<ListingRunner> runner,
                                       const FilterValues& start, Dataset* chartTable, QWidget* parent)
    : ListingForm(connection, *runner, start, parent), m_runner(std::move(runner))
{
    m_runner->chartTable = chartTable;
}

SalesListingWindow::~SalesListingWindow() = default;
