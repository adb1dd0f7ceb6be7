// One column of a dataset: its definition (type, label, flags, handlers) and access to the
// value of the dataset's current record.
#pragma once

#include "core/currency.h"
#include "core/decimal.h"
#include "core/usererror.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

class Dataset;

enum class FieldType {
    Integer,    // 32-bit
    BigInt,     // 64-bit
    Numeric,    // exact decimal: Currency up to 4 places, Decimal at the field's scale beyond
    Float,      // double, for non-money measures only
    String,     // variable text of `size` characters
    FixedChar,  // CHAR(n): stored trimmed on the right
    Memo,       // BLOB text
    Blob,       // BLOB binary
    Date,
    Time,
    DateTime,
    Boolean,
    Nested,     // the detail rows of a nested dataset
};

enum class FieldKind { Data, Calculated, Lookup };

// How a provider writes the field back (key, set clause, where clause).
enum ProviderFlag { pfInKey = 1, pfInUpdate = 2, pfInWhere = 4 };

// Raised by a field's validate handler to refuse a value; the text is what the user reads.
class ValidationError : public UserError {
public:
    using UserError::UserError;
};

class Field {
public:
    using GetText = std::function<QString(const Field&, const QVariant& value)>;
    using SetText = std::function<void(Field&, const QString& text)>;
    using Validate = std::function<void(Field&, const QVariant& newValue)>;  // throws ValidationError
    using Calculate = std::function<QVariant(const Dataset&)>;              // reads other fields

    Field(Dataset& owner, int index, QString name, FieldType type, int size = 0, int scale = 0);

    // Definition.
    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    FieldType type() const { return m_type; }
    int size() const { return m_size; }  // characters of a text field; 0: no limit known
    void setSize(int size) { m_size = size; }
    int scale() const { return m_scale; }
    FieldKind kind() const { return m_kind; }
    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString& label) { m_label = label; }
    bool required() const { return m_required; }
    void setRequired(bool on) { m_required = on; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    bool visible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }
    // Number mask ("###,##0.00") or date mask ("dd/mm/yyyy").
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }
    const QString& editMask() const { return m_editMask; }
    void setEditMask(const QString& mask) { m_editMask = mask; }
    int providerFlags() const { return m_providerFlags; }
    void setProviderFlags(int flags) { m_providerFlags = flags; }
    bool isKey() const { return m_providerFlags & pfInKey; }
    // Never written to a local cache file (passwords, hashes, tokens).
    bool secret() const { return m_secret; }
    void setSecret(bool on) { m_secret = on; }
    // The source column when it differs from the field name (joined columns read under an alias).
    const QString& origin() const { return m_origin; }
    void setOrigin(const QString& origin) { m_origin = origin; }

    void setOnGetText(GetText handler) { m_getText = std::move(handler); }
    void setOnSetText(SetText handler) { m_setText = std::move(handler); }
    void setOnValidate(Validate handler) { m_validate = std::move(handler); }
    void setOnGetTextNone() { m_getText = nullptr; }

    // Calculated: value computed from the record when read.
    void makeCalculated(Calculate calc);
    // Lookup: the value of `resultField` in the row of `lookup` whose `lookupKeys` equal our `keyFields`.
    void makeLookup(Dataset* lookup, const QString& keyFields, const QString& lookupKeys, const QString& resultField);

    // Value of the current record (the edit buffer while editing).
    QVariant value() const;
    bool isNull() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    Currency asCurrency() const;
    Decimal asDecimal() const;  // every place a Numeric holds
    double asFloat() const;
    QString asString() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    // The text a grid or label shows: the get-text handler, else the display format.
    QString displayText() const;
    QString displayTextOf(const QVariant& value) const;

    // Setting runs the validate handler first; a refusal leaves the old value and rethrows.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }
    // What a user typed: the set-text handler when present; numbers only in the Brazilian form
    // ("1.500" is fifteen hundred, "1,5" one and a half; "1.50" is refused with a message).
    void setAsString(const QString& text);  // throws ValidationError
    // Text the program itself wrote: numbers in the dot form ("1234.5"), dates in ISO.
    void setAsProgramText(const QString& text);
    void setAsInteger(qint64 v) { setValue(QVariant::fromValue(v)); }
    void setAsCurrency(Currency v) { setValue(QVariant::fromValue(v)); }
    void setAsDecimal(const Decimal& v) { setValue(QVariant::fromValue(v)); }
    // A Numeric of more than four places holds Decimal, exact at its scale.
    bool holdsDecimal() const { return m_type == FieldType::Numeric && m_scale > Currency::kDecimals; }

    // Converts a value to this field's storage type (text in the program's own form); invalid
    // conversions give a null value.
    QVariant coerce(const QVariant& value) const;

    Dataset& dataset() const { return m_owner; }

    // For lookup/calculated evaluation by the dataset.
    QVariant evaluate(const Dataset& ds) const;

private:
    friend class Dataset;
    QVariant typedNumber(const QString& text) const;
    Dataset& m_owner;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    int m_scale;
    FieldKind m_kind = FieldKind::Data;
    QString m_label;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    bool m_secret = false;
    QString m_displayFormat;
    QString m_editMask;
    QString m_origin;
    int m_providerFlags = pfInUpdate | pfInWhere;
    GetText m_getText;
    SetText m_setText;
    Validate m_validate;
    Calculate m_calc;
    Dataset* m_lookupDataset = nullptr;
    QStringList m_keyFields;
    QStringList m_lookupKeys;
    QString m_resultField;
};

// A value as a field holds it (money, a decimal, a whole number, a text), as money; null is zero.
Currency currencyOf(const QVariant& value);

// A number with a display mask ("###,##0.00"), in the Brazilian convention: core's picture formatter.
QString formatNumberMask(Currency value, const QString& mask);
QString formatNumberMask(double value, const QString& mask);

