// The base schema: the database as it stood before the dated catalogue, in SQL files by area
// (compiled in under :/schema/base/). Each block is created only when its object is absent,
// so it runs safely on every connection and grows by new blocks and files.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Transaction;

struct BaseBlock {
    enum class Kind { Table, Column, Generator, Procedure, Trigger, Index, Exception, Row };
    Kind kind = Kind::Table;
    QString relation;  // Column, Row: its table
    QString name;   // upper case; Row: KEYCOLUMN=VALUE
    QString sql;    // one statement, no terminator
    QString origin; // file name, for messages
};

// Parses one file: "--@ <kind> <name>" opens a block (column names as TABLE.COLUMN, rows as
// TABLE.KEYCOLUMN=VALUE: a row that later steps change); the
// block's statement is every line up to the next such line. Comment lines before a block's
// statement are dropped. Throws std::runtime_error on an unknown kind.
QList<BaseBlock> parseBaseSchema(const QString& text, const QString& origin);
// Every block of the compiled-in files, the files in name order.
QList<BaseBlock> baseSchemaBlocks();
// The names of the compiled-in files, for fingerprints and messages.
QStringList baseSchemaFiles();

// The objects present in the database, read once with a handful of queries.
class SchemaSnapshot {
public:
    void load(Transaction& tx);  // throws DbError
    bool has(const BaseBlock& block) const;  // not for rows
    // Whether the row of a Row block is there (false when its table is not). Throws DbError.
    bool hasRow(Transaction& tx, const BaseBlock& block) const;
    void add(const BaseBlock& block);

private:
    QStringList& setFor(BaseBlock::Kind kind);
    const QStringList& setFor(BaseBlock::Kind kind) const;
    QStringList m_tables, m_columns, m_generators, m_procedures, m_triggers, m_indices, m_exceptions;
};
