// The sales synthesis ("Listagem de Vendas Síntese") as a declaration: one line per store,
// seller, asset, hierarchy level, brand, customer state or shift with gross, discount, net,
// charges, insurance, days, sales and averages, from the sales documents or the point of sale,
// as a listing or a chart. Its layouts TfR_Vend05 and TfR_Vend59 serve other listings too.
#pragma once

#include "reports/listingrunner.h"

namespace SynthesisListing {

const ListingDeclaration& declaration();

// The form's starting values: both dates the server's, "PED" or "PDV" by the store's parameter
// 103, model 2.
FilterValues startValues(const QDate& serverDate, const QString& storeParam103);

// The run's own work: "Inclui as Vendas de NFe?" before the point of sale's store models.
void setUp(ListingRunner& runner);

// The synthesis layouts, for any listing that fills their dataset (CODIGO, NOME, BRUTO,
// DESCONTO, LIQUIDO ...) and hands over the net total as NSaldo.
ListingLayout vend05();
ListingLayout vend59();

}  // namespace SynthesisListing
