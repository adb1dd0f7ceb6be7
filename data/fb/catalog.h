// Questions about the database's own objects, and generator values.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class Transaction;

// Object names are compared in upper case (unquoted names); all values go as parameters.
namespace Catalog {

bool tableExists(Transaction& tx, const QString& table);  // tables and views
bool fieldExists(Transaction& tx, const QString& table, const QString& field);
bool indexExists(Transaction& tx, const QString& index);
bool procedureExists(Transaction& tx, const QString& procedure);
bool generatorExists(Transaction& tx, const QString& generator);
bool triggerExists(Transaction& tx, const QString& trigger);
bool exceptionExists(Transaction& tx, const QString& exception);
bool domainExists(Transaction& tx, const QString& domain);
bool constraintExists(Transaction& tx, const QString& constraint);
QStringList userTables(Transaction& tx);  // names of the tables and views that are not the system's

// A name that may be written into SQL text: ^[A-Za-z_][A-Za-z0-9_$]*$, at most 63 characters.
bool isIdentifier(QStringView name);
// Throws DbError when the name is not an identifier.
void requireIdentifier(QStringView name);

// GEN_ID(generator, step): advances the generator and returns its new value.
// Throws DbError for a bad name or a missing generator.
qint64 nextValue(Transaction& tx, const QString& generator, qint64 step = 1);
// The generator's next value that `table` does not hold in `keyColumn` yet. A row seeded with a
// fixed code (the first start, the schema) or typed in by hand may hold it: the generator is
// then moved past the column's highest value.
qint64 nextFreeValue(Transaction& tx, const QString& generator, const QString& table, const QString& keyColumn);
// Moves the generator to at least `value` (never back).
void movePast(Transaction& tx, const QString& generator, qint64 value);

} // namespace Catalog
