#include "reports/engine/textexport.h"

#include "reports/engine/exportrows.h"
#include "reports/engine/reporterror.h"

#include <cmath>

TextExportSink::TextExportSink(const QString& path)
    : m_file(path)
{
}

void TextExportSink::begin(const ReportInfo&)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(m_file.fileName()));
    m_firstPage = true;
}

QStringList TextExportSink::pageText(const RenderedPage& page)
{
    qreal origin = page.size.width();
    for (const RenderedBand& band : page.bands)
        origin = qMin(origin, band.rect.left());
    QStringList out;
    for (const ExportRow& row : ExportRows::pageLines(page)) {
        QString line;
        for (const ExportCell& cell : row) {
            const QString text = cell.text;
            // A small indent (under a character) stays in the column it starts in.
            const auto toColumn = [origin](qreal mm) { return qsizetype((mm - origin) / kCharWidthMm + 0.3); };
            qsizetype column = qMax<qsizetype>(0, toColumn(cell.left));
            if (cell.alignment & Qt::AlignRight)
                column = qMax<qsizetype>(0, toColumn(cell.right) - text.size());
            else if (cell.alignment & Qt::AlignHCenter)
                column = qMax<qsizetype>(0, toColumn((cell.left + cell.right) / 2) - text.size() / 2);
            // Never over the previous text: one blank after it at least.
            if (!line.isEmpty() && column <= line.size())
                column = line.size() + 1;
            line += QString(column - line.size(), u' ');
            line += text;
        }
        out.append(line);
    }
    return out;
}

void TextExportSink::addPage(RenderedPage&& page)
{
    QByteArray bytes;
    if (!m_firstPage)
        bytes += '\f';
    m_firstPage = false;
    for (const QString& line : pageText(page)) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    m_file.write(bytes);
}

void TextExportSink::end()
{
    if (!m_file.commit())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(m_file.fileName()));
}
