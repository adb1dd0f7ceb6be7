// The files a report saves as: PDF, plain text, CSV and XLSX.
#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>

class PageSink;

enum class ExportFormat { Pdf, Text, Csv, Xlsx };

namespace ReportExport {

// A sink that writes the format to path; writing errors throw ReportError.
std::unique_ptr<PageSink> createSink(ExportFormat format, const QString& path, const QPageLayout& layout);
QString fileFilter(ExportFormat format);     // for save dialogs
QString suffix(ExportFormat format);         // "pdf", "txt", "csv", "xlsx"

}
