// The assembly commission of the service providers ("Listagem de Comissão", TfM_Comi09): a value
// negotiated on each assembly, a fixed value per unit registered on the product, or a
// percentage of the assembled sale value, per provider.
#pragma once

#include "reports/listingdeclaration.h"

namespace AssemblyCommission {

ListingDeclaration declaration();

}  // namespace AssemblyCommission
