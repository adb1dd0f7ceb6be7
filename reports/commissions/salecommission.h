// The commission by sale ("Listagem de Comissões", TfM_Comi03) as a listing declaration: one
// row per sale (or per seller), with the commission each option works out from the sale's own
// percentage or value, the seller's register percentage, or the net less fees, delivery,
// assembly and charge.
#pragma once

#include "reports/listingdeclaration.h"

namespace SaleCommission {

// On the point-of-sale system option 07 reads the fiscal exits instead of the sales documents.
ListingDeclaration declaration(bool pointOfSale = false);
// Store parameter 103 other than "S", "P" and "L": the store sells through the point of sale.
bool pointOfSaleSystem(const QString& storeParam103);

// The form's starting values: the working date, situation 2, settlement date, option 01, and
// the seller fixed to the login's employee when it has one (0: none).
FilterValues startValues(const QDate& workingDate, int loginEmployee);

// Options 01 to 06 read sales documents only: a store on the point-of-sale system is told so.
bool orderSystemOnly(int model);

}  // namespace SaleCommission
