// The sales by operation ("Vendas por Operação") as a declaration: the items of one operation
// whose stock belongs to the store, item by item under TfR_Vend09 or one row per product with
// its stock and ABC shares under TfR_Curv02.
#pragma once

#include "reports/listingrunner.h"

namespace OperationListing {

const ListingDeclaration& declaration();
// The layout the item-by-item model prints: items grouped by product with the quantity summed.
ListingLayout vend09();
// Its rows: one per sale item, with the origin (sale's) and destination (item's) stores.
QString itemRows();
// The title of each operation; a service keeps the layout's own.
void setUp(ListingRunner& runner);
FilterValues startValues(const QDate& serverDate);

}  // namespace OperationListing
