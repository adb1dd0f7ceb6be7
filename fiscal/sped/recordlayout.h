// Records of a SPED block as data: each record type is a declared table of fields in the
// shorthand of the layouts (T, T(n), R(n), N, N(n), D(d), V(d), L, L(d), L(n,d), L(d,"mask"),
// VL, VL(d), DT, code(F), a trailing ?), read by one writer (SpedBlock). A number field writes
// the decimals it declares (or its own mask's); only a bare L or VL follows the writer's
// CurMascara. A record holds its values by field name and its children by record code.
//
// Shorthand additions: N{k} is an enumeration of k members (a value outside them is
// reported); ?flag makes the field empty-when-zero only when the record's hook raised that
// flag; [v112] / [<v112] keep a field for layout versions from / before vlVersao112, and
// [2017-01-01] / [<2017-01-01] for periods starting on or after / before that day.
#pragma once

#include "core/currency.h"
#include "fiscal/sped/scalednumber.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <memory_resource>
#include <type_traits>
#include <variant>
#include <vector>

class Record;
class TVIRuTXTClass;

using FieldValue = std::variant<std::monostate, QString, qint64, Currency, ScaledNumber, QDate>;

// What a block writer knows of the file while it writes: the period and record 0000.
struct SpedContext {
    QDate dtIni;
    QDate dtFin;
    int codVer = 0;  // TVIRuVersaoLeiauteSPEDFiscal
    QString uf;
    int perfil = 0;  // TVIRuIndPerfil
    int indAtiv = 0; // TVIRuIndAtiv
    TVIRuTXTClass* out = nullptr;  // where checks report
    const std::vector<Record*>* path = nullptr;  // the records being written, outermost first
    const Record* ancestor(QStringView code) const;
    void check(bool condition, const QString& msg, const QStringList& args = {}) const;
};

// The code a code(F) field writes: a text, no field at all, or a value without a code.
struct FieldCode {
    enum State { Text, Absent, Invalid } state = Text;
    QString text;
};
using CodeFn = FieldCode (*)(const Record& record, const FieldValue& value, const SpedContext& ctx);

struct Gate {
    int minVersion = -1;   // inclusive
    int beforeVersion = -1;
    QDate fromIni;         // DT_INI on or after
    QDate beforeIni;       // DT_INI before
    bool open(const SpedContext& ctx) const;
};

struct FieldLayout {
    enum Kind { Text, RText, Integer, DFill, VDFill, LFill, VLFill, Date, Code };
    QString name;
    int column = 0;  // index of the value in the record
    Kind kind = Text;
    int size = 0;
    int decimals = 0;      // -1: none declared, the writer's CurMascara decides
    QChar fill = u'0';
    bool nullable = false;
    quint32 nullWhen = 0;  // flags that make the field empty-when-zero
    QString mask;          // L(d,"mask")
    int maskPlaces = 0;    // decimals of `mask`
    bool maskImplied = false;  // `mask` is "#": the number goes without its point
    QString dateMask = QStringLiteral("ddmmyyyy");
    int members = 0;       // N{k}
    CodeFn code = nullptr;
    Gate gate;
};

class RecordLayout {
public:
    using When = std::function<bool(const Record&, const SpedContext&)>;
    using Prepare = std::function<void(Record&, const SpedContext&, quint32& flags)>;
    using ListCheck = std::function<void(const Record& parent, const SpedContext&)>;

    QString code;
    QList<FieldLayout> fields;          // in the order written
    QStringList columns;              // distinct field names
    QHash<QString, int> columnIndex;
    std::vector<char> numericColumns;  // per column: written by D, V, L or VL
    QList<const RecordLayout*> children;  // in the order written
    QStringList flagNames;
    int index = 0;                    // position in its block's declaration
    bool single = false;              // at most one under its parent: New returns it
    bool present = false;             // created with its parent (implies single)
    bool withoutData = false;         // written under an opening record that has no data
    Gate gate;                        // the whole record type
    When when;                        // per record
    Prepare prepare;                  // checks and changes before the line is built
    ListCheck listCheck;              // once per parent whose list holds records
    int childIndex(const RecordLayout* child) const { return int(children.indexOf(child)); }
};

// One record type's list under one parent; owns its records.
class RecordList {
public:
    explicit RecordList(const RecordLayout* layout);
    RecordList(RecordList&&) noexcept;
    RecordList& operator=(RecordList&&) = delete;
    ~RecordList();
    Record& New();
    int Count() const { return int(m_items.size()); }
    Record& operator[](int i) { return *m_items.at(i); }
    const Record& operator[](int i) const { return *m_items.at(i); }
    Record* last() { return m_items.empty() ? nullptr : m_items.back().get(); }
    // Position of the first record whose field holds exactly that text; -1 when none.
    int indexOf(QStringView field, QStringView value) const;
    // A participant (0150) by CNPJ (14 characters), CPF (11) or its code.
    int indexOfParticipant(QStringView value) const;
    void Clear();
    const RecordLayout& layout() const { return *m_layout; }

private:
    const RecordLayout* m_layout;
    // The records and their field values live here: a hundred thousand records freed one by
    // one through the allocator cost more than writing them. Made once the list grows long.
    std::unique_ptr<std::pmr::unsynchronized_pool_resource> m_memoria;
    // Per column, the last text a record of the long list took: the next record given the same
    // text shares it (units, CSTs, CFOPs repeat line after line), and is freed without a free.
    std::unique_ptr<QString[]> m_textos;
    struct Liberar {
        std::pmr::memory_resource* memoria;
        void operator()(Record* r) const noexcept;
    };
    std::vector<std::unique_ptr<Record, Liberar>> m_items;   // declared after: freed before their memory
};

