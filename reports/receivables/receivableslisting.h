// The main receivables listing `TfM_Rece01` as a declaration: its filters, its condition (the
// tested rule of condicaoreceber.h) and the customer-by-customer layouts that print the charges
// as of the day.
#pragma once

#include "reports/listingrunner.h"
#include "reports/receivables/condicaoreceber.h"

#include <functional>

namespace ReceivablesListing {

const ListingDeclaration& declaration();
// The filters the controls hold, under the store rule of the context.
FiltrosReceber filtros(const FilterValues& values, const ListingContext& context, int model);
// The charges' parameters for the layouts: the typed percentages, the financial-discount
// choice, the server date of the context and the workstation's clock `agora`; the debtor
// spreadsheet of model 17 goes to the folder `pastaPlanilha` gives (a setting, used as a path).
void setUp(ListingRunner& runner, std::function<QDateTime()> agora, std::function<QString()> pastaPlanilha);
FilterValues startValues(const QDate& serverDate);

}  // namespace ReceivablesListing
