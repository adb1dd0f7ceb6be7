#include "app/singleinstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : m_fileName((folder.isEmpty() ? runtimeFolder() : folder) + QLatin1Char('/') + name + QLatin1String(".lock"))
    , m_lock(std::make_unique<QLockFile>(m_fileName))
{
    m_lock->setStaleLockTime(0);  // only a dead holder's lock is stale, never an old one
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::outraInstanciaAtiva()
{
    if (m_lock->isLocked())
        return false;
    return !m_lock->tryLock(0);
}
