#include "reports/fr_dive01.h"

namespace {

QFont font(qreal points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

TfR_Dive01::TfR_Dive01(ReportDataSource& cdsDive01, const QString& nome)
    : qrR_Dive01(nome)
{
    BandReport& r = qrR_Dive01;
    r.dataSource = &cdsDive01;
    r.page.size = QPageSize(QPageSize::Letter);
    r.page.orientation = QPageLayout::Portrait;
    r.page.margins = QMarginsF(10, 10, 10, 10);
    r.previewZoom = PreviewZoom::Actual;
    const qreal width = r.page.paperSizeMm().width() - 20;

    ReportBand* header = r.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), 17);
    qrLoja = header->addLabel(QStringLiteral("qrLoja"), QRectF(0, 1, 120, 5), QStringLiteral(" "));
    qrLoja->font = font(9, true);
    qrTitulo = header->addLabel(QStringLiteral("qrTitulo"), QRectF(0, 7, width, 6), QStringLiteral(" "));
    qrTitulo->font = font(11, true);
    qrTitulo->alignment = Qt::AlignHCenter;
    header->addShape(QStringLiteral("QRShape1"), QRectF(0, 14, width, 2), ShapeKind::HorizontalLine);

    ReportBand* columns = r.addBand(BandKind::ColumnHeader, QStringLiteral("QRBand2"), 6);
    columns->background = QColor(0xFB, 0xFB, 0xFB);
    columns->frame.bottom = true;
    columns->addLabel(QStringLiteral("QRLabel1"), QRectF(1, 1, 20, 4), QStringLiteral("CÓDIGO"))->font = font(8, true);
    columns->addLabel(QStringLiteral("QRLabel2"), QRectF(25, 1, 30, 4), QStringLiteral("DESCRIÇÃO"))->font = font(8, true);

    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 5);
    detail->shadeAlternateRows = true;
    detail->addDataText(QStringLiteral("QRDBText1"), QRectF(1, 0.8, 22, 4), QStringLiteral("CODIGO"))->font = font(8);
    detail->addDataText(QStringLiteral("QRDBText2"), QRectF(25, 0.8, width - 26, 4), QStringLiteral("DESCRICAO"))->font =
        font(8);

    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 8);
    summary->background = QColor(0xFB, 0xFB, 0xFB);
    summary->frame.top = true;
    summary->addLabel(QStringLiteral("QRLabel3"), QRectF(1, 2, 40, 4), QStringLiteral("Quant. de Registro(s):"))->font =
        font(8, true);
    summary->addSystemData(QStringLiteral("QRSysData2"), QRectF(40, 2, 20, 4), SystemDataKind::DetailCount)->font =
        font(8, true);

    ReportBand* footer = r.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 8);
    footer->frame.top = true;
    footer->addSystemData(QStringLiteral("QRSysData1"), QRectF(0, 2, 30, 4), SystemDataKind::PageNumber,
                          QStringLiteral("PÁGINA: "))->font = font(7);
    footer->addLabel(QStringLiteral("QRLabel4"), QRectF(60, 2, 15, 4), QStringLiteral("Usuário: "))->font = font(7);
    qrUsuario = footer->addLabel(QStringLiteral("qrUsuario"), QRectF(73, 2, 40, 4), QStringLiteral(" "));
    qrUsuario->font = font(7);
    ReportItem* printedAt = footer->addSystemData(QStringLiteral("QRSysData3"), QRectF(width - 50, 2, 50, 4),
                                                  SystemDataKind::DateTime);
    printedAt->font = font(7);
    printedAt->alignment = Qt::AlignRight;

    // The preview's caption and the PDF's title follow the title the caller filled.
    r.beforePrint = [this](BandReport& report) { report.title = qrTitulo->caption.trimmed(); };
}
