// The collection commission by band of days ("Comissão por Faixa de Período", TfM_Comi27): the
// titles paid in a period, each at a typed percentage or, with none typed, at the rate of the
// collection band (TABELA_COBRANCAS) its days late fall in.
#pragma once

#include "reports/listingdeclaration.h"

namespace BandPeriodCommission {

ListingDeclaration declaration();

}  // namespace BandPeriodCommission
