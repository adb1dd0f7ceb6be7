// 128-bit helpers of the exact number types: powers of ten, division rounded half away from
// zero and the checked way back to 64 bits.
#pragma once

#include "core/usererror.h"

#include <QtGlobal>

#include <limits>
#include <stdexcept>

namespace WideMath {

__extension__ typedef __int128 Int128;

inline Int128 pow10(int n)
{
    Int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

inline Int128 divRoundAway(Int128 num, Int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den;
    Int128 r = num % den;
    if (r < 0)
        r = -r;
    if (2 * r >= den)
        q += num < 0 ? -1 : 1;
    return q;
}

// num / den with an exact half going to the even neighbour; NumberOutOfRange beyond 64 bits.
inline qint64 divRoundHalfEven(Int128 num, Int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den;
    const Int128 r = num % den;
    const Int128 twice = 2 * (r < 0 ? -r : r);
    if (twice > den || (twice == den && q % 2 != 0))
        q += num < 0 ? -1 : 1;
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw NumberOutOfRange();
    return qint64(q);
}

// Throws NumberOutOfRange when the value does not fit 64 bits.
inline qint64 toInt64(Int128 v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw NumberOutOfRange();
    return qint64(v);
}

}  // namespace WideMath
