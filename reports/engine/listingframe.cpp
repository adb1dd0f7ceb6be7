#include "reports/engine/listingframe.h"

#include "reports/engine/bandreport.h"

namespace ListingFrame {

QFont font(qreal points, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

qreal build(BandReport& r, const ListingFrameSpec& spec)
{
    r.page.size = QPageSize(spec.a4 ? QPageSize::A4 : QPageSize::Letter);
    r.page.orientation = spec.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const qreal side = spec.sideMargin > 0 ? spec.sideMargin : spec.a4 ? 5 : 7;
    r.page.margins = QMarginsF(side, 10, side, spec.bottomMargin);
    r.defaultFont = font(7);
    r.previewZoom = PreviewZoom::Actual;
    const qreal width = r.page.paperSizeMm().width() - 2 * side;

    int lines = 2 + (spec.address ? 1 : 0) + (spec.period ? 1 : 0);
    ReportBand* header = r.addBand(spec.titleOnce ? BandKind::Title : BandKind::PageHeader, spec.headerName,
                                   4.5 * lines + 2);
    header->frame.top = header->frame.bottom = spec.titleOnce || spec.headerRules;
    header->frame.left = header->frame.right = spec.titleOnce;
    qreal y = 1;
    auto line = [&](const QString& name) {
        ReportItem* i = header->addLabel(name, QRectF(0, y, width, 4), QStringLiteral(" "));
        i->font = font(8, true);
        i->alignment = Qt::AlignHCenter;
        y += 4.5;
    };
    line(QStringLiteral("qrLoja"));
    if (spec.address)
        line(QStringLiteral("qrEndereco"));
    line(QStringLiteral("qrTitulo"));
    if (spec.period)
        line(QStringLiteral("qrPeriodo"));

    if (!spec.pageFooter)
        return width;
    ReportBand* footer = r.addBand(BandKind::PageFooter, QStringLiteral("QRBand5"), 6);
    footer->background = spec.footerBackground;
    footer->frame.top = true;
    footer->addSystemData(QStringLiteral("QRSysData2"), QRectF(1, 1, 40, 4), SystemDataKind::PageNumber,
                          QStringLiteral("PÁGINA: "))->font = font(8);
    ReportItem* at = footer->addSystemData(QStringLiteral("QRSysData1"), QRectF(width - 61, 1, 60, 4),
                                           SystemDataKind::DateTime);
    at->font = font(8);
    at->alignment = Qt::AlignRight;
    if (!spec.user.isEmpty())
        footer->addLabel(QStringLiteral("qrUsuario"), QRectF(width / 2 - 30, 1, 60, 4),
                         QStringLiteral("Usuário: ") + spec.user)->font = font(8);
    return width;
}

}  // namespace ListingFrame
