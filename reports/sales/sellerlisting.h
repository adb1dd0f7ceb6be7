// The sales by seller ("Listagem de Vendas por Vendedor") as a declaration: per store, seller
// and day; per store and seller; per seller; per seller and week of the month, the weeks as
// rows or as columns. The sales documents ("PED") or the exits and invoices together ("PDV").
#pragma once

#include "reports/listingrunner.h"

namespace SellerListing {

const ListingDeclaration& declaration();

// The form's starting values: both dates the server's, the login store, "PED" or "PDV" by the
// store's parameter 103, model 1.
FilterValues startValues(const ListingContext& context);

// The layouts the other listings open as they stand: TfR_Vend50 (sales per seller over
// cdsVend05) and TfR_Vend96 (a code and a name per row, six weeks and their total).
ListingLayout vend50();
ListingLayout vend96();

}  // namespace SellerListing