class Record {
public:
    // The field values are kept in `memoria` (the heap by default), which must outlive it.
    explicit Record(const RecordLayout& layout, std::pmr::memory_resource* memoria = std::pmr::new_delete_resource());
    const RecordLayout& layout() const { return *m_layout; }
    QString code() const { return m_layout->code; }

    // Throws EVIRuSPEDException for a name the record lacks, and for a text that is not a
    // number (or a date) given to a number field; a numeric text is kept as its number.
    void set(QStringView name, FieldValue value);
    void set(QStringView name, const char* text);
    void set(QStringView name, int v) { set(name, FieldValue(qint64(v))); }
    template <typename E>
        requires std::is_enum_v<E>
    void set(QStringView name, E v) { set(name, FieldValue(qint64(v))); }
    void set(QStringView name, double) = delete;  // amounts are exact: Currency or ScaledNumber

    const FieldValue& value(QStringView name) const;
    const FieldValue& value(int column) const { return m_values[column]; }
    FieldValue& value(int column) { return m_values[column]; }
    QString text(QStringView name) const;
    qint64 integer(QStringView name) const;
    QDate date(QStringView name) const;

    // The list of child records of that code; throws EVIRuSPEDException when the code is not
    // a child of this record.
    RecordList& children(QStringView code);
    RecordList& children(int i) { ensureChildren(); return m_children[i]; }
    // Null when no child of that kind was ever added: most records have none, and their
    // lists are only made when asked for.
    const RecordList* childrenIfAny(int i) const { return m_children.empty() ? nullptr : &m_children[i]; }
    bool hasChildren() const { return !m_children.empty(); }

private:
    int column(QStringView name) const;
    FieldValue numericValue(QStringView name, const FieldValue& value) const;
    void ensureChildren();
    void store(int column, FieldValue&& value);
    friend class RecordList;
    const RecordLayout* m_layout;
    QString* m_textos = nullptr;  // the list's last texts per column, when it keeps them
    std::pmr::vector<FieldValue> m_values;
    std::vector<RecordList> m_children;
};

// The declared record types of one block, their tree and their hooks.
class BlockLayout {
public:
    using CodeLookup = CodeFn (*)(QStringView name);
    // `codes` finds the conversions that code(F) fields name.
    BlockLayout(QChar letter, CodeLookup codes);
    BlockLayout(const BlockLayout&) = delete;
    // Declares a record type: its fields in the shorthand and the codes of its children,
    // which must be declared before or after; `resolve` links them.
    BlockLayout& record(const QString& code, const QString& fields, const QStringList& children = {});
    BlockLayout& single(const QString& code);
    BlockLayout& present(const QString& code);  // a single record created with its parent
    BlockLayout& withoutData(const QString& code);
    BlockLayout& gate(const QString& code, const QString& gateText);
    BlockLayout& when(const QString& code, RecordLayout::When fn);
    BlockLayout& prepare(const QString& code, const QStringList& flags, RecordLayout::Prepare fn);
    BlockLayout& listCheck(const QString& code, RecordLayout::ListCheck fn);
    BlockLayout& header(const QString& code);  // written before the opening record (0000)
    BlockLayout& resolve();

    QChar letter() const { return m_letter; }
    QString openingCode() const { return QString(m_letter) + QStringLiteral("001"); }
    QString closingCode() const { return QString(m_letter) + QStringLiteral("990"); }
    const RecordLayout* header() const { return m_header; }
    const RecordLayout* opening() const { return find(openingCode()); }
    const RecordLayout* find(QStringView code) const;
    const QList<RecordLayout*>& records() const { return m_records; }
    // The path of record types from the opening record down to `code` (opening excluded).
    QList<const RecordLayout*> pathTo(const RecordLayout* target) const;

private:
    RecordLayout* mut(const QString& code);
    QChar m_letter;
    CodeLookup m_codes;
    QList<RecordLayout*> m_records;
    QHash<QString, QString> m_fieldTexts;
    std::vector<std::unique_ptr<RecordLayout>> m_owned;
    QHash<QString, QStringList> m_childCodes;
    const RecordLayout* m_header = nullptr;
};

// Reads one field table in the shorthand; throws std::invalid_argument on a bad table.
QList<FieldLayout> parseFields(const QString& fields, const QStringList& flagNames,
                             BlockLayout::CodeLookup codes, QStringList* columns);
