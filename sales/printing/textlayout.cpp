#include "sales/printing/textlayout.h"

#include "core/formatting.h"
#include "sales/printing/textjob.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace TextLayout {

bool Record::has(const QString& name) const
{
    const auto it = values.constFind(name);
    return it != values.constEnd() && it->isValid() && !it->isNull();
}

QString Record::text(const QString& name) const
{
    return has(name) ? values.value(name).toString() : QString();
}

Currency Record::money(const QString& name) const
{
    if (!has(name))
        return Currency();
    const QVariant v = values.value(name);
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::parse(v.toString()).value_or(Currency());
}

int Record::integer(const QString& name) const
{
    return has(name) ? values.value(name).toInt() : 0;
}

const Record& Evaluation::record(Scope scope) const
{
    static const Record none;
    switch (scope) {
    case Scope::Header: return doc.header;
    case Scope::Item: return item ? *item : none;
    case Scope::Store: return doc.store;
    case Scope::Lookup: return doc.lookups;
    case Scope::Computed: return computed;
    case Scope::Consignment: return consignment ? *consignment : none;
    }
    return none;
}

QString moneyColumn(Currency value, int width)
{
    const QString v = FormataValor(value);
    // Never cut: a wider amount prints whole and the line grows.
    return v.size() >= width ? v : PreencheTexto(v, u"L", u" ", width);
}

namespace {

QString formatted(const Record& r, const Piece& p, const Document& doc)
{
    const QVariant v = r.values.value(p.name);
    switch (p.format) {
    case Format::Text: return r.text(p.name);
    case Format::ZeroFilled: return ZerosEsquerda(r.integer(p.name), p.digits);
    case Format::Money: return FormataValor(r.money(p.name));
    case Format::StoreQuantity:
        if (doc.quantityDecimals == 3 || doc.quantityDecimals == 4)
            return FormataNumeroSQLDecimais(doc.quantityDecimals, r.money(p.name), doc.decimalSeparator);
        return FormataValor(r.money(p.name));
    case Format::Date: {
        const QDate d = v.metaType() == QMetaType::fromType<QDateTime>() ? v.toDateTime().date() : v.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : r.text(p.name);
    }
    case Format::Time:
    case Format::TimeMinutes: {
        const QTime t = v.metaType() == QMetaType::fromType<QDateTime>() ? v.toDateTime().time() : v.toTime();
        const QString s = t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : r.text(p.name);
        return p.format == Format::TimeMinutes ? s.left(5) : s;
    }
    case Format::Mapped: return p.map.value(r.text(p.name), p.otherwise);
    }
    return {};
}

}  // namespace

QString Evaluation::value(const Piece& p) const
{
    if (p.name.isEmpty())
        return p.literal;
    const Record& r = record(p.scope);
    QString s = formatted(r, p, doc);
    if (p.from > 0 || p.count >= 0)
        s = s.mid(p.from, p.count);
    if (p.width <= 0)
        return s;
    const bool number = p.format == Format::Money || p.format == Format::StoreQuantity;
    if (number && s.size() >= p.width)
        return s;
    return PreencheTexto(s, p.right ? u"L" : u"R", u" ", p.width);
}

namespace {

bool holds(const Condition& c, const Evaluation& e)
{
    return !c || c(e);
}

QString lineText(const Line& l, const Evaluation& e)
{
    QString out;
    for (const Piece& p : l.pieces)
        out += e.value(p);
    return out;
}

void writeLines(const std::vector<Line>& lines, const Evaluation& e, QStringList& out)
{
    for (const Line& l : lines) {
        if (holds(l.when, e))
            out << lineText(l, e);
    }
}

}  // namespace

