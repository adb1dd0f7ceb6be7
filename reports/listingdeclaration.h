// A listing as data: its menu entry and right, the controls of its parameter form, how each
// control becomes a fixed fragment with bound values, its models (query shape, order, layout).
// One parameter form and one runner serve every listing declared this way.
#pragma once

#include "data/search/sqlfilter.h"
#include "reports/listinglayout.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// What the parameter form holds when "&Ok" is pressed: combos and radio groups by item index
// (never by text), edits by text, date pickers by date.
class FilterValues {
public:
    void set(const QString& control, const QVariant& value) { m_values.insert(control, value); }
    QString text(const QString& control) const { return m_values.value(control).toString().trimmed(); }
    int item(const QString& control) const;   // -1 when nothing is chosen
    QDate date(const QString& control) const { return m_values.value(control).toDate(); }
    bool has(const QString& control) const { return m_values.contains(control); }

private:
    QHash<QString, QVariant> m_values;
};

// A store of the store list, for header lines.
struct ListingStore {
    int code = 0;
    QString name, fantasy, abbrev, cnpj, ie, address, number, cep, district, city, uf;
};

// The logged session as a listing sees it.
struct ListingContext {
    bool freeUser = true;        // USU_LIVRE neither "N" nor null
    int loginStore = 0;
    QString loginStoreAbbrev;
    QString menuCode;            // the menu code the form was opened under
    QString userNickname;        // USU_APELIDO, printed at the foot when set
    QDate serverDate;            // the database's date at the login
    QString nickname;            // the logged user's USU_APELIDO
    int employee = 0;            // FUL_CODIGO: the employee linked to the user (0: none)
    QString storeParam103;       // the login store's parameter 103 ("S", "P", "L": the sales documents)
    QString storeParam106;       // the login store's parameter 106 ("S": damaged stock is not stock)
    QList<ListingStore> stores;
    // The product hierarchy's level names, singular then plural: "{%SETOR}", "{%LINHA}",
    // "{%SECAO}" and "{%GRUPO}" in a layout's group heads and captions take the singular.
    QStringList hierarchy = {QStringLiteral("Setor"),   QStringLiteral("Linha"),  QStringLiteral("Seção"),  QStringLiteral("Grupo"),
                             QStringLiteral("Setores"), QStringLiteral("Linhas"), QStringLiteral("Seções"), QStringLiteral("Grupos")};
    const ListingStore* store(int code) const;
};

class Dataset;
class LoginSession;
// The context of a listing opened under `menuCode`: the session's user, store and date, and a
// copy of the shared store list (whose current row stays where it was).
ListingContext listingContext(const LoginSession& session, const Dataset* stores, const QString& menuCode);

enum class ControlKind { Code, CodeList, Text, Decimal, Choice, Radio, Date };

// One control of the parameter form; `name` is its objectName.
struct ListingControl {
    QString name;
    QString caption;
    ControlKind kind = ControlKind::Code;
    QStringList items;           // Choice, Radio
    int defaultItem = 0;
    QString defaultText;
    int maxLength = 0;           // Text: longer texts are refused (0: any length)
    QString nameEdit;            // name beside a code edit, read-only unless nameEditable
    bool nameEditable = false;
    QString lookupTable;         // Enter in the code edit reads lookupField by the code (program constants)
    QString lookupField;
    QString lookupKey;
    QString notFound;            // message when the code is not registered
    QString searchKind;          // the search window's kind (Tdmp.sTabela) behind the button beside the edit
    QString searchButton;        // that button's objectName
    QString searchHint;          // its tool tip
    QString focusAfter;          // the control that takes the focus after a chosen row
    bool searchAppends = false;  // a list edit: the chosen code joins the list ("1,4,7") instead of replacing it
    QString daysBefore;          // a count of days: each change sets this date picker that many days before today
    // A found code also writes this field of its row into that control (a region's store list);
    // an empty or unknown code clears it.
    QString fillsControl;
    QString fillsField;
    bool fillsAsMoney = false;   // an amount proposed: decimal comma, 0 when empty, kept when the code names nothing
};

