// A structured filter: the program's fixed fragments with the user's values bound beside them,
// never spliced in. Searches and listings build their WHERE clauses with it; names and orders
// are picked by id from a program table, so no typed text ever becomes statement text.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

using BoundValues = QList<QPair<QString, QVariant>>;

class SqlFilter {
public:
    // `prefix` names the parameters this filter makes (":F1", ":F2" ...); give two filters that
    // meet in one statement different prefixes.
    explicit SqlFilter(QString prefix = QStringLiteral("F"));

    // A fixed fragment, appended as written.
    void add(const QString& fragment);
    // A fixed fragment whose "?" marks (program text, never a value) take the values in order.
    void add(const QString& fragment, const QVariantList& values);
    // The fragment with "?" standing for a list of values, bound one by one: "X IN (?)".
    void addList(const QString& fragment, const QList<qint64>& values);
    // A fragment with named parameters of its own (":TEXTO"), bound as given.
    void addNamed(const QString& fragment, const BoundValues& values);

    bool isEmpty() const { return m_parts.isEmpty(); }
    QString text() const { return m_parts.join(QString()); }
    // The fragments joined by `glue` (" AND " for a list of conditions).
    QString joined(const QString& glue) const { return m_parts.join(glue); }
    const BoundValues& values() const { return m_values; }

private:
    QString bindMarks(const QString& fragment, const QVariantList& values);

    QString m_prefix;
    QStringList m_parts;
    BoundValues m_values;
};

// A comma-separated list of whole codes ("1,2, 3"); nothing when any element is not one.
std::optional<QList<qint64>> parseCodeList(const QString& text);
// One whole code; nothing for an empty or non-numeric text.
std::optional<qint64> parseCode(const QString& text);

// A program-side choice by id: columns, orders and descriptions are picked from such a table.
struct SqlChoice {
    int id;
    QString text;
};
// The text of the choice with that id; `fallback` when the table has none.
QString chooseById(const QList<SqlChoice>& whitelist, int id, const QString& fallback = QString());
// The text of the choice with that id; an id the table lacks is a programming error
// (std::invalid_argument).
QString requiredChoice(const QList<SqlChoice>& whitelist, int id);
