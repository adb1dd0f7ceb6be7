// An in-memory table for simple callers and tests: named columns with an optional display
// picture each, rows of values.
#pragma once

#include "reports/engine/reportdatasource.h"

#include <QHash>
#include <QList>
#include <QStringList>

class MemoryDataSource : public ReportDataSource {
public:
    explicit MemoryDataSource(const QStringList& columns);

    void setDisplayFormat(const QString& column, const QString& picture);
    void appendRow(const QVariantList& values);   // missing trailing values are null
    void clear();
    int columnIndex(const QString& name) const;   // -1 when absent, case-insensitive

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    int recordNumber() const override;
    int recordCount() const override;
    QVariant fieldValue(const QString& name) const override;
    QString displayText(const QString& name) const override;

private:
    QStringList m_columns;
    QHash<QString, int> m_index;        // upper-case name -> column
    QStringList m_pictures;
    QList<QVariantList> m_rows;
    int m_row = 0;
    bool m_eof = true;
};
