// A fresh installation root with its EXEC folder, named by DAZUZIV_ROOT while it lives.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TempInstallation {
public:
    TempInstallation()
        : m_previous(qgetenv("DAZUZIV_ROOT")), m_hadPrevious(qEnvironmentVariableIsSet("DAZUZIV_ROOT"))
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("EXEC"));
        qputenv("DAZUZIV_ROOT", QFile::encodeName(m_dir.path()));
    }
    ~TempInstallation()
    {
        if (m_hadPrevious)
            qputenv("DAZUZIV_ROOT", m_previous);
        else
            qunsetenv("DAZUZIV_ROOT");
    }
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        const QString full = path(relative);
        QDir().mkpath(full.section(QLatin1Char('/'), 0, -2));
        QFile file(full);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QByteArray readFile(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
