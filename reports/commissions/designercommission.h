// The designers' commission by sale ("Listagem de Comissões", TfM_Comi04): each service provider
// who worked on a sale's project earns his percentage of the sale's net less its financing
// charge, the charge recorded on the sale or worked out from the payment lines' factors.
#pragma once

#include "reports/listingdeclaration.h"

namespace DesignerCommission {

ListingDeclaration declaration();

}  // namespace DesignerCommission
