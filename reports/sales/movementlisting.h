// The item movement by operation type ("Vendas por Item") as a declaration: the sold items one
// by one by date, summed per seller and sale, or item by item with the customer's address, from
// the sales documents or the fiscal exits and invoices; each operation moves the totals with
// its own sign.
#pragma once

#include "reports/listingrunner.h"

namespace MovementListing {

const ListingDeclaration& declaration();

// Both dates the server's, the login store, "PED" or "PDV" by the store's parameter 103, model 2.
FilterValues startValues(const QDate& serverDate, int loginStore, const QString& storeParam103);

}  // namespace MovementListing
