#include "finance/boleto/virubancoqitechscd.h"

TVIRuBancoQITechSCD::TVIRuBancoQITechSCD(TVIRuBanco& owner) : TVIRuBancoBradesco(owner)
{
    fpNome = QStringLiteral("QI SCD");
    fpNumero = 329;
}

QString TVIRuBancoQITechSCD::GetLocalPagamento()
{
    return QStringLiteral("Pagável preferencialmente na QI SCD");
}

QString TVIRuBancoQITechSCD::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    QString texto = TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(tipo, motivo);
    texto.replace(QStringLiteral("Bradesco Expresso"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
    texto.replace(QStringLiteral("Bradesco"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
    return texto;
}
