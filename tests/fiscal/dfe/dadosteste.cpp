#include "tests/fiscal/dfe/dadosteste.h"

#include <QFile>

QString arquivoDeTeste(const char* nome)
{
    QFile f(qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK))
            + QStringLiteral("/tests/fiscal/dfe/data/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
