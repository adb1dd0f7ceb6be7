// The text-layout runtime: a layout is a declaration (its lines in order, each a template of
// literals and fields, with conditions, the item loop and its continuation lines, the trailer
// and how the first print is recorded); the runtime renders it over one document's data.
// No database and no widgets: the caller fills a TextLayout::Document from its datasets.
#pragma once

#include "core/currency.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace TextLayout {

// One row: its columns by name. Absent and null values read alike.
struct Record {
    QHash<QString, QVariant> values;
    bool has(const QString& name) const;  // present and not null
    QString text(const QString& name) const;
    Currency money(const QString& name) const;
    int integer(const QString& name) const;
};

// What a layout reads: the document, its items and consignments, the store's current row, the
// lookups already located (FUN_APELIDO of the seller, MUN_NOME of the customer's city...), and
// the workstation's quantity rules.
struct Document {
    Record header;
    std::vector<Record> items;
    std::vector<Record> consignments;
    std::vector<Record> receivables;  // of a settled DAV, by due date and document
    Record store;
    Record lookups;  // a key is present only when its lookup found a row
    int quantityDecimals = 2;       // store parameter 39
    QChar decimalSeparator = u',';  // the workstation's
    QString segment;                // store parameter 110
};

// Where a field is read.
enum class Scope { Header, Item, Store, Lookup, Computed, Consignment };

enum class Format {
    Text,           // the field's text
    ZeroFilled,     // the integer with zeros in front to `digits`
    Money,          // "###,##0.00"
    StoreQuantity,  // by the store's quantity decimals: 3 and 4 a plain number, else money form
    Date,           // dd/mm/yyyy
    Time,           // hh:mm:ss
    TimeMinutes,    // hh:mm
    Mapped,         // the text through `map`, `otherwise` for a value it lacks
};

struct Piece {
    QString literal;  // used when `name` is empty
    QString name;
    Scope scope = Scope::Header;
    Format format = Format::Text;
    int digits = 0;
    int from = 0;        // characters taken from the text, before the column (0-based)
    int count = -1;      // -1: to the end
    int width = 0;       // 0: as it comes
    bool right = false;  // right-aligned (filled in front)
    QHash<QString, QString> map;
    QString otherwise;
};

// Computed values a layout may print: PESO (quantity times weight over the printed items) and
// PERC_DESC (discount over gross, times 100; absent when the gross is 0 or there is no discount).
struct Evaluation;
using Condition = std::function<bool(const Evaluation&)>;

struct Line {
    std::vector<Piece> pieces;
    Condition when;
};

// A block: a single line, the item loop (its lines for each printed item; a blank line after
// every `blankEvery` items when set), or a hook for what a declaration cannot say.
struct Block {
    enum class Kind { Line, Items, Hook } kind = Kind::Line;
    std::vector<Line> lines;
    int blankEvery = 0;
    std::function<void(const Evaluation&, QStringList&)> hook;
    Condition when;
};

enum class Ending { CutLine, FormFeed };
// How the first print is recorded: the data module's mark with a letter, the database
// procedure with a kind, or by the layout itself (the caller's own rule).
enum class Recording { None, MarkLetter, ConfirmKind, Own };

struct Layout {
    QString code;  // "41"
    std::vector<Block> blocks;
    int trailerBlanks = 7;
    Ending ending = Ending::CutLine;
    Recording recording = Recording::MarkLetter;
    QString recordingKind = QStringLiteral("V");
    // Which items print (all when unset); the consignment layouts choose by their argument.
    std::function<bool(const Record& item, const QString& argument)> itemFilter;
    bool marksConsignment = false;  // the chosen consignment is marked printed after the paper
};

struct Evaluation {
    const Document& doc;
    const Record* item = nullptr;
    const Record* consignment = nullptr;  // the chosen consignment, when there is one
    QString argument;
    Record computed;
    QString value(const Piece& piece) const;
    const Record& record(Scope scope) const;
};

// The lines of the layout over the document, trailer included, control codes as characters.
QStringList render(const Layout& layout, const Document& doc, const QString& argument = QStringLiteral("0"));

// Declaration helpers.
Piece lit(const QString& text);
Piece text(const QString& name, Scope scope = Scope::Header);
Piece col(const QString& name, int width, Scope scope = Scope::Item, int from = 0, int count = -1);
Piece money(const QString& name, int width = 0, Scope scope = Scope::Header);
Piece quantity(const QString& name, int width, bool byStore);
Piece zeros(const QString& name, int digits, Scope scope = Scope::Header);
Piece date(const QString& name, Scope scope = Scope::Header);
Piece time(const QString& name, bool minutes = false, Scope scope = Scope::Header);
Piece mapped(const QString& name, QHash<QString, QString> map, const QString& otherwise, Scope scope = Scope::Item);
Line line(std::vector<Piece> pieces, Condition when = {});
Line line(const QString& literal, Condition when = {});
Block one(Line l);
Block items(std::vector<Line> lines, int blankEvery = 0);
Block hook(std::function<void(const Evaluation&, QStringList&)> f);

// Conditions.
Condition positive(const QString& name, Scope scope = Scope::Header);
Condition negative(const QString& name, Scope scope = Scope::Header);
Condition equals(const QString& name, const QString& value, Scope scope = Scope::Header);
Condition present(const QString& name, Scope scope = Scope::Header);
Condition longer(const QString& name, int length, Scope scope = Scope::Item);
Condition below(const QString& name, int value, Scope scope = Scope::Header);
Condition unless(Condition c);
Condition either(Condition a, Condition b);

// The money form, right-aligned in `width`; a value wider than its column prints whole.
QString moneyColumn(Currency value, int width);

}  // namespace TextLayout
