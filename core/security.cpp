#include "core/security.h"

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

QString CalculaHMACSHA256(const QString& texto, const QString& chave)
{
    const QByteArray data = texto.toUtf8();
    const QByteArray key = chave.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(data.constData()),
              size_t(data.size()), digest, &length))
        throw std::runtime_error("SHA256 hashing is not available!");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex().toUpper());
}
