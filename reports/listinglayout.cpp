#include "reports/listinglayout.h"

#include "core/calendar.h"

#include "reports/engine/bandreport.h"
#include "reports/engine/displayformat.h"
#include "reports/engine/listingframe.h"
#include "reports/engine/reportdatasource.h"

#include <QDateTime>
#include <QRegularExpression>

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

Currency percentOf(Currency part, Currency whole)
{
    if (part <= Currency() || whole <= Currency())
        return Currency();
    return part * Currency::fromUnits(100) / whole;
}


// The pattern with each {FIELD} replaced by the row's text of that field.
// "{@DIASEMANA:FIELD}" and "{@MES:FIELD}" take the weekday's or month's name of the number,
// "{@ZEROS3:FIELD}" the text left-padded with zeros to 3 digits (a longer one whole).
QString filled(const QString& pattern, const ReportDataSource& d)
{
    static const QRegularExpression placeholder(
        QStringLiteral("\\{(@DIASEMANA:|@MES:|@ZEROS[0-9]:)?([A-Za-z_][A-Za-z0-9_]*)\\}"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(pattern)) {
        const QString kind = m.captured(1);
        const QString field = m.captured(2);
        const QString text = kind.isEmpty()               ? d.displayText(field)
                             : kind == u"@DIASEMANA:"    ? NomeDiaSemana(d.fieldValue(field).toInt())
                             : kind.startsWith(u"@ZEROS") ? d.displayText(field).rightJustified(kind.mid(6, 1).toInt(), QLatin1Char('0'))
                                                         : NomeMes(d.fieldValue(field).toInt());
        out += pattern.mid(from, m.capturedStart() - from) + text;
        from = m.capturedEnd();
    }
    return out + pattern.mid(from);
}

// A quotient shown as money, "0,00" over zero.
QString ratio(Currency numerator, Currency denominator)
{
    return ListingRules::formatted(ListingRules::average(numerator, denominator));
}

// Whole years by calendar year only: the birthday within the year does not count.
QString age(const ReportDataSource& d, const QString& field, const QDate& today)
{
    const QDate born = d.fieldValue(field).toDate();
    if (!born.isValid())
        return QString();
    return DisplayFormat::number(qint64(today.year() - born.year()), QStringLiteral("###,##0"));
}

// The fields whose sums a derived column total reads.
QStringList derivedFields(const LayoutColumn& c)
{
    if (!c.total)
        return {};
    if (c.cell == CellKind::Ratio)
        return {c.numerator, c.denominator};
    if (c.cell == CellKind::Named && c.named)
        return c.named->fields;
    return {};
}

// The value of `source` in this row: a column computed before it, else the dataset's field.
Currency sourceValue(const QHash<QString, Currency>& row, const ReportDataSource& d, const QString& source)
{
    return row.contains(source) ? row.value(source) : money(d, source);
}

// A column's total on a totals line: the sum, or what the level's field sums give.
QString totalText(const LayoutColumn& c, Currency sum, const QHash<QString, Currency>& fields, const Currency* shareOf = nullptr)
{
    if (c.cell == CellKind::Share || c.cell == CellKind::Percent || c.cell == CellKind::Growth)
        return DisplayFormat::number(shareOf ? *shareOf : Currency(), kMoney);
    if (c.cell == CellKind::Ratio)
        return ratio(fields.value(c.numerator), fields.value(c.denominator));
    if (c.cell == CellKind::Named && c.named && c.named->total)
        return c.named->total(fields);
    return DisplayFormat::number(sum, c.totalPicture);
}

const QString kSummaryTotal = QStringLiteral("qrTotGer");
const QString kGroupTotal = QStringLiteral("qrTotGrp");

// The label of a column's total: its own name in the summary when the layout gives one.
QString totalLabel(const LayoutColumn& c, const QString& prefix, qsizetype i)
{
    if (prefix == kSummaryTotal && !c.totalName.isEmpty())
        return c.totalName;
    if (prefix == kGroupTotal && !c.groupTotalName.isEmpty())
        return c.groupTotalName;
    return prefix + QString::number(i + 1);
}

// Totals lines by level: the summary, the group footer, then the inner groups' footers.
constexpr qsizetype kReportLevel = 0;
constexpr qsizetype kGroupLevel = 1;

// The label of column i's total on the totals line of `level`.
QString levelTotalLabel(const LayoutColumn& c, qsizetype level, qsizetype i)
{
    if (level == kReportLevel)
        return totalLabel(c, kSummaryTotal, i);
    if (level == kGroupLevel)
        return totalLabel(c, kGroupTotal, i);
    if (level - 2 < c.innerTotalNames.size())
        return c.innerTotalNames[level - 2];
    return QStringLiteral("qrTotGrp%1_%2").arg(level).arg(i + 1);
}

// The value label of a line of a group footer.
QString lineName(const LayoutTotal& t, const QString& prefix, qsizetype i)
{
    return t.name.isEmpty() ? prefix + QString::number(i + 1) : t.name;
}

}  // namespace

