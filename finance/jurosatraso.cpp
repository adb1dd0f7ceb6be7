#include "finance/jurosatraso.h"

#include "core/usererror.h"

#include <limits>
#include <stdexcept>

namespace {

__extension__ typedef __int128 Int128;

Int128 divideArredondando(Int128 n, Int128 d)
{
    Int128 q = n / d;
    const Int128 r = n % d;
    if (2 * (r < 0 ? -r : r) >= d)
        q += n < 0 ? -1 : 1;
    return q;
}

Int128 jurosDividePar(Int128 n, Int128 d)
{
    Int128 q = n / d;
    const Int128 r = n % d;
    const Int128 r2 = 2 * (r < 0 ? -r : r);
    if (r2 > d || (r2 == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

Int128 jurosArredonda(Int128 exato, Int128 divisor, ArredondamentoJuros regra)
{
    switch (regra) {
    case ArredondamentoJuros::QuatroCasas:
        return divideArredondando(exato, divisor);
    case ArredondamentoJuros::QuatroCasasETrunca:
        return divideArredondando(exato, divisor) / 100 * 100;
    case ArredondamentoJuros::TruncaCentavos:
        return exato / (divisor * 100) * 100;
    case ArredondamentoJuros::QuatroCasasPar:
        return jurosDividePar(exato, divisor);
    }
    return 0;
}

Currency jurosEmMoeda(Int128 q)
{
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw NumberOutOfRange(QStringLiteral("juros do título fora do limite de valores"));
    return Currency::fromRaw(qint64(q));
}

}  // namespace

Currency jurosDiasAtraso(Currency valor, Currency taxaMensal, int dias, ArredondamentoJuros regra)
{
    // raw(valor) * raw(taxa) carries 8 places; over 100 and 30 days it is back at 4 places.
    const Int128 exato = Int128(valor.raw()) * taxaMensal.raw() * dias;
    return jurosEmMoeda(jurosArredonda(exato, Int128(Currency::kScale) * 3000, regra));
}

Currency percentualDoValor(Currency valor, Currency percentual, ArredondamentoJuros regra)
{
    return jurosEmMoeda(jurosArredonda(Int128(valor.raw()) * percentual.raw(), Int128(Currency::kScale) * 100, regra));
}

Currency descontaPercentualPar(Currency base, Currency valor, Currency percentual)
{
    const Int128 escala = Int128(Currency::kScale) * 100;
    const Int128 exato = Int128(base.raw()) * escala - Int128(valor.raw()) * percentual.raw();
    return jurosEmMoeda(jurosDividePar(exato, escala));
}
