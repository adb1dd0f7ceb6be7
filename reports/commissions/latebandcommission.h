// The collector commission by days late ("Listagem de Comissão", TfM_Comi06): the titles the
// collectors settled in a payment period, each at the percentage of its band of days late (or
// the renegotiation rate), with a summary per band for each collector, store and the report.
#pragma once

#include "reports/listingdeclaration.h"

namespace LateBandCommission {

ListingDeclaration declaration();

}  // namespace LateBandCommission
