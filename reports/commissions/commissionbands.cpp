#include "reports/commissions/commissionbands.h"

#include "reports/commissions/commissionrules.h"
#include "reports/engine/bandreport.h"
#include "reports/engine/reportdatasource.h"

namespace CommissionBands {

namespace {

using SaleListing::Line;

// One level's sums: the whole value, and value and commission per band.
struct BandSums {
    Currency all;
    QList<Currency> value, commission;
    explicit BandSums(qsizetype bands = 0) : value(bands), commission(bands) {}
    Currency commissionTotal() const
    {
        Currency t;
        for (const Currency& c : commission)
            t += c;
        return t;
    }
};

struct Levels {
    BandSums collector, store, report;
};

// A summary band: its heading, "TOTAL:" and one line per band, each with value and commission.
ReportBand* summary(ReportBand* band, const BandedLayout& l, const QString& heading, const QString& suffix, qreal width)
{
    const qreal x = width - 110;
    SaleListing::bold(Line{band, 0.7, 7}.label(QStringLiteral("qrResumo") + suffix, x, 60, heading));
    const qsizetype bands = l.bandCaptions.size();
    auto line = [&](qreal y, bool bold, const QString& stem, const QString& caption) {
        const Line at{band, y, 7, bold};
        at.label(QStringLiteral("qrFaixa") + stem + suffix, x, 40, caption);
        at.label(QStringLiteral("qrValor") + stem + suffix, x + 40, 35, QStringLiteral("0,00"), Qt::AlignRight);
        at.label(QStringLiteral("qrComissao") + stem + suffix, x + 75, 35, QStringLiteral("0,00"), Qt::AlignRight);
    };
    // Top to bottom: the whole line above or under the band lines.
    const qsizetype first = l.totalFirst ? 1 : 0;
    if (l.totalFirst)
        line(4.7, true, QString(), QStringLiteral("TOTAL:"));
    for (qsizetype b = 0; b < bands; ++b)
        line(4.7 + 4 * (b + first), false, l.bandStems.value(b), l.bandCaptions.value(b));
    if (!l.totalFirst)
        line(4.7 + 4 * bands, true, QString(), QStringLiteral("TOTAL:"));
    band->frame.top = true;
    return band;
}

void write(ReportBand& band, const BandedLayout& l, const BandSums& s, const QString& suffix)
{
    using ListingRules::formatted;
    band.item(QStringLiteral("qrValor") + suffix)->caption = formatted(s.all);
    band.item(QStringLiteral("qrComissao") + suffix)->caption = formatted(s.commissionTotal());
    for (qsizetype b = 0; b < l.bandCaptions.size(); ++b) {
        band.item(QStringLiteral("qrValor") + l.bandStems.value(b) + suffix)->caption = formatted(s.value[b]);
        band.item(QStringLiteral("qrComissao") + l.bandStems.value(b) + suffix)->caption = formatted(s.commission[b]);
    }
}

}  // namespace

ListingLayout::Bands bands(BandedLayout layout)
{
    auto l = std::make_shared<const BandedLayout>(std::move(layout));
    return [l](BandReport& r, qreal width, ReportDataSource& data, std::shared_ptr<const ListingHandOver>) {
        const qsizetype count = l->bandCaptions.size();
        auto fresh = [count] { return Levels{BandSums(count), BandSums(count), BandSums(count)}; };
        auto sums = std::make_shared<Levels>(fresh());
        const qreal summaryHeight = 9 + 4 * count;
        auto codeAndName = [&data](const char* code, const char* name) {
            return data.displayText(QString::fromLatin1(code)) + QLatin1Char('-') + data.displayText(QString::fromLatin1(name));
        };
        ReportBand* store = nullptr;
        if (l->byStore) {
            store = r.addGroup(QStringLiteral("QRGroup1"), QStringLiteral("LOJ_NOMEABR"), 5);
            SaleListing::bold(Line{store, 0.7, 8}.label(QStringLiteral("qrLojas"), 0, 100, QString()));
            store->beforePrint = [codeAndName](ReportBand& band, bool&) {
                band.item(QStringLiteral("qrLojas"))->caption = codeAndName("LOJ_CODIGO", "LOJ_NOMEABR");
            };
        }
        ReportBand* collector = r.addGroup(l->byStore ? QStringLiteral("QRGroup2") : QStringLiteral("QRGroup1"),
                                           QStringLiteral("PRE_APELIDO"), 5);
        SaleListing::bold(Line{collector, 0.7, 8}.label(QStringLiteral("qrCobrador"), 3, 100, QString()));
        collector->beforePrint = [codeAndName](ReportBand& band, bool&) {
            band.item(QStringLiteral("qrCobrador"))->caption = codeAndName("PRE_CODIGO", "PRE_APELIDO");
        };

        const SaleListing::Columns cols(l->columns, width);
        cols.captions(Line{SaleListing::captionBand(r, QStringLiteral("QRBand2"), 5), 0.7, 7, true});
        ReportBand* row = r.addBand(BandKind::Detail, QStringLiteral("QRBand3"), 4);
        row->shadeAlternateRows = true;
        cols.cells(Line{row, 0.3, 7});
        row->beforePrint = [l, sums, &data](ReportBand& band, bool&) {
            using ListingRules::formatted;
            const RowBand b = l->band(data);
            const Currency value = l->value(data);
            const Currency commission = b.band >= 0 ? Commission::percentOf(value, b.rate) : Currency();
            band.item(QStringLiteral("qrValor"))->caption = formatted(value);
            band.item(QStringLiteral("qrPerc"))->caption = formatted(b.band >= 0 ? b.rate : Currency());
            band.item(QStringLiteral("qrComissao"))->caption = formatted(commission);
            if (l->cells)
                l->cells(band, data);
            for (BandSums* level : {&sums->collector, &sums->store, &sums->report}) {
                level->all += value;
                if (b.band >= 0) {
                    level->value[b.band] += value;
                    level->commission[b.band] += commission;
                }
            }
        };

        ReportBand* collectorFoot = summary(r.addGroupFooter(collector, QStringLiteral("QRBand6"), summaryHeight), *l,
                                            l->collectorHeading, QStringLiteral("Cob"), width);
        collectorFoot->beforePrint = [l, sums](ReportBand& band, bool&) { write(band, *l, sums->collector, QStringLiteral("Cob")); };
        collectorFoot->afterPrint = [sums, count](ReportBand&, bool) { sums->collector = BandSums(count); };
        if (store) {
            ReportBand* storeFoot = summary(r.addGroupFooter(store, QStringLiteral("QRBand7"), summaryHeight), *l, l->storeHeading,
                                            QStringLiteral("Loj"), width);
            storeFoot->beforePrint = [l, sums](ReportBand& band, bool&) { write(band, *l, sums->store, QStringLiteral("Loj")); };
            storeFoot->afterPrint = [sums, count](ReportBand&, bool) { sums->store = BandSums(count); };
        }
        ReportBand* all = summary(r.addBand(BandKind::Summary, QStringLiteral("QRBand4"), summaryHeight), *l, l->reportHeading,
                                  QStringLiteral("Ger"), width);
        all->beforePrint = [l, sums](ReportBand& band, bool&) { write(band, *l, sums->report, QStringLiteral("Ger")); };
        all->afterPrint = [sums, count](ReportBand&, bool) { sums->report = BandSums(count); };
        r.beforePrint = [sums, fresh](BandReport&) { *sums = fresh(); };
    };
}

}  // namespace CommissionBands
