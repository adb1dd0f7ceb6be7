// Pieces for the sales layouts that draw their own bands: items placed by x on a line of a
// band, columns with their captions, cells and totals, and the plan block several layouts
// print beside a sale.
#pragma once

#include "reports/engine/listingframe.h"
#include "reports/engine/reportband.h"
#include "reports/engine/reportitem.h"
#include "reports/listinglayout.h"

#include <vector>

namespace SaleListing {

// Adds items at x positions on one line of a band.
struct Line {
    ReportBand* band;
    qreal y;
    qreal points;
    bool bold = false;
    const char* family = nullptr;   // the font's, when not the frame's

    ReportItem* label(const QString& name, qreal x, qreal w, const QString& caption, Qt::Alignment a = Qt::AlignLeft) const
    {
        return style(band->addLabel(name, QRectF(x + 0.3, y, w - 0.6, 3.5), caption), a);
    }
    ReportItem* data(const QString& field, qreal x, qreal w, Qt::Alignment a = Qt::AlignLeft) const
    {
        return style(band->addDataText(field, QRectF(x + 0.3, y, w - 0.6, 3.5), field), a);
    }
    ReportItem* style(ReportItem* i, Qt::Alignment a) const
    {
        i->font = ListingFrame::font(points, bold);
        if (family)
            i->font.setFamily(QString::fromLatin1(family));
        i->alignment = a;
        return i;
    }
};

// A column of a layout that draws its own bands.
struct Column {
    const char* caption;
    const char* content;      // a field, or (starting "qr") the label a band event fills
    qreal width;              // mm as designed; 0 (the last column only): up to the right edge
    Qt::Alignment align = Qt::AlignLeft;
    const char* total = "";   // the stem of its totals' labels: "qrBru" + "Gru"; empty: none
};

// Columns side by side, stretched in their designed proportions across the width or at their
// designed widths: their captions, their cells, and totals under them.
class Columns {
public:
    enum Fit { Stretch, AsDesigned };
    Columns(std::vector<Column> columns, qreal width, Fit fit = Stretch);

    void captions(const Line& line) const;   // labels "qrCab" + content
    void cells(const Line& line) const;
    // A label under the column showing `column`, or the data text of `field` there.
    ReportItem* label(const Line& line, const char* column, const QString& name,
                      const QString& text = QStringLiteral("0,00")) const;
    ReportItem* data(const Line& line, const char* column, const QString& field) const;
    // A bold caption ending where the column showing `column` starts, `width` wide (0: from the
    // left edge).
    ReportItem* captionBefore(const Line& line, const char* column, const QString& name, const QString& text,
                              qreal width = 0) const;
    // Under each column with a total its label (stem + suffix) reading "0,00", and the caption
    // before the first of them.
    void totals(const Line& line, const QString& captionName, const QString& caption, const QString& suffix,
                qreal captionWidth = 0) const;
    qreal left(const char* column) const;

private:
    size_t index(const char* column) const;
    qreal width(size_t i) const { return m_x[i + 1] - m_x[i]; }

    std::vector<Column> m_columns;
    std::vector<qreal> m_x;   // left edges, and the right edge last
};

// What a totals line of sales adds up.
struct SaleSums {
    Currency gross, discount, net, quantity;
    SaleSums& operator+=(const SaleSums& o);
};
// Fills those labels of a totals line (stem + suffix) the line has: qrPerc, gross less net over
// gross; qrBru, qrDes, qrLiq, qrQtd; qrPrcMed, the average price.
void writeSums(ReportBand& band, const SaleSums& s, const QString& suffix);

// The column captions' band: light grey between two rules.
ReportBand* captionBand(BandReport& r, const QString& name, qreal height);

ReportItem* bold(ReportItem* i);
// Frames the band's left and right sides, so the bands of a sale read as one box.
void sides(ReportBand* band);
// The plan labels (qrPlanoPag, qrFormaPag, qrValor), 6-point bold on grey, growing with the plan
// lines, between the four x positions.
void addPlanLabels(ReportBand* band, qreal y, const qreal (&x)[4]);
// Fills the plan labels with the sale's plans, the entry written "ENT"; with `firstByForm` the
// first plan's line prints also for a zero total when the plan has a payment form.
void writePlans(ReportBand& band, const ListingHandOver& hand, const ReportDataSource& d, bool firstByForm = false);

}  // namespace SaleListing
