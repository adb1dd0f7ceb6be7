// Every refusal of the boleto component: a Portuguese message meant for the user.
#pragma once

#include <QString>
#include "core/usererror.h"

class EVIRuBoleto : public UserError {
public:
    explicit EVIRuBoleto(const QString& message)
        : UserError(message), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
