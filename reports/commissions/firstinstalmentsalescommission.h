// The seller commission on sales and first instalments ("Comissão Vendedor 1a Parcela",
// TfM_Comi11): per active employee, his register percentage on the sales settled in the period
// (not on instalments) and on the instalment sales whose first instalment was paid in it, less
// his own open instalments as a customer.
#pragma once

#include "reports/listingdeclaration.h"

namespace FirstInstalmentSalesCommission {

ListingDeclaration declaration();

}  // namespace FirstInstalmentSalesCommission
