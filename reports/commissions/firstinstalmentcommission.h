// The commission on the settlement of the first instalment ("Comissão Liquidação 1a Parcela",
// TfM_Comi07): the instalment sales paid through form 5, listed when their first instalment is
// settled, with the whole sale's net at the rate of the sale's first payment form.
#pragma once

#include "reports/listingdeclaration.h"

namespace FirstInstalmentCommission {

ListingDeclaration declaration();

}  // namespace FirstInstalmentCommission
