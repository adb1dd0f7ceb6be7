#include "finance/boleto/virubancopensebank.h"

#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

TVIRuBancoPenseBank::TVIRuBancoPenseBank(TVIRuBanco& owner) : TVIRuBancoBrasil(owner)
{
    fpNumero = 1;
    fpDigito = 9;
    fpNome = QStringLiteral("Pense Bank");
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("0123");
}

QString TVIRuBancoPenseBank::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString nn = QStringLiteral("000") + MontarNossoNumeroConvenio(titulo);
    return montarCodigoBarras(titulo, nn.mid(3));
}

QString TVIRuBancoPenseBank::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return QStringLiteral("000") + campoNossoNumero(titulo);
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
