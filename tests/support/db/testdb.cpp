#include "tests/support/db/testdb.h"

#include "data/fb/dberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <unistd.h>

namespace {

// A non-root user cannot share the engine's default lock folder with root: use one of its own.
void ensureLockDir()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QFileInfo shared(QStringLiteral("/tmp/firebird"));
    if (!shared.exists() || shared.isWritable())
        return;
    const QString own = QStringLiteral("/tmp/dz-firebird-%1").arg(getuid());
    QDir().mkpath(own);
    qputenv("FIREBIRD_LOCK", own.toLocal8Bit());
}

[[noreturn]] void fail(const QString& what)
{
    throw DbError(what);
}

} // namespace

QString TestDb::templatePath(const Template& tmpl)
{
    ensureLockDir();
    const QString dir = QStringLiteral(DZ_TESTDB_DIR);
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1/%2-%3.fdb").arg(dir, tmpl.name, tmpl.version);
    if (QFile::exists(file))
        return file;
    QLockFile lock(QStringLiteral("%1/%2.lock").arg(dir, tmpl.name));
    lock.setStaleLockTime(0);
    if (!lock.lock())
        fail(QStringLiteral("Cannot lock the test template folder %1").arg(dir));
    if (QFile::exists(file))
        return file;  // another test program built it while we waited
    const QString building = QStringLiteral("%1/%2-%3.%4.building").arg(dir, tmpl.name, tmpl.version).arg(getpid());
    QFile::remove(building);
    {
        ConnectionParams p;
        p.database = building;
        CreateOptions fast;
        fast.forcedWrites = false;  // test databases are thrown away; fsync only slows the suite
        Attachment att = Attachment::create(p, fast);
        if (tmpl.build)
            tmpl.build(att);
        att.detach();
    }
    if (!QFile::rename(building, file))
        fail(QStringLiteral("Cannot move the template to %1").arg(file));
    return file;
}

TestDb::TestDb(const Template& tmpl)
    : m_dir(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/dz-test-XXXXXX")))
{
    if (!m_dir->isValid())
        fail(QStringLiteral("Cannot create a temporary installation root"));
    m_root = m_dir->path();
    QDir(m_root).mkpath(QStringLiteral("EXEC"));
    QDir(m_root).mkpath(QStringLiteral("Dados"));
    m_hadRoot = qEnvironmentVariableIsSet("DAZUZIV_ROOT");
    m_oldRoot = qgetenv("DAZUZIV_ROOT");
    qputenv("DAZUZIV_ROOT", m_root.toLocal8Bit());

    m_path = m_root + QStringLiteral("/Dados/dazuziv.fdb");
    if (!QFile::copy(templatePath(tmpl), m_path))
        fail(QStringLiteral("Cannot copy the template database to %1").arg(m_path));
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_att = Attachment::attach(params());
}

TestDb::~TestDb()
{
    try {
        m_att.detach();
    } catch (const DbError&) {
    }
    if (m_hadRoot)
        qputenv("DAZUZIV_ROOT", m_oldRoot);
    else
        qunsetenv("DAZUZIV_ROOT");
}

ConnectionParams TestDb::params() const
{
    ConnectionParams p;
    p.database = m_path;
    p.password = QStringLiteral("masterkey");  // the embedded engine checks no password
    return p;
}

std::optional<ConnectionParams> TestDb::serverParams(const QString& fileName)
{
    const QString host = qEnvironmentVariable("DZ_FB_SERVER");
    const QString dir = qEnvironmentVariable("DZ_FB_SERVER_DIR");
    const QString password = qEnvironmentVariable("DZ_FB_SERVER_PASSWORD");
    if (host.isEmpty() || dir.isEmpty() || password.isEmpty())
        return std::nullopt;
    ConnectionParams p;
    p.database = host + u':' + dir + u'/' + fileName;
    p.password = password;
    return p;
}
