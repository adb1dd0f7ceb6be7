#include "data/schema/installationpath.h"

#include "core/paths.h"

#include <QDir>

QString underInstallation(const QString& raiz, const QString& relative)
{
    const QString root = QDir::cleanPath(QDir(raiz).absolutePath());
    if (root == QDir::cleanPath(Paths::root()))
        return Paths::underRoot(relative);
    return QDir::cleanPath(root + QLatin1Char('/') + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')));
}
