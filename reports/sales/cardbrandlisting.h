// The sales by card brand ("Listagem de Vendas por Bandeiras") as a declaration: every payment
// slot (PED) or payment row (PDV) under the brand of its payment form, without and with
// financing, with each value's share of its grand total; model 1 also as a chart.
#pragma once

#include "reports/listingrunner.h"

namespace CardBrandListing {

const ListingDeclaration& declaration();
// Both dates the server's, "PED" or "PDV" by the store's parameter 103, model 2.
FilterValues startValues(const QDate& serverDate, const QString& storeParam103);

}  // namespace CardBrandListing
