// The commission by seller ("Listagem de Comissão por Vendedor", TfM_Comi02) as a listing
// declaration: its filters, the three conditions its statements filter by (the sales, the
// seller's financed totals, the cancelled sales), the seller-first models with their layouts.
#pragma once

#include "reports/listingdeclaration.h"

namespace SellerCommission {

// The captions take the configured plural names of the section and group levels.
ListingDeclaration declaration(const QString& sectionPlural = QStringLiteral("Seções"),
                               const QString& groupPlural = QStringLiteral("Grupos"));

// The models whose rows may be posted to the employees' current account.
bool postable(int model);

// The form's starting values: both dates the working date, situation 2, settlement date, and
// the seller fixed to the login's employee when it has one (0: none).
FilterValues startValues(const QDate& workingDate, int loginEmployee);

// "Saída": the item that posts instead of printing.
inline constexpr int kOutputPosting = 1;

}  // namespace SellerCommission
