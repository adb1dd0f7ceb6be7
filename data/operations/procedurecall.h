// An operation that only calls a database procedure, its arguments bound in the given order.
#pragma once

#include "data/operations/operation.h"

#include <QStringList>

inline OperationDef procedureCall(int code, const char* procedure, QList<OperationBinding> arguments)
{
    QStringList markers;
    for (const OperationBinding& b : arguments)
        markers << QLatin1Char(':') + b.name;
    return {.code = code,
            .sql = QStringLiteral("execute procedure %1(%2)")
                       .arg(QLatin1String(procedure), markers.join(QStringLiteral(", "))),
            .bindings = std::move(arguments)};
}
