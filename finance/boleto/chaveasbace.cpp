#include "finance/boleto/chaveasbace.h"

#include "finance/boleto/virucalcdigito.h"

namespace ChaveASBACE {

QString Digitos(QStringView digitos)
{
    int d1 = CalcDigito::Modulo10(digitos);
    for (;;) {
        const int resto = CalcDigito::SomaModulo11(digitos.toString() + QString::number(d1), 2, 7);
        if (resto == 0)
            return QString::number(d1) + QLatin1Char('0');
        if (resto > 1)
            return QString::number(d1) + QString::number(11 - resto);
        d1 = (d1 + 1) % 10;
    }
}

}  // namespace ChaveASBACE
