#include "reports/datasetreportsource.h"

#include "data/dataset/dataset.h"

void DatasetReportSource::first()
{
    if (m_dataset.active())
        m_dataset.first();
}

void DatasetReportSource::next()
{
    if (m_dataset.active())
        m_dataset.next();  // past the last row: eof, the last row stays current
}

void DatasetReportSource::prior()
{
    if (m_dataset.active())
        m_dataset.prior();
}

bool DatasetReportSource::eof() const
{
    return !m_dataset.active() || m_dataset.isEmpty() || m_dataset.eof();
}

int DatasetReportSource::recordNumber() const
{
    return m_dataset.active() && !m_dataset.isEmpty() ? m_dataset.recNo() : 0;
}

int DatasetReportSource::recordCount() const
{
    return m_dataset.recordCount();
}

QVariant DatasetReportSource::fieldValue(const QString& name) const
{
    const Field* f = m_dataset.findField(name);
    return f ? f->value() : QVariant();
}

QString DatasetReportSource::displayText(const QString& name) const
{
    const Field* f = m_dataset.findField(name);
    return f ? f->displayText() : QString();
}
