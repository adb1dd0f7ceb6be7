// The sales by payment plan ("Listagens de Vendas por Planos de Pagamentos") as a declaration:
// its controls, the clauses of the sales documents and of the exits and invoices, the four
// models (every plan slot of a sale under its own plan, with the sale's discount spread over
// its plans), their layouts and the chart of model 1.
#pragma once

#include "reports/listingrunner.h"

namespace PlanListing {

const ListingDeclaration& declaration();

// The form's starting values: both dates the server's, "PED" or "PDV" by the store's parameter
// 103, model 2, the store empty.
FilterValues startValues(const QDate& serverDate, const QString& storeParam103);

}  // namespace PlanListing
