// The schema upgrade's guards: does a column, index or object exist, and the one-field lookup
// that finds parameter rows. Names are the program's own constants; values go as parameters.
#pragma once

#include <QString>

class Attachment;
class Transaction;

// True when the table has no such column; table and column compared in upper case, so a
// guard written in lower case still finds a column declared without quotes. Throws DbError.
bool CampoInexistente(Transaction& tx, const QString& tabela, const QString& campo);
// True when the table has no index of that name; names compared as given. Throws DbError.
bool IndiceNaoExiste(Transaction& tx, const QString& tabela, const QString& indice);
// Kind "P" procedure, "G" generator, "T" table, "R" trigger; the name compared in upper case.
// Throws DbError, also for another kind.
bool ObjetoInexistente(Transaction& tx, const QString& nome, const QString& tipo);

// The field of the first row whose key field equals the key, as text; empty when there is
// no row. Table and field names must be identifiers (DbError otherwise).
QString ConsultaCampo(Transaction& tx, const QString& tabela, const QString& campo, const QString& campoChave,
                      qint64 chave);
// The same in a read-only transaction of its own.
QString ConsultaCampo(Attachment& att, const QString& tabela, const QString& campo, const QString& campoChave,
                      qint64 chave);
