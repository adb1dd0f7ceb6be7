#include "core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The entry of `folder` named `name`, or the only one whose name differs just in case.
QString entryName(const QString& folder, const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String("..") || QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    const QStringList all = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString found;
    for (const QString& entry : all) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return name;  // ambiguous: keep the given case
        found = entry;
    }
    return found.isEmpty() ? name : found;
}

QString rootOverride()
{
    const QString value = qEnvironmentVariable("DAZUZIV_ROOT");
    return value.isEmpty() ? QString() : QDir::cleanPath(QDir(value).absolutePath());
}

}  // namespace

namespace Paths {

QString resolve(const QString& base, const QString& relative)
{
    QString path = base;
    const QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        path += QLatin1Char('/') + entryName(path, part);
    return QDir::cleanPath(path);
}

QString root()
{
    const QString override = rootOverride();
    if (!override.isEmpty())
        return override;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/.."));
}

QString exec()
{
    const QString override = rootOverride();
    if (!override.isEmpty())
        return resolve(override, QStringLiteral("EXEC"));
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString programIni()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return underExec(program + QLatin1String(".ini"));
}

QString underRoot(const QString& relative)
{
    return resolve(root(), relative);
}

QString underExec(const QString& relative)
{
    return resolve(exec(), relative);
}

QString cacheFile(const QString& name)
{
    return underRoot(QLatin1String("Dados/") + name + QLatin1String(".cds"));
}

QString upgradeMarkerFile()
{
    return underRoot(QStringLiteral("AtualizaRAVO/DataRAVO.txt"));
}

QString logsFolder()
{
    return underRoot(QStringLiteral("Logs"));
}

QString imagesFolder()
{
    return underRoot(QStringLiteral("Imagens"));
}

bool makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void makePrivateFile(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace Paths
