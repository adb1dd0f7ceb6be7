// The one base of errors a user reads: the text as the program words it, and optionally the
// cause behind it (the database's or the system's own message). Forms catch this one type and
// show message(); what() carries the same text for logs.
#pragma once

#include <QString>
#include <stdexcept>

class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message, const QString& cause = QString())
        : std::runtime_error(message.toStdString()), m_message(message), m_cause(cause) {}

    // What the user reads.
    virtual QString message() const { return m_message; }
    // The underlying text, empty when there is none.
    virtual QString cause() const { return m_cause; }
    // The message followed by the cause on its own line, when there is one.
    QString fullText() const
    {
        const QString c = cause();
        return c.isEmpty() || c == message() ? message() : message() + QLatin1Char('\n') + c;
    }

private:
    QString m_message;
    QString m_cause;
};

// A number too large for its type (money, exact decimals, a computed interest): refused, never
// wrapped round.
class NumberOutOfRange : public UserError {
public:
    explicit NumberOutOfRange(const QString& message = QStringLiteral("Valor fora do limite aceito pelo sistema."))
        : UserError(message) {}
};

// A division by zero in money or exact-decimal arithmetic.
class DivisionByZero : public UserError {
public:
    DivisionByZero() : UserError(QStringLiteral("Divisão por zero.")) {}
};
