#include "platform/printtargets.h"

#include <QRegularExpression>

bool destinoImpressaoPermitido(const QString& endereco, const QStringList& impressorasInstaladas)
{
    const QString e = endereco.trimmed();
    if (e.isEmpty())
        return false;
    if (e == QLatin1String("LOCAL") || e == QLatin1String("NENHUMA") || impressorasInstaladas.contains(e))
        return true;
    static const QRegularExpression permitidos[] = {
        QRegularExpression(QStringLiteral("^(LPT[1-9]|COM[1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^/dev/(usb/lp[0-9]+|lp[0-9]+|ttyS[0-9]+|ttyUSB[0-9]+|ttyACM[0-9]+)$")),
        QRegularExpression(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*:[0-9]{1,5}$")),
        QRegularExpression(QStringLiteral("^\\\\\\\\[A-Za-z0-9][A-Za-z0-9._-]*\\\\[A-Za-z0-9][A-Za-z0-9._ -]*$")),
    };
    for (const QRegularExpression& re : permitidos) {
        if (re.match(e).hasMatch())
            return true;
    }
    return false;
}
