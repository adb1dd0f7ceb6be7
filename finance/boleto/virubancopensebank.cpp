#include "finance/boleto/virubancopensebank.h"

#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

// Banco do Brasil's constructor sets the bank number and the sizes; only the name and codes differ.
TVIRuBancoPenseBank::TVIRuBancoPenseBank(TVIRuBanco& owner) : TVIRuBancoBrasil(owner)
{
    fpNome = QStringLiteral("Pense Bank");
    fpCodigosMoraAceitos = QStringLiteral("0123");
}

QString TVIRuBancoPenseBank::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return QStringLiteral("000") + TVIRuBancoBrasil::MontarCampoNossoNumero(titulo);
}

QString TVIRuBancoPenseBank::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia().trimmed() + QLatin1Char('/') + QString::number(c.Conta().trimmed().toLongLong());
}

QString TVIRuBancoPenseBank::MontarCampoCarteira(const TVIRuTitulo& titulo)
{
    return titulo.Carteira();
}
