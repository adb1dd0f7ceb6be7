// The commission by seller's window ("Listagem de Comissão por Vendedor"): the listing form
// over the seller commission declaration. "Saída" posts to the employees' current account only
// for users with the right; a user bound to an employee lists only his own commissions.
#pragma once

#include "reports/listingform.h"

#include <memory>

class Dataset;
class LoginSession;

class TfM_Comi02 : public ListingForm {
public:
    TfM_Comi02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
    ~TfM_Comi02() override;

private:
    struct Parts;
    TfM_Comi02(SqlConnection& connection, const LoginSession& session, std::unique_ptr<Parts> parts, QWidget* parent);
    std::unique_ptr<Parts> m_parts;
};

// Installs the posting in place of the layout on the runner of the commission by seller.
void installCommissionPosting(ListingRunner& runner, SqlConnection& connection, const LoginSession& session);
