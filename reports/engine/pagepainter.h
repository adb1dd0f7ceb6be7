// Paints pages of the page model on any QPainter: the preview, a printer, a PDF, an image.
#pragma once

#include "reports/engine/reporttypes.h"
#include "reports/engine/textshaper.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRawFont>

class QPainter;
struct RenderedPage;
struct RenderedBand;
struct RenderedItem;

class PagePainter {
public:
    PagePainter() = default;
    // The page's top left corner at the painter's origin, pxPerMm device pixels per mm.
    void paint(QPainter& painter, const RenderedPage& page, qreal pxPerMm);
    // The page as a white image at `dpi`, for checks and thumbnails.
    QImage toImage(const RenderedPage& page, qreal dpi);

    // Where an image of that size lands in box (device units, s device units per mm).
    static QRectF fittedImage(const QRectF& box, QSizeF image, ImageFit fit, qreal s);
    // Bar and QR codes: the runs of dark modules of a one-pixel-per-module image laid over
    // target, drawn as sharp blocks so they stay crisp at any resolution.
    static QList<QRectF> darkModuleBlocks(const QImage& image, const QRectF& target);

private:
    void paintBand(QPainter& p, const RenderedBand& band, qreal s);
    void paintItem(QPainter& p, const RenderedItem& item, qreal s);
    void paintText(QPainter& p, const RenderedItem& item, qreal s);
    void paintRichText(QPainter& p, const RenderedItem& item, qreal s);
    void paintShape(QPainter& p, const RenderedItem& item, qreal s);
    void paintImage(QPainter& p, const RenderedItem& item, qreal s);
    void flushGlyphs(QPainter& p);

    TextShaper m_shaper;
    // Consecutive shaped texts of one face and colour go out as one glyph run: a PDF or a
    // printer pays its set-up per run, and a listing row is a dozen texts alike.
    struct PendingGlyphs {
        QRawFont font;
        QColor color;
        QList<quint32> indexes;
        QList<QPointF> positions;
    } m_pending;
};
