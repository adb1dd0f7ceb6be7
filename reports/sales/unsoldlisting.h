// The products bought and not sold ("Produtos com Compras e sem Venda") as a declaration: the
// active products bought in one period and not sold in another, with their stock, by group.
// Purchases, sales and stock each have a store of their own.
#pragma once

#include "reports/listingrunner.h"

namespace UnsoldListing {

const ListingDeclaration& declaration();

// The four dates the server's, the three stores the login store, "PED" or "PDV" by parameter 103.
FilterValues startValues(const ListingContext& context);

// The group layout TfR_Vend06 other listings print: products by group with the days since the
// last sale (else purchase), the stock and its value at purchase price.
ListingLayout vend06();

}  // namespace UnsoldListing
