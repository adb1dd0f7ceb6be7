// The sales evolution ("Evolução de Vendas") as a declaration: one month's sales in each of
// the typed years, from the sales documents or the exits and invoices, with each row's share of
// the net total and its growth over the row before, as the layout TfR_Vend29 or a chart.
#pragma once

#include "reports/listingrunner.h"

namespace EvolutionListing {

const ListingDeclaration& declaration();
// "PED" or "PDV" by the store's parameter 103, the server date's year.
FilterValues startValues(const QDate& serverDate, const QString& storeParam103);

}  // namespace EvolutionListing
