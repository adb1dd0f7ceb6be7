#include "reports/engine/reportexport.h"

#include "reports/engine/csvexport.h"
#include "reports/engine/pdfsink.h"
#include "reports/engine/textexport.h"
#include "reports/engine/xlsxexport.h"

namespace ReportExport {

std::unique_ptr<PageSink> createSink(ExportFormat format, const QString& path, const QPageLayout& layout)
{
    switch (format) {
    case ExportFormat::Pdf:
        return std::make_unique<PdfSink>(path, layout);
    case ExportFormat::Text:
        return std::make_unique<TextExportSink>(path);
    case ExportFormat::Csv:
        return std::make_unique<CsvExportSink>(path);
    case ExportFormat::Xlsx:
        return std::make_unique<XlsxExportSink>(path);
    }
    return nullptr;
}

QString fileFilter(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("Arquivo PDF (*.pdf)");
    case ExportFormat::Text:
        return QStringLiteral("Arquivo texto (*.txt)");
    case ExportFormat::Csv:
        return QStringLiteral("Arquivo CSV (*.csv)");
    case ExportFormat::Xlsx:
        return QStringLiteral("Planilha Excel (*.xlsx)");
    }
    return QString();
}

QString suffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Text:
        return QStringLiteral("txt");
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Xlsx:
        return QStringLiteral("xlsx");
    }
    return QString();
}

}
