// The analytic layouts that box each sale with its plans: "19 - Analítica com Contas a Receber"
// (items with their batch, the sale's receivable titles) and "27 - Analítica Sintética" (a line
// per item, the sale's quantity, net total and plans under it).
#pragma once

#include "reports/listinglayout.h"

namespace SaleListing {

ListingLayout::Bands analyticWithReceivables();   // TfR_Vend110
ListingLayout::Bands analyticSynthetic();         // TfR_Vend147

}