namespace ListingRules {

Currency money(const ReportDataSource& d, const QString& field)
{
    return ::money(d, field);
}

QString formatted(Currency v)
{
    return DisplayFormat::number(v, kMoney);
}

Currency percentOf(Currency part, Currency whole)
{
    return ::percentOf(part, whole);
}

Currency average(Currency total, Currency count)
{
    return count == Currency() ? Currency() : total / count;
}

QString counted(Currency v)
{
    return DisplayFormat::number(v, QStringLiteral("###,##0"));
}

}  // namespace ListingRules

namespace {

struct Totals {
    QList<Currency> group, report;
    QList<Currency> extraReport;   // the summary lines
    QList<Currency> extraGroup;    // the group footer's lines
    QList<QList<Currency>> inner;  // the inner group levels' column sums, outer first
    // Sums of the fields derived totals read, per level: report, group, inner levels.
    QList<QHash<QString, Currency>> fields;
    // Growth: the previous row's value, the magnitudes summed and the rows seen.
    bool growthStarted = false;
    Currency growthPrevious, growthSum;
    qint64 growthRows = 0;
};

// The growth of `current` over `previous`: the rise over the larger (current) value, or minus
// the fall over the larger (previous) one, zero where the divisor is zero.
Currency growth(Currency current, Currency previous)
{
    const Currency hundred = Currency::fromUnits(100);
    if (current > previous)
        return current == Currency() ? Currency() : hundred - previous * hundred / current;
    if (current < previous)
        return previous == Currency() ? Currency() : -(hundred - current * hundred / previous);
    return Currency();
}

}  // namespace

