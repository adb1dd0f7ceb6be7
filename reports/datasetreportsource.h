// Prints a dataset: the report engine walks the dataset's own rows and reads its fields as shown.
#pragma once

#include "reports/engine/reportdatasource.h"

class Dataset;

class DatasetReportSource : public ReportDataSource {
public:
    explicit DatasetReportSource(Dataset& dataset) : m_dataset(dataset) {}

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    int recordNumber() const override;
    int recordCount() const override;
    QVariant fieldValue(const QString& name) const override;
    QString displayText(const QString& name) const override;

private:
    Dataset& m_dataset;
};
