// Errors of the database door: the engine's own message and codes, as given.
#pragma once

#include <QString>
#include <QVector>
#include "core/usererror.h"

// A failed Firebird call, or a misuse of this layer caught before reaching the engine
// (then sqlCode and gdsCode are 0).
class DbError : public UserError {
public:
    DbError(const QString& message, int sqlCode = 0, int gdsCode = 0, QVector<qint64> gdsCodes = {},
            QString sqlState = {});

    QString message() const { return m_message; }  // the engine's full text, all lines
    int sqlCode() const { return m_sqlCode; }      // SQLCODE, e.g. -803 for a duplicate key
    int gdsCode() const { return m_gdsCode; }      // the first (primary) GDS code, e.g. 335544665
    const QVector<qint64>& gdsCodes() const { return m_gdsCodes; }  // every GDS code, in order
    QString sqlState() const { return m_sqlState; }                  // five characters or empty
    bool hasGdsCode(qint64 code) const { return m_gdsCodes.contains(code); }
    // The same error, codes kept, with a message the caller extended ("... na rotina X").
    DbError withMessage(const QString& message) const;

    // A row another transaction holds (lock conflict, update conflict, deadlock, wait timeout).
    bool isLockConflict() const;
    // A duplicate value in a primary key, unique constraint or unique index.
    bool isUniqueViolation() const;
    // A row that other rows still refer to, or a reference to a row that does not exist.
    bool isForeignKeyViolation() const;
    // A check constraint or a NOT NULL column refused the row.
    bool isCheckViolation() const;
    // DDL that meets an object (table, column, index, generator...) that already exists.
    bool isAlreadyExists() const;
    // The connection is gone or the server cannot be reached.
    bool isConnectionLost() const;

private:
    QString m_message;
    int m_sqlCode;
    int m_gdsCode;
    QVector<qint64> m_gdsCodes;
    QString m_sqlState;
};

// What a user reads of a failed database change: for a row another user held or changed first
// (a lock conflict) what happened and what to do, otherwise the error's own message.
QString mensagemErroBanco(const UserError& e);
// The same for the row `registro` names ("USUARIOS (USU_CODIGO = 1)"): a duplicate key, a missing
// or still referred-to row and a refused value are said in Portuguese, naming the row, with the
// database's own text as the detail on the next line.
QString mensagemErroBanco(const UserError& e, const QString& registro, bool exclusao);
