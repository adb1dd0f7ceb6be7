// Paints pages of the page model on any QPainter: the preview, a printer, a PDF, an image.
#pragma once

#include "reports/engine/textshaper.h"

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

private:
    void paintBand(QPainter& p, const RenderedBand& band, qreal s);
    void paintItem(QPainter& p, const RenderedItem& item, qreal s);
    void paintText(QPainter& p, const RenderedItem& item, qreal s);
    void paintRichText(QPainter& p, const RenderedItem& item, qreal s);
    void paintShape(QPainter& p, const RenderedItem& item, qreal s);
    void paintImage(QPainter& p, const RenderedItem& item, qreal s);

    TextShaper m_shaper;
};
