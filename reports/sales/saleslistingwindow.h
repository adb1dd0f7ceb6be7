// The window of a declared sales listing: the listing form over its declaration with the
// logged session's store list and menu code, its chart going to the given chart table.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class SalesListingWindow : public ListingForm {
public:
    SalesListingWindow(SqlConnection& connection, const ListingDeclaration& declaration, const LoginSession& session,
                       const Dataset* stores, const QString& menuCode, const FilterValues& start, Dataset* chartTable,
                       QWidget* parent = nullptr);
    ~SalesListingWindow() override;

    ListingRunner& runner() { return *m_runner; }

private:
    SalesListingWindow(SqlConnection& connection, std::unique_ptr<ListingRunner> runner, const FilterValues& start,
                       Dataset* chartTable, QWidget* parent);
    std::unique_ptr<ListingRunner> m_runner;
};
