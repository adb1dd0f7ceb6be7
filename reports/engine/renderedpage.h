// The page model: what a generation produced, page by page, in mm from the paper's top left
// corner. Tests read it; the painters, the preview and the exports draw or write it.
#pragma once

#include "reports/engine/reporttypes.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class RenderedKind { Text, RichText, Shape, Image };

struct RenderedItem {
    RenderedKind kind = RenderedKind::Text;
    QString name;
    QRectF rect;
    QString text;              // the text as filled (hard line breaks as '\n'); rich text as plain text
    QStringList lines;         // the printed lines when the text wraps or breaks; empty: one line
    QString html;              // rich text
    QVariant value;            // the raw value behind a data text, total or count
    QFont font;
    QColor color = Qt::black;
    QColor background;
    Qt::Alignment alignment = Qt::AlignLeft;
    FrameLines frame;
    ShapeKind shape = ShapeKind::Rectangle;
    qreal penWidth = 0.2;
    QColor penColor = Qt::black;
    QColor brush;
    QImage image;
    ImageFit imageFit = ImageFit::Stretch;
    bool pixelated = false;    // bar and QR codes: one pixel per module, drawn as sharp blocks

    QStringList printedLines() const { return lines.isEmpty() ? QStringList{text} : lines; }
};

struct RenderedBand {
    QString name;
    BandKind kind = BandKind::Detail;
    QRectF rect;
    QColor background;
    FrameLines frame;
    QList<RenderedItem> items;

    const RenderedItem* item(const QString& name) const;
    QStringList texts() const;   // text items, in item order
};

struct RenderedPage {
    int number = 0;
    QSizeF size;               // mm
    QList<RenderedBand> bands;

    // The occurrence-th band of that name on this page, or null.
    const RenderedBand* band(const QString& name, int occurrence = 0) const;
    QStringList bandNames() const;
    QStringList texts() const;   // every text on the page, band by band
};
