// The sales evolution ("Evolução de Vendas") as a declaration: one month's sales in each of
// the typed years, from the sales documents or the exits and invoices, with each row's share of
// the net total and its growth over the row before, as the layout TfR_Vend29 or a chart.
#pragma once

#include "reports/listingrunner.h"

namespace EvolutionListing {

const ListingDeclaration& declaration();
// "PED" or "PDV" by the store's parameter 103, the server date's year.
FilterValues startValues(const QDate& serverDate, const QString& storeParam103);

// Its twin over a day-and-month window ("Evolução de Vendas - Síntese"): one row per year of
// the window, as the layout TfR_Vend30 or a chart.
const ListingDeclaration& windowDeclaration();
// As the month's, the window from the first of the server's month to its day.
FilterValues windowStartValues(const QDate& serverDate, const QString& storeParam103);

}  // namespace EvolutionListing
