#include "reports/listinglayout.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/displayformat.h"
#include "reports/engine/listingframe.h"
#include "reports/engine/reportdatasource.h"

namespace {

const QString kMoney = QStringLiteral("###,##0.00");

QFont tahoma(qreal points, bool bold = false)
{
    return ListingFrame::font(points, bold);
}

Currency money(const ReportDataSource& d, const QString& field)
{
    return DisplayFormat::toCurrency(d.fieldValue(field));
}

int code(const ReportDataSource& d, const QString& field)
{
    return d.fieldValue(field).toInt();
}

// The plan totals, or only those whose payment form is the filtered one.
Currency paymentFormValue(const ReportDataSource& d, int filtro)
{
    Currency v;
    for (int n = 1; n <= 5; ++n) {
        const Currency plan = money(d, QStringLiteral("VEN_TOTALPP%1").arg(n));
        if (filtro < 1 || code(d, QStringLiteral("FP%1_CODIGO").arg(n)) == filtro)
            v += plan;
    }
    return v;
}

// A row paid in another form besides the exclusive one does not print.
bool paidOnlyIn(const ReportDataSource& d, int unica)
{
    bool used = false;
    for (int n = 1; n <= 5; ++n) {
        const int form = code(d, QStringLiteral("FP%1_CODIGO").arg(n));
        if (form == unica)
            used = true;
        else if (form > 0)
            return false;
    }
    return used;
}

Currency percentOf(Currency part, Currency whole)
{
    if (part <= Currency() || whole <= Currency())
        return Currency();
    return part * Currency::fromUnits(100) / whole;
}

QString operationText(const QString& op)
{
    if (op == u"V")
        return QStringLiteral("VDA");
    if (op == u"S")
        return QStringLiteral("SRV");
    if (op == u"D")
        return QStringLiteral("DEV");
    return QStringLiteral("TRC");
}

struct Totals {
    QList<Currency> group, report;
    QList<Currency> extraReport;   // the summary lines
};

}  // namespace

