// The collector commission by delay band ("Listagem de Comissão", TfM_Comi13): the overdue
// titles a collector visited and brought in during a payment period, each earning the rate of
// its band of days late (31 to 90, 91 to 180, 181 to 365, 366 and more).
#pragma once

#include "reports/listingdeclaration.h"

namespace DelayBandCommission {

ListingDeclaration declaration();

}  // namespace DelayBandCommission
