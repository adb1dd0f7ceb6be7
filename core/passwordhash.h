// Users' passwords as stored: a salted PBKDF2-HMAC-SHA256 hash that carries its own iteration
// count and salt ("pbkdf2-sha256$<iterations>$<salt>$<hash>", base64). Never reversible.
#pragma once

class QString;

namespace PasswordHash {

constexpr int kIterations = 120000;

// A new hash of the password with a fresh random salt. Throws std::runtime_error when OpenSSL fails.
QString make(const QString& password, int iterations = kIterations);
// Whether a stored value is in the hashed form (anything else is an older scrambled form).
bool isHash(const QString& stored);
// Compares in constant time; a value that is not a well-formed hash never matches.
bool verify(const QString& password, const QString& stored);

}  // namespace PasswordHash

// Compares two texts without leaving early at the first difference.
bool sameTextConstantTime(const QString& a, const QString& b);
