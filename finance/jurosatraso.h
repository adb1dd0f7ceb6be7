// Days-late interest of a receivable title: the monthly rate spread over 30 days, per day late.
// Each caller has its own rounding, so each is one named variant over the same exact product.
#pragma once

#include "core/currency.h"

enum class ArredondamentoJuros {
    QuatroCasas,        // kept with four decimals, half away from zero (the settlement list's loader)
    QuatroCasasETrunca, // four decimals half away from zero, then cut to cents (settlement rows)
    TruncaCentavos,     // the exact product cut to cents (a title's own interest)
    QuatroCasasPar,     // four decimals, ties to even (the receivables listings' charges)
};

// valor × taxa ÷ 100 ÷ 30 × dias, exact; throws NumberOutOfRange beyond the money range.
Currency jurosDiasAtraso(Currency valor, Currency taxaMensal, int dias, ArredondamentoJuros regra);

// The settlement list loader's interest: four decimals, half away from zero.
inline Currency jurosAtraso(Currency valor, Currency jurosMes, int dias)
{
    return jurosDiasAtraso(valor, jurosMes, dias, ArredondamentoJuros::QuatroCasas);
}

// valor × percentual ÷ 100 (a fine or a discount on the title's value), with the same rounding
// variants as the interest.
Currency percentualDoValor(Currency valor, Currency percentual, ArredondamentoJuros regra);

// base − valor × percentual ÷ 100, worked exactly and brought to four decimals with ties to even:
// a total whose percentage discount is not rounded first.
Currency descontaPercentualPar(Currency base, Currency valor, Currency percentual);
