#include "data/search/sqlfilter.h"

#include <stdexcept>

SqlFilter::SqlFilter(QString prefix) : m_prefix(std::move(prefix)) {}

void SqlFilter::add(const QString& fragment)
{
    m_parts << fragment;
}

void SqlFilter::add(const QString& fragment, const QVariantList& values)
{
    m_parts << bindMarks(fragment, values);
}

void SqlFilter::addList(const QString& fragment, const QList<qint64>& values)
{
    if (values.isEmpty())
        throw std::logic_error("empty list for a filter fragment");
    QStringList marks;
    QVariantList once;
    for (qint64 v : values) {
        marks << QStringLiteral("?");
        once << QVariant(v);
    }
    // Every "?" of the fragment takes the whole list.
    QVariantList bound;
    for (qsizetype n = fragment.count(QLatin1Char('?')); n > 0; --n)
        bound << once;
    QString expanded = fragment;
    expanded.replace(QStringLiteral("?"), marks.join(QLatin1Char(',')));
    m_parts << bindMarks(expanded, bound);
}

void SqlFilter::addNamed(const QString& fragment, const BoundValues& values)
{
    m_parts << fragment;
    m_values << values;
}

QString SqlFilter::bindMarks(const QString& fragment, const QVariantList& values)
{
    QString out;
    qsizetype used = 0;
    for (QChar c : fragment) {
        if (c != QLatin1Char('?')) {
            out += c;
            continue;
        }
        if (used >= values.size())
            throw std::logic_error("filter fragment has more marks than values");
        const QString name = m_prefix + QString::number(m_values.size() + 1);
        m_values << qMakePair(name, values.at(used++));
        out += QLatin1Char(':') + name;
    }
    if (used != values.size())
        throw std::logic_error("filter fragment has fewer marks than values");
    return out;
}

std::optional<qint64> parseCode(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < -2147483647LL - 1 || v > 2147483647LL)
        return std::nullopt;
    return v;
}

std::optional<QList<qint64>> parseCodeList(const QString& text)
{
    QList<qint64> out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const auto code = parseCode(part);
        if (!code)
            return std::nullopt;
        out << *code;
    }
    return out;
}

namespace {

const SqlChoice* findChoice(const QList<SqlChoice>& whitelist, int id)
{
    for (const SqlChoice& c : whitelist)
        if (c.id == id)
            return &c;
    return nullptr;
}

}  // namespace

QString chooseById(const QList<SqlChoice>& whitelist, int id, const QString& fallback)
{
    const SqlChoice* c = findChoice(whitelist, id);
    return c ? c->text : fallback;
}

QString requiredChoice(const QList<SqlChoice>& whitelist, int id)
{
    if (const SqlChoice* c = findChoice(whitelist, id))
        return c->text;
    throw std::invalid_argument("no such choice: " + std::to_string(id));
}
