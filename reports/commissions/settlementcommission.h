// The commission on settlements ("Comissão - Liquidações", TfM_Comi01): the titles settled or
// returned in a payment period, each earning a percentage of what was received, by customer,
// day by day, or at each customer's registered percentage.
#pragma once

#include "core/currency.h"
#include "reports/listingdeclaration.h"

namespace SettlementCommission {

// `monthlyInterest`, the year's monthly interest, is the percentage the form proposes.
ListingDeclaration declaration(Currency monthlyInterest = Currency());

}  // namespace SettlementCommission
