// Secrets the system must keep (third-party passwords, tokens) are stored encrypted with
// AES-256-GCM under the installation's own key, a file under the installation root that only
// its owner can read, created on first use. A stored value that lacks the prefix is a legacy
// value in clear and is read as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include "core/usererror.h"

class SecretError : public UserError {
public:
    explicit SecretError(const std::string& message) : UserError(QString::fromStdString(message)) {}
    explicit SecretError(const char* message) : UserError(QString::fromUtf8(message)) {}
    explicit SecretError(const QString& message, const QString& cause = QString()) : UserError(message, cause) {}
};

class Secrets {
public:
    static constexpr char kPrefix[] = "DZS1:";

    explicit Secrets(QString keyFile);
    ~Secrets();
    Secrets(const Secrets&) = delete;
    Secrets& operator=(const Secrets&) = delete;
    Secrets(Secrets&&) = default;

    // The key file of the installation: Chaves/instalacao.key under the root.
    static Secrets forInstallation();
    static bool isEncrypted(const QString& stored);

    // Empty stays empty. Creates the key file when there is none; throws SecretError.
    QString encrypt(const QString& plain) const;
    // Throws SecretError when the value is encrypted but cannot be read (no key, other key, damaged).
    QString decrypt(const QString& stored) const;
    QString decryptOr(const QString& stored, const QString& fallback) const;

    const QString& keyFile() const { return m_keyFile; }

private:
    const QByteArray& key(bool create) const;

    QString m_keyFile;
    mutable QByteArray m_key;
};
