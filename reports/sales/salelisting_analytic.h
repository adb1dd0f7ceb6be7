// The analytic layouts that group the items by sale with the sale's plans: "1 - Analítica"
// (portrait or landscape), "19 - Analítica com Contas a Receber" (items with their batch, the
// sale's receivable titles) and "27 - Analítica Sintética" (a line per item, the sale's quantity,
// net total and plans under it).
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

ListingLayout::Bands analyticWithReceivables();   // TfR_Vend110
// "1 - Analítica": each sale with its plans and items, portrait or landscape.
ListingLayout::Bands analyticPortrait();          // TfR_Vend79
ListingLayout::Bands analyticLandscape();         // TfR_Vend04
ListingLayout::Bands analyticSynthetic();         // TfR_Vend147

}
