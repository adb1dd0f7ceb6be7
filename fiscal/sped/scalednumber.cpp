#include "fiscal/sped/scalednumber.h"

#include <stdexcept>

namespace {

constexpr qint64 kPow10[] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL,
                             100000000LL, 1000000000LL, 10000000000LL, 100000000000LL,
                             1000000000000LL, 10000000000000LL, 100000000000000LL,
                             1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
                             1000000000000000000LL};

inline qint64 arredondado(qint64 value, qint64 divisor, bool tiesToEven)
{
    const qint64 quotient = value / divisor;
    const qint64 rest = value % divisor;
    const qint64 twice = (rest < 0 ? -rest : rest) * 2;
    const qint64 step = value < 0 ? -1 : 1;
    if (twice > divisor || (twice == divisor && (!tiesToEven || quotient % 2 != 0)))
        return quotient + step;
    return quotient;
}

template <qint64 Divisor>
qint64 arredondado(qint64 value, bool tiesToEven)
{
    return arredondado(value, Divisor, tiesToEven);
}

}  // namespace

std::optional<ScaledNumber> ScaledNumber::parse(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!c.isDigit() || ++digits > 18)
            return std::nullopt;
        value = value * 10 + c.digitValue();
        if (point)
            ++scale;
    }
    if (digits == 0)
        return std::nullopt;
    return ScaledNumber(negative ? -value : value, scale);
}

qint64 ScaledNumber::scaledToOther(int places, bool tiesToEven) const
{
    if (places >= scale) {
        const qint64 factor = kPow10[places - scale];
        qint64 out = 0;
        if (__builtin_mul_overflow(value, factor, &out))
            throw std::overflow_error("number too large for its decimal places");
        return out;
    }
    // Four places down to two is nearly every amount: a constant divisor the compiler turns
    // into a multiplication.
    if (scale - places == 2)
        return arredondado<100>(value, tiesToEven);
    const qint64 divisor = kPow10[scale - places];
    return arredondado(value, divisor, tiesToEven);
}
