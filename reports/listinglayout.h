// A listing's layout as data: paper, header kind, columns, groups and totals. One builder turns
// it into a band report on the shared frame; the cells any listing may print are kinds the
// builder computes, and a listing's own cells are named functions it registers.
#pragma once

#include "core/currency.h"

#include <any>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

class BandReport;
class FilterValues;
class ReportBand;
class ReportDataSource;
struct ListingHandOver;

enum class CellKind {
    Field,             // the field as the dataset shows it
    Named,             // the listing's own cell (`named`) over the row and the run's hand-over
    Pattern,           // `pattern` with each {FIELD} replaced by the row's text of that field
    Ratio,             // numerator / denominator; a totals line divides their sums; "0,00" over zero
    Age,               // calendar years from the `source` date to the print date; empty without a date
    CodeText,          // the text of the `source` code in `codes`, `otherCode` for any other or none
    Amount,            // the `source` field through ###,##0.00, whatever its own display format
    Computed,          // `compute` over the row, printed through `totalPicture` and summed like a field
    Share,             // the `source` column's value over the run's `reference` total x 100, "0,00" unless both
                       // are above zero; a totals line takes the column's total
    Sum,               // the `addends` (fields or columns computed before) added up
    Percent,           // `numerator` / `denominator` x 100 (fields or columns computed before), "0,00" unless
                       // both are above zero; a totals line divides the two columns' totals
    Growth,            // `source` against the previous row's: the rise over the current value, or minus the
                       // fall over the previous one, x 100; "0,00" on the first row, for equal values and over
                       // a zero divisor; a totals line takes the mean of the growths' magnitudes over the rows
};

// A listing's own rule for one cell (a commission, an apportioned value), named where declared.
using CellRule = std::function<Currency(const ReportDataSource&)>;

struct LayoutColumn;
struct ListingLayout;

// A cell a listing registers by name: the text a row shows over the row and the run's
// hand-over, `value` taking what the row adds to the totals (and to the columns after it).
struct NamedCell {
    QString name;
    std::function<QString(const ReportDataSource&, const ListingHandOver&, const ListingLayout&, const LayoutColumn&,
                          Currency& value)>
        row;
    QStringList fields;   // the dataset fields whose sums its totals lines read
    // A totals line's text from those sums; null: the column's sum.
    std::function<QString(const QHash<QString, Currency>& sums)> total;
};
using NamedCellRef = std::shared_ptr<const NamedCell>;

// The totals a run sums over all its rows before the layout prints; layouts divide by them.
enum class ReferenceTotal { TotalGeral, TotalGeral2, NTotal, NSaldo, NQtde };

struct LayoutColumn {
    QString caption;
    QString field;            // the dataset field (Field) or the name the computed label gets
    qreal width = 20;         // mm
    Qt::Alignment align = Qt::AlignLeft;
    CellKind cell = CellKind::Field;
    bool total = false;       // summed into the group footers and the summary
    qreal points = 7;         // the detail text's size
    QColor captionBackground; // invalid: the header band's
    QString totalName;        // the summary label of the column total (qrBrutoGer); default qrTotGer<n>
    QString totalPicture = QStringLiteral("###,##0.00");   // how its totals print
    QString groupTotalName;   // the group footer's label of the column total; default qrTotGrp<n>
    QString pattern;          // Pattern: "{CLI_ENDERECO},{CLI_NUMERO}"
    QString numerator, denominator;   // Ratio: the fields divided
    QString source;                   // Age, CodeText, Amount: the dataset field the label reads
    QHash<int, QString> codes;        // CodeText
    QString otherCode;
    bool otherShowsCode = false;      // CodeText: a code not in `codes` prints as itself
    NamedCellRef named;               // Named
    QStringList innerTotalNames;      // the inner group footers' labels of the column total, outer first
    CellRule compute;                 // Computed
    bool totalsOnly = false;          // the rows leave the cell empty; the totals lines show the sums
    CellRule totalOf;                 // what the row adds to the totals, when not what it shows
    ReferenceTotal reference = ReferenceTotal::TotalGeral;   // Share
    QString zeroText;                 // Share: printed instead of "0,00" when part or whole is not above zero
    QString codeField;                // a field a named cell reads besides `source`
    QStringList addends;              // Sum
    bool positiveOnly = false;        // Ratio: a row prints "0,00" unless both are above zero
};

