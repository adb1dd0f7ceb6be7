#include "reports/reportmodules.h"

#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"

ListingQuery::ListingQuery(std::function<SqlConnection&()> connection, const QString& dataset)
    : m_connection(std::move(connection)), m_name(dataset)
{
}

ListingQuery::~ListingQuery() = default;

Dataset& ListingQuery::cds()
{
    if (!m_cds)
        m_cds = std::make_unique<Dataset>(m_name);
    return *m_cds;
}

void ListingQuery::reopen(const QString& sql, const BoundValues& params)
{
    Dataset& ds = cds();
    if (ds.active())
        ds.close();
    if (!m_provider) {
        m_provider = std::make_unique<SqlProvider>(m_connection(), QStringLiteral("qr") + m_name.mid(3), sql);
        ds.setProvider(m_provider.get());
    }
    m_provider->setSql(sql);
    ds.clearParams();
    for (const auto& [name, value] : params)
        ds.setParam(name, value);
    ds.open();
}

QString ListingQuery::sql() const
{
    return m_provider ? m_provider->sql() : QString();
}

QString orderByIds(const QList<SqlChoice>& columns, const QList<int>& ids)
{
    if (ids.isEmpty())
        return QString();
    QStringList out;
    for (int id : ids)
        out << requiredChoice(columns, id);
    return QStringLiteral(" order by ") + out.join(QStringLiteral(", "));
}

QString whereClause(const SqlFilter& condition)
{
    return condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition.text();
}
