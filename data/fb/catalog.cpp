#include "data/fb/catalog.h"

#include "data/fb/dberror.h"
#include "data/fb/statement.h"

namespace {

bool anyRow(Transaction& tx, const QString& sql, const QString& a, const QString& b = {})
{
    Statement q(tx, sql);
    q.bind(0, a.trimmed().toUpper());
    if (q.paramCount() > 1)
        q.bind(1, b.trimmed().toUpper());
    q.execute();
    return q.fetch();
}

} // namespace

namespace Catalog {

bool tableExists(Transaction& tx, const QString& table)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$relations where rdb$relation_name = ?"), table);
}

bool fieldExists(Transaction& tx, const QString& table, const QString& field)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$relation_fields where rdb$relation_name = ? and rdb$field_name = ?"),
                  table, field);
}

bool indexExists(Transaction& tx, const QString& index)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$indices where rdb$index_name = ?"), index);
}

bool procedureExists(Transaction& tx, const QString& procedure)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$procedures where rdb$procedure_name = ?"), procedure);
}

bool generatorExists(Transaction& tx, const QString& generator)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$generators where rdb$generator_name = ?"), generator);
}

bool triggerExists(Transaction& tx, const QString& trigger)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$triggers where rdb$trigger_name = ?"), trigger);
}

bool exceptionExists(Transaction& tx, const QString& exception)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$exceptions where rdb$exception_name = ?"), exception);
}

bool domainExists(Transaction& tx, const QString& domain)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$fields where rdb$field_name = ?"), domain);
}

bool constraintExists(Transaction& tx, const QString& constraint)
{
    return anyRow(tx, QStringLiteral("select 1 from rdb$relation_constraints where rdb$constraint_name = ?"), constraint);
}

QStringList userTables(Transaction& tx)
{
    Statement q(tx, QStringLiteral("select rdb$relation_name from rdb$relations "
                                   "where coalesce(rdb$system_flag, 0) = 0 order by rdb$relation_name"));
    q.execute();
    QStringList names;
    while (q.fetch())
        names << q.asString(0);
    return names;
}

bool isIdentifier(QStringView name)
{
    if (name.isEmpty() || name.size() > 63)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool other = (c >= u'0' && c <= u'9') || c == u'$';
        if (!letter && !(i > 0 && other))
            return false;
    }
    return true;
}

void requireIdentifier(QStringView name)
{
    if (!isIdentifier(name))
        throw DbError(QStringLiteral("Invalid SQL name: \"%1\"").arg(name));
}

qint64 nextValue(Transaction& tx, const QString& generator, qint64 step)
{
    requireIdentifier(generator);
    Statement q(tx, QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(generator).arg(step));
    q.execute();
    q.fetch();
    return q.asInt64(0);
}

qint64 nextFreeValue(Transaction& tx, const QString& generator, const QString& table, const QString& keyColumn)
{
    const qint64 next = nextValue(tx, generator);
    if (table.isEmpty())
        return next;
    requireIdentifier(table);
    requireIdentifier(keyColumn);
    Statement held(tx, QStringLiteral("select 1 from %1 where %2 = :valor").arg(table, keyColumn));
    held.bind(QStringLiteral("valor"), DbValue(next));
    held.execute();
    const bool taken = held.fetch();
    held.close();
    if (!taken)
        return next;
    Statement highest(tx, QStringLiteral("select max(%1) from %2").arg(keyColumn, table));
    highest.execute();
    const qint64 top = highest.fetch() && !highest.isNull(0) ? highest.asInt64(0) : next;
    highest.close();
    return nextValue(tx, generator, qMax<qint64>(1, top + 1 - next));
}

void movePast(Transaction& tx, const QString& generator, qint64 value)
{
    const qint64 current = nextValue(tx, generator, 0);
    if (current < value)
        nextValue(tx, generator, value - current);
}

} // namespace Catalog
