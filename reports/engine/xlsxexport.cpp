#include "reports/engine/xlsxexport.h"

#include "reports/engine/displayformat.h"
#include "reports/engine/exportrows.h"
#include "reports/engine/reporterror.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <xlsxwriter.h>

namespace {

QString cannotWrite(const QString& path)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1").arg(path);
}

} // namespace

XlsxExportSink::XlsxExportSink(const QString& path)
    : m_path(path)
{
}

XlsxExportSink::~XlsxExportSink()
{
    if (m_workbook) {
        // Abandoned half way: close the library's handle and leave no partial file.
        workbook_close(m_workbook);
        QFile::remove(m_path);
    }
}

void XlsxExportSink::begin(const ReportInfo&)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray path = QFile::encodeName(m_path);
    m_workbook = workbook_new_opt(path.constData(), &options);
    if (!m_workbook)
        throw ReportError(cannotWrite(m_path));
    m_sheet = workbook_add_worksheet(m_workbook, "Plan1");
    m_row = 0;
    m_columns.clear();
}

QString XlsxExportSink::numberFormatOf(const QString& text, double& number)
{
    static const QRegularExpression plain(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*(,\\d+)?$|^-?\\d+(,\\d+)?$"));
    const QString t = text.trimmed();
    if (!plain.match(t).hasMatch())
        return QString();
    const qsizetype comma = t.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(t.size() - comma - 1);
    QString digits = t;
    digits.remove(u'.');
    digits.replace(u',', u'.');
    bool ok = false;
    number = digits.toDouble(&ok);
    if (!ok)
        return QString();
    QString format = t.contains(u'.') ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return format;
}

lxw_format* XlsxExportSink::format(const QString& numberFormat)
{
    auto it = m_formats.constFind(numberFormat);
    if (it != m_formats.cend())
        return it.value();
    lxw_format* f = workbook_add_format(m_workbook);
    format_set_num_format(f, numberFormat.toUtf8().constData());
    m_formats.insert(numberFormat, f);
    return f;
}

QList<int> XlsxExportSink::placeCells(const QList<QPair<qreal, qreal>>& columns, const QList<QPair<qreal, qreal>>& cells)
{
    QList<int> out;
    if (columns.isEmpty()) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            out << int(i);
        return out;
    }
    QList<bool> taken(columns.size(), false);
    for (const auto& [left, right] : cells) {
        int best = -1;
        qreal bestOverlap = 0, bestDistance = 0;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const qreal overlap = std::min(right, columns[c].second) - std::max(left, columns[c].first);
            const qreal distance = qAbs((left + right) / 2 - (columns[c].first + columns[c].second) / 2);
            if (best < 0 || overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
                best = int(c);
                bestOverlap = overlap;
                bestDistance = distance;
            }
        }
        // Two texts over one column: the later one takes the nearest free column.
        for (int step = 0; taken.value(best, true) && step < columns.size(); ++step) {
            if (best + step < columns.size() && !taken[best + step]) {
                best += step;
                break;
            }
            if (best - step >= 0 && !taken[best - step]) {
                best -= step;
                break;
            }
        }
        if (best >= 0 && best < columns.size() && taken[best])
            best = int(columns.size() + out.size());   // no free column: past the last
        if (best >= 0 && best < columns.size())
            taken[best] = true;
        out << best;
    }
    return out;
}

void XlsxExportSink::addPage(RenderedPage&& page)
{
    for (const RenderedBand& band : page.bands) {
        if (!ExportRows::exportsBand(band, page.number))
            continue;
        const QList<ExportRow> rows = ExportRows::rows(band);
        if (band.kind == BandKind::ColumnHeader && m_columns.isEmpty() && rows.size() == 1) {
            // Every caption's place, a blank one too: it still stands over a column.
            for (const RenderedItem& item : band.items)
                if (item.kind == RenderedKind::Text && qAbs(item.rect.top() - band.items.first().rect.top()) < 1)
                    m_columns.append({item.rect.left(), item.rect.right()});
            std::sort(m_columns.begin(), m_columns.end());
            if (m_columns.size() < 2)
                m_columns.clear();
        }
        for (const ExportRow& row : rows) {
            QList<QPair<qreal, qreal>> spans;
            for (const ExportCell& cell : row)
                spans.append({cell.left, cell.right});
            const QList<int> placed = placeCells(m_columns, spans);
            for (qsizetype i = 0; i < row.size(); ++i) {
                const ExportCell& cell = row.at(i);
                const auto col = lxw_col_t(placed.at(i));
                double number = 0;
                // A total or a share printed by a label has no value of its own: a right-aligned
                // plain number is still written as a number.
                const bool numeric = DisplayFormat::isNumber(cell.value)
                                     || (!cell.value.isValid() && (cell.alignment & Qt::AlignRight));
                const QString numberFormat = numeric ? numberFormatOf(cell.text, number) : QString();
                lxw_error rc = LXW_NO_ERROR;
                if (!numberFormat.isEmpty()) {
                    rc = worksheet_write_number(m_sheet, m_row, col, number, format(numberFormat));
                } else if ((cell.value.metaType().id() == QMetaType::QDate
                            || cell.value.metaType().id() == QMetaType::QDateTime) && cell.value.toDateTime().isValid()) {
                    const QDateTime dt = cell.value.toDateTime();
                    lxw_datetime when = {dt.date().year(), dt.date().month(), dt.date().day(),
                                         dt.time().hour(), dt.time().minute(), double(dt.time().second())};
                    const bool withTime = cell.value.metaType().id() == QMetaType::QDateTime && dt.time() != QTime(0, 0);
                    rc = worksheet_write_datetime(m_sheet, m_row, col, &when,
                                                  format(withTime ? QStringLiteral("dd/mm/yyyy hh:mm:ss")
                                                                  : QStringLiteral("dd/mm/yyyy")));
                } else {
                    rc = worksheet_write_string(m_sheet, m_row, col, cell.text.toUtf8().constData(), nullptr);
                }
                if (rc == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
                    throw ReportError(QStringLiteral("O relatório tem mais linhas do que uma planilha comporta."));
                if (rc != LXW_NO_ERROR)
                    throw ReportError(cannotWrite(m_path));
            }
            ++m_row;
        }
    }
}

void XlsxExportSink::end()
{
    lxw_workbook* wb = m_workbook;
    m_workbook = nullptr;
    if (!wb)
        return;
    if (workbook_close(wb) != LXW_NO_ERROR) {
        QFile::remove(m_path);
        throw ReportError(cannotWrite(m_path));
    }
}

void writeXlsxTextTable(const QString& path, const QList<QStringList>& rows)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray arquivo = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new_opt(arquivo.constData(), &options);
    if (!wb)
        throw ReportError(cannotWrite(path));
    lxw_worksheet* sheet = workbook_add_worksheet(wb, "Plan1");
    lxw_row_t r = 0;
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            const QByteArray texto = row.at(c).toUtf8();
            if (worksheet_write_string(sheet, r, lxw_col_t(c), texto.constData(), nullptr) != LXW_NO_ERROR) {
                workbook_close(wb);
                QFile::remove(path);
                throw ReportError(cannotWrite(path));
            }
        }
        ++r;
    }
    if (workbook_close(wb) != LXW_NO_ERROR) {
        QFile::remove(path);
        throw ReportError(cannotWrite(path));
    }
}
