// The general sales listing by date and period ("Listagem de Vendas", "5.13.2 - Vendas
// Data,Dia,Mês e Ano (PED/PDV)") as a declaration: the sales per date, weekday, day of the
// month, month or year from the sales documents or the exits and invoices, as a listing with
// each line's share of the net total, or as a chart.
#pragma once

#include "reports/listingrunner.h"

namespace PeriodListing {

const ListingDeclaration& declaration();

// The form's starting values: both dates the server's, the login store in the store list,
// "PED" or "PDV" by the store's parameter 103, model 1.
FilterValues startValues(const QDate& serverDate, int loginStore, const QString& storeParam103);

}  // namespace PeriodListing
