#include "data/schema/schemacheck.h"

#include "data/fb/catalog.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kTable = QStringLiteral("table");
const QString kColumn = QStringLiteral("column");
const QString kPrimaryKey = QStringLiteral("primary key");
const QString kForeignKey = QStringLiteral("foreign key");
const QString kRow = QStringLiteral("row");

enum class Shape { Plain, Column, ForeignKey, Row };

struct Rule {
    const char* pattern;  // group 1 the table (or empty), group 2 the name
    const char* kind;
    Shape shape;
};

const Rule kCreates[] = {
    {R"(^\s*create\s+table\s+()(\w+))", "table", Shape::Plain},
    {R"(^\s*create\s+(?:generator|sequence)\s+()(\w+))", "generator", Shape::Plain},
    {R"(^\s*create\s+(?:unique\s+)?(?:asc\w*\s+|desc\w*\s+)?index\s+()(\w+))", "index", Shape::Plain},
    {R"(^\s*create\s+(?:or\s+alter\s+)?trigger\s+()(\w+))", "trigger", Shape::Plain},
    {R"(^\s*create\s+(?:or\s+alter\s+)?procedure\s+()(\w+))", "procedure", Shape::Plain},
    {R"(^\s*alter\s+table\s+\w+\s+add\s+constraint\s+()(\w+))", "constraint", Shape::Plain},
    {R"(^\s*alter\s+table\s+()(\w+)\s+add\s+primary\s+key\b)", "primary key", Shape::Plain},
    {R"(^\s*alter\s+table\s+(\w+)\s+add\s+foreign\s+key\s*\(([^)]*)\)\s*references\s+(\w+))", "foreign key",
     Shape::ForeignKey},
    {R"(^\s*alter\s+table\s+(\w+)\s+add\s+(?!constraint\b|primary\b|foreign\b|unique\b|check\b)(\w+))", "column",
     Shape::Column},
    {R"(^\s*insert\s+into\s+(\w+)\s*\(\s*(\w+)[^)]*\)\s*values\s*\(\s*('(?:[^']|'')*'|-?\d+))", "row", Shape::Row},
};

const Rule kDrops[] = {
    {R"(^\s*drop\s+table\s+()(\w+))", "table", Shape::Plain},
    {R"(^\s*drop\s+trigger\s+()(\w+))", "trigger", Shape::Plain},
    {R"(^\s*drop\s+procedure\s+()(\w+))", "procedure", Shape::Plain},
    {R"(^\s*drop\s+(?:generator|sequence)\s+()(\w+))", "generator", Shape::Plain},
    {R"(^\s*drop\s+index\s+()(\w+))", "index", Shape::Plain},
    {R"(^\s*alter\s+table\s+\w+\s+drop\s+constraint\s+()(\w+))", "constraint", Shape::Plain},
    {R"(^\s*alter\s+table\s+(\w+)\s+drop\s+(?!constraint\b)(\w+))", "column", Shape::Column},
};

template <std::size_t N>
QList<QRegularExpression> compile(const Rule (&rules)[N])
{
    QList<QRegularExpression> list;
    for (const Rule& rule : rules)
        list << QRegularExpression(QString::fromLatin1(rule.pattern), QRegularExpression::CaseInsensitiveOption);
    return list;
}

QString literalValue(QString literal)
{
    if (!literal.startsWith(QLatin1Char('\'')))
        return literal;
    return literal.mid(1, literal.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
}

template <std::size_t N>
QList<ObjetoEsperado> match(const Rule (&rules)[N], const QList<QRegularExpression>& patterns, const QString& sql)
{
    for (int i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch m = patterns[i].match(sql);
        if (!m.hasMatch())
            continue;
        const QString table = m.captured(1).toUpper();
        QString name = m.captured(2).toUpper();
        switch (rules[i].shape) {
        case Shape::Plain: break;
        case Shape::Column: name = table + QLatin1Char('.') + name; break;
        case Shape::ForeignKey: {
            QStringList columns = name.split(QLatin1Char(','));
            for (QString& column : columns)
                column = column.trimmed();
            name = QStringLiteral("%1(%2)->%3").arg(table, columns.join(QLatin1Char(',')), m.captured(3).toUpper());
            break;
        }
        case Shape::Row:
            name = QStringLiteral("%1.%2=%3").arg(table, name, literalValue(m.captured(3)));
            break;
        }
        return {ObjetoEsperado{QString::fromLatin1(rules[i].kind), name, {}, -1}};
    }
    return {};
}

// The table an object belongs to, when a dropped table takes it along.
QString tableOf(const ObjetoEsperado& o)
{
    if (o.kind == kColumn || o.kind == kRow)
        return o.name.section(QLatin1Char('.'), 0, 0);
    if (o.kind == kForeignKey)
        return o.name.section(QLatin1Char('('), 0, 0);
    if (o.kind == kPrimaryKey)
        return o.name;
    return QString();
}

QStringList namesOf(Transaction& tx, const QString& sql)
{
    Statement q(tx, sql);
    q.execute();
    QStringList names;
    while (q.fetch())
        names << q.asString(0).trimmed();
    return names;
}

QSet<QString> setOf(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}

QSet<QString> foreignKeys(Transaction& tx)
{
    Statement q(tx, QStringLiteral(
                        "select trim(rc.rdb$constraint_name), trim(rc.rdb$relation_name), trim(s.rdb$field_name), "
                        "trim(uq.rdb$relation_name) "
                        "from rdb$relation_constraints rc "
                        "join rdb$ref_constraints rf on rf.rdb$constraint_name = rc.rdb$constraint_name "
                        "join rdb$relation_constraints uq on uq.rdb$constraint_name = rf.rdb$const_name_uq "
                        "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
                        "where rc.rdb$constraint_type = 'FOREIGN KEY' "
                        "order by rc.rdb$constraint_name, s.rdb$field_position"));
    q.execute();
    QSet<QString> keys;
    QString constraint, table, target;
    QStringList columns;
    const auto finish = [&] {
        if (!constraint.isEmpty())
            keys.insert(QStringLiteral("%1(%2)->%3").arg(table, columns.join(QLatin1Char(',')), target));
    };
    while (q.fetch()) {
        if (q.asString(0) != constraint) {
            finish();
            constraint = q.asString(0);
            table = q.asString(1);
            target = q.asString(3);
            columns.clear();
        }
        columns << q.asString(2);
    }
    finish();
    return keys;
}

}  // namespace

