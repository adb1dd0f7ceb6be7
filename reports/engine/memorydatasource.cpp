#include "reports/engine/memorydatasource.h"

#include "reports/engine/displayformat.h"

MemoryDataSource::MemoryDataSource(const QStringList& columns)
    : m_columns(columns)
{
    for (int i = 0; i < columns.size(); ++i)
        m_index.insert(columns.at(i).toUpper(), i);
    for (int i = 0; i < columns.size(); ++i)
        m_pictures.append(QString());
}

void MemoryDataSource::setDisplayFormat(const QString& column, const QString& picture)
{
    const int i = columnIndex(column);
    if (i >= 0)
        m_pictures[i] = picture;
}

void MemoryDataSource::appendRow(const QVariantList& values)
{
    QVariantList row = values.mid(0, m_columns.size());
    while (row.size() < m_columns.size())
        row.append(QVariant());
    m_rows.append(row);
    if (m_rows.size() == 1) {
        m_row = 0;
        m_eof = false;
    }
}

void MemoryDataSource::clear()
{
    m_rows.clear();
    m_row = 0;
    m_eof = true;
}

int MemoryDataSource::columnIndex(const QString& name) const
{
    const auto it = m_index.constFind(name.toUpper());
    return it == m_index.cend() ? -1 : it.value();
}

void MemoryDataSource::first()
{
    m_row = 0;
    m_eof = m_rows.isEmpty();
}

void MemoryDataSource::next()
{
    if (m_row + 1 < m_rows.size())
        ++m_row;
    else
        m_eof = true;
}

void MemoryDataSource::prior()
{
    if (m_rows.isEmpty())
        return;
    m_eof = false;
    if (m_row > 0)
        --m_row;
}

bool MemoryDataSource::eof() const
{
    return m_eof;
}

int MemoryDataSource::recordNumber() const
{
    return m_rows.isEmpty() ? 0 : m_row + 1;
}

int MemoryDataSource::recordCount() const
{
    return int(m_rows.size());
}

QVariant MemoryDataSource::fieldValue(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0 || m_rows.isEmpty())
        return QVariant();
    return m_rows.at(m_row).at(i);
}

QString MemoryDataSource::displayText(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0 || m_rows.isEmpty())
        return QString();
    return DisplayFormat::value(m_rows.at(m_row).at(i), m_pictures.at(i));
}
