#include "reports/engine/pagepainter.h"

#include "reports/engine/renderedpage.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace {

QRectF scaled(const QRectF& mm, qreal s)
{
    return QRectF(mm.x() * s, mm.y() * s, mm.width() * s, mm.height() * s);
}

void paintFrame(QPainter& p, const QRectF& r, const FrameLines& frame, qreal s)
{
    if (frame.isEmpty())
        return;
    p.setPen(QPen(frame.color, qMax<qreal>(1.0, frame.width * s), Qt::SolidLine, Qt::SquareCap));
    if (frame.top)
        p.drawLine(r.topLeft(), r.topRight());
    if (frame.bottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
    if (frame.left)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (frame.right)
        p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void PagePainter::paint(QPainter& painter, const RenderedPage& page, qreal pxPerMm)
{
    painter.save();
    for (const RenderedBand& band : page.bands)
        paintBand(painter, band, pxPerMm);
    flushGlyphs(painter);
    painter.restore();
}

QImage PagePainter::toImage(const RenderedPage& page, qreal dpi)
{
    const qreal s = dpi / 25.4;
    QImage image(qCeil(page.size.width() * s), qCeil(page.size.height() * s), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter p(&image);
    paint(p, page, s);
    return image;
}

void PagePainter::paintBand(QPainter& p, const RenderedBand& band, qreal s)
{
    const QRectF r = scaled(band.rect, s);
    if (band.background.isValid() && band.background != Qt::white)
        p.fillRect(r, band.background);
    for (const RenderedItem& item : band.items)
        paintItem(p, item, s);
    flushGlyphs(p);
    paintFrame(p, r, band.frame, s);
}

void PagePainter::flushGlyphs(QPainter& p)
{
    if (m_pending.indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_pending.font);
    run.setGlyphIndexes(m_pending.indexes);
    run.setPositions(m_pending.positions);
    p.setPen(m_pending.color);
    p.drawGlyphRun(QPointF(0, 0), run);
    m_pending.indexes.clear();
    m_pending.positions.clear();
}

void PagePainter::paintItem(QPainter& p, const RenderedItem& item, qreal s)
{
    const QRectF r = scaled(item.rect, s);
    // Anything but a plain text keeps its drawing order with the texts before it.
    if (item.kind != RenderedKind::Text || item.background.isValid() || !item.frame.isEmpty())
        flushGlyphs(p);
    if (item.background.isValid() && item.kind != RenderedKind::Shape)
        p.fillRect(r, item.background);
    switch (item.kind) {
    case RenderedKind::Text:
        paintText(p, item, s);
        break;
    case RenderedKind::RichText:
        paintRichText(p, item, s);
        break;
    case RenderedKind::Shape:
        paintShape(p, item, s);
        break;
    case RenderedKind::Image:
        paintImage(p, item, s);
        break;
    }
    paintFrame(p, r, item.frame, s);
}

void PagePainter::paintText(QPainter& p, const RenderedItem& item, qreal s)
{
    const QRectF r = scaled(item.rect, s);
    const qreal ascent = m_shaper.ascentMm(item.font) * s;
    const qreal lineHeight = m_shaper.lineHeightMm(item.font) * s;
    const QStringList printed = item.printedLines();
    QGlyphRun run;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const QString& line = printed.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const qreal baseline = r.top() + ascent + i * lineHeight;
        qreal width = 0;
        if (m_shaper.shape(item.font, line, s, run, width)) {
            qreal x = r.left();
            if (item.alignment & Qt::AlignRight)
                x = r.right() - width;
            else if (item.alignment & Qt::AlignHCenter)
                x = r.center().x() - width / 2;
            if (width > r.width() + 0.5) {
                // Too wide for its box: keep the glyphs that fit, as the box clips.
                QList<quint32> idx = run.glyphIndexes();
                QList<QPointF> pos = run.positions();
                const qreal advance = width / qMax<qsizetype>(1, idx.size());
                QList<quint32> keptIdx;
                QList<QPointF> keptPos;
                for (qsizetype g = 0; g < idx.size(); ++g) {
                    const qreal left = x + pos.at(g).x();
                    const qreal right = g + 1 < idx.size() ? x + pos.at(g + 1).x() : x + width;
                    if (left >= r.left() - 0.5 && right <= r.right() + 0.5 + advance * 0.1) {
                        keptIdx.append(idx.at(g));
                        keptPos.append(pos.at(g));
                    }
                }
                run.setGlyphIndexes(keptIdx);
                run.setPositions(keptPos);
            }
            const QRawFont font = run.rawFont();
            if (!m_pending.indexes.isEmpty() && (m_pending.color != item.color || !(m_pending.font == font)))
                flushGlyphs(p);
            m_pending.font = font;
            m_pending.color = item.color;
            m_pending.indexes.append(run.glyphIndexes());
            for (const QPointF& pos : run.positions())
                m_pending.positions.append(QPointF(x + pos.x(), baseline + pos.y()));
            continue;
        }
        flushGlyphs(p);
        p.setPen(item.color);
        // Italic, underline or a character the face lacks: let Qt lay it out.
        QFont f = item.font;
        f.setFamily(TextShaper::resolvedFamily(item.font.family()));
        const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
        f.setPointSizeF(TextShaper::emMm(item.font) * s / dpi * 72.0);
        p.setFont(f);
        const QRectF lineRect(r.left(), r.top() + i * lineHeight, r.width(), lineHeight);
        p.save();
        p.setClipRect(lineRect.adjusted(0, -lineHeight, 0, lineHeight));
        p.drawText(lineRect, int(item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, line);
        p.restore();
    }
}

void PagePainter::paintRichText(QPainter& p, const RenderedItem& item, qreal s)
{
    QTextDocument doc;
    m_shaper.prepareRichText(doc, item.html, item.font, item.rect.width());
    const qreal k = s * 25.4 / TextShaper::kRichTextDpi;
    p.save();
    p.translate(item.rect.x() * s, item.rect.y() * s);
    p.scale(k, k);
    doc.drawContents(&p, QRectF(0, 0, item.rect.width() * s / k, item.rect.height() * s / k));
    p.restore();
}

void PagePainter::paintShape(QPainter& p, const RenderedItem& item, qreal s)
{
    const QRectF r = scaled(item.rect, s);
    QPen pen(item.penColor, qMax<qreal>(1.0, item.penWidth * s));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(item.brush.isValid() ? QBrush(item.brush) : QBrush(Qt::NoBrush));
    switch (item.shape) {
    case ShapeKind::Rectangle:
        p.drawRect(r);
        break;
    case ShapeKind::Ellipse:
        p.drawEllipse(r);
        break;
    case ShapeKind::HorizontalLine:
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case ShapeKind::VerticalLine:
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    case ShapeKind::TopAndBottom:
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case ShapeKind::RightAndLeft:
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topRight(), r.bottomRight());
        break;
    }
    p.setBrush(Qt::NoBrush);
}

void PagePainter::paintImage(QPainter& p, const RenderedItem& item, qreal s)
{
    if (item.image.isNull())
        return;
    const QRectF box = scaled(item.rect, s);
    const QRectF target = fittedImage(box, item.image.size(), item.imageFit, s);
    if (!item.pixelated) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, item.image);
        p.restore();
        return;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF& block : darkModuleBlocks(item.image, target))
        p.drawRect(block);
    p.restore();
}

