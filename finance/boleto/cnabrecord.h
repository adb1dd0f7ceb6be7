// The record engine of the CNAB files. A record is a table of fields (start, width, picture,
// source); filling writes every field into a line of blanks at its own position, so a short
// or long value never shifts the fields after it. Each bank is mostly such tables.
#pragma once

#include "core/currency.h"
#include "finance/boleto/boletotexto.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <span>

namespace Cnab {

// How a value fills its field. A longer text keeps its first characters (the bank-file rule);
// a number that does not fit is refused (FieldSink::number), never cut.
enum class Pic : quint8 {
    N,  // number: trimmed, right-aligned, zero-filled
    Z,  // right-aligned, zero-filled (not trimmed)
    A,  // left-aligned, blank-filled
    B,  // right-aligned, blank-filled
    F,  // left-aligned, zero-filled
};

// Receives the value of one field and writes it in place.
class FieldSink {
public:
    FieldSink(QChar* at, int width, Pic pic) : m_at(at), m_width(width), m_pic(pic) {}
    void text(QStringView value);
    void digits(QStringView value);   // only the digits of the value, by the field's picture
    void latin1(const char* value);
    // A whole number that must fit the field; a negative or too long value throws EVIRuBoleto.
    void number(qint64 value);
    // The amount times 100 (an exact half to the even cent) as a number.
    void cents(Currency value);
    // "ddmmyy" (6 wide) or "ddmmyyyy" (8 wide) by the field's width; a null date writes zeros.
    void date(const QDate& value);
    void zeros();
    int width() const { return m_width; }

private:
    QChar* m_at;
    int m_width;
    Pic m_pic;
};

// Fields that name something (a code, an account, the title's own number) and so are refused
// with the field's name when they do not fit, never cut: cut, they would name another.
void digitosQueCabem(FieldSink& s, const QString& valor, const QString& nome);   // only its digits
void textoQueCabe(FieldSink& s, const QString& valor, const QString& nome);

template <class Ctx>
struct Field {
    using Source = void (*)(const Ctx&, FieldSink&);
    quint16 start;       // 1-based
    quint16 width;
    Pic pic;
    Source source;       // null for a literal
    const char* literal = nullptr;
};

// Shorthands for tables: a literal, and a field with its source.
template <class Ctx>
constexpr Field<Ctx> lit(int start, int width, const char* value)
{
    return Field<Ctx>{quint16(start), quint16(width), Pic::A, nullptr, value};
}
template <class Ctx>
constexpr Field<Ctx> blanks(int start, int width)
{
    return Field<Ctx>{quint16(start), quint16(width), Pic::A, nullptr, ""};
}
template <class Ctx>
constexpr Field<Ctx> zeros(int start, int width)
{
    return Field<Ctx>{quint16(start), quint16(width), Pic::Z, nullptr, ""};
}

// Problems of a table: gaps, overlaps, fields past the end (empty when it covers 1..length).
QStringList layoutProblems(const QList<std::pair<int, int>>& fields, int length);

// Problems of one record made of one or more tables, each message led by the record's name.
template <class... Tables>
QStringList layoutProblems(const char* record, int length, const Tables&... tables)
{
    QList<std::pair<int, int>> spans;
    (..., [&] {
        for (const auto& f : tables)
            spans.append({f.start, f.width});
    }());
    std::sort(spans.begin(), spans.end());
    QStringList problems = layoutProblems(spans, length);
    for (QString& p : problems)
        p.prepend(QLatin1String(record) + QStringLiteral(": "));
    return problems;
}

// Writes the fields of a table into an existing record (for records made of a part that
// varies and a part that does not).
template <class Ctx>
void fillInto(QString& line, std::span<const Field<Ctx>> fields, const Ctx& ctx, int offset = 0)
{
    QChar* d = line.data() + offset;
    for (const Field<Ctx>& f : fields) {
        Q_ASSERT(offset + f.start + f.width - 1 <= line.size());
        FieldSink sink(d + f.start - 1, f.width, f.pic);
        if (f.source)
            f.source(ctx, sink);
        else
            sink.latin1(f.literal);
    }
}

// A record of blanks: a field whose source writes nothing stays blank.
inline QString linhaEmBranco(int length)
{
    QString line(length, Qt::Uninitialized);
    std::fill_n(reinterpret_cast<char16_t*>(line.data()), length, u' ');
    return line;
}

// Builds one record of `length` characters from its table.
template <class Ctx>
QString fill(std::span<const Field<Ctx>> fields, const Ctx& ctx, int length)
{
    QString line = linhaEmBranco(length);
    fillInto(line, fields, ctx);
    return line;
}

// Builds one record of `length` characters from several tables laid over each other in order
// (a segment's common start, then its own fields).
template <class Ctx, class... Tables>
QString fillLayers(const Ctx& ctx, int length, const Tables&... tables)
{
    QString line = linhaEmBranco(length);
    (fillInto(line, std::span<const Field<Ctx>>(tables), ctx), ...);
    return line;
}

// Reads fields of one line of a return file. Every refusal names the line, so a user can find
// it; nothing read is ever invented: a field that should hold digits and does not is refused.
class LineReader {
public:
    // Holds the line (shared, not copied), so a temporary such as list.value(0) is safe to read from.
    LineReader(const QString& line, int lineNumber) : m_line(line), m_lineNumber(lineNumber) {}
    // Throws when the line does not have exactly `length` characters.
    void requireLength(int length) const;
    QStringView raw(int start, int width) const;       // 1-based; clipped to the line
    QString text(int start, int width) const { return raw(start, width).toString(); }
    QString trimmed(int start, int width) const { return raw(start, width).trimmed().toString(); }
    QChar at(int position) const;
    // Digits, right-aligned with zeros or blanks, as an integer; all blanks read as 0 (banks
    // leave blank what does not apply). Any other text is refused.
    qint64 number(int start, int width) const;
    // As number, with all blanks read as `blankValue`.
    qint64 numberOr(int start, int width, qint64 blankValue) const;
    // A number with two implied decimals; all blanks read as 0.
    Currency amount(int start, int width) const;
    // "ddmmyy" or "ddmmyyyy" (by width); zeros or blanks give a null date; anything else that is
    // not a real date is refused.
    QDate date(int start, int width) const;
    int lineNumber() const { return m_lineNumber; }
    [[noreturn]] void fail(const QString& what) const;

private:
    QString m_line;
    int m_lineNumber;
};

}  // namespace Cnab
