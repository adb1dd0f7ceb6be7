// What the catalogue's statements create, and which of those objects a database lacks: a
// statement that failed, or a step whose guard found only its first column, shows here.
#pragma once

#include "data/schema/schemastep.h"

#include <QString>
#include <QStringList>

class Transaction;

struct ObjetoEsperado {
    QString kind;  // "table", "column", "generator", "index", "trigger", "procedure", "constraint"
    QString name;  // upper case; TABLE.COLUMN for columns
    QString step;  // key of the step that creates it
};

// Every object that some step creates and no later step drops, in catalogue order.
QList<ObjetoEsperado> objetosEsperados(const SchemaCatalogue& passos);
// The expected objects that the database lacks, as "<kind> <name> (<step>)". Throws DbError.
QStringList objetosAusentes(Transaction& tx, const SchemaCatalogue& passos);
