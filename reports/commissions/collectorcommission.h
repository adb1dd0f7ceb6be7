// The collection commission by collector ("Comissões por Período", TfM_Comi10): the titles a
// collector brought in during a payment period, all of them or only those paid after his
// visit, at a typed percentage or on the fixed scale of days late.
#pragma once

#include "reports/listingdeclaration.h"

namespace CollectorCommission {

ListingDeclaration declaration();

}  // namespace CollectorCommission
