// The commission by seller's window ("Listagem de Comissão por Vendedor"). "Saída" posts to the
// employees' current account, and only for users with the right.
#pragma once

#include "reports/commissions/commissionform.h"

class TfM_Comi02 : public CommissionForm {
public:
    TfM_Comi02(SqlConnection& connection, const LoginSession& session, const Dataset* stores, const QString& menuCode,
               QWidget* parent = nullptr);
};

// Installs the posting in place of the layout on the runner of the commission by seller.
void installCommissionPosting(ListingRunner& runner, SqlConnection& connection, const LoginSession& session);
