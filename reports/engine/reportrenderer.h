// One generation of a band report: runs the handlers, walks the data, breaks pages and hands
// each finished page to the sink. Only the page being filled is held.
#pragma once

#include "reports/engine/renderedpage.h"
#include "reports/engine/textshaper.h"

#include <QDateTime>
#include <QHash>
#include <optional>

class BandReport;
class PageSink;
class ReportDataSource;
class Currency;

class ReportRenderer {
public:
    // totalPages: the page count from a first pass, or 0 when the layout does not print it.
    ReportRenderer(BandReport& report, PageSink& sink, int totalPages, const QDateTime& now);
    ~ReportRenderer();
    int run();   // the number of pages sent

private:
    struct Pending {            // page number or count, known when the page is finished
        qsizetype band = 0;
        qsizetype item = 0;
        SystemDataKind kind = SystemDataKind::PageNumber;
        QString prefix;
        bool autoSize = false;
    };
    struct LaidBand {
        RenderedBand band;
        QList<Pending> pending;
    };
    struct Total {
        qint64 raw = 0;         // Currency raw units, or the count
        bool counts = false;
    };

    void startPage();
    void finishPage();
    void newPage();
    void nextColumnOrPage();

    void printBand(ReportBand* band);
    void printRecord();
    void printSubDetail(ReportBand* subDetail);
    void printGroupHeaders(int fromLevel);
    void printGroupFooters(int downToLevel);
    int changedGroupLevel() const;
    QVariant groupKey(int level) const;

    LaidBand layoutBand(ReportBand& band);
    void layoutItem(ReportBand& band, ReportItem& item, RenderedItem& out, QList<Pending>& pending,
                    qsizetype index);
    void place(ReportBand& band, LaidBand&& laid);
    void fitToBox(RenderedItem& item);
    void fitWidth(RenderedItem& item);   // autosize: the box follows the text
    bool isBody(const ReportBand& band) const;
    ReportDataSource* sourceOf(const ReportBand& band, const ReportItem* item) const;
    void accumulateTotals(ReportBand& band, bool ownItems);
    void resetTotals(ReportBand& band);
    qreal bandWidth(bool body) const;

    BandReport& m_report;
    PageSink& m_sink;
    TextShaper m_shaper;
    int m_totalPages;
    QDateTime m_now;

    ReportBand* m_detail = nullptr;
    QList<ReportBand*> m_groups;
    QList<ReportBand*> m_subDetails;
    QList<QVariant> m_groupKeys;
    QHash<const ReportBand*, QList<ReportItem*>> m_totalsOn;   // band whose prints add up -> totals
    QHash<const ReportItem*, Total> m_totals;
    QHash<const ReportItem*, const ReportBand*> m_totalOwner;   // the band a total prints in

    std::optional<RenderedPage> m_page;
    QList<Pending> m_pagePending;
    QSizeF m_paper;
    int m_pageNumber = 0;
    int m_pagesSent = 0;
    qreal m_y = 0;
    qreal m_maxY = 0;
    qreal m_bodyTop = 0;
    qreal m_bodyBottom = 0;
    int m_column = 0;
    int m_fixedDepth = 0;       // > 0 while page header, title, column header or page footer print
    int m_detailCount = 0;
    bool m_detailInFlight = false;   // the detail being placed: counted for itself only
    int m_detailNumber = 0;
    int m_needDataRow = 0;
};
