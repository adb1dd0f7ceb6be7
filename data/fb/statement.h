// A prepared SQL statement: bind parameters, execute many times, read rows with typed getters.
#pragma once

#include "data/fb/dbvalue.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Transaction;
namespace fbdetail { struct StatementData; }

// A result column as the engine describes it; the dataset layer builds its fields from this.
struct ColumnInfo {
    enum class Type { Char, Varchar, SmallInt, Integer, BigInt, Float, Double, Date, Time, Timestamp,
                      Blob, Boolean, Null, Array };
    QString name;      // the table's field name; for an expression the engine's word ("ADD", "COUNT")
    QString alias;     // the name the select gives the column; what lookups by name use
    QString relation;  // the table, when the column comes from one
    Type type = Type::Null;
    int subType = 0;   // BLOB: 1 is text; integer types: 1 NUMERIC, 2 DECIMAL
    int scale = 0;     // decimal places of NUMERIC/DECIMAL (2 for NUMERIC(15,2))
    int length = 0;    // characters for CHAR/VARCHAR, bytes otherwise
    bool nullable = true;

    bool isExactNumeric() const;  // NUMERIC/DECIMAL, read exactly (Currency or Decimal)
    bool isText() const;          // CHAR, VARCHAR or a text BLOB
};

// A column or parameter by position (from 0) or by name (case-insensitive).
struct DbRef {
    DbRef(int i) : index(i) {}
    DbRef(QAnyStringView n) : name(n) {}
    DbRef(const char* n) : name(n) {}
    DbRef(const QString& n) : name(n) {}
    DbRef(QStringView n) : name(n) {}
    DbRef(QLatin1String n) : name(n) {}
    DbRef(const char16_t* n) : name(n) {}
    int index = -1;
    QAnyStringView name;
};

// Parameters are written as :name (case-insensitive; one name may appear several times) or
// as ?. Inside PSQL bodies (EXECUTE BLOCK after its AS, CREATE/ALTER/RECREATE of procedures,
// triggers, functions and packages) the :names are the body's own variables and stay; so do
// anything in string literals, comments and quoted identifiers.
// Values never bound are NULL; a bound value stays for the next executions until bound again or
// cleared. Getters on NULL give the type's empty value (0, "", invalid date).
class Statement {
public:
    Statement(Transaction& tx, const QString& sql);  // prepares; throws DbError
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    // Later executions run in this transaction (the statement stays prepared).
    void setTransaction(Transaction& tx);
    const QString& sql() const;  // as given, before the :names became positions

    int paramCount() const;
    QStringList paramNames() const;  // distinct names, upper case, in order of appearance
    bool hasParam(QAnyStringView name) const;
    // Binds every position with that name, or one position. Throws DbError when absent.
    void bind(DbRef param, const DbValue& value);
    void clearBindings();  // all NULL again
    // The most characters a CHAR/VARCHAR parameter takes (the shortest where one name stands
    // at several places); 0 for other types and unknown names.
    int paramMaxChars(DbRef param) const;

    // Runs the statement. A SELECT (or selectable EXECUTE BLOCK) opens its cursor; RETURNING
    // and EXECUTE PROCEDURE produce one row. Either way fetch() walks the rows. Throws DbError.
    void execute();
    bool fetch();          // the next row, false at the end; throws DbError
    void close();          // ends an open cursor early
    bool isSelect() const; // the statement opens a cursor
    qint64 rowsAffected() const;  // inserted + updated + deleted by the last execute

    int columnCount() const;
    const ColumnInfo& column(int index) const;
    int columnIndex(QAnyStringView name) const;  // -1 when there is none

    // Getters of the current row; an unknown column throws DbError.
    bool isNull(DbRef col) const;
    QString asString(DbRef col) const;  // CHAR trimmed on the right; NUMERIC exact ("12.50")
    int asInt(DbRef col) const;         // NUMERIC rounded half away from zero
    qint64 asInt64(DbRef col) const;
    Currency asCurrency(DbRef col) const;  // exact from NUMERIC/DECIMAL; throws when out of range
    Decimal asDecimal(DbRef col) const;    // every place of a NUMERIC/DECIMAL, at its scale
    double asDouble(DbRef col) const;
    bool asBool(DbRef col) const;
    QByteArray asBytes(DbRef col) const;   // BLOB read whole; text as UTF-8
    QDate asDate(DbRef col) const;
    QTime asTime(DbRef col) const;         // milliseconds (the engine keeps tenths of them)
    QDateTime asDateTime(DbRef col) const; // local time, as stored
    // The natural value: qint64 for integers, Currency for NUMERIC/DECIMAL of up to four places
    // and Decimal beyond (NUMERIC(18,6) keeps its six), QString for text
    // and text BLOBs, QByteArray for binary BLOBs, QDate/QTime/QDateTime, bool, double;
    // an invalid QVariant for NULL.
    QVariant value(DbRef col) const;

private:
    std::unique_ptr<fbdetail::StatementData> d;
};
