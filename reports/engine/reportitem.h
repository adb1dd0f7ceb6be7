// One item of a band: a label, a data text, system data, a shape, an image, a bar or QR code,
// rich text, a memo or a total. Positions are in mm from the band's top left corner.
#pragma once

#include "reports/engine/reporttypes.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class ReportDataSource;

class ReportItem {
public:
    ReportItem(ItemKind kind, const QString& name, const QRectF& rect, const QFont& font);

    ItemKind kind() const { return m_kind; }
    QString name() const { return m_name; }

    // Design properties. Callers and handlers may change them until the band prints.
    QRectF rect;
    // Label text; the prefix of system data and totals; the text of a bar or QR code; the HTML
    // of rich text; the lines of a memo. A carriage return starts a new line.
    QString caption;
    QString field;                       // data text, data rich text, total (empty: counts rows)
    ReportDataSource* dataSource = nullptr;   // null: the band's, else the report's
    QString displayFormat;               // total: number picture of the sum
    QFont font;
    QColor color = Qt::black;
    QColor background;                   // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft;
    bool visible = true;
    bool autoSize = false;               // the width follows the text
    bool wordWrap = false;
    bool autoStretch = false;            // the item and its band grow to hold all lines
    FrameLines frame;
    SystemDataKind systemData = SystemDataKind::PageNumber;
    ShapeKind shape = ShapeKind::Rectangle;
    qreal penWidth = 0.2;                // mm
    QColor penColor = Qt::black;
    QColor brush;                        // shape fill; invalid: none
    QImage image;
    ImageFit imageFit = ImageFit::Stretch;
    BarcodeSymbology symbology = BarcodeSymbology::Code128;
    qreal moduleWidth = 0;               // mm per bar module; 0 fills the item's width
    ReportBand* totalOf = nullptr;       // total: the band whose prints it adds up; null: the detail
    ItemOnPrint onPrint;

private:
    ItemKind m_kind;
    QString m_name;
};
