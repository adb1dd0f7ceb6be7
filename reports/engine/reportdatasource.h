// What a report reads: a table of rows with a current row, walked first to last. The dataset
// layer and the in-memory table implement it; a report never changes the data.
#pragma once

#include <QString>
#include <QVariant>

class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;

    virtual void first() = 0;
    // Past the last row eof() becomes true and the last row stays current.
    virtual void next() = 0;
    // One row back; clears eof.
    virtual void prior() = 0;
    virtual bool eof() const = 0;
    virtual int recordNumber() const = 0;      // 1 for the first row; 0 when empty
    virtual int recordCount() const = 0;
    // Null for a null field and for a name the source lacks.
    virtual QVariant fieldValue(const QString& name) const = 0;
    // The field as printed: its display format applied, empty for null.
    virtual QString displayText(const QString& name) const = 0;
};
