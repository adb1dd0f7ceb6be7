// A report output that could not be written (a file, the printer); the message is for the user.
#pragma once

#include <QString>
#include "core/usererror.h"

class ReportError : public UserError {
public:
    explicit ReportError(const QString& message, const QString& cause = QString()) : UserError(message, cause) {}
};
