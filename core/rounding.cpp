#include "core/rounding.h"

#include "core/widemath.h"

#include <cstdlib>
#include <stdexcept>

namespace {

using WideMath::Int128;
using WideMath::pow10;

// Currency's raw unit is 10^-4; a step of `decimals` places is 10^(4 - decimals) raw units.
// Steps above 10^18 raw units are wider than any value, so they are capped there.
qint64 stepFor(int decimals)
{
    qint64 step = 1;
    for (int i = decimals; i < Currency::kDecimals && step <= 100000000000000000LL; ++i)
        step *= 10;
    return step;
}

// q steps of `step` raw units; a result beyond Currency's range throws instead of wrapping.
Currency fromSteps(qint64 q, qint64 step)
{
    qint64 raw = 0;
    if (__builtin_mul_overflow(q, step, &raw))
        throw NumberOutOfRange();
    return Currency::fromRaw(raw);
}

qint64 roundHalfEven(Int128 num, Int128 den)
{
    Int128 q = num / den;
    Int128 r = num % den;
    const Int128 twice = 2 * (r < 0 ? -r : r);
    if (twice > den || (twice == den && q % 2 != 0))
        q += num < 0 ? -1 : 1;
    return qint64(q);
}

Currency percentOf(Currency value, Currency percent)
{
    if (percent <= Currency(0))
        return Currency();
    return Currency::fromRaw(roundHalfEven(Int128(value.raw()) * percent.raw(), Int128(Currency::kScale) * 100));
}

}  // namespace

Currency Arredonda(int decimals, Currency x)
{
    return Arredonda(decimals, Decimal(x)).toCurrency();
}

Currency ArredondaValor(int decimals, Currency x)
{
    return Arredonda(decimals, x);
}

Currency ArredondaPorDigito(int digit, Currency x)
{
    if (x.raw() % Currency::kScale == 0)
        return x;
    const qint64 step = stepFor(-digit);
    if (step == 1)
        return x;
    const qint64 raw = x.raw();
    const qint64 firstDropped = std::llabs(raw) % step / (step / 10);
    qint64 q = raw / step;
    if (firstDropped >= 5 && raw % step > 0)
        ++q;
    return fromSteps(q, step);
}

Currency ArredondaParaCima(int decimals, Currency x)
{
    return ArredondaParaCima(decimals, Decimal(x)).toCurrency();
}

qint64 ArredondaInteiro(Currency x)
{
    return Arredonda(0, x).raw() / Currency::kScale;
}

Currency Trunca(int decimals, Currency x)
{
    return Trunca(decimals, Decimal(x)).toCurrency();
}

Currency TruncaFracao(int decimals, Currency x)
{
    return Trunca(std::abs(decimals), x);
}

qint64 TruncaAjustado(Currency x)
{
    return x.raw() / Currency::kScale;
}

Currency AplicaPercentuais(Currency value, Currency percPis, Currency percCofins, Currency percIpi,
                           Currency percFrete, Currency percIcms)
{
    return value + percentOf(value, percIpi) + percentOf(value, percFrete)
           - (percentOf(value, percIcms) + percentOf(value, percCofins) + percentOf(value, percPis));
}

Decimal Arredonda(int decimals, const Decimal& x)
{
    return x.rounded(decimals);
}

Decimal ArredondaValor(int decimals, const Decimal& x)
{
    return x.rounded(decimals);
}

Decimal ArredondaParaCima(int decimals, const Decimal& x)
{
    if (decimals >= x.scale())
        return x;
    decimals = std::max(decimals, x.scale() - 37);  // wider steps than that exceed any value
    const Int128 step = pow10(x.scale() - decimals);
    Int128 q = x.mantissa() / step;
    const Int128 r = x.mantissa() % step;
    // What is left below one hundredth of a step does not count (it was noise once).
    if (r > 0 && r * 100 >= step)
        ++q;
    const int scale = std::max(decimals, 0);
    const Int128 mantissa = q * pow10(scale - decimals);
    return Decimal::fromScaled(WideMath::toInt64(mantissa), scale);
}

Decimal Trunca(int decimals, const Decimal& x)
{
    return x.truncated(decimals);
}

Decimal TruncaFracao(int decimals, const Decimal& x)
{
    return x.truncated(std::abs(decimals));
}
