// The products without sales ("Listagem de Produtos s/ Vendas") as a declaration: the active
// products held in stock with no sale since a date, by product, group or supplier.
#pragma once

#include "reports/listingrunner.h"

namespace StockListing {

const ListingDeclaration& declaration();

// The initial date the server's, the login store, "PED" or "PDV" by parameter 103.
FilterValues startValues(const ListingContext& context);

// The run's own work: the login store's parameter 106 for the documents' stock figure.
void setUp(ListingRunner& runner);

}  // namespace StockListing
