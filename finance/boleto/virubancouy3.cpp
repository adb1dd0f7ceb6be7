#include "finance/boleto/virubancouy3.h"

TVIRuBancoUY3::TVIRuBancoUY3(TVIRuBanco& owner) : TVIRuBancoBradesco(owner)
{
    fpNome = QStringLiteral("UY3");
    fpNumero = 457;
}
