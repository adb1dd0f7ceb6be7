// An exact decimal number as an integer and its count of decimal places: the quantities,
// unit values and rates of the SPED records, which carry more places than Currency's four.
// Kept small and apart so that the program-wide exact decimal type can take its place.
#pragma once

#include "core/currency.h"

#include <QStringView>
#include <optional>

struct ScaledNumber {
    qint64 value = 0;  // the number times 10^scale
    int scale = 0;     // 0 to 18

    constexpr ScaledNumber() = default;
    constexpr ScaledNumber(qint64 v, int s) : value(v), scale(s) {}
    static constexpr ScaledNumber fromCurrency(Currency c) { return {c.raw(), Currency::kDecimals}; }
    static constexpr ScaledNumber fromInteger(qint64 n) { return {n, 0}; }
    // Exact parse of "-1234.567890" ('.' as the point, no grouping); nullopt for anything else
    // or more than 18 digits.
    static std::optional<ScaledNumber> parse(QStringView text);

    bool isZero() const { return value == 0; }
    // The number times 10^places as an integer; halves go away from zero, or to the even
    // neighbour with `tiesToEven`. Throws std::overflow_error when it does not fit 64 bits.
    qint64 scaledTo(int places, bool tiesToEven = false) const
    {
        return places == scale ? value : scaledToOther(places, tiesToEven);
    }

private:
    qint64 scaledToOther(int places, bool tiesToEven) const;
};