std::unique_ptr<BandReport> buildListingReport(const ListingLayout& layout, ReportDataSource& data,
                                               const ListingHandOver& handOver, const ListingHeaderLines& header)
{
    auto report = std::make_unique<BandReport>(QStringLiteral("qrR_Vend"));
    BandReport& r = *report;
    r.dataSource = &data;
    ListingFrameSpec frame;
    frame.landscape = layout.landscape;
    frame.a4 = layout.a4;
    frame.address = layout.address;
    frame.period = layout.titleKind == TitleKind::Separate;
    const qreal width = ListingFrame::build(r, frame);
    r.item(QStringLiteral("qrLoja"))->caption = header.store;
    if (ReportItem* i = r.item(QStringLiteral("qrEndereco")))
        i->caption = header.address;
    r.item(QStringLiteral("qrTitulo"))->caption = header.title;
    if (ReportItem* i = r.item(QStringLiteral("qrPeriodo")))
        i->caption = header.period;
    r.title = header.title;

    // Columns keep their proportions and fill the printable width.
    qreal designed = 0;
    for (const LayoutColumn& c : layout.columns)
        designed += c.width;
    const qreal scale = designed > 0 ? width / designed : 1;
    QList<QRectF> at;
    qreal x = 0;
    for (const LayoutColumn& c : layout.columns) {
        at << QRectF(x + 0.5, 0.5, c.width * scale - 1, 3.5);
        x += c.width * scale;
    }

    ReportBand* heads = r.addBand(BandKind::ColumnHeader, QStringLiteral("QRBand2"), 5);
    heads->background = QColor(0xF9, 0xF9, 0xF9);
    heads->frame.top = heads->frame.bottom = true;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        ReportItem* l = heads->addLabel(QStringLiteral("qrCab%1").arg(i + 1), at[i], layout.columns[i].caption);
        l->font = tahoma(7, true);
        l->alignment = layout.columns[i].align;
    }

    auto totals = std::make_shared<Totals>();
    totals->group.resize(layout.columns.size());
    totals->report.resize(layout.columns.size());
    totals->extraReport.resize(layout.totals.size());

    ReportBand* group = nullptr;
    if (!layout.groupField.isEmpty()) {
        group = r.addGroup(QStringLiteral("QRGroup1"), layout.groupField, 5);
        group->addDataText(QStringLiteral("qrGrupo"), QRectF(0.5, 0.5, width - 1, 4),
                           layout.groupCaption.isEmpty() ? layout.groupField : layout.groupCaption)
            ->font = tahoma(8, true);
    }

    ReportBand* detail = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4.5);
    detail->shadeAlternateRows = true;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const LayoutColumn& c = layout.columns[i];
        ReportItem* item = c.cell == CellKind::Field
                               ? detail->addDataText(QStringLiteral("qrDet%1").arg(i + 1), at[i], c.field)
                               : detail->addLabel(c.field, at[i], QString());
        item->alignment = c.align;
    }

    const ListingLayout lay = layout;
    const ListingHandOver hand = handOver;
    detail->beforePrint = [totals, lay, hand, &data](ReportBand& band, bool& print) {
        if (lay.exclusivePaymentForm && hand.codigoFormaPagUnica > 0 && !paidOnlyIn(data, hand.codigoFormaPagUnica)) {
            print = false;
            return;
        }
        for (qsizetype i = 0; i < lay.columns.size(); ++i) {
            const LayoutColumn& c = lay.columns[i];
            Currency v;
            QString text;
            switch (c.cell) {
            case CellKind::Field:
                v = money(data, c.field);
                break;
            case CellKind::DiscountPercent:
                v = percentOf(money(data, QStringLiteral("VEN_TOTALDESC")), money(data, QStringLiteral("VEN_TOTALBRUTO")));
                text = DisplayFormat::number(v, kMoney);
                break;
            case CellKind::PaymentFormValue:
                v = paymentFormValue(data, hand.codigoFormaPagFiltro);
                text = DisplayFormat::number(v, kMoney);
                break;
            case CellKind::Operation:
                text = operationText(data.fieldValue(QStringLiteral("IVD_OPERACAO")).toString());
                break;
            case CellKind::Situation:
                text = hand.situations.value(code(data, QStringLiteral("SIT_CODIGO")), QStringLiteral("PENDENTE"));
                break;
            }
            if (c.cell != CellKind::Field)
                band.items()[size_t(i)]->caption = text;
            if (c.total) {
                totals->group[i] += v;
                totals->report[i] += v;
            }
        }
        for (qsizetype i = 0; i < lay.totals.size(); ++i) {
            const LayoutTotal& t = lay.totals[i];
            if (t.field == u"#")
                continue;
            totals->extraReport[i] += t.cell == CellKind::PaymentFormValue ? paymentFormValue(data, hand.codigoFormaPagFiltro)
                                                                          : money(data, t.field);
        }
    };

    auto addColumnTotals = [&](ReportBand* band, const QString& prefix) {
        for (qsizetype i = 0; i < layout.columns.size(); ++i)
            if (layout.columns[i].total) {
                ReportItem* l = band->addLabel(prefix + QString::number(i + 1), at[i], QString());
                l->alignment = layout.columns[i].align;
                l->font = tahoma(7, true);
            }
    };
    auto formatColumnTotals = [lay](ReportBand& band, const QList<Currency>& sums, const QString& prefix) {
        for (qsizetype i = 0; i < lay.columns.size(); ++i)
            if (lay.columns[i].total)
                band.item(prefix + QString::number(i + 1))->caption = DisplayFormat::number(sums[i], kMoney);
    };

    if (group) {
        ReportBand* foot = r.addGroupFooter(group, QStringLiteral("QRBand6"), 5);
        foot->frame.top = true;
        addColumnTotals(foot, QStringLiteral("qrTotGrp"));
        foot->beforePrint = [totals, formatColumnTotals](ReportBand& band, bool&) {
            formatColumnTotals(band, totals->group, QStringLiteral("qrTotGrp"));
        };
        foot->afterPrint = [totals](ReportBand&, bool) { std::fill(totals->group.begin(), totals->group.end(), Currency()); };
    }

    const qreal lines = layout.totals.size();
    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 5 + 4.5 * lines);
    summary->frame.top = true;
    addColumnTotals(summary, QStringLiteral("qrTotGer"));
    for (qsizetype i = 0; i < layout.totals.size(); ++i) {
        const qreal y = 5 + 4.5 * i;
        const LayoutTotal& t = layout.totals[i];
        ReportItem* caption = summary->addLabel(QStringLiteral("qrRotulo%1").arg(i + 1), QRectF(width - 90, y, 50, 4), t.caption);
        caption->font = tahoma(7, true);
        ReportItem* value = summary->addLabel(t.name.isEmpty() ? QStringLiteral("qrTotal%1").arg(i + 1) : t.name,
                                              QRectF(width - 40, y, 39, 4), QString());
        value->font = tahoma(7, true);
        value->alignment = Qt::AlignRight;
    }
    summary->beforePrint = [totals, lay, formatColumnTotals, &data](ReportBand& band, bool&) {
        formatColumnTotals(band, totals->report, QStringLiteral("qrTotGer"));
        for (qsizetype i = 0; i < lay.totals.size(); ++i) {
            const LayoutTotal& t = lay.totals[i];
            ReportItem* value = band.item(t.name.isEmpty() ? QStringLiteral("qrTotal%1").arg(i + 1) : t.name);
            // The count takes every record, also those a rule left out.
            value->caption = t.field == u"#" ? DisplayFormat::number(qint64(data.recordCount()), QStringLiteral("###,##0"))
                                             : DisplayFormat::number(totals->extraReport[i], kMoney);
        }
    };
    r.beforePrint = [totals](BandReport&) {
        for (auto* list : {&totals->group, &totals->report, &totals->extraReport})
            std::fill(list->begin(), list->end(), Currency());
    };
    return report;
}
