#include "data/schema/baseschema.h"

#include "data/fb/catalog.h"
#include "data/fb/dbvalue.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/schema/steplist.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>

namespace {

BaseBlock::Kind kindOf(const QString& word, const QString& origin)
{
    static const std::pair<const char*, BaseBlock::Kind> kinds[] = {
        {"table", BaseBlock::Kind::Table},         {"column", BaseBlock::Kind::Column},
        {"generator", BaseBlock::Kind::Generator}, {"procedure", BaseBlock::Kind::Procedure},
        {"trigger", BaseBlock::Kind::Trigger},     {"index", BaseBlock::Kind::Index},
        {"exception", BaseBlock::Kind::Exception}, {"row", BaseBlock::Kind::Row},
    };
    for (const auto& [name, kind] : kinds) {
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return kind;
    }
    throw std::runtime_error(QStringLiteral("%1: unknown block kind %2").arg(origin, word).toStdString());
}

void finishBlock(QList<BaseBlock>& blocks, QStringList& lines)
{
    if (blocks.isEmpty())
        return;
    // Comments around the statement belong to the file, not to the statement.
    const auto isNote = [](const QString& line) {
        const QString text = line.trimmed();
        return text.isEmpty() || text.startsWith(QLatin1String("--"));
    };
    while (!lines.isEmpty() && isNote(lines.first()))
        lines.removeFirst();
    while (!lines.isEmpty() && isNote(lines.last()))
        lines.removeLast();
    QString sql = lines.join(QLatin1Char('\n')).trimmed();
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    blocks.last().sql = sql.trimmed();
    lines.clear();
}

QStringList namesOf(Transaction& tx, const QString& sql)
{
    Statement q(tx, sql);
    q.execute();
    QStringList names;
    while (q.fetch())
        names << q.asString(0).trimmed().toUpper();
    names.sort();
    return names;
}

bool contains(const QStringList& sorted, const QString& name)
{
    return std::binary_search(sorted.begin(), sorted.end(), name);
}

QString keyOf(const BaseBlock& block)
{
    return block.kind == BaseBlock::Kind::Column ? block.relation + QLatin1Char('.') + block.name : block.name;
}

}  // namespace

QList<BaseBlock> parseBaseSchema(const QString& text, const QString& origin)
{
    QList<BaseBlock> blocks;
    QStringList lines;
    const QStringList all = text.split(QLatin1Char('\n'));
    for (const QString& raw : all) {
        const QString line = raw.trimmed();
        if (!line.startsWith(QLatin1String("--@"))) {
            lines << raw;
            continue;
        }
        finishBlock(blocks, lines);
        const QStringList words = line.mid(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 2)
            throw std::runtime_error(QStringLiteral("%1: bad block line %2").arg(origin, line).toStdString());
        BaseBlock block;
        block.kind = kindOf(words[0], origin);
        block.name = words[1].toUpper();
        block.origin = origin;
        if (block.kind == BaseBlock::Kind::Column || block.kind == BaseBlock::Kind::Row) {
            const qsizetype dot = block.name.indexOf(QLatin1Char('.'));
            if (dot <= 0)
                throw std::runtime_error(QStringLiteral("%1: column without table %2").arg(origin, line).toStdString());
            block.relation = block.name.left(dot);
            block.name = block.name.mid(dot + 1);
        }
        blocks << block;
    }
    finishBlock(blocks, lines);
    return blocks;
}

QStringList baseSchemaFiles()
{
    QStringList files = QDir(QStringLiteral(":/schema/base")).entryList({QStringLiteral("*.sql")}, QDir::Files);
    files.sort();
    return files;
}

QList<BaseBlock> baseSchemaBlocks()
{
    QList<BaseBlock> blocks;
    for (const QString& file : baseSchemaFiles())
        blocks << parseBaseSchema(schemaSqlFile(QStringLiteral("base/") + file), file);
    return blocks;
}

void SchemaSnapshot::load(Transaction& tx)
{
    m_tables = namesOf(tx, QStringLiteral("select rdb$relation_name from rdb$relations"));
    m_columns = namesOf(tx, QStringLiteral("select trim(rdb$relation_name) || '.' || trim(rdb$field_name) "
                                           "from rdb$relation_fields"));
    m_generators = namesOf(tx, QStringLiteral("select rdb$generator_name from rdb$generators"));
    m_procedures = namesOf(tx, QStringLiteral("select rdb$procedure_name from rdb$procedures"));
    m_triggers = namesOf(tx, QStringLiteral("select rdb$trigger_name from rdb$triggers"));
    m_indices = namesOf(tx, QStringLiteral("select rdb$index_name from rdb$indices"));
    m_exceptions = namesOf(tx, QStringLiteral("select rdb$exception_name from rdb$exceptions"));
}

bool SchemaSnapshot::has(const BaseBlock& block) const
{
    return contains(setFor(block.kind), keyOf(block));
}

bool SchemaSnapshot::hasRow(Transaction& tx, const BaseBlock& block) const
{
    if (!contains(m_tables, block.relation))
        return false;
    const QString column = block.name.section(QLatin1Char('='), 0, 0);
    Catalog::requireIdentifier(block.relation);
    Catalog::requireIdentifier(column);
    Statement q(tx, QStringLiteral("select count(*) from %1 where %2 = :valor").arg(block.relation, column));
    const QString valor = block.name.section(QLatin1Char('='), 1);
    bool numero = false;
    const qint64 chave = valor.toLongLong(&numero);
    q.bind("valor", numero ? DbValue(chave) : DbValue(valor));
    q.execute();
    return q.fetch() && q.asInt64(0) > 0;
}

void SchemaSnapshot::add(const BaseBlock& block)
{
    if (block.kind == BaseBlock::Kind::Row)
        return;
    QStringList& names = setFor(block.kind);
    const QString key = keyOf(block);
    names.insert(std::lower_bound(names.begin(), names.end(), key), key);
}

QStringList& SchemaSnapshot::setFor(BaseBlock::Kind kind)
{
    return const_cast<QStringList&>(std::as_const(*this).setFor(kind));
}

const QStringList& SchemaSnapshot::setFor(BaseBlock::Kind kind) const
{
    switch (kind) {
    case BaseBlock::Kind::Table: return m_tables;
    case BaseBlock::Kind::Column: return m_columns;
    case BaseBlock::Kind::Generator: return m_generators;
    case BaseBlock::Kind::Procedure: return m_procedures;
    case BaseBlock::Kind::Trigger: return m_triggers;
    case BaseBlock::Kind::Index: return m_indices;
    case BaseBlock::Kind::Exception: return m_exceptions;
    case BaseBlock::Kind::Row: break;
    }
    return m_tables;
}
