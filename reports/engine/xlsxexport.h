// XLSX export through libxlsxwriter: the rows of the CSV export in one sheet, numbers as numbers
// with the picture they printed with, dates as dates. Rows are streamed, so memory stays flat.
#pragma once

#include "reports/engine/pagesink.h"

#include <QHash>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class XlsxExportSink : public PageSink {
public:
    explicit XlsxExportSink(const QString& path);
    ~XlsxExportSink() override;
    void begin(const ReportInfo& info) override;   // throws ReportError
    void addPage(RenderedPage&& page) override;
    void end() override;                           // throws ReportError

    // The Excel number format of a printed number ("1.234,56" -> "#,##0.00"), or empty when
    // the text is not a plain number; `number` receives its value.
    static QString numberFormatOf(const QString& text, double& number);

private:
    lxw_format* format(const QString& numberFormat);

    QString m_path;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    quint32 m_row = 0;
    QHash<QString, lxw_format*> m_formats;
};
