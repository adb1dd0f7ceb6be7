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

}  // namespace

Currency jurosDiasAtraso(Currency valor, Currency taxaMensal, int dias, ArredondamentoJuros regra)
{
    // raw(valor) * raw(taxa) carries 8 places; over 100 and 30 days it is back at 4 places.
    const Int128 exato = Int128(valor.raw()) * taxaMensal.raw() * dias;
    const Int128 paraQuatroCasas = Int128(Currency::kScale) * 3000;
    Int128 q = 0;
    switch (regra) {
    case ArredondamentoJuros::QuatroCasas:
        q = divideArredondando(exato, paraQuatroCasas);
        break;
    case ArredondamentoJuros::QuatroCasasETrunca:
        q = divideArredondando(exato, paraQuatroCasas) / 100 * 100;
        break;
    case ArredondamentoJuros::TruncaCentavos:
        q = exato / (paraQuatroCasas * 100) * 100;
        break;
    }
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw NumberOutOfRange(QStringLiteral("juros do título fora do limite de valores"));
    return Currency::fromRaw(qint64(q));
}
