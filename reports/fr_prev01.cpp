#include "reports/fr_prev01.h"

namespace {

QFont fonte(qreal points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

struct Coluna {
    const char* titulo;
    const char* campo;
    qreal x;
    qreal largura;
};

// Operation, store, number, date, time and note, across a landscape page.
constexpr Coluna kColunas[] = {
    {"OPERAÇÃO", "PED_OPERACAO", 1, 48}, {"LOJA", "PED_LOJA", 50, 20},   {"NÚMERO", "PED_NUMERO", 71, 20},
    {"DATA", "PED_DATA", 92, 22},        {"HORA", "PED_HORA", 115, 18}, {"OBS", "PED_OBS", 134, 120},
};

}  // namespace

TfR_Prev01::TfR_Prev01(ReportDataSource& cdsPndc)
    : qrR_Prev(QStringLiteral("qrR_Prev"))
{
    BandReport& r = qrR_Prev;
    r.dataSource = &cdsPndc;
    r.page.size = QPageSize(QPageSize::A4);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(10, 10, 10, 10);
    r.previewZoom = PreviewZoom::Actual;
    const qreal width = r.page.paperSizeMm().width() - 20;

    ReportBand* header = r.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), 17);
    qrLoja = header->addLabel(QStringLiteral("qrLoja"), QRectF(0, 1, 120, 5), QStringLiteral(" "));
    qrLoja->font = fonte(9, true);
    qrTitulo = header->addLabel(QStringLiteral("qrTitulo"), QRectF(0, 7, width, 6), QStringLiteral(" "));
    qrTitulo->font = fonte(11, true);
    qrTitulo->alignment = Qt::AlignHCenter;
    header->addShape(QStringLiteral("QRShape1"), QRectF(0, 14, width, 2), ShapeKind::HorizontalLine);

    ReportBand* titulos = r.addBand(BandKind::ColumnHeader, QStringLiteral("QRBand2"), 6);
    titulos->background = QColor(0xFB, 0xFB, 0xFB);
    titulos->frame.bottom = true;
    ReportBand* detalhe = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 5);
    detalhe->shadeAlternateRows = true;
    int n = 1;
    for (const Coluna& c : kColunas) {
        titulos->addLabel(QStringLiteral("QRLabel%1").arg(n), QRectF(c.x, 1, c.largura, 4), QString::fromUtf8(c.titulo))
            ->font = fonte(8, true);
        detalhe->addDataText(QStringLiteral("QRDBText%1").arg(n), QRectF(c.x, 0.8, c.largura, 4), QString::fromLatin1(c.campo))
            ->font = fonte(8);
        ++n;
    }

    ReportBand* resumo = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 8);
    resumo->frame.top = true;
    resumo->addLabel(QStringLiteral("QRLabelTotal"), QRectF(1, 2, 40, 4), QStringLiteral("Quant. de Registro(s):"))->font =
        fonte(8, true);
    resumo->addSystemData(QStringLiteral("QRSysData2"), QRectF(40, 2, 20, 4), SystemDataKind::DetailCount)->font =
        fonte(8, true);

    ReportBand* rodape = r.addBand(BandKind::PageFooter, QStringLiteral("Rodape"), 8);
    rodape->frame.top = true;
    rodape->addSystemData(QStringLiteral("QRSysData1"), QRectF(0, 2, 30, 4), SystemDataKind::PageNumber,
                          QStringLiteral("PÁGINA: "))->font = fonte(7);
    ReportItem* impresso = rodape->addSystemData(QStringLiteral("QRSysData3"), QRectF(width - 50, 2, 50, 4),
                                                 SystemDataKind::DateTime);
    impresso->font = fonte(7);
    impresso->alignment = Qt::AlignRight;

    r.beforePrint = [this](BandReport& report) { report.title = qrTitulo->caption.trimmed(); };
}