// A group level inside the layout's group (or inside the previous inner level).
struct LayoutGroup {
    QString name;             // "QRGroup2"
    QString field;            // a new value starts a group
    QString label;            // the header's label ("qrMunicipio")
    QString head;             // its text: each {FIELD} takes the field's text in the group's first row
    qreal indent = 0;         // mm from the band's left
    QString footer;           // the footer band ("QRBand7"); it prints before the outer levels' footers
    QString totalsCaption;    // before the footer's column totals
    QColor footerBackground;  // invalid: transparent
};

// What a line of a plan continuation label shows, for the plans after the first.
enum class PlanPart { Nsu, Authorisation, PlanCode, FormName, Total, Instalment };
struct PlanLineLabel {
    QString under;            // the detail column's field it prints under
    QString name;             // qrPlanoPag
    PlanPart part;
};

// A summary line: caption and the sum of a field (or of a named cell's values), or the row count.
struct LayoutTotal {
    QString caption;
    QString field;            // empty with a named cell; "#" counts the rows
    QString name;             // the value label's name (qrBrutoGer)
    QColor background;        // the line's; invalid: the band's
    NamedCellRef named;
    std::function<bool(const ReportDataSource&)> when;   // only the rows it answers true for; null: every row
};

// LoginWithList: the login store's code and short name, then `storeListPrefix` and the typed
// store list when there is one. Login: the login store whatever store was typed.
// TypedOrLogin: a single typed code, "- " and that store's name; else the login store's code, "-" and name.
enum class StoreLine { Long, Short, LongPlainList, LoginWithList, Login, TypedOrLogin };
// Alone: the title without any period line.
enum class TitleKind { Separate, WithPeriod, Alone };
enum class BrokerOn { None, Period, Title };

