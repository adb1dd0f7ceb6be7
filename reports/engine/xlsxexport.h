// XLSX export through libxlsxwriter: the rows of the CSV export in one sheet, numbers as numbers
// with the picture they printed with, dates as dates. Once the column header has printed, each
// text goes to the column it stands under, so an empty field never moves the others left.
// Rows are streamed, so memory stays flat.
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

    // The sheet column of each cell of a row: by order before any column header, else the
    // header column it overlaps most (a taken column passes the cell to the nearest free one).
    static QList<int> placeCells(const QList<QPair<qreal, qreal>>& columns, const QList<QPair<qreal, qreal>>& cells);

private:
    lxw_format* format(const QString& numberFormat);
    QList<QPair<qreal, qreal>> m_columns;   // the column header's texts, left and right in mm

    QString m_path;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    quint32 m_row = 0;
    QHash<QString, lxw_format*> m_formats;
};

// A sheet of texts: each row's cells written as text, in order, from A1. Throws ReportError when
// the file cannot be written (no partial file is left).
void writeXlsxTextTable(const QString& path, const QList<QStringList>& rows);
