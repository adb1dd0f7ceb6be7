#include "data/schema/schemacheck.h"

#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Rule {
    const char* pattern;
    const char* kind;
    bool drops;
};

// The first group is the table (or empty), the last the object's name.
const Rule kRules[] = {
    {R"(^\s*create\s+table\s+()(\w+))", "table", false},
    {R"(^\s*create\s+(?:generator|sequence)\s+()(\w+))", "generator", false},
    {R"(^\s*create\s+(?:unique\s+)?(?:asc\w*\s+|desc\w*\s+)?index\s+()(\w+))", "index", false},
    {R"(^\s*create\s+or\s+alter\s+trigger\s+()(\w+))", "trigger", false},
    {R"(^\s*create\s+or\s+alter\s+procedure\s+()(\w+))", "procedure", false},
    {R"(^\s*alter\s+table\s+\w+\s+add\s+constraint\s+()(\w+))", "constraint", false},
    {R"(^\s*alter\s+table\s+(\w+)\s+add\s+(?!constraint\b|primary\b|foreign\b|unique\b|check\b)(\w+))", "column", false},
    {R"(^\s*drop\s+table\s+()(\w+))", "table", true},
    {R"(^\s*drop\s+trigger\s+()(\w+))", "trigger", true},
    {R"(^\s*drop\s+procedure\s+()(\w+))", "procedure", true},
    {R"(^\s*alter\s+table\s+(\w+)\s+drop\s+(?!constraint\b)(\w+))", "column", true},
};

QStringList namesOf(Transaction& tx, const QString& sql)
{
    Statement q(tx, sql);
    q.execute();
    QStringList names;
    while (q.fetch())
        names << q.asString(0).trimmed();
    return names;
}

}  // namespace

QList<ObjetoEsperado> objetosEsperados(const SchemaCatalogue& passos)
{
    static const auto patterns = [] {
        QList<QRegularExpression> list;
        for (const Rule& rule : kRules)
            list << QRegularExpression(QString::fromLatin1(rule.pattern), QRegularExpression::CaseInsensitiveOption);
        return list;
    }();
    QList<ObjetoEsperado> expected;
    for (const SchemaStep& step : passos) {
        for (const QString& sql : step.statements) {
            for (int i = 0; i < patterns.size(); ++i) {
                const QRegularExpressionMatch m = patterns[i].match(sql);
                if (!m.hasMatch())
                    continue;
                const QString kind = QString::fromLatin1(kRules[i].kind);
                QString name = m.captured(2).toUpper();
                if (kind == QLatin1String("column"))
                    name = m.captured(1).toUpper() + QLatin1Char('.') + name;
                const bool dropsTable = kRules[i].drops && kind == QLatin1String("table");
                expected.erase(std::remove_if(expected.begin(), expected.end(),
                                              [&](const ObjetoEsperado& o) {
                                                  return (o.kind == kind && o.name == name)
                                                      || (dropsTable && o.kind == QLatin1String("column")
                                                          && o.name.startsWith(name + QLatin1Char('.')));
                                              }),
                               expected.end());
                if (!kRules[i].drops)
                    expected.append({kind, name, step.key});
                break;
            }
        }
    }
    return expected;
}

QStringList objetosAusentes(Transaction& tx, const SchemaCatalogue& passos)
{
    QHash<QString, QSet<QString>> present;
    const auto load = [&](const char* kind, const char* sql) {
        const QStringList names = namesOf(tx, QString::fromLatin1(sql));
        present.insert(QString::fromLatin1(kind), QSet<QString>(names.begin(), names.end()));
    };
    load("table", "select rdb$relation_name from rdb$relations");
    load("column", "select trim(rdb$relation_name) || '.' || trim(rdb$field_name) from rdb$relation_fields");
    load("generator", "select rdb$generator_name from rdb$generators");
    load("index", "select rdb$index_name from rdb$indices");
    load("trigger", "select rdb$trigger_name from rdb$triggers");
    load("procedure", "select rdb$procedure_name from rdb$procedures");
    load("constraint", "select rdb$constraint_name from rdb$relation_constraints");

    QStringList missing;
    for (const ObjetoEsperado& o : objetosEsperados(passos)) {
        if (!present.value(o.kind).contains(o.name))
            missing << QStringLiteral("%1 %2 (%3)").arg(o.kind, o.name, o.step);
    }
    return missing;
}
