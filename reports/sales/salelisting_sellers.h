// The sales layouts that sum by seller or box each sale for its discount: "6 - Síntese por
// Vendedor" (a line per seller and store), "13 - Agrupada Data e Vendedores" (the same within
// each date, with date subtotals) and "7 - Análise de Descontos" (each sale with its discount,
// the user whose limit covers it, its plans and its items).
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

ListingLayout::Bands sellerSynthesis();     // TfR_Vend50
ListingLayout::Bands dateAndSellers();      // TfR_Vend87
ListingLayout::Bands discountAnalysis();    // TfR_Vend70

}
