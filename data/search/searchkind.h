// The entity kinds of the search windows, held as data: what each kind shows (caption,
// "Buscar por" items, columns), the fixed fragments of its statement and the restrictions that
// depend on the logged user. One window serves them all; no kind has code of its own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One result column: its select expression (program constant), grid title and width.
struct SearchColumn {
    QString expr;           // "CRE.CRE_NOME" or "CASE ... END AS MUN_UF"
    QString title;
    int width = -1;         // pixels; -1 keeps the grid's default width
    QString displayFormat;  // number mask, when the column has one
    int right = 0;          // the user right without which the column stays out of the statement

    // The result column's name: the alias after " AS ", else the part after the table alias.
    QString name() const;
};

// How the typed text meets the searched column.
enum class SearchCompare {
    Anywhere,     // LIKE "%text%", whatever "Tipo de Busca" shows
    FollowsMode,  // "Tipo de Busca": anywhere, start, or equal
    Equal,        // equal to the text
    WholeNumber,  // equal to the text read as a whole number
};

// What one "Buscar por" entry selects.
struct SearchField {
    QString caption;             // the item ("NOME"); empty for the "other" mapping
    QString searched;            // the column compared with the text
    QString order;               // the order column
    SearchCompare compare = SearchCompare::Anywhere;
    bool situation = true;       // whether the kind's situation condition applies to this entry
    QString extraJoin;           // joined only for this entry (" LEFT JOIN ...")
    QList<SearchColumn> columns; // replaces the kind's columns when not empty
};

// Conditions that depend on the logged user or on the key itself.
enum class SearchRestriction {
    None,
    Segment,      // products of the user's segment, unless it is null or "9"
    EcfStore,     // fiscal printers of the login store when the user is not free ("N" or null)
    InsumoModule, // a fifth key character "1" or "2" restricts INS.MDI_CODIGO
};

struct SearchKind {
    QStringList keys;            // upper case; "INSU" also matches longer keys that start with it
    QString caption;             // kind caption panel
    int hierarchyLevel = -1;     // 0 sector, 1 line, 2 section, 3 group: caption from the configured names
    bool hasSetup = true;        // false: caption stays "VISUALIZAÇÃO" and "Buscar por" stays empty
    QString source;              // FROM text: table, alias and fixed joins
    QList<SearchColumn> columns;
    QList<SearchField> fields;   // "Buscar por" items, in order
    std::optional<SearchField> other;  // what a text typed into "Buscar por" selects; none: refused
    QString fixedCondition;      // before the search condition
    QString extraCondition;      // after the search condition, before the situation condition
    SearchRestriction restriction = SearchRestriction::None;
    QString situationPrefix;     // "CLI.CLI" gives CLI.CLI_SITUACAO; empty: no situation condition
    bool situationEnabled = false;  // the "Situação" box is enabled (else it keeps "Ativos")
    bool situationPairs = false;    // active "A" or "S", inactive "I" or "N"
    bool upperCompare = false;   // compares the upper-cased column (mixed-case descriptions)
    bool defaultLayout = false;  // "Código" 64 and "Nome" 800 instead of the columns' titles
    bool customerFont = false;   // every column in Tahoma 7 bold
    int emailColumn = -1;        // 0-based column returned in sEmailPesquisa

    // The entry "Buscar por" selects: an item by its text, else the "other" mapping; null when refused.
    const SearchField* fieldFor(const QString& buscarPor) const;
    const QList<SearchColumn>& columnsFor(const SearchField& field) const
    {
        return field.columns.isEmpty() ? columns : field.columns;
    }
};

// The kinds of the generic search window; null for a key without a setup and a statement.
// The key is compared upper-cased.
const SearchKind* genericSearchKind(const QString& key);
const QList<SearchKind>& genericSearchKinds();
// Every key the generic window knows (two keys name the spouse list, and "INSU" takes a suffix).
QStringList genericSearchKeys();

// The kinds of the text-keyed list window: keys compared upper-cased.
const SearchKind* textKeyedSearchKind(const QString& key);
const QList<SearchKind>& textKeyedSearchKinds();

// The "Buscar por" texts of the search modes and situations, as the windows list them.
enum class SearchMode { Anywhere = 0, Start = 1, Exact = 2 };
enum class SearchSituation { Active = 0, Inactive = 1, All = 2 };
