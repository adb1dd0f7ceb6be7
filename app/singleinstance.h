// One running program per user and name: a lock file in the user's runtime folder, taken by
// every running instance and freed when it ends (a crashed instance leaves no lasting lock).
#pragma once

#include <QString>
#include <memory>

class QLockFile;

class SingleInstance {
public:
    // `folder` empty: the user's runtime folder.
    explicit SingleInstance(const QString& name, const QString& folder = {});
    ~SingleInstance();

    QString lockFileName() const { return m_fileName; }
    // Takes the lock when it is free. True while another running program of this name holds it.
    bool outraInstanciaAtiva();

private:
    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
};
