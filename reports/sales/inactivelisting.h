// The customers without sales ("Clientes sem Vendas") as a declaration: customers with a settled
// sale on record but none settled in the period, alphabetically or by route.
#pragma once

#include "reports/listingrunner.h"

namespace InactiveListing {

const ListingDeclaration& declaration();

// Both dates the server's, the login store, model 1.
FilterValues startValues(const ListingContext& context);

}  // namespace InactiveListing
