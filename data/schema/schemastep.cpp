#include "data/schema/schemastep.h"

QString StepGuard::toString() const
{
    switch (kind) {
    case Kind::None: return QStringLiteral("none");
    case Kind::Column: return QStringLiteral("column %1.%2").arg(relation, name);
    case Kind::Index: return QStringLiteral("index %1.%2").arg(relation, name);
    case Kind::Procedure: return QStringLiteral("procedure %1").arg(name);
    case Kind::Generator: return QStringLiteral("generator %1").arg(name);
    case Kind::Table: return QStringLiteral("table %1").arg(name);
    case Kind::Trigger: return QStringLiteral("trigger %1").arg(name);
    case Kind::StoreParameter: return QStringLiteral("store parameter %1").arg(code);
    case Kind::UserPermission: return QStringLiteral("user permission %1").arg(code);
    case Kind::State: return QStringLiteral("state %1").arg(name);
    }
    return {};
}
