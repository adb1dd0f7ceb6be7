// The exceptions of the fiscal-document code: every refusal or failure of the core is a
// VIZAdARuZudoveziv, and each document family derives its own from it.
#pragma once

#include <QString>
#include "core/usererror.h"

// An exception with a message, base of the component pack's own exceptions.
class EVIRuException : public UserError {
public:
    explicit EVIRuException(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class VIZAdARuZudoveziv : public EVIRuException {
public:
    explicit VIZAdARuZudoveziv(const QString& message) : EVIRuException(message) {}
    // The number is kept for callers that pass one; it is not used.
    VIZAdARuZudoveziv(const QString& message, int) : EVIRuException(message) {}
};

// The transport's connection time-out.
class VIZAdARuZudovezivTimeOut : public VIZAdARuZudoveziv {
public:
    using VIZAdARuZudoveziv::VIZAdARuZudoveziv;
};

// A certificate whose private key cannot be exported.
class VIZAdARuZudovezivNoPrivateKey : public VIZAdARuZudoveziv {
public:
    using VIZAdARuZudoveziv::VIZAdARuZudoveziv;
};
