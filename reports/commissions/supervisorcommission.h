// The commission by manager or supervisor ("Comissão por Gerente/Supervisor", TfM_Comi30): the
// sales of a period with the net at the percentage recorded on each sale for the role, grouped
// by the manager (or supervisor).
#pragma once

#include "reports/listingdeclaration.h"

namespace SupervisorCommission {

ListingDeclaration declaration();

}  // namespace SupervisorCommission
