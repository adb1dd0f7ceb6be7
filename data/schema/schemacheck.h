// What the catalogue's statements create (objects and parameter rows), and which of those a
// database lacks. The upgrade judges a started step by it, and checks the whole catalogue after.
#pragma once

#include "data/schema/schemastep.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class Transaction;

struct ObjetoEsperado {
    // "table", "column", "generator", "index", "trigger", "procedure", "constraint",
    // "primary key" (name: the table), "foreign key" (name: TABLE(COL,...)->TABLE),
    // "row" (name: TABLE.KEYCOLUMN=VALUE, the first column an insert names)
    QString kind;
    QString name;      // upper case; TABLE.COLUMN for columns
    QString step;      // key of the step that creates it
    int comando = -1;  // index of the statement within its step

    QString toString() const;  // "<kind> <name> (<step>)"
};

// What one statement creates (also when a later step drops it), or drops.
QList<ObjetoEsperado> objetosCriados(const QString& sql);
QList<ObjetoEsperado> objetosRemovidos(const QString& sql);
// Every object and row that some step creates and no later step drops, in catalogue order.
QList<ObjetoEsperado> objetosEsperados(const SchemaCatalogue& passos);

// The objects a database has, read with a handful of queries; rows only of the tables and key
// columns that the expected list names.
class ObjetosPresentes {
public:
    void load(Transaction& tx, const QList<ObjetoEsperado>& esperados);  // throws DbError
    bool has(const ObjetoEsperado& objeto) const;
    // Keeps the set up to date after a statement succeeded: what it creates is there, what it
    // drops (a table with its columns, keys and rows) is gone.
    void aplicar(const QString& sql);

private:
    QHash<QString, QSet<QString>> m_names;  // by kind
};

// The expected objects that the database lacks, as "<kind> <name> (<step>)". Throws DbError.
QStringList objetosAusentes(Transaction& tx, const SchemaCatalogue& passos);