QString ObjetoEsperado::toString() const
{
    return QStringLiteral("%1 %2 (%3)").arg(kind, name, step);
}

QList<ObjetoEsperado> objetosCriados(const QString& sql)
{
    static const QList<QRegularExpression> patterns = compile(kCreates);
    return match(kCreates, patterns, sql);
}

QList<ObjetoEsperado> objetosRemovidos(const QString& sql)
{
    static const QList<QRegularExpression> patterns = compile(kDrops);
    return match(kDrops, patterns, sql);
}

QList<ObjetoEsperado> objetosEsperados(const SchemaCatalogue& passos)
{
    QList<ObjetoEsperado> expected;
    for (const SchemaStep& step : passos) {
        for (int i = 0; i < step.statements.size(); ++i) {
            const QString& sql = step.statements[i];
            for (const ObjetoEsperado& gone : objetosRemovidos(sql)) {
                const bool dropsTable = gone.kind == kTable;
                expected.erase(std::remove_if(expected.begin(), expected.end(),
                                              [&](const ObjetoEsperado& o) {
                                                  return (o.kind == gone.kind && o.name == gone.name)
                                                      || (dropsTable && tableOf(o) == gone.name);
                                              }),
                               expected.end());
            }
            for (ObjetoEsperado made : objetosCriados(sql)) {
                expected.erase(std::remove_if(expected.begin(), expected.end(),
                                              [&](const ObjetoEsperado& o) {
                                                  return o.kind == made.kind && o.name == made.name;
                                              }),
                               expected.end());
                made.step = step.key;
                made.comando = i;
                expected.append(made);
            }
        }
    }
    return expected;
}

void ObjetosPresentes::load(Transaction& tx, const QList<ObjetoEsperado>& esperados)
{
    m_names.clear();
    const auto load = [&](const QString& kind, const char* sql) {
        m_names.insert(kind, setOf(namesOf(tx, QString::fromLatin1(sql))));
    };
    load(kTable, "select rdb$relation_name from rdb$relations");
    load(kColumn, "select trim(rdb$relation_name) || '.' || trim(rdb$field_name) from rdb$relation_fields");
    load(QStringLiteral("generator"), "select rdb$generator_name from rdb$generators");
    load(QStringLiteral("index"), "select rdb$index_name from rdb$indices");
    load(QStringLiteral("trigger"), "select rdb$trigger_name from rdb$triggers");
    load(QStringLiteral("procedure"), "select rdb$procedure_name from rdb$procedures");
    load(QStringLiteral("constraint"), "select rdb$constraint_name from rdb$relation_constraints");
    load(kPrimaryKey, "select rdb$relation_name from rdb$relation_constraints where rdb$constraint_type = 'PRIMARY KEY'");
    m_names.insert(kForeignKey, foreignKeys(tx));

    // Rows: the key values of each table and key column the expected rows name.
    QSet<QString> rows;
    QSet<QString> read;
    for (const ObjetoEsperado& o : esperados) {
        if (o.kind != kRow)
            continue;
        const QString table = o.name.section(QLatin1Char('.'), 0, 0);
        const QString column = o.name.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0);
        const QString source = table + QLatin1Char('.') + column;
        if (read.contains(source) || !m_names[kTable].contains(table))
            continue;
        read.insert(source);
        Catalog::requireIdentifier(table);
        Catalog::requireIdentifier(column);
        for (const QString& key : namesOf(tx, QStringLiteral("select %1 from %2").arg(column, table)))
            rows.insert(source + QLatin1Char('=') + key);
    }
    m_names.insert(kRow, rows);
}

bool ObjetosPresentes::has(const ObjetoEsperado& objeto) const
{
    return m_names.value(objeto.kind).contains(objeto.name);
}

void ObjetosPresentes::aplicar(const QString& sql)
{
    for (const ObjetoEsperado& gone : objetosRemovidos(sql)) {
        m_names[gone.kind].remove(gone.name);
        if (gone.kind != kTable)
            continue;
        for (const QString& kind : {kColumn, kPrimaryKey, kForeignKey, kRow}) {
            QSet<QString>& names = m_names[kind];
            for (auto it = names.begin(); it != names.end();) {
                if (tableOf(ObjetoEsperado{kind, *it, {}, -1}) == gone.name)
                    it = names.erase(it);
                else
                    ++it;
            }
        }
    }
    for (const ObjetoEsperado& made : objetosCriados(sql))
        m_names[made.kind].insert(made.name);
}

QStringList objetosAusentes(Transaction& tx, const SchemaCatalogue& passos)
{
    const QList<ObjetoEsperado> expected = objetosEsperados(passos);
    ObjetosPresentes present;
    present.load(tx, expected);
    QStringList missing;
    for (const ObjetoEsperado& o : expected) {
        if (!present.has(o))
            missing << o.toString();
    }
    return missing;
}
