// The rounding and truncation rules prices, discounts, instalments and taxes land on cents
// with. Every routine works on Currency or Decimal, exactly: no binary noise to correct, so
// 1.15 cut to two places stays 1.15. Decimals beyond the value's own places leave it as it is.
// A result too large for Currency throws NumberOutOfRange; it never wraps.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"

#include <concepts>

// Half away from zero: 2.675 gives 2.68, -2.675 gives -2.68. Negative decimals round to tens,
// hundreds...
Currency Arredonda(int decimals, Currency x);
Currency ArredondaValor(int decimals, Currency x);  // the same rule, kept for its callers
// Rounds at 10^digit (callers pass -2 for cents): a first dropped digit of 5 or more rounds
// up (towards positive infinity), a smaller one cuts. A whole number is returned unchanged.
Currency ArredondaPorDigito(int digit, Currency x);
// Up to the next step of `decimals` places as soon as anything is left below it (10.001 gives
// 10.01); negative values are cut towards zero.
Currency ArredondaParaCima(int decimals, Currency x);
// Whole number, halves away from zero: 2.5 gives 3, -2.5 gives -3.
qint64 ArredondaInteiro(Currency x);
// Cut towards zero to `decimals` places.
Currency Trunca(int decimals, Currency x);
// Integer part plus the fraction cut to |decimals| places; towards zero.
Currency TruncaFracao(int decimals, Currency x);
// Whole number, cut towards zero (12.5 gives 12).
qint64 TruncaAjustado(Currency x);
// Cost net of recoverable taxes: value + IPI + freight - (ICMS + COFINS + PIS), each part
// value x percentage / 100 rounded to four places with halves to even; a percentage of zero
// or less adds no part.
Currency AplicaPercentuais(Currency value, Currency percPis, Currency percCofins, Currency percIpi,
                           Currency percFrete, Currency percIcms);

// The same rules for values with more places than Currency holds: 10.00005 rounded up at two
// places gives 10.00, since what is left (0.005 of a step) stays below one hundredth of a step.
Decimal Arredonda(int decimals, const Decimal& x);
Decimal ArredondaValor(int decimals, const Decimal& x);
Decimal ArredondaParaCima(int decimals, const Decimal& x);
Decimal Trunca(int decimals, const Decimal& x);
Decimal TruncaFracao(int decimals, const Decimal& x);

// Floating point is not money: compute in Currency and round that.
template <std::floating_point T> Currency Arredonda(int, T) = delete;
template <std::floating_point T> Currency ArredondaValor(int, T) = delete;
template <std::floating_point T> Currency ArredondaPorDigito(int, T) = delete;
template <std::floating_point T> Currency ArredondaParaCima(int, T) = delete;
template <std::floating_point T> qint64 ArredondaInteiro(T) = delete;
template <std::floating_point T> Currency Trunca(int, T) = delete;
template <std::floating_point T> Currency TruncaFracao(int, T) = delete;
template <std::floating_point T> qint64 TruncaAjustado(T) = delete;
