// Every refusal of the boleto component: a Portuguese message meant for the user.
#pragma once

#include <QString>
#include <stdexcept>

class EVIRuBoleto : public std::runtime_error {
public:
    explicit EVIRuBoleto(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
