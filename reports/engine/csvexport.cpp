#include "reports/engine/csvexport.h"

#include "reports/engine/exportrows.h"
#include "reports/engine/reporterror.h"

CsvExportSink::CsvExportSink(const QString& path)
    : m_file(path)
{
}

void CsvExportSink::begin(const ReportInfo&)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(m_file.fileName()));
    m_file.write("\xEF\xBB\xBF");
}

QString CsvExportSink::quoted(const QString& cell)
{
    if (!cell.contains(u';') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    QString out = cell;
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

void CsvExportSink::addPage(RenderedPage&& page)
{
    QByteArray bytes;
    for (const RenderedBand& band : page.bands) {
        if (!ExportRows::exportsBand(band, page.number))
            continue;
        for (const ExportRow& row : ExportRows::rows(band)) {
            QString line;
            for (qsizetype i = 0; i < row.size(); ++i) {
                if (i > 0)
                    line += u';';
                line += quoted(row.at(i).text);
            }
            bytes += line.toUtf8();
            bytes += "\r\n";
        }
    }
    m_file.write(bytes);
}

void CsvExportSink::end()
{
    if (!m_file.commit())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(m_file.fileName()));
}
