// The window every commission listing opens in: the listing form over its declaration, with
// the logged session's stores, menu code and working date; a user bound to an employee lists
// only his own commissions.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class CommissionForm : public ListingForm {
public:
    ~CommissionForm() override;

protected:
    CommissionForm(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
                   ListingDeclaration declaration, QWidget* parent);
    ListingRunner& runner() { return *m_parts->runner; }

private:
    struct Parts {
        ListingDeclaration declaration;
        std::unique_ptr<ListingRunner> runner;
    };
    static std::unique_ptr<Parts> parts(SqlConnection& connection, const LoginSession& session, const Dataset* stores,
                                        const QString& menuCode, ListingDeclaration declaration);
    CommissionForm(SqlConnection& connection, const LoginSession& session, std::unique_ptr<Parts> parts, QWidget* parent);
    std::unique_ptr<Parts> m_parts;
};
