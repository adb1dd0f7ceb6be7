// A band report: page setup, bands in their print order, the data they bind to and the
// handlers; it renders to the page model and from there to preview, printer, PDF and exports.
#pragma once

#include "reports/engine/renderedpage.h"
#include "reports/engine/reportband.h"

#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

class PageSink;
class QPrinter;
enum class ExportFormat;

struct PageSetup {
    QPageSize size = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);   // mm
    int columns = 1;                                 // body bands flow in this many columns
    qreal columnGap = 0;                             // mm

    QSizeF paperSizeMm() const;   // as oriented
    QPageLayout pageLayout() const;   // the paper with zero margins, for printers and PDF
};

class BandReport {
public:
    explicit BandReport(const QString& name);
    ~BandReport();
    BandReport(const BandReport&) = delete;
    BandReport& operator=(const BandReport&) = delete;

    QString name() const { return m_name; }

    PageSetup page;
    ReportDataSource* dataSource = nullptr;   // master: the detail band prints once per row
    bool printIfEmpty = false;                // an empty master still prints the other bands
    QString title;                            // the preview's caption and the PDF's title
    QFont defaultFont;                        // the font new items start with
    PreviewZoom previewZoom = PreviewZoom::Actual;
    // Texts keep to their boxes: a line wider than its box is cut where it no longer fits and
    // wrapped lines past the box's height are left out (unless the item stretches). Numbers
    // are never cut.
    bool fitTexts = false;
    bool previewMaximized = true;
    QString printerName;                      // empty: the system's default printer
    ReportBeforePrint beforePrint;
    ReportNeedData needData;

    // Fixes the date and time that system data print; by default the time each generation starts.
    void setNow(const QDateTime& now) { m_now = now; }
    QDateTime now() const { return m_now; }

    // Page header, title, column header, detail, summary and page footer.
    ReportBand* addBand(BandKind kind, const QString& name, qreal height);
    // Group headers nest in the order they are added, outer first.
    ReportBand* addGroup(const QString& name, const QString& field, qreal height);
    ReportBand* addGroupFooter(ReportBand* group, const QString& name, qreal height);
    // Sub-details print in the order they are added, after each master record's detail.
    ReportBand* addSubDetail(const QString& name, ReportDataSource* source, qreal height);
    ReportBand* addSubDetailHeader(ReportBand* subDetail, const QString& name, qreal height);
    ReportBand* addSubDetailFooter(ReportBand* subDetail, const QString& name, qreal height);
    // A child prints right after every print attempt of its parent; children chain.
    ReportBand* addChild(ReportBand* parent, const QString& name, qreal height);

    ReportBand* band(const QString& name) const;
    ReportBand* band(BandKind kind) const;        // the first of that kind
    ReportItem* item(const QString& name) const;  // searched over all bands
    const std::vector<std::unique_ptr<ReportBand>>& bands() const { return m_bands; }
    QList<ReportBand*> groups() const;            // outer first
    QList<ReportBand*> subDetails() const;

    // Each generation runs the handlers again from the report's BeforePrint, so totals restart
    // and a print from the preview equals the preview. Pages go to the sink one at a time. A
    // layout that prints the page count is generated twice, the first pass only counting pages,
    // so its handlers must reset in BeforePrint what they keep. Returns the number of pages.
    int generate(PageSink& sink);
    QList<RenderedPage> render();

    void print();                                 // to printerName, no dialog
    void print(QPrinter& printer);
    void savePdf(const QString& path);            // throws ReportError
    void exportTo(ExportFormat format, const QString& path);   // throws ReportError

private:
    ReportBand* append(BandKind kind, const QString& name, qreal height);

    QString m_name;
    QDateTime m_now;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
};
