#include "core/secrets.h"

#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
const QByteArray kAad = QByteArrayLiteral("DZS1");

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

unsigned char* bytes(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}

// A key that someone else owns or may read could be known, or planted: it is refused, never
// widened back or used.
QByteArray readKey(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw SecretError("cannot read the installation key " + path.toStdString() + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw SecretError("the installation key " + path.toStdString() + " is not a file");
    }
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        throw SecretError("the installation key " + path.toStdString() + " belongs to another user");
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        throw SecretError("the installation key " + path.toStdString()
                          + " may be read by other users: only its owner may have access to it");
    }
    QByteArray key(kKeySize + 1, '\0');
    qsizetype got = 0;
    while (got < key.size()) {
        const ssize_t n = ::read(fd, key.data() + got, size_t(key.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got != kKeySize) {
        OPENSSL_cleanse(key.data(), key.size());
        throw SecretError("the installation key " + path.toStdString() + " is damaged");
    }
    key.truncate(kKeySize);
    return key;
}

// Written to an owner-only temporary file and linked into place, so two programs starting
// together end up with one key and never read half a file.
QByteArray createKey(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            throw SecretError("cannot create the folder " + folder.toStdString());
        QFile::setPermissions(folder, kOwnerFolder);
    }
    QByteArray key(kKeySize, '\0');
    if (RAND_bytes(bytes(key), kKeySize) != 1)
        throw SecretError("no random bytes for the installation key");
    QTemporaryFile temp(folder + QStringLiteral("/key-XXXXXX"));
    if (!temp.open())
        throw SecretError("cannot write in " + folder.toStdString() + ": " + temp.errorString().toStdString());
    temp.setPermissions(kOwnerFile);
    if (temp.write(key) != kKeySize || !temp.flush() || ::fsync(temp.handle()) != 0)
        throw SecretError("cannot write the installation key in " + folder.toStdString());
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno != EEXIST)
            throw SecretError("cannot create the installation key " + path.toStdString() + ": " + std::strerror(errno));
        OPENSSL_cleanse(key.data(), key.size());
        return readKey(path);
    }
    return key;
}

}  // namespace

Secrets::Secrets(QString keyFile)
    : m_keyFile(std::move(keyFile))
{
}

Secrets::~Secrets()
{
    if (!m_key.isEmpty())
        OPENSSL_cleanse(m_key.data(), m_key.size());
}

Secrets Secrets::forInstallation()
{
    return Secrets(Paths::underRoot(QStringLiteral("Chaves/instalacao.key")));
}

bool Secrets::isEncrypted(const QString& stored)
{
    return stored.startsWith(QLatin1String(kPrefix));
}

const QByteArray& Secrets::key(bool create) const
{
    if (!m_key.isEmpty())
        return m_key;
    if (QFileInfo::exists(m_keyFile))
        m_key = readKey(m_keyFile);
    else if (create)
        m_key = createKey(m_keyFile);
    else
        throw SecretError("the installation key " + m_keyFile.toStdString() + " is missing");
    return m_key;
}

QString Secrets::encrypt(const QString& plain) const
{
    if (plain.isEmpty())
        return {};
    const QByteArray& k = key(true);
    const QByteArray text = plain.toUtf8();
    QByteArray nonce(kNonceSize, '\0');
    if (RAND_bytes(bytes(nonce), kNonceSize) != 1)
        throw SecretError("no random bytes for the nonce");

    Ctx ctx(EVP_CIPHER_CTX_new());
    QByteArray cipher(text.size(), '\0');
    QByteArray tag(kTagSize, '\0');
    int len = 0;
    int finalLen = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(k), bytes(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(kAad), int(kAad.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), bytes(cipher), &len, bytes(text), int(text.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + len, &finalLen) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1)
        throw SecretError("encryption failed");
    return QLatin1String(kPrefix) + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString Secrets::decrypt(const QString& stored) const
{
    if (!isEncrypted(stored))
        return stored;
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(std::strlen(kPrefix))).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (raw.size() < kNonceSize + kTagSize)
        throw SecretError("the encrypted value is damaged");
    const QByteArray& k = key(false);
    const QByteArray nonce = raw.left(kNonceSize);
    const QByteArray cipher = raw.mid(kNonceSize, raw.size() - kNonceSize - kTagSize);
    QByteArray tag = raw.right(kTagSize);

    Ctx ctx(EVP_CIPHER_CTX_new());
    QByteArray text(cipher.size(), '\0');
    int len = 0;
    int finalLen = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(k), bytes(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(kAad), int(kAad.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(text), &len, bytes(cipher), int(cipher.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(text) + len, &finalLen) != 1)
        throw SecretError("the encrypted value does not match this installation's key");
    return QString::fromUtf8(text);
}

QString Secrets::decryptOr(const QString& stored, const QString& fallback) const
{
    try {
        return decrypt(stored);
    } catch (const SecretError&) {
        return fallback;
    }
}
