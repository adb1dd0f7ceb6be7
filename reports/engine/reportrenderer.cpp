#include "reports/engine/reportrenderer.h"

#include "core/currency.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/barcodeimage.h"
#include "reports/engine/displayformat.h"
#include "reports/engine/pagesink.h"
#include "reports/engine/reportdatasource.h"

#include <QTextDocument>

namespace {

constexpr qreal kEpsilon = 0.001;   // mm
const QColor kShadeEven(0xF7, 0xF7, 0xF7);

bool isFixedKind(BandKind k)
{
    return k == BandKind::PageHeader || k == BandKind::Title || k == BandKind::ColumnHeader
        || k == BandKind::PageFooter;
}

QString plainFromHtml(const QString& html)
{
    if (!Qt::mightBeRichText(html))
        return html;
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace

ReportRenderer::ReportRenderer(BandReport& report, PageSink& sink, int totalPages, const QDateTime& now)
    : m_report(report)
    , m_sink(sink)
    , m_totalPages(totalPages)
    , m_now(now)
{
    m_detail = report.band(BandKind::Detail);
    m_groups = report.groups();
    m_subDetails = report.subDetails();
    m_paper = report.page.paperSizeMm();
    for (const auto& band : report.bands()) {
        for (const auto& item : band->items()) {
            if (item->kind() != ItemKind::Total)
                continue;
            const ReportBand* target = item->totalOf ? item->totalOf : m_detail;
            if (target)
                m_totalsOn[target].append(item.get());
            m_totals.insert(item.get(), Total{0, item->field.isEmpty()});
            m_totalOwner.insert(item.get(), band.get());
        }
    }
}

ReportRenderer::~ReportRenderer() = default;

int ReportRenderer::run()
{
    if (m_report.beforePrint)
        m_report.beforePrint(m_report);

    ReportDataSource* master = m_report.dataSource;
    const bool byNeedData = !master && m_report.needData;
    if (master)
        master->first();
    const bool empty = master && master->eof();

    ReportInfo info;
    info.title = m_report.title;
    info.paperSize = m_paper;
    info.landscape = m_report.page.orientation == QPageLayout::Landscape;
    m_sink.begin(info);
    if (empty && !m_report.printIfEmpty) {
        m_sink.end();
        return 0;
    }

    startPage();
    if (byNeedData) {
        bool firstCall = true;
        bool headersDone = false;
        for (;;) {
            bool more = firstCall;
            firstCall = false;
            m_report.needData(more);
            if (!more)
                break;
            ++m_needDataRow;
            if (!headersDone) {
                printGroupHeaders(0);
                headersDone = true;
            }
            printRecord();
        }
        if (headersDone)
            printGroupFooters(0);
    } else if (master) {
        if (!empty) {
            printGroupHeaders(0);
            for (;;) {
                printRecord();
                master->next();
                if (master->eof())
                    break;
                const int level = changedGroupLevel();
                if (level >= 0) {
                    // Footers print while the group's last record is current.
                    master->prior();
                    printGroupFooters(level);
                    master->next();
                    printGroupHeaders(level);
                }
            }
            printGroupFooters(0);
        }
    } else {
        printGroupHeaders(0);
        printRecord();
        printGroupFooters(0);
    }

    if (ReportBand* summary = m_report.band(BandKind::Summary)) {
        m_column = 0;
        m_y = qMax(m_y, m_maxY);
        printBand(summary);
    }
    finishPage();
    m_sink.end();
    return m_pagesSent;
}

void ReportRenderer::startPage()
{
    ++m_pageNumber;
    m_page.emplace();
    m_page->number = m_pageNumber;
    m_page->size = m_paper;
    m_pagePending.clear();
    m_column = 0;
    m_y = m_report.page.margins.top();

    qreal footerReserve = 0;
    for (ReportBand* b = m_report.band(BandKind::PageFooter); b && b->enabled; b = b->child())
        footerReserve += b->height;
    m_bodyBottom = m_paper.height() - m_report.page.margins.bottom() - footerReserve;

    ++m_fixedDepth;
    printBand(m_report.band(BandKind::PageHeader));
    if (m_pageNumber == 1)
        printBand(m_report.band(BandKind::Title));
    printBand(m_report.band(BandKind::ColumnHeader));
    --m_fixedDepth;
    m_bodyTop = m_y;
    m_maxY = m_y;
}

void ReportRenderer::finishPage()
{
    ++m_fixedDepth;
    m_column = 0;
    m_y = m_bodyBottom;
    printBand(m_report.band(BandKind::PageFooter));
    --m_fixedDepth;

    for (const Pending& p : std::as_const(m_pagePending)) {
        RenderedItem& item = m_page->bands[p.band].items[p.item];
        const int n = p.kind == SystemDataKind::PageCount ? m_totalPages : m_pageNumber;
        item.value = n;
        item.text = p.prefix + (n > 0 ? QString::number(n) : QString());
        if (p.autoSize)
            fitWidth(item);
    }
    m_pagePending.clear();
    m_sink.addPage(std::move(*m_page));
    m_page.reset();
    ++m_pagesSent;
}

void ReportRenderer::newPage()
{
    finishPage();
    startPage();
}

void ReportRenderer::nextColumnOrPage()
{
    if (m_column + 1 < qMax(1, m_report.page.columns)) {
        ++m_column;
        m_y = m_bodyTop;
        return;
    }
    newPage();
}

void ReportRenderer::printBand(ReportBand* band)
{
    if (!band || !band->enabled)
        return;
    bool print = true;
    if (band->shadeAlternateRows) {
        const ReportDataSource* ds = sourceOf(*band, nullptr);
        const int n = ds ? ds->recordNumber() : m_detailNumber;
        band->background = n % 2 == 1 ? QColor(Qt::white) : kShadeEven;
    }
    if (band->beforePrint)
        band->beforePrint(*band, print);
    if (print) {
        // The band's own running totals and count include this print; totals elsewhere (a
        // page footer printed by a page break while placing it) see it only once placed.
        const bool isDetail = band == m_detail;
        if (isDetail) {
            ++m_detailCount;
            m_detailInFlight = true;
        }
        accumulateTotals(*band, true);
        place(*band, layoutBand(*band));
        m_detailInFlight = false;
        accumulateTotals(*band, false);
    }
    resetTotals(*band);
    if (band->afterPrint)
        band->afterPrint(*band, print);
    printBand(band->child());
}

void ReportRenderer::printRecord()
{
    ReportDataSource* master = m_report.dataSource;
    m_detailNumber = master ? master->recordNumber() : qMax(1, m_needDataRow);
    printBand(m_detail);
    for (ReportBand* sub : std::as_const(m_subDetails))
        printSubDetail(sub);
}

void ReportRenderer::printSubDetail(ReportBand* sub)
{
    if (!sub->enabled)
        return;
    ReportDataSource* ds = sub->dataSource;
    if (!ds) {
        printBand(sub->header());
        printBand(sub);
        printBand(sub->footer());
        return;
    }
    ds->first();
    if (ds->eof() && !sub->printIfEmpty)
        return;
    printBand(sub->header());
    while (!ds->eof()) {
        printBand(sub);
        ds->next();
    }
    printBand(sub->footer());
}

QVariant ReportRenderer::groupKey(int level) const
{
    const ReportBand* g = m_groups.at(level);
    if (g->groupField.isEmpty())
        return QVariant();
    const ReportDataSource* ds = g->dataSource ? g->dataSource : m_report.dataSource;
    return ds ? ds->fieldValue(g->groupField) : QVariant();
}

int ReportRenderer::changedGroupLevel() const
{
    for (int level = 0; level < m_groups.size(); ++level)
        if (groupKey(level) != m_groupKeys.value(level))
            return level;
    return -1;
}

void ReportRenderer::printGroupHeaders(int fromLevel)
{
    while (m_groupKeys.size() < m_groups.size())
        m_groupKeys.append(QVariant());
    for (int level = fromLevel; level < m_groups.size(); ++level) {
        m_groupKeys[level] = groupKey(level);
        printBand(m_groups.at(level));
    }
}

void ReportRenderer::printGroupFooters(int downToLevel)
{
    for (int level = int(m_groups.size()) - 1; level >= downToLevel; --level)
        printBand(m_groups.at(level)->footer());
}

bool ReportRenderer::isBody(const ReportBand& band) const
{
    const ReportBand* b = &band;
    while (b->kind() == BandKind::Child && b->parent())
        b = b->parent();
    switch (b->kind()) {
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
    case BandKind::Detail:
    case BandKind::SubDetail:
    case BandKind::SubDetailHeader:
    case BandKind::SubDetailFooter:
        return true;
    default:
        return false;
    }
}

ReportDataSource* ReportRenderer::sourceOf(const ReportBand& band, const ReportItem* item) const
{
    if (item && item->dataSource)
        return item->dataSource;
    if (ReportDataSource* ds = band.effectiveDataSource())
        return ds;
    return m_report.dataSource;
}

void ReportRenderer::accumulateTotals(ReportBand& band, bool ownItems)
{
    const auto it = m_totalsOn.constFind(&band);
    if (it == m_totalsOn.cend())
        return;
    for (const ReportItem* item : it.value()) {
        if ((m_totalOwner.value(item) == &band) != ownItems)
            continue;
        Total& t = m_totals[item];
        if (t.counts) {
            ++t.raw;
            continue;
        }
        const ReportDataSource* ds = sourceOf(band, item);
        if (ds)
            t.raw += DisplayFormat::toCurrency(ds->fieldValue(item->field)).raw();
    }
}

void ReportRenderer::resetTotals(ReportBand& band)
{
    for (const auto& item : band.items())
        if (item->kind() == ItemKind::Total)
            m_totals[item.get()].raw = 0;
}

qreal ReportRenderer::bandWidth(bool body) const
{
    const qreal printable = m_paper.width() - m_report.page.margins.left() - m_report.page.margins.right();
    const int columns = qMax(1, m_report.page.columns);
    if (!body || columns == 1)
        return printable;
    return (printable - (columns - 1) * m_report.page.columnGap) / columns;
}

ReportRenderer::LaidBand ReportRenderer::layoutBand(ReportBand& band)
{
    LaidBand laid;
    RenderedBand& rb = laid.band;
    rb.name = band.name();
    rb.kind = band.kind();
    rb.background = band.background;
    rb.frame = band.frame;
    qreal height = band.height;
    rb.items.reserve(qsizetype(band.items().size()));
    for (const auto& item : band.items()) {
        if (!item->visible)
            continue;
        RenderedItem out;
        layoutItem(band, *item, out, laid.pending, rb.items.size());
        if (item->autoStretch)
            height = qMax(height, out.rect.bottom());
        rb.items.append(std::move(out));
    }
    rb.rect = QRectF(0, 0, bandWidth(isBody(band)), height);
    return laid;
}

void ReportRenderer::layoutItem(ReportBand& band, ReportItem& item, RenderedItem& out, QList<Pending>& pending,
                                qsizetype index)
{
    out.name = item.name();
    out.rect = item.rect;
    out.font = item.font;
    out.color = item.color;
    out.background = item.background;
    out.alignment = item.alignment;
    out.frame = item.frame;

    QString text;
    bool isText = true;
    switch (item.kind()) {
    case ItemKind::Label:
    case ItemKind::Memo:
        text = item.caption;
        break;
    case ItemKind::DataText: {
        const ReportDataSource* ds = sourceOf(band, &item);
        if (ds) {
            text = ds->displayText(item.field);
            out.value = ds->fieldValue(item.field);
        }
        break;
    }
    case ItemKind::SystemData:
        switch (item.systemData) {
        case SystemDataKind::PageNumber:
        case SystemDataKind::PageCount:
            pending.append(Pending{0, index, item.systemData, item.caption, item.autoSize && !item.wordWrap});
            text = item.caption;
            break;
        case SystemDataKind::Date:
            text = item.caption + DisplayFormat::dateTime(m_now, QStringLiteral("dd/mm/yyyy"));
            break;
        case SystemDataKind::Time:
            text = item.caption + DisplayFormat::dateTime(m_now, QStringLiteral("hh:nn:ss"));
            break;
        case SystemDataKind::DateTime:
            text = item.caption + DisplayFormat::dateTime(m_now, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
            break;
        case SystemDataKind::DetailCount: {
            const int count = m_detailInFlight && &band != m_detail ? m_detailCount - 1 : m_detailCount;
            out.value = count;
            text = item.caption + QString::number(count);
            break;
        }
        case SystemDataKind::DetailNumber:
            out.value = m_detailNumber;
            text = item.caption + QString::number(m_detailNumber);
            break;
        case SystemDataKind::ReportTitle:
            text = item.caption + m_report.title;
            break;
        }
        break;
    case ItemKind::Total: {
        const Total& t = m_totals[&item];
        if (t.counts) {
            out.value = t.raw;
            text = item.caption + DisplayFormat::number(t.raw, item.displayFormat);
        } else {
            const Currency sum = Currency::fromRaw(t.raw);
            out.value = QVariant::fromValue(sum);
            text = item.caption + DisplayFormat::number(sum, item.displayFormat);
        }
        break;
    }
    case ItemKind::RichText:
    case ItemKind::DataRichText: {
        QString html = item.caption;
        if (item.kind() == ItemKind::DataRichText) {
            const ReportDataSource* ds = sourceOf(band, &item);
            html = ds ? ds->displayText(item.field) : QString();
        }
        out.kind = RenderedKind::RichText;
        out.html = html;
        out.text = plainFromHtml(html);
        if (item.autoStretch)
            out.rect.setHeight(qMax(out.rect.height(), m_shaper.richTextHeightMm(html, item.font, out.rect.width())));
        return;
    }
    case ItemKind::Shape:
        isText = false;
        out.kind = RenderedKind::Shape;
        out.shape = item.shape;
        out.penWidth = item.penWidth;
        out.penColor = item.penColor;
        out.brush = item.brush;
        out.background = QColor();
        break;
    case ItemKind::Image:
        isText = false;
        out.kind = RenderedKind::Image;
        out.image = item.image;
        out.imageFit = item.imageFit;
        break;
    case ItemKind::Barcode:
    case ItemKind::QrCode: {
        isText = false;
        out.kind = RenderedKind::Image;
        out.pixelated = true;
        out.text = item.caption;
        const bool qr = item.kind() == ItemKind::QrCode;
        out.image = qr ? BarcodeImage::qrCode(item.caption) : BarcodeImage::linear(item.symbology, item.caption);
        out.imageFit = qr ? ImageFit::KeepAspect : ImageFit::Stretch;
        if (item.moduleWidth > 0 && !out.image.isNull()) {
            out.rect.setWidth(out.image.width() * item.moduleWidth);
            if (qr)
                out.rect.setHeight(out.image.height() * item.moduleWidth);
        }
        break;
    }
    }
    if (!isText)
        return;

    if (item.onPrint)
        item.onPrint(item, text);
    out.kind = RenderedKind::Text;
    const bool breaks = text.contains(u'\n') || text.contains(u'\r');
    if (!breaks && !item.wordWrap) {
        out.text = text;
    } else {
        const QStringList lines = m_shaper.lines(item.font, text, item.wordWrap, item.rect.width());
        out.text = text;
        if (breaks) {
            out.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            out.text.replace(u'\r', u'\n');
        }
        if (lines.size() > 1)
            out.lines = lines;
    }
    if (m_report.fitTexts && !item.autoStretch)
        fitToBox(out);
    if (item.autoSize && !item.wordWrap && item.kind() != ItemKind::Memo)
        fitWidth(out);
    if (item.autoStretch) {
        const qreal h = out.printedLines().size() * m_shaper.lineHeightMm(item.font);
        if (h > out.rect.height())
            out.rect.setHeight(h);
    }
}

namespace {

// A line that reads as a number ("-1.234,56", "12%"): an optional sign, a digit, then digits,
// points, commas and percent signs. Amounts stay whole even past their box.
bool pareceNumeroNaCaixa(QStringView line)
{
    const QStringView t = line.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    if (i >= t.size() || t[i] < u'0' || t[i] > u'9')
        return false;
    for (++i; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'%'))
            return false;
    }
    return true;
}

}  // namespace

void ReportRenderer::fitToBox(RenderedItem& item)
{
    if (DisplayFormat::isNumber(item.value) || item.rect.width() <= 0)
        return;
    QStringList lines = item.printedLines();
    const qreal lineHeight = m_shaper.lineHeightMm(item.font);
    const qsizetype room = std::max<qsizetype>(1, qsizetype((item.rect.height() + 0.3) / lineHeight));
    bool changed = false;
    // Lines the wrap made beyond the box's height; hard line breaks are the caller's.
    const bool hardBreaks = item.text.contains(u'\n');
    if (!hardBreaks && lines.size() > room) {
        lines = lines.mid(0, room);
        changed = true;
    }
    for (QString& line : lines) {
        if (m_shaper.widthMm(item.font, line) <= item.rect.width() + 1e-6 || pareceNumeroNaCaixa(line))
            continue;
        line = line.left(m_shaper.fittingLength(item.font, line, item.rect.width() + 1e-6));
        changed = true;
    }
    // The text stays whole for the data exports.
    if (changed)
        item.lines = lines;
}

void ReportRenderer::fitWidth(RenderedItem& item)
{
    qreal w = 0;
    for (const QString& line : item.printedLines())
        w = qMax(w, m_shaper.widthMm(item.font, line));
    if (item.alignment & Qt::AlignRight)
        item.rect.setLeft(item.rect.right() - w);
    else if (item.alignment & Qt::AlignHCenter)
        item.rect = QRectF(item.rect.center().x() - w / 2, item.rect.y(), w, item.rect.height());
    else
        item.rect.setWidth(w);
}

void ReportRenderer::place(ReportBand& band, LaidBand&& laid)
{
    RenderedBand& rb = laid.band;
    const qreal height = rb.rect.height();
    const bool body = isBody(band);
    if (m_fixedDepth == 0 && !isFixedKind(band.kind())) {
        if (!body && m_column > 0) {
            m_column = 0;
            m_y = qMax(m_y, m_maxY);
        }
        const bool pageHasBody = m_y > m_bodyTop + kEpsilon || m_column > 0;
        if (band.forceNewPage && pageHasBody) {
            newPage();
        } else if (band.alignToBottom) {
            if (m_y + height > m_bodyBottom + kEpsilon && pageHasBody)
                newPage();
        } else if (m_y + height > m_bodyBottom + kEpsilon && m_y > m_bodyTop + kEpsilon) {
            if (body)
                nextColumnOrPage();
            else
                newPage();
        }
        if (band.alignToBottom)
            m_y = qMax(m_y, m_bodyBottom - height);
    }
    const qreal width = rb.rect.width();
    qreal x = m_report.page.margins.left();
    if (body && m_fixedDepth == 0)
        x += m_column * (width + m_report.page.columnGap);
    rb.rect = QRectF(x, m_y, width, height);
    for (RenderedItem& item : rb.items)
        item.rect.translate(x, m_y);
    const qsizetype bandIndex = m_page->bands.size();
    for (Pending& p : laid.pending) {
        p.band = bandIndex;
        m_pagePending.append(std::move(p));
    }
    m_page->bands.append(std::move(rb));
    m_y += height;
    m_maxY = qMax(m_maxY, m_y);
}
