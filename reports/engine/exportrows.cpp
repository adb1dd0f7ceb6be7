#include "reports/engine/exportrows.h"

#include <algorithm>

namespace {

constexpr qreal kRowTolerance = 1.0;   // mm

struct Placed {
    qreal top;
    ExportCell cell;
};

QList<ExportRow> groupRows(QList<Placed> placed)
{
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (qAbs(a.top - b.top) > kRowTolerance)
            return a.top < b.top;
        return a.cell.left < b.cell.left;
    });
    QList<ExportRow> rows;
    qreal rowTop = 0;
    for (Placed& p : placed) {
        if (rows.isEmpty() || p.top > rowTop + kRowTolerance) {
            rows.append(ExportRow());
            rowTop = p.top;
        }
        rows.last().append(std::move(p.cell));
    }
    for (ExportRow& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const ExportCell& a, const ExportCell& b) { return a.left < b.left; });
    return rows;
}

bool isText(const RenderedItem& item)
{
    return (item.kind == RenderedKind::Text || item.kind == RenderedKind::RichText) && !item.text.trimmed().isEmpty();
}

} // namespace

namespace ExportRows {

bool exportsBand(const RenderedBand& band, int pageNumber)
{
    switch (band.kind) {
    case BandKind::PageFooter:
        return false;
    case BandKind::PageHeader:
    case BandKind::Title:
    case BandKind::ColumnHeader:
        return pageNumber == 1;
    case BandKind::Child:
        return true;
    default:
        return true;
    }
}

QList<ExportRow> rows(const RenderedBand& band)
{
    QList<Placed> placed;
    for (const RenderedItem& item : band.items) {
        if (!isText(item))
            continue;
        QString text = item.text;
        text.replace(u'\n', u' ');
        placed.append(Placed{item.rect.top(), ExportCell{text.trimmed(), item.value, item.rect.left(), item.rect.right(),
                                                         item.alignment}});
    }
    return groupRows(std::move(placed));
}

QList<ExportRow> pageLines(const RenderedPage& page)
{
    QList<Placed> placed;
    for (const RenderedBand& band : page.bands) {
        for (const RenderedItem& item : band.items) {
            if (!isText(item))
                continue;
            const QStringList lines = item.kind == RenderedKind::RichText ? item.text.split(u'\n') : item.printedLines();
            const qreal lineHeight = item.rect.height() / qMax<qsizetype>(1, lines.size());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines.at(i).trimmed().isEmpty())
                    continue;
                placed.append(Placed{item.rect.top() + i * lineHeight,
                                     ExportCell{lines.at(i), item.value, item.rect.left(), item.rect.right(), item.alignment}});
            }
        }
    }
    return groupRows(std::move(placed));
}

}
