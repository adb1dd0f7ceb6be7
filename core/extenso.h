// Amounts written in Portuguese words for receipts, promissory notes and contracts.
#pragma once

#include "core/currency.h"

#include <QString>
#include <concepts>

// "Um Mil, Duzentos e Cinquenta Reais e Um Centavo" for 1250.01; the empty text for zero.
// Rounded to cents half away from zero. Negative amounts start with "Menos ".
QString ValorPorExtenso(Currency amount);
// One group of three digits ("125" gives "Cento e Vinte e Cinco"); empty for "000" or a text
// that is not three digits.
QString ValorGrupoPorExtenso(QStringView group);

template <std::floating_point T> QString ValorPorExtenso(T) = delete;
