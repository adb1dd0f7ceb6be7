// One band of a report: its items, its print rules and its handlers.
#pragma once

#include "reports/engine/reportitem.h"

#include <memory>
#include <vector>

class ReportBand {
public:
    ReportBand(BandReport& report, BandKind kind, const QString& name, qreal height);
    ~ReportBand();
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    BandKind kind() const { return m_kind; }
    QString name() const { return m_name; }
    BandReport& report() const { return m_report; }

    // Design properties.
    qreal height;                        // mm
    FrameLines frame;
    QColor background;                   // invalid: transparent
    bool enabled = true;                 // a disabled band and its children never print
    bool forceNewPage = false;           // the band starts a new page
    bool alignToBottom = false;          // the band prints at the foot of the page
    bool shadeAlternateRows = false;     // odd records white, even records RGB F7F7F7
    QString groupField;                  // group header: a new value starts a group; empty: one group
    bool printIfEmpty = false;           // sub-detail: header and footer print also without rows
    ReportDataSource* dataSource = nullptr;   // sub-detail rows; null: the parent's, else the report's

    BandBeforePrint beforePrint;
    BandAfterPrint afterPrint;

    ReportBand* parent() const { return m_parent; }   // child: parent band; footer: its group or sub-detail
    ReportBand* child() const { return m_child; }
    ReportBand* header() const { return m_header; }   // sub-detail header
    ReportBand* footer() const { return m_footer; }   // group or sub-detail footer
    // The source this band's data items and shading read.
    ReportDataSource* effectiveDataSource() const;

    ReportItem* addLabel(const QString& name, const QRectF& rect, const QString& caption);
    ReportItem* addDataText(const QString& name, const QRectF& rect, const QString& field);
    ReportItem* addSystemData(const QString& name, const QRectF& rect, SystemDataKind kind,
                              const QString& prefix = QString());
    ReportItem* addShape(const QString& name, const QRectF& rect, ShapeKind shape);
    ReportItem* addImage(const QString& name, const QRectF& rect, const QImage& image = QImage());
    ReportItem* addBarcode(const QString& name, const QRectF& rect, BarcodeSymbology symbology,
                           const QString& text = QString());
    ReportItem* addQrCode(const QString& name, const QRectF& rect, const QString& text = QString());
    ReportItem* addRichText(const QString& name, const QRectF& rect, const QString& html);
    ReportItem* addDataRichText(const QString& name, const QRectF& rect, const QString& field);
    ReportItem* addMemo(const QString& name, const QRectF& rect, const QString& text);
    // Sum of `field` (or the count of prints, for an empty field) over the prints of the detail
    // band since this item last printed; `picture` formats it, `prefix` precedes it.
    ReportItem* addTotal(const QString& name, const QRectF& rect, const QString& field,
                         const QString& picture = QString(), const QString& prefix = QString());

    ReportItem* item(const QString& name) const;
    const std::vector<std::unique_ptr<ReportItem>>& items() const { return m_items; }

private:
    friend class BandReport;
    ReportItem* add(ItemKind kind, const QString& name, const QRectF& rect);

    BandReport& m_report;
    BandKind m_kind;
    QString m_name;
    ReportBand* m_parent = nullptr;
    ReportBand* m_child = nullptr;
    ReportBand* m_header = nullptr;
    ReportBand* m_footer = nullptr;
    std::vector<std::unique_ptr<ReportItem>> m_items;
};
