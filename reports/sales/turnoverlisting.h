// The purchase and sales turnover ("Giro de Compras / Vendas") as a declaration: per product,
// what came in during a purchase period against what went out during a sales period, beside
// its stock and last purchase date, by product group or supplier, from the documents
// (physical stock) or the fiscal entries, exits and invoices (fiscal stock).
#pragma once

#include "reports/listingrunner.h"

namespace TurnoverListing {

const ListingDeclaration& declaration();

// The four dates the server's, "PED" or "PDV" by the store's parameter 103, model 1.
FilterValues startValues(const QDate& serverDate, const QString& storeParam103);

}  // namespace TurnoverListing