QRectF PagePainter::fittedImage(const QRectF& box, QSizeF image, ImageFit fit, qreal s)
{
    if (image.isEmpty())
        return box;
    switch (fit) {
    case ImageFit::Stretch:
        return box;
    case ImageFit::KeepAspect: {
        const QSizeF size = image.scaled(box.size(), Qt::KeepAspectRatio);
        return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    case ImageFit::Center: {
        // Natural size at 96 dpi.
        const QSizeF size(image.width() * 25.4 / 96 * s, image.height() * 25.4 / 96 * s);
        return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    case ImageFit::TopLeft:
        return QRectF(box.topLeft(), QSizeF(image.width() * 25.4 / 96 * s, image.height() * 25.4 / 96 * s));
    }
    return box;
}

QList<QRectF> PagePainter::darkModuleBlocks(const QImage& image, const QRectF& target)
{
    const QImage img = image.convertToFormat(QImage::Format_Grayscale8);
    QList<QRectF> out;
    if (img.isNull())
        return out;
    const qreal cw = target.width() / img.width();
    const qreal ch = target.height() / img.height();
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        int x = 0;
        while (x < img.width()) {
            if (row[x] >= 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < img.width() && row[x] < 128)
                ++x;
            out.append(QRectF(target.left() + start * cw, target.top() + y * ch, (x - start) * cw, ch));
        }
    }
    return out;
}
