// Itaú's motive texts by return occurrence. Inter and BS2 follow Itaú's layout and read the
// same lists, less the rows Itaú added later.
#pragma once

#include "finance/boleto/codetable.h"
#include "finance/boleto/virutypes.h"

#include <span>

namespace LayoutItau {

using Motivo = Cnab::Code<int, const char16_t*>;

// The motive list of an occurrence type; empty for a type without one.
std::span<const Motivo> motivos(TVIRuTipoOcorrencia tipo);

}  // namespace LayoutItau