struct ListingLayout {
    QString name;             // "TfR_Vend01"
    QString title;            // without the menu code
    StoreLine store = StoreLine::Short;
    bool address = false;
    TitleKind titleKind = TitleKind::Separate;
    BrokerOn broker = BrokerOn::None;
    bool landscape = false;
    bool a4 = false;
    QString detailName = QStringLiteral("QRBand3");
    QString groupField;       // one group level; empty: none
    QString groupCaption;     // the field the group header shows
    QStringList groupHeadFields;   // or these fields of the group's first row joined by "-"
    QString groupLabel = QStringLiteral("qrGrupo");
    QString groupTotalsCaption;    // the caption before the group footer's column totals
    QList<LayoutColumn> columns;
    QList<LayoutTotal> totals;
    QList<LayoutTotal> groupTotals;   // lines under the group footer's column totals, per group ("#": its rows)
    // A row this rule answers true for neither prints nor adds to the totals.
    std::function<bool(const ReportDataSource&, const ListingHandOver&)> rowLeftOut;
    QString entryText = QStringLiteral("ENTR");   // the first plan's name when it is the entry of a second one
    // A band under each row with a label per line, under its detail column; `continuation`
    // fills the labels and says whether the band prints.
    QList<PlanLineLabel> planLines;
    std::function<void(ReportBand&, const ReportDataSource&, const ListingHandOver&, const ListingLayout&, bool& print)>
        continuation;
    QString countPrefix;      // the summary's row count at its left ("QTD. VENDAS: "); empty: none
    QString totalsCaption;    // the caption before the column totals ("TOTAIS:")
    QColor summaryBackground;
    bool titleOnce = false;   // the header lines print once, boxed, at the start
    bool headerRules = false; // rules above and below the page header
    QColor footerBackground = QColor(0xF9, 0xF9, 0xF9);
    // A layout that draws its own bands under the shared frame (the columns then go unused).
    using Bands = std::function<void(BandReport&, qreal width, ReportDataSource&,
                                     std::shared_ptr<const ListingHandOver>)>;
    Bands bands;
    QString headerName = QStringLiteral("QRBand1");   // the header lines' band
    bool pageFooter = true;   // the page number and time of printing on every page
    qreal bottomMargin = 10;  // mm
    QString groupName = QStringLiteral("QRGroup1");   // the group header band
    QString groupHeadSeparator = QStringLiteral("-");  // between the groupHeadFields
    QColor columnHeaderBackground = QColor(0xF9, 0xF9, 0xF9);
    bool summaryColumnTotals = true;   // the summary repeats the group footer's column totals
    qreal sideMargin = 0;     // mm, left and right; 0: the paper's usual
    bool fitPageWidth = false;   // the preview opens fitted to the page width
    QString groupHead;        // the group header's text with {FIELD} placeholders; overrides groupCaption
    QColor groupFooterBackground;   // invalid: transparent
    QList<LayoutGroup> innerGroups;   // levels inside the group, outer first
    bool detailHidden = false;   // the rows only add to the totals; the group lines carry the listing
    QString titleEnd;            // after the period of a WithPeriod title (">>")
    // Before the period line when the control (a name beside a code edit) holds a text:
    // periodLead + the text + " - " + the period; with periodLeadName, the text, "-" and that
    // control's text.
    QString periodLead, periodLeadControl, periodLeadName;
    // A row this rule answers true for is not printed; it still adds to the totals.
    std::function<bool(const ReportDataSource&)> rowHidden;
    QString storeListPrefix = QStringLiteral(" - LOJAS: ");   // LoginWithList
    // The broker's (or seller's) suffix: {CODE} and {NAME} take the two controls' texts.
    QString brokerPattern = QStringLiteral(" - {CODE}-{NAME}");
    bool brokerByCode = false;   // the suffix prints for a typed code even without its name
    // The period line: `periodPrefix` and the text of `periodControl`, instead of the dates.
    QString periodControl;
    QString periodPrefix;
    // The period line from the filters, for a listing of several periods.
    std::function<QString(const FilterValues&)> periodText;
    // The title by the item of a choice, instead of `title`.
    QString titleControl;
    QStringList titles;
    // What the filters add to the title, after the period of a WithPeriod title.
    std::function<QString(const FilterValues&)> titleSuffix;
    // Lines under the summary's totals, the first bold ("LEGENDA:").
    QStringList legend;
};

// Values the run hands to the layout: the reference totals it summed, and the listing's own
// part, which its `prepare` fills and its cells and bands read.
struct ListingHandOver {
    QMap<ReferenceTotal, Currency> references;   // the run's reference totals
    std::any own;

    template <class T>
    T& part()
    {
        if (!std::any_cast<T>(&own))
            own = T();
        return *std::any_cast<T>(&own);
    }
    // A hand-over the listing did not fill reads as its defaults.
    template <class T>
    const T& part() const
    {
        static const T none;
        const T* p = std::any_cast<T>(&own);
        return p ? *p : none;
    }
};

// The rules any layout may use, for the layouts that draw their own bands.
namespace ListingRules {
Currency money(const ReportDataSource& d, const QString& field);
QString formatted(Currency v);   // ###,##0.00
// part / whole x 100, zero unless both are above zero.
Currency percentOf(Currency part, Currency whole);
// An average price or ticket: total / count, zero over a zero count (a line of services alone,
// or sales and returns that cancel out), so every layout prints "0,00" there.
Currency average(Currency total, Currency count);
QString counted(Currency v);     // ###,##0
}

// Header lines a run writes before the layout prints.
struct ListingHeaderLines {
    QString store, address, title, period;
    QString user;   // the logged user's nickname at the foot; empty: none
};

// Builds the band report of a layout over `data`; the report reads `handOver` as it prints.
std::unique_ptr<BandReport> buildListingReport(const ListingLayout& layout, ReportDataSource& data,
                                               const ListingHandOver& handOver, const ListingHeaderLines& header);
