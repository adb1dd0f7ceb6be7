// Pieces for the sales layouts that draw their own bands: items placed by x on a line of a
// band, and the plan block several layouts print beside a sale.
#pragma once

#include "reports/engine/listingframe.h"
#include "reports/engine/reportband.h"
#include "reports/engine/reportitem.h"
#include "reports/listinglayout.h"

namespace SaleListing {

// Adds items at x positions on one line of a band.
struct Line {
    ReportBand* band;
    qreal y;
    qreal points;
    bool bold = false;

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
        i->alignment = a;
        return i;
    }
};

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