// Builders of the controls a declaration lists.
namespace ListingControls {
// A code edit, looked up on Enter in `table` (program constants) with its name beside it.
ListingControl code(const char* name, const char* caption, const char* nameEdit = "", const char* table = "",
                    const char* field = "", const char* key = "", const char* notFound = "");
// The search button beside a code edit.
ListingControl searched(ListingControl c, const char* kind, const char* button, const char* focusAfter,
                        const char* hint = "");
ListingControl choice(const char* name, const char* caption, const QStringList& items, int defaultItem,
                      ControlKind kind = ControlKind::Choice);
ListingControl plain(const char* name, const char* caption, ControlKind kind, const char* defaultText = "");
// The region's code edit ("Código" / "Regional"): a found region writes its store list into `stores`.
ListingControl region(const char* stores, const char* focusAfter);
}  // namespace ListingControls

enum class StepKind {
    Value,    // a code, text or decimal: each "?" takes the value
    List,     // a list of codes: each "?" takes the whole list, bound element by element
    Choice,   // the control's item picks its fragment (empty adds nothing)
    Period,   // the selector's item picks "COL BETWEEN ? AND ?", bound with start and end in turn ("COL < ?": the start)
    Store,    // a list of stores for free users, the login store for the others
    Fixed,    // the fragment, always (for the models named)
};

// How one control becomes a fragment of the WHERE clause.
struct ClauseStep {
    StepKind kind = StepKind::Value;
    QString control;
    QList<int> models;           // empty: every model
    QString selector;            // a choice whose item picks one of `fragments` (Value, List, Period)
    QStringList fragments;
    QString whenEmpty;           // added when the control is empty
    bool decimalComma = false;   // Decimal: "2,5" is 2.5
    bool roundsToFour = false;   // Decimal: more places are rounded to four instead of refused
    QStringList dates;           // Period: its own start and end pickers; empty: the declaration's
    QString onlyWhen;            // a choice: the step applies only while it holds `onlyWhenItem`
    int onlyWhenItem = 0;
};

// A piece of a query shape picked from a whitelist by the item of a control ("{DATA}").
struct QueryPiece {
    QString key;
    QString control;
    QList<SqlChoice> choices;
};

// A second source of rows (the sales listing's "PDV"): its clauses and, per model, its shape.
struct ListingSource {
    QList<ClauseStep> steps;          // {WHERE}
    QList<ClauseStep> secondSteps;    // {WHERE2}, for shapes that unite two tables
    QString noChart;                  // a chart asked of a model without one, under this source
};

// A model's chart: the dataset fields that feed the chart table's A (label), B (free) and C
// (value), and the chart's name, the third line of its title.
enum class ChartLabel { Field, Weekday, Month };   // the label field's text, or the name of its number
struct ListingChart {
    QString label, code, value;   // a date code goes in as its day number
    QString name;
    ChartLabel labelKind = ChartLabel::Field;
    // The first title line: the login store and the typed store list, instead of the typed store.
    bool loginStoreWithList = false;
    QString totalCaption = QStringLiteral("VALOR TOTAL R$ ");   // the fourth line, before the total
    QString periodControl;       // the second line: "PERÍODO DE " and this control's text, instead of the dates
    bool typedOrLoginStore = false;   // the first line as StoreLine::TypedOrLogin
    bool offered() const { return !value.isEmpty(); }
};

// A reference total the run sums over all rows before the layout prints.
struct ReferenceSum {
    ReferenceTotal total;
    QString field;                    // a field the dataset lacks adds nothing
};

// A model's statement under another source; an empty shape does not run there.
struct SourceShape {
    int source = 0;
    QString shape;
    QList<SqlChoice> orders;
    QString unavailable;              // told to the user when the shape is empty
    QString dataset;                  // empty: the model's
    std::optional<ListingLayout> layout;   // none: the model's
    ListingChart chart;               // none offered: the model has no chart there
    int slotCount = 0;                  // as the model's, for this shape's {SLOTS}
    QString slotShape;
    QString emptyMessage;             // empty: the model's
};

