#include "reports/sales/salelisting_bands.h"

#include "reports/engine/reportdatasource.h"

namespace SaleListing {

ReportItem* bold(ReportItem* i)
{
    i->font.setBold(true);
    return i;
}

// The plan labels, 6-point bold on grey, growing with the plan lines.
void addPlanLabels(ReportBand* band, qreal y, const qreal (&x)[4])
{
    const char* names[] = {"qrPlanoPag", "qrFormaPag", "qrValor"};
    for (int i = 0; i < 3; ++i) {
        ReportItem* l = band->addLabel(QString::fromLatin1(names[i]), QRectF(x[i] + 0.3, y, x[i + 1] - x[i] - 0.6, 3),
                                       i == 2 ? QStringLiteral("0,00") : QString());
        l->font = ListingFrame::font(6, true);
        l->background = QColor(0xDF, 0xDF, 0xDF);
        l->autoStretch = true;
        l->alignment = i == 2 ? Qt::AlignRight : Qt::AlignLeft;
    }
}

void writePlans(ReportBand& band, const ListingHandOver& hand, const ReportDataSource& d, bool firstByForm)
{
    const ListingRules::PlanBlock b = ListingRules::planBlock(hand, d, QStringLiteral("ENT"), firstByForm);
    band.item(QStringLiteral("qrPlanoPag"))->caption = b.plans;
    band.item(QStringLiteral("qrFormaPag"))->caption = b.forms;
    band.item(QStringLiteral("qrValor"))->caption = b.values;
}

void sides(ReportBand* band)
{
    band->frame.left = band->frame.right = true;
}

}  // namespace SaleListing
