// CSV export: one line per row of the exported bands, ';' between cells (the decimal comma
// stays in the numbers), UTF-8 with a byte-order mark so spreadsheets read the accents.
#pragma once

#include "reports/engine/pagesink.h"

#include <QSaveFile>

class CsvExportSink : public PageSink {
public:
    explicit CsvExportSink(const QString& path);
    void begin(const ReportInfo& info) override;   // throws ReportError
    void addPage(RenderedPage&& page) override;
    void end() override;                           // throws ReportError

    static QString quoted(const QString& cell);

private:
    QSaveFile m_file;
};
