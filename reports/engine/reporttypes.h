// Small value types shared by the layout model and the page model.
#pragma once

#include <QColor>
#include <functional>

class BandReport;
class ReportBand;
class ReportItem;
class QString;

enum class BandKind {
    PageHeader,
    Title,
    ColumnHeader,
    GroupHeader,
    GroupFooter,
    Detail,
    SubDetail,
    SubDetailHeader,
    SubDetailFooter,
    Child,
    Summary,
    PageFooter,
};

enum class ItemKind { Label, DataText, SystemData, Shape, Image, Barcode, QrCode, RichText, DataRichText, Memo, Total };

enum class SystemDataKind { PageNumber, PageCount, Date, Time, DateTime, DetailCount, DetailNumber, ReportTitle };

enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine, TopAndBottom, RightAndLeft, Ellipse };

enum class BarcodeSymbology { Code128, Interleaved2of5, Ean13, Code39 };

enum class ImageFit { Stretch, KeepAspect, Center, TopLeft };

enum class PreviewZoom { PageWidth, Actual, WholePage };

// Lines drawn along the edges of an item or a band; width in mm.
struct FrameLines {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    qreal width = 0.2;
    QColor color = Qt::black;

    bool isEmpty() const { return !top && !bottom && !left && !right; }
    static FrameLines all(qreal width = 0.2) { return FrameLines{true, true, true, true, width, Qt::black}; }
};

// Band BeforePrint: may change items and clear printBand to skip this print of the band.
using BandBeforePrint = std::function<void(ReportBand& band, bool& printBand)>;
// Band AfterPrint: runs after every print attempt, printed or skipped.
using BandAfterPrint = std::function<void(ReportBand& band, bool printed)>;
// Data text OnPrint: may replace the text about to print.
using ItemOnPrint = std::function<void(ReportItem& item, QString& text)>;
using ReportBeforePrint = std::function<void(BandReport& report)>;
// Reports without a dataset: called with moreData preset to true on the first call and false
// later; each call that leaves it true prints the detail band once more.
using ReportNeedData = std::function<void(bool& moreData)>;
