// Days-late interest of a receivable title: the monthly rate spread over 30 days, per day late.
// Each caller has its own rounding, so each is one named variant over the same exact product.
#pragma once

#include "core/currency.h"

enum class ArredondamentoJuros {
    QuatroCasas,        // kept with four decimals, half away from zero (the settlement list's loader)
    QuatroCasasETrunca, // four decimals half away from zero, then cut to cents (settlement rows)
    TruncaCentavos,     // the exact product cut to cents (a title's own interest)
};

// valor × taxa ÷ 100 ÷ 30 × dias, exact; throws NumberOutOfRange beyond the money range.
Currency jurosDiasAtraso(Currency valor, Currency taxaMensal, int dias, ArredondamentoJuros regra);

// The settlement list loader's interest: four decimals, half away from zero.
inline Currency jurosAtraso(Currency valor, Currency jurosMes, int dias)
{
    return jurosDiasAtraso(valor, jurosMes, dias, ArredondamentoJuros::QuatroCasas);
}