struct ListingModel {
    int number = 0;              // the caption's leading number
    QString caption;
    QString dataset;             // "cdsVend01": the declared dataset the shape fills
    QString shape;               // the text with {WHERE}, {ORDER} and the pieces' keys
    QList<QueryPiece> pieces;
    QList<SqlChoice> orders;     // by the order control's item; an id of -1 serves every item
    QList<SourceShape> otherSources;  // a source not named here does not run the model
    bool itemRows = false;       // empty message with one "!" instead of two
    QString unavailable;         // told instead of running when the model has no shape
    ListingLayout layout;
    ListingChart chart;          // under the first source
    QList<ReferenceSum> references;
    // A shape that unites alike parts ("the five payment slots of a sale"): {SLOTS} becomes
    // `slotCount` copies of `slotShape` joined by UNION ALL, each with its clause and every {N}
    // (in both) replaced by its number.
    int slotCount = 0;
    QString slotShape;
    QString emptyMessage;        // when no row is found; empty: the frame's
    QString noChart;             // a chart asked of it under any source; empty: the declaration's or source's
};

// A further condition built from its own steps and put where its key stands ("{WHERE_VDA}"),
// for statements whose sub-selects filter another alias; its values are bound only when the
// key is in the statement.
struct NamedClause {
    QString key;
    QString prefix;              // its parameters' prefix, apart from the others'
    QList<ClauseStep> steps;
};

// What the tree at the right of the form shows, for reference only.
enum class ListingTree { Stores, Hierarchy };

// The WHERE clause of a run, or the refusal of a value that is no code.
struct ListingClause {
    SqlFilter filter;
    QString refusal;
};

struct ListingDeclaration {
    QString formClass;           // "TfM_Vend01"
    ListingTree tree = ListingTree::Stores;
    QString caption;
    QList<ListingControl> controls;
    QList<ClauseStep> steps;
    QList<ClauseStep> secondSteps;   // {WHERE2} under the first source
    QString modelControl;        // the radio group "Listar por"
    QString orderControl;
    QString sourceControl;       // the choice of source; item 0 runs `steps` and the models' shapes
    QList<ListingSource> sources;   // item 1 onwards
    QString startDate, endDate;  // the period's date pickers
    QString storeControl;        // the store filter edit, for the header line
    QString brokerCodeControl;   // the broker whose name the header may carry
    QString brokerNameControl;
    QList<ListingModel> models;
    QList<NamedClause> namedClauses;
    QString outputControl;       // "cbSaida": its item `chartItem` asks for the chart instead of the layout
    int chartItem = 1;
    QString noChart;             // a chart asked of a model without one, under the first source (empty: the listing prints)
    // Pictures of the datasets' fields; other exact numbers print as "###,##0.00".
    QHash<QString, QString> displayFormats;
    // A listing whose condition (and its order) is a rule of its own, tested apart, instead of
    // `steps`; {WHERE} takes it under the first source.
    std::function<ListingClause(const FilterValues&, const ListingContext&, int model)> clause;

    const ListingControl* control(const QString& name) const;
    const ListingModel* model(int number) const;
};

// Every control at its declared default, the dates at `workingDate`, the first model chosen.
FilterValues defaultValues(const ListingDeclaration& decl, const QDate& workingDate);

// The statement of one run under the chosen source: empty sql when the model does not run
// there (with the message to show, if any).
struct ListingStatement {
    QString sql;
    BoundValues params;
    QString refusal;
    QString unavailable;
};
// What a run of the model under the chosen source reads and prints.
struct ListingShape {
    const ListingModel* model = nullptr;
    int source = 0;
    QString dataset;
    const ListingLayout* layout = nullptr;
    const ListingChart* chart = nullptr;   // never null
    QString emptyMessage;
};
ListingShape listingShape(const ListingDeclaration& decl, const ListingModel& model, const FilterValues& values);

ListingStatement buildListingStatement(const ListingDeclaration& decl, const ListingModel& model,
                                       const FilterValues& values, const ListingContext& context);
ListingClause buildClause(const ListingDeclaration& decl, const QList<ClauseStep>& steps, int model,
                          const FilterValues& values, const ListingContext& context, const QString& prefix = "F");
// The statement text: shape, clauses, pieces and order.
QString buildStatement(const ListingModel& model, const QString& shape, const QList<SqlChoice>& orders,
                       const QStringList& clauses, int orderItem, const FilterValues& values, int slotCount = 0,
                       const QString& slotShape = QString());