std::unique_ptr<BandReport> buildListingReport(const ListingLayout& layout, ReportDataSource& data,
                                               const ListingHandOver& handOver, const ListingHeaderLines& header)
{
    auto report = std::make_unique<BandReport>(QStringLiteral("qrR_Vend"));
    BandReport& r = *report;
    r.dataSource = &data;
    r.fitTexts = true;   // a text never runs into the next column
    ListingFrameSpec frame;
    frame.landscape = layout.landscape;
    frame.a4 = layout.a4;
    frame.address = layout.address;
    frame.period = layout.titleKind == TitleKind::Separate;
    frame.titleOnce = layout.titleOnce;
    frame.headerRules = layout.headerRules;
    frame.footerBackground = layout.footerBackground;
    frame.headerName = layout.headerName;
    frame.pageFooter = layout.pageFooter;
    frame.bottomMargin = layout.bottomMargin;
    frame.sideMargin = layout.sideMargin;
    frame.user = header.user;
    const qreal width = ListingFrame::build(r, frame);
    if (layout.fitPageWidth)
        r.previewZoom = PreviewZoom::PageWidth;
    r.item(QStringLiteral("qrLoja"))->caption = header.store;
    if (ReportItem* i = r.item(QStringLiteral("qrEndereco")))
        i->caption = header.address;
    r.item(QStringLiteral("qrTitulo"))->caption = header.title;
    if (ReportItem* i = r.item(QStringLiteral("qrPeriodo")))
        i->caption = header.period;
    r.title = header.title;
    if (layout.bands) {
        layout.bands(r, width, data, std::make_shared<const ListingHandOver>(handOver));
        return report;
    }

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
    heads->background = layout.columnHeaderBackground;
    heads->frame.top = heads->frame.bottom = true;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        ReportItem* l = heads->addLabel(QStringLiteral("qrCab%1").arg(i + 1), at[i], layout.columns[i].caption);
        l->font = tahoma(7, true);
        l->alignment = layout.columns[i].align;
        l->background = layout.columns[i].captionBackground;
    }

    auto totals = std::make_shared<Totals>();
    totals->group.resize(layout.columns.size());
    totals->report.resize(layout.columns.size());
    totals->extraReport.resize(layout.totals.size());
    totals->extraGroup.resize(layout.groupTotals.size());
    totals->inner.resize(layout.innerGroups.size());
    for (QList<Currency>& level : totals->inner)
        level.resize(layout.columns.size());
    totals->fields.resize(2 + layout.innerGroups.size());

    // A group header's label, its text filled from the group's first row.
    auto patternHead = [&data](ReportBand* band, const QString& name, const QRectF& at, const QString& head) {
        band->addLabel(name, at, QString())->font = tahoma(8, true);
        band->beforePrint = [name, head, &data](ReportBand& b, bool&) { b.item(name)->caption = filled(head, data); };
    };
    ReportBand* group = nullptr;
    if (!layout.groupField.isEmpty()) {
        group = r.addGroup(layout.groupName, layout.groupField, 5);
        const QRectF line(0.5, 0.5, width - 1, 4);
        if (!layout.groupHead.isEmpty()) {
            patternHead(group, layout.groupLabel, line, layout.groupHead);
        } else if (layout.groupHeadFields.isEmpty()) {
            group->addDataText(layout.groupLabel, line, layout.groupCaption.isEmpty() ? layout.groupField : layout.groupCaption)
                ->font = tahoma(8, true);
        } else {
            group->addLabel(layout.groupLabel, line, QString())->font = tahoma(8, true);
            group->beforePrint = [name = layout.groupLabel, fields = layout.groupHeadFields, separator = layout.groupHeadSeparator,
                                  &data](ReportBand& band, bool&) {
                QStringList parts;
                for (const QString& f : fields)
                    parts << data.displayText(f);
                band.item(name)->caption = parts.join(separator);
            };
        }
    }

    // A footer caption naming its group ("Sub-Total {VEN_DATA}") is filled from the group's first row.
    auto footerCaption = std::make_shared<QString>(layout.groupTotalsCaption);
    if (group && layout.groupTotalsCaption.contains(QLatin1Char('{'))) {
        group->beforePrint = [before = group->beforePrint, footerCaption, pattern = layout.groupTotalsCaption,
                              &data](ReportBand& band, bool& print) {
            if (before)
                before(band, print);
            *footerCaption = filled(pattern, data);
        };
    }

    QList<ReportBand*> inner;
    for (const LayoutGroup& g : layout.innerGroups) {
        ReportBand* band = r.addGroup(g.name, g.field, 5);
        patternHead(band, g.label, QRectF(0.5 + g.indent, 0.5, width - 1 - g.indent, 4), g.head);
        inner << band;
    }

    ReportBand* detail = r.addBand(BandKind::Detail, layout.detailName, 4.5);
    detail->shadeAlternateRows = true;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const LayoutColumn& c = layout.columns[i];
        ReportItem* item = c.cell == CellKind::Field && !c.totalsOnly
                               ? detail->addDataText(QStringLiteral("qrDet%1").arg(i + 1), at[i], c.field)
                               : detail->addLabel(c.field, at[i], QString());
        item->alignment = c.align;
        item->font = tahoma(c.points);
    }

    const ListingLayout lay = layout;
    const ListingHandOver hand = handOver;
    QStringList summed;
    for (const LayoutColumn& c : layout.columns)
        summed << derivedFields(c);
    summed.removeDuplicates();
    detail->beforePrint = [totals, lay, hand, summed, &data](ReportBand& band, bool& print) {
        if (lay.rowLeftOut && lay.rowLeftOut(data, hand)) {
            print = false;
            return;
        }
        QHash<QString, Currency> row;   // the computed columns' values, for the shares after them
        for (qsizetype i = 0; i < lay.columns.size(); ++i) {
            const LayoutColumn& c = lay.columns[i];
            Currency v;
            QString text;
            switch (c.cell) {
            case CellKind::Share: {
                const Currency part = sourceValue(row, data, c.source), whole = hand.references.value(c.reference);
                text = !c.zeroText.isEmpty() && (part <= Currency() || whole <= Currency())
                           ? c.zeroText
                           : DisplayFormat::number(percentOf(part, whole), kMoney);
                break;
            }
            case CellKind::Sum:
                for (const QString& a : c.addends)
                    v += sourceValue(row, data, a);
                row.insert(c.field, v);
                text = DisplayFormat::number(v, kMoney);
                break;
            case CellKind::Percent:
                text = DisplayFormat::number(
                    percentOf(sourceValue(row, data, c.numerator), sourceValue(row, data, c.denominator)), kMoney);
                break;
            case CellKind::Growth: {
                const Currency current = sourceValue(row, data, c.source);
                Currency g;
                if (totals->growthStarted)
                    g = growth(current, totals->growthPrevious);
                totals->growthStarted = true;
                totals->growthPrevious = current;
                totals->growthSum += g < Currency() ? -g : g;
                ++totals->growthRows;
                text = DisplayFormat::number(g, kMoney);
                break;
            }
            case CellKind::Field:
                v = money(data, c.field);
                break;
            case CellKind::Named:
                if (c.named)
                    text = c.named->row(data, hand, lay, c, v);
                row.insert(c.field, v);
                break;
            case CellKind::Pattern:
                text = filled(c.pattern, data);
                break;
            case CellKind::Ratio: {
                const Currency num = money(data, c.numerator), den = money(data, c.denominator);
                text = c.positiveOnly && (num <= Currency() || den <= Currency()) ? ratio(Currency(), Currency()) : ratio(num, den);
                break;
            }
            case CellKind::Age: {
                const QDateTime now = band.report().now();
                text = age(data, c.source, now.isValid() ? now.date() : QDate::currentDate());
                break;
            }
            case CellKind::CodeText:
                text = c.codes.value(code(data, c.source),
                                     c.otherShowsCode ? QString::number(code(data, c.source)) : c.otherCode);
                break;
            case CellKind::Amount:
                v = money(data, c.source);
                text = DisplayFormat::number(v, kMoney);
                break;
            case CellKind::Computed:
                v = c.compute ? c.compute(data) : Currency();
                text = DisplayFormat::number(v, c.totalPicture);
                break;
            }
            if (c.totalsOnly)
                band.items()[size_t(i)]->caption = QString();
            else if (c.cell != CellKind::Field)
                band.items()[size_t(i)]->caption = text;
            if (c.total && c.totalOf)
                v = c.totalOf(data);
            if (c.total) {
                totals->group[i] += v;
                totals->report[i] += v;
                for (QList<Currency>& level : totals->inner)
                    level[i] += v;
            }
        }
        for (const QString& f : summed) {
            const Currency value = money(data, f);
            for (QHash<QString, Currency>& level : totals->fields)
                level[f] += value;
        }
        // A line's value of this row, or nothing when the line leaves the row out.
        auto lineValue = [&](const LayoutTotal& t, Currency& v) {
            if (t.when && !t.when(data))
                return false;
            if (t.field == u"#") {
                v = Currency::fromUnits(1);
                return true;
            }
            if (t.named)
                t.named->row(data, hand, lay, LayoutColumn(), v);
            else
                v = money(data, t.field);
            return true;
        };
        for (qsizetype i = 0; i < lay.totals.size(); ++i) {
            Currency v;
            if (lineValue(lay.totals[i], v))
                totals->extraReport[i] += v;
        }
        for (qsizetype i = 0; i < lay.groupTotals.size(); ++i) {
            Currency v;
            if (lineValue(lay.groupTotals[i], v))
                totals->extraGroup[i] += v;
        }
        if (lay.detailHidden || (lay.rowHidden && lay.rowHidden(data)))
            print = false;
    };

    if (!layout.planLines.isEmpty()) {
        ReportBand* child = r.addChild(detail, QStringLiteral("ChildBand1"), 4);
        for (const PlanLineLabel& p : layout.planLines) {
            qsizetype i = 0;
            while (i < layout.columns.size() && layout.columns[i].field != p.under)
                ++i;
            ReportItem* l = child->addLabel(p.name, i < at.size() ? at[i] : at.constLast(), QString());
            l->font = tahoma(6);
            l->background = QColor(0xDF, 0xDF, 0xDF);
            l->autoStretch = true;
            if (i < layout.columns.size())
                l->alignment = layout.columns[i].align;
        }
        child->beforePrint = [lay, hand, &data](ReportBand& band, bool& print) {
            if (lay.continuation)
                lay.continuation(band, data, hand, lay, print);
        };
    }

    auto addColumnTotals = [&](ReportBand* band, qsizetype level) {
        for (qsizetype i = 0; i < layout.columns.size(); ++i)
            if (layout.columns[i].total) {
                ReportItem* l = band->addLabel(levelTotalLabel(layout.columns[i], level, i), at[i], QString());
                l->alignment = layout.columns[i].align;
                l->font = tahoma(7, true);
            }
    };
    auto formatColumnTotals = [lay, hand, totals](ReportBand& band, const QList<Currency>& sums, qsizetype level) {
        for (qsizetype i = 0; i < lay.columns.size(); ++i) {
            const LayoutColumn& c = lay.columns[i];
            if (!c.total)
                continue;
            // A share or a percentage on a totals line reads the totals of the columns it names.
            auto columnTotal = [&](const QString& name) {
                for (qsizetype j = 0; j < lay.columns.size(); ++j)
                    if (j != i && lay.columns[j].field == name && lay.columns[j].total)
                        return sums[j];
                return Currency();
            };
            Currency share;
            if (c.cell == CellKind::Share)
                share = percentOf(columnTotal(c.source), hand.references.value(c.reference));
            else if (c.cell == CellKind::Percent)
                share = percentOf(columnTotal(c.numerator), columnTotal(c.denominator));
            else if (c.cell == CellKind::Growth && totals->growthRows > 0)
                share = totals->growthSum / totals->growthRows;
            band.item(levelTotalLabel(c, level, i))->caption = totalText(c, sums[i], totals->fields[level], &share);
        }
    };

    // The caption of a totals line, right-aligned before the first total column.
    auto addTotalsCaption = [&](ReportBand* band, const QString& name, const QString& text) {
        if (text.isEmpty())
            return;
        qsizetype first = 0;
        while (first < layout.columns.size() && !layout.columns[first].total)
            ++first;
        const qreal right = first < at.size() ? at[first].left() - 1 : width;
        ReportItem* caption = band->addLabel(name, QRectF(right - 30, 0.5, 30, 4), text);
        caption->font = tahoma(7, true);
        caption->alignment = Qt::AlignRight;
    };

    // Caption and value lines at the right, under the band's column totals.
    auto addLines = [&](ReportBand* band, const QList<LayoutTotal>& lines, const QString& prefix) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qreal y = 5 + 4.5 * i;
            ReportItem* caption = band->addLabel(prefix + QStringLiteral("Rotulo%1").arg(i + 1), QRectF(width - 90, y, 50, 4),
                                                 lines[i].caption);
            caption->font = tahoma(7, true);
            caption->background = lines[i].background;
            ReportItem* value = band->addLabel(lineName(lines[i], prefix, i), QRectF(width - 40, y, 39, 4), QString());
            value->font = tahoma(7, true);
            value->alignment = Qt::AlignRight;
            value->background = lines[i].background;
        }
    };

    for (qsizetype k = layout.innerGroups.size() - 1; k >= 0; --k) {
        const LayoutGroup& g = layout.innerGroups[k];
        ReportBand* foot = r.addGroupFooter(inner[k], g.footer, 5);
        foot->frame.top = true;
        foot->background = g.footerBackground;
        addTotalsCaption(foot, g.footer + QStringLiteral("Caption"), g.totalsCaption);
        addColumnTotals(foot, 2 + k);
        foot->beforePrint = [totals, formatColumnTotals, k](ReportBand& band, bool&) {
            formatColumnTotals(band, totals->inner[k], 2 + k);
        };
        foot->afterPrint = [totals, k](ReportBand&, bool) {
            std::fill(totals->inner[k].begin(), totals->inner[k].end(), Currency());
            totals->fields[2 + k].clear();
        };
    }
    if (group) {
        ReportBand* foot = r.addGroupFooter(group, QStringLiteral("QRBand6"), 5 + 4.5 * layout.groupTotals.size());
        foot->frame.top = true;
        foot->background = layout.groupFooterBackground;
        addTotalsCaption(foot, QStringLiteral("qrTotaisGrupo"), layout.groupTotalsCaption);
        addColumnTotals(foot, kGroupLevel);
        addLines(foot, layout.groupTotals, QStringLiteral("qrLinhaGrupo"));
        foot->beforePrint = [totals, formatColumnTotals, lay, footerCaption](ReportBand& band, bool&) {
            if (ReportItem* caption = band.item(QStringLiteral("qrTotaisGrupo")))
                caption->caption = *footerCaption;
            formatColumnTotals(band, totals->group, kGroupLevel);
            for (qsizetype i = 0; i < lay.groupTotals.size(); ++i)
                band.item(lineName(lay.groupTotals[i], QStringLiteral("qrLinhaGrupo"), i))->caption = DisplayFormat::number(
                    totals->extraGroup[i], lay.groupTotals[i].field == u"#" ? QStringLiteral("###,##0") : kMoney);
        };
        foot->afterPrint = [totals](ReportBand&, bool) {
            std::fill(totals->group.begin(), totals->group.end(), Currency());
            std::fill(totals->extraGroup.begin(), totals->extraGroup.end(), Currency());
            totals->fields[kGroupLevel].clear();
        };
    }

    const qreal lines = layout.totals.size();
    const qreal legendTop = 5 + 4.5 * lines + 1;
    ReportBand* summary = r.addBand(BandKind::Summary, QStringLiteral("QRBand4"),
                                    layout.legend.isEmpty() ? 5 + 4.5 * lines : legendTop + 4 * layout.legend.size() + 1);
    for (qsizetype i = 0; i < layout.legend.size(); ++i)
        summary->addLabel(QStringLiteral("qrLegenda%1").arg(i + 1), QRectF(0.5, legendTop + 4 * i, width - 1, 3.5), layout.legend[i])
            ->font = tahoma(6.5, i == 0);
    summary->frame.top = true;
    summary->background = layout.summaryBackground;
    if (!layout.countPrefix.isEmpty())
        summary->addLabel(QStringLiteral("qrQtdVendas"), QRectF(0.5, 0.5, 40, 4), QString())->font = tahoma(7, true);
    addTotalsCaption(summary, QStringLiteral("qrTotais"), layout.totalsCaption);
    if (layout.summaryColumnTotals)
        addColumnTotals(summary, kReportLevel);
    for (qsizetype i = 0; i < layout.totals.size(); ++i) {
        const qreal y = 5 + 4.5 * i;
        const LayoutTotal& t = layout.totals[i];
        ReportItem* caption = summary->addLabel(QStringLiteral("qrRotulo%1").arg(i + 1), QRectF(width - 90, y, 50, 4), t.caption);
        caption->font = tahoma(7, true);
        caption->background = t.background;
        ReportItem* value = summary->addLabel(t.name.isEmpty() ? QStringLiteral("qrTotal%1").arg(i + 1) : t.name,
                                              QRectF(width - 40, y, 39, 4), QString());
        value->font = tahoma(7, true);
        value->alignment = Qt::AlignRight;
        value->background = t.background;
    }
    summary->beforePrint = [totals, lay, formatColumnTotals, &data](ReportBand& band, bool&) {
        if (lay.summaryColumnTotals)
            formatColumnTotals(band, totals->report, kReportLevel);
        if (ReportItem* count = band.item(QStringLiteral("qrQtdVendas")))
            count->caption = lay.countPrefix + DisplayFormat::number(qint64(data.recordCount()), QStringLiteral("###,##0"));
        for (qsizetype i = 0; i < lay.totals.size(); ++i) {
            const LayoutTotal& t = lay.totals[i];
            ReportItem* value = band.item(t.name.isEmpty() ? QStringLiteral("qrTotal%1").arg(i + 1) : t.name);
            // The count takes every record, also those a rule left out.
            value->caption = t.field == u"#" ? DisplayFormat::number(qint64(data.recordCount()), QStringLiteral("###,##0"))
                                             : DisplayFormat::number(totals->extraReport[i], kMoney);
        }
    };
    r.beforePrint = [totals](BandReport&) {
        for (auto* list : {&totals->group, &totals->report, &totals->extraReport, &totals->extraGroup})
            std::fill(list->begin(), list->end(), Currency());
        for (QList<Currency>& level : totals->inner)
            std::fill(level.begin(), level.end(), Currency());
        for (QHash<QString, Currency>& level : totals->fields)
            level.clear();
        totals->growthStarted = false;
        totals->growthPrevious = totals->growthSum = Currency();
        totals->growthRows = 0;
    };
    return report;
}
