// Message authentication for the integrations that sign their requests.
#pragma once

class QString;

// HMAC-SHA256 of the text's UTF-8 bytes under the key's UTF-8 bytes, as 64 upper-case hex
// digits. Throws std::runtime_error("SHA256 hashing is not available!") when OpenSSL fails.
QString CalculaHMACSHA256(const QString& texto, const QString& chave);