QStringList render(const Layout& layout, const Document& doc, const QString& argument)
{
    Evaluation e{doc, nullptr, nullptr, argument, {}};
    std::vector<const Record*> printed;
    for (const Record& item : doc.items) {
        if (!layout.itemFilter || layout.itemFilter(item, argument))
            printed.push_back(&item);
    }
    if (argument != QLatin1String("0")) {
        for (const Record& c : doc.consignments) {
            if (c.text(QStringLiteral("VCO_NUMERO")) == argument)
                e.consignment = &c;
        }
    }
    Currency weight;
    for (const Record* item : printed)
        weight += item->money(QStringLiteral("IVD_QTDE")) * item->money(QStringLiteral("PRO_PESO"));
    e.computed.values.insert(QStringLiteral("PESO"), QVariant::fromValue(weight));
    const Currency gross = doc.header.money(QStringLiteral("VEN_TOTALBRUTO"));
    const Currency discount = doc.header.money(QStringLiteral("VEN_TOTALDESC"));
    // No percentage over a gross total of 0: nothing to divide by.
    if (discount > Currency() && gross != Currency())
        e.computed.values.insert(QStringLiteral("PERC_DESC"), QVariant::fromValue(discount / gross * 100));

    QStringList out;
    for (const Block& b : layout.blocks) {
        if (!holds(b.when, e))
            continue;
        switch (b.kind) {
        case Block::Kind::Line: writeLines(b.lines, e, out); break;
        case Block::Kind::Hook: b.hook(e, out); break;
        case Block::Kind::Items: {
            int counter = 1;
            for (const Record* item : printed) {
                Evaluation ie = e;
                ie.item = item;
                writeLines(b.lines, ie, out);
                if (b.blankEvery > 0 && ++counter > b.blankEvery) {
                    out << QStringLiteral(" ");
                    counter = 1;
                }
            }
            break;
        }
        }
    }
    for (int i = 0; i < layout.trailerBlanks; ++i)
        out << QStringLiteral(" ");
    out << (layout.ending == Ending::CutLine ? TextJob::kCutLine : TextJob::kFormFeed);
    return out;
}

Piece lit(const QString& t)
{
    Piece p;
    p.literal = t;
    return p;
}

Piece text(const QString& name, Scope scope)
{
    Piece p;
    p.name = name;
    p.scope = scope;
    return p;
}

Piece col(const QString& name, int width, Scope scope, int from, int count)
{
    Piece p = text(name, scope);
    p.width = width;
    p.from = from;
    p.count = count;
    return p;
}

Piece money(const QString& name, int width, Scope scope)
{
    Piece p = text(name, scope);
    p.format = Format::Money;
    p.width = width;
    p.right = true;
    return p;
}

Piece quantity(const QString& name, int width, bool byStore)
{
    Piece p = money(name, width, Scope::Item);
    if (byStore)
        p.format = Format::StoreQuantity;
    return p;
}

Piece zeros(const QString& name, int digits, Scope scope)
{
    Piece p = text(name, scope);
    p.format = Format::ZeroFilled;
    p.digits = digits;
    return p;
}

Piece date(const QString& name, Scope scope)
{
    Piece p = text(name, scope);
    p.format = Format::Date;
    return p;
}

Piece time(const QString& name, bool minutes, Scope scope)
{
    Piece p = text(name, scope);
    p.format = minutes ? Format::TimeMinutes : Format::Time;
    return p;
}

Piece mapped(const QString& name, QHash<QString, QString> map, const QString& otherwise, Scope scope)
{
    Piece p = text(name, scope);
    p.format = Format::Mapped;
    p.map = std::move(map);
    p.otherwise = otherwise;
    return p;
}

Line line(std::vector<Piece> pieces, Condition when)
{
    return Line{std::move(pieces), std::move(when)};
}

Line line(const QString& literal, Condition when)
{
    return Line{{lit(literal)}, std::move(when)};
}

Block one(Line l)
{
    Block b;
    b.lines.push_back(std::move(l));
    return b;
}

Block items(std::vector<Line> lines, int blankEvery)
{
    Block b;
    b.kind = Block::Kind::Items;
    b.lines = std::move(lines);
    b.blankEvery = blankEvery;
    return b;
}

Block hook(std::function<void(const Evaluation&, QStringList&)> f)
{
    Block b;
    b.kind = Block::Kind::Hook;
    b.hook = std::move(f);
    return b;
}

Condition positive(const QString& name, Scope scope)
{
    return [=](const Evaluation& e) { return e.record(scope).money(name) > Currency(); };
}

Condition negative(const QString& name, Scope scope)
{
    return [=](const Evaluation& e) { return e.record(scope).money(name) < Currency(); };
}

Condition equals(const QString& name, const QString& value, Scope scope)
{
    return [=](const Evaluation& e) { return e.record(scope).text(name) == value; };
}

Condition present(const QString& name, Scope scope)
{
    return [=](const Evaluation& e) { return e.record(scope).has(name); };
}

Condition longer(const QString& name, int length, Scope scope)
{
    return [=](const Evaluation& e) { return e.record(scope).text(name).size() > length; };
}

Condition below(const QString& name, int value, Scope scope)
{
    return [=](const Evaluation& e) { return e.record(scope).integer(name) < value; };
}

Condition unless(Condition c)
{
    return [c = std::move(c)](const Evaluation& e) { return !c(e); };
}

Condition either(Condition a, Condition b)
{
    return [a = std::move(a), b = std::move(b)](const Evaluation& e) { return a(e) || b(e); };
}

}  // namespace TextLayout
