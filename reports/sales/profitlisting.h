// The daily profit map ("Listagem de Lucro Diário") as a declaration: the products sold day by
// day with cost, cash price and price obtained, and the merchandise, financial and gross
// profits, from the sales documents ("PED") or the exits and invoices ("PDV").
#pragma once

#include "reports/listingrunner.h"

namespace ProfitListing {

const ListingDeclaration& declaration();

// Both dates the server's, the login store, "PED" or "PDV" by the store's parameter 103.
FilterValues startValues(const ListingContext& context);

}  // namespace ProfitListing
