// The manager commission on the store's sales with instalment reversals ("Comissão Gerente -
// Vendas/Estorno de Prestações", TfM_Comi12): per active employee, his register percentage on
// the sales settled in the period, less the instalments due in it and still open, plus the
// earlier instalments paid late within a tolerance of days, less his own open debit.
#pragma once

#include "reports/listingdeclaration.h"

namespace ManagerCommission {

ListingDeclaration declaration();

}  // namespace ManagerCommission
