// The sales of other stores' products ("Vendas por Produto") as a declaration: the sale items
// of the destination store's products, optionally only those another store sold, by product.
#pragma once

#include "reports/listingrunner.h"

namespace OtherStoresListing {

const ListingDeclaration& declaration();
// A run without the destination store is refused before any statement.
void setUp(ListingRunner& runner);
// Both dates the server's; the stores empty.
FilterValues startValues(const ListingContext& context);

}  // namespace OtherStoresListing
