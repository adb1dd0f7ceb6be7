#include "fiscal/sped/recordlayout.h"

#include "fiscal/sped/spedtipos.h"
#include "fiscal/sped/virutxtclass.h"

#include <QRegularExpression>
#include <optional>
#include <stdexcept>

void SpedContext::check(bool condition, const QString& msg, const QStringList& args) const
{
    if (!condition && out)
        out->Check(false, msg, args);
}

const Record* SpedContext::ancestor(QStringView code) const
{
    if (!path)
        return nullptr;
    for (auto it = path->rbegin(); it != path->rend(); ++it) {
        if ((*it)->layout().code == code)
            return *it;
    }
    return nullptr;
}

bool Gate::open(const SpedContext& ctx) const
{
    if (minVersion >= 0 && ctx.codVer < minVersion)
        return false;
    if (beforeVersion >= 0 && ctx.codVer >= beforeVersion)
        return false;
    if (fromIni.isValid() && ctx.dtIni < fromIni)
        return false;
    if (beforeIni.isValid() && !(ctx.dtIni < beforeIni))
        return false;
    return true;
}

namespace {

[[noreturn]] void bad(const QString& what)
{
    throw std::invalid_argument(what.toStdString());
}

// One gate in brackets: v112, <v112, 2017-01-01, <2017-01-01.
void readGate(QStringView text, Gate& gate)
{
    const bool before = text.startsWith(u'<');
    const QStringView body = before ? text.mid(1) : text;
    if (body.startsWith(u'v')) {
        bool ok = false;
        const int version = body.mid(1).toInt(&ok) - 100;
        if (!ok || version < 0)
            bad(QStringLiteral("bad version gate %1").arg(text));
        (before ? gate.beforeVersion : gate.minVersion) = version;
        return;
    }
    const QDate date = QDate::fromString(body.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        bad(QStringLiteral("bad date gate %1").arg(text));
    (before ? gate.beforeIni : gate.fromIni) = date;
}

}  // namespace

QList<FieldLayout> parseFields(const QString& fields, const QStringList& flagNames,
                             BlockLayout::CodeLookup codes, QStringList* columns)
{
    static const QRegularExpression kField(QStringLiteral(
        R"(^([A-Za-z_][A-Za-z0-9_]*):(T|R|N|D|V|L|VL|DT|code)(?:\(([^)]*)\)|\{(\d+)\})?(\?([a-z|]*))?((?:\[[^\]]+\])*)$)"));
    QList<FieldLayout> out;
    const QStringList tokens = fields.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        const QRegularExpressionMatch m = kField.match(token);
        if (!m.hasMatch())
            bad(QStringLiteral("bad field %1").arg(token));
        FieldLayout f;
        f.name = m.captured(1);
        const QString kind = m.captured(2);
        const QStringList args = m.captured(3).isEmpty() ? QStringList() : m.captured(3).split(u',');
        auto number = [&](int i) {
            bool ok = false;
            const int v = args.value(i).toInt(&ok);
            if (!ok)
                bad(QStringLiteral("bad argument in %1").arg(token));
            return v;
        };
        if (kind == u"T") {
            f.kind = FieldLayout::Text;
            if (!args.isEmpty())
                f.size = number(0);
            if (args.size() > 1)
                f.fill = args[1].at(0);
        } else if (kind == u"R") {
            f.kind = FieldLayout::RText;
            f.size = number(0);
            f.fill = args.size() > 1 ? args[1].at(0) : QChar(u' ');
        } else if (kind == u"N") {
            f.kind = FieldLayout::Integer;
            if (!args.isEmpty())
                f.size = number(0);
            if (!m.captured(4).isEmpty())
                f.members = m.captured(4).toInt();
        } else if (kind == u"D" || kind == u"V") {
            f.kind = kind == u"D" ? FieldLayout::DFill : FieldLayout::VDFill;
            f.decimals = number(0);
        } else if (kind == u"L" || kind == u"VL") {
            f.kind = kind == u"L" ? FieldLayout::LFill : FieldLayout::VLFill;
            if (args.size() > 1 && args[1].startsWith(u'"')) {
                f.decimals = number(0);
                f.mask = args[1].mid(1, args[1].size() - 2);
                f.maskPlaces = txtfield::maskDecimals(f.mask);
                f.maskImplied = f.mask == u"#";
            } else if (args.size() > 1) {
                f.size = number(0);
                f.decimals = number(1);
            } else if (!args.isEmpty()) {
                f.decimals = number(0);
            } else {
                f.decimals = -1;
            }
        } else if (kind == u"DT") {
            f.kind = FieldLayout::Date;
            f.nullable = true;
        } else {
            f.kind = FieldLayout::Code;
            f.code = codes ? codes(args.value(0)) : nullptr;
            if (!f.code)
                bad(QStringLiteral("unknown code %1").arg(token));
        }
        if (!m.captured(5).isEmpty()) {
            const QString names = m.captured(6);
            if (names.isEmpty()) {
                f.nullable = true;
            } else {
                for (const QString& flag : names.split(u'|')) {
                    const int bit = int(flagNames.indexOf(flag));
                    if (bit < 0)
                        bad(QStringLiteral("unknown flag in %1").arg(token));
                    f.nullWhen |= 1u << bit;
                }
            }
        }
        const QString gates = m.captured(7);
        for (const QString& g : gates.split(u'[', Qt::SkipEmptyParts))
            readGate(QStringView(g).chopped(1), f.gate);
        qsizetype column = columns->indexOf(f.name);
        if (column < 0) {
            columns->append(f.name);
            column = columns->size() - 1;
        }
        f.column = int(column);
        out.append(f);
    }
    return out;
}

RecordList::RecordList(const RecordLayout* layout) : m_layout(layout) {}
RecordList::RecordList(RecordList&&) noexcept = default;
RecordList::~RecordList()
{
    Clear();
}

Record& RecordList::New()
{
    // Most lists hold a few records: those stay on the heap, and only a long list gets a pool.
    constexpr std::size_t kSemPool = 16;
    if (!m_memoria && m_items.size() >= kSemPool) {
        m_memoria = std::make_unique<std::pmr::unsynchronized_pool_resource>();
        m_textos = std::make_unique<QString[]>(std::size_t(m_layout->columns.size()));
    }
    std::pmr::memory_resource* memoria = m_memoria ? m_memoria.get() : std::pmr::new_delete_resource();
    void* lugar = memoria->allocate(sizeof(Record), alignof(Record));
    Record* r = nullptr;
    try {
        r = ::new (lugar) Record(*m_layout, memoria);
    } catch (...) {
        memoria->deallocate(lugar, sizeof(Record), alignof(Record));
        throw;
    }
    std::unique_ptr<Record, Liberar> dono(r, Liberar{memoria});
    r->m_textos = m_textos.get();
    m_items.push_back(std::move(dono));
    return *m_items.back();
}

void RecordList::Liberar::operator()(Record* r) const noexcept
{
    r->~Record();
    memoria->deallocate(r, sizeof(Record), alignof(Record));
}

void RecordList::Clear()
{
    if (m_memoria) {
        // The pool goes whole: the records are only destroyed, not handed back one by one.
        for (auto& item : m_items)
            item.release()->~Record();
    }
    m_items.clear();
    m_textos.reset();
    m_memoria.reset();
}

int RecordList::indexOf(QStringView field, QStringView value) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->text(field) == value)
            return int(i);
    }
    return -1;
}

int RecordList::indexOfParticipant(QStringView value) const
{
    const QStringView field = value.size() == 14 ? QStringView(u"CNPJ")
                              : value.size() == 11 ? QStringView(u"CPF")
                                                   : QStringView(u"COD_PART");
    return indexOf(field, value);
}

Record::Record(const RecordLayout& layout, std::pmr::memory_resource* memoria)
    : m_layout(&layout), m_values(memoria)
{
    m_values.resize(layout.columns.size());
    for (const RecordLayout* child : layout.children) {
        if (child->present) {
            ensureChildren();
            break;
        }
    }
}

void Record::ensureChildren()
{
    if (!m_children.empty() || m_layout->children.isEmpty())
        return;
    m_children.reserve(m_layout->children.size());
    for (const RecordLayout* child : m_layout->children) {
        m_children.emplace_back(child);
        if (child->present)
            m_children.back().New();
    }
}

int Record::column(QStringView name) const
{
    // A linear scan keeps the lookup free of allocations; records have at most a few dozen fields.
    const QStringList& columns = m_layout->columns;
    const qsizetype tamanho = name.size();
    const QChar primeiro = tamanho ? name.front() : QChar();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString& c = columns[i];
        // Sizes and first letters settle nearly every other name before a comparison call.
        if (c.size() == tamanho && (!tamanho || c.front() == primeiro) && c == name)
            return int(i);
    }
    throw EVIRuSPEDException(QStringLiteral("O registro %1 não tem o campo %2!").arg(m_layout->code, name));
}

void Record::set(QStringView name, FieldValue value)
{
    const int col = column(name);
    if (m_layout->numericColumns[col] && (std::holds_alternative<QString>(value) || std::holds_alternative<QDate>(value)))
        value = numericValue(name, value);
    store(col, std::move(value));
}

namespace {

// The same text as `utf8` without converting it, for ASCII; nullopt when it cannot tell.
std::optional<bool> mesmoTextoAscii(const QString& texto, const char* utf8)
{
    const char16_t* u = reinterpret_cast<const char16_t*>(texto.utf16());
    const qsizetype n = texto.size();
    qsizetype i = 0;
    for (; i < n && utf8[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80)
            return std::nullopt;
        if (u[i] != c)
            return false;
    }
    if (i == n && !utf8[i])
        return true;
    if (i < n)
        return false;  // the bytes ended first
    for (; utf8[i]; ++i) {
        if (static_cast<unsigned char>(utf8[i]) >= 0x80)
            return std::nullopt;
    }
    return false;
}

}  // namespace

void Record::set(QStringView name, const char* text)
{
    const int col = column(name);
    if (m_textos && !m_layout->numericColumns[col] && !m_textos[col].isEmpty()) {
        const std::optional<bool> igual = mesmoTextoAscii(m_textos[col], text);
        if (igual && *igual) {
            m_values[col] = m_textos[col];
            return;
        }
    }
    FieldValue value(QString::fromUtf8(text));
    if (m_layout->numericColumns[col])
        value = numericValue(name, value);
    store(col, std::move(value));
}

void Record::store(int col, FieldValue&& value)
{
    if (m_textos) {
        if (QString* s = std::get_if<QString>(&value)) {
            QString& ultimo = m_textos[col];
            if (!s->isEmpty() && ultimo.size() == s->size() && ultimo == *s)
                *s = ultimo;
            else
                ultimo = *s;
        }
    }
    m_values[col] = std::move(value);
}

// A number field takes a text only when it reads as a number (point or a lone decimal comma);
// anything else is refused here, while the records are filled, so that a generation never
// stops halfway through a block because of it.
FieldValue Record::numericValue(QStringView name, const FieldValue& value) const
{
    if (const QString* s = std::get_if<QString>(&value)) {
        const QString text = s->trimmed();
        if (text.isEmpty())
            return FieldValue();
        std::optional<ScaledNumber> n = ScaledNumber::parse(text);
        if (!n && text.count(u',') == 1 && !text.contains(u'.'))
            n = ScaledNumber::parse(QString(text).replace(u',', u'.'));
        if (n)
            return *n;
        throw EVIRuSPEDException(QStringLiteral("Registro %1, campo %2: \"%3\" não é um valor numérico.")
                                     .arg(m_layout->code, name, *s));
    }
    throw EVIRuSPEDException(
        QStringLiteral("Registro %1, campo %2: uma data não é um valor numérico.").arg(m_layout->code, name));
}

const FieldValue& Record::value(QStringView name) const
{
    return m_values[column(name)];
}

QString Record::text(QStringView name) const
{
    const FieldValue& v = value(name);
    if (const QString* s = std::get_if<QString>(&v))
        return *s;
    if (const qint64* n = std::get_if<qint64>(&v))
        return QString::number(*n);
    return QString();
}

qint64 Record::integer(QStringView name) const
{
    const FieldValue& v = value(name);
    if (const qint64* n = std::get_if<qint64>(&v))
        return *n;
    return 0;
}

QDate Record::date(QStringView name) const
{
    const FieldValue& v = value(name);
    if (const QDate* d = std::get_if<QDate>(&v))
        return *d;
    return QDate();
}

RecordList& Record::children(QStringView code)
{
    ensureChildren();
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].layout().code == code)
            return m_children[i];
    }
    throw EVIRuSPEDException(QStringLiteral("O registro %1 não é filho do registro %2!").arg(code, m_layout->code));
}

BlockLayout::BlockLayout(QChar letter, CodeLookup codes) : m_letter(letter), m_codes(codes) {}

RecordLayout* BlockLayout::mut(const QString& code)
{
    for (RecordLayout* r : std::as_const(m_records)) {
        if (r->code == code)
            return r;
    }
    bad(QStringLiteral("undeclared record %1").arg(code));
}

BlockLayout& BlockLayout::record(const QString& code, const QString& fields, const QStringList& children)
{
    auto layout = std::make_unique<RecordLayout>();
    layout->code = code;
    layout->index = int(m_records.size());
    m_records.append(layout.get());
    m_owned.push_back(std::move(layout));
    m_fieldTexts.insert(code, fields);
    m_childCodes.insert(code, children);
    return *this;
}

BlockLayout& BlockLayout::single(const QString& code)
{
    mut(code)->single = true;
    return *this;
}

BlockLayout& BlockLayout::present(const QString& code)
{
    RecordLayout* r = mut(code);
    r->single = true;
    r->present = true;
    return *this;
}

BlockLayout& BlockLayout::withoutData(const QString& code)
{
    mut(code)->withoutData = true;
    return *this;
}

BlockLayout& BlockLayout::gate(const QString& code, const QString& gateText)
{
    for (const QString& g : gateText.split(u'[', Qt::SkipEmptyParts))
        readGate(QStringView(g).chopped(1), mut(code)->gate);
    return *this;
}

BlockLayout& BlockLayout::when(const QString& code, RecordLayout::When fn)
{
    mut(code)->when = std::move(fn);
    return *this;
}

BlockLayout& BlockLayout::prepare(const QString& code, const QStringList& flags, RecordLayout::Prepare fn)
{
    RecordLayout* r = mut(code);
    r->flagNames = flags;
    r->prepare = std::move(fn);
    return *this;
}

BlockLayout& BlockLayout::listCheck(const QString& code, RecordLayout::ListCheck fn)
{
    mut(code)->listCheck = std::move(fn);
    return *this;
}

BlockLayout& BlockLayout::header(const QString& code)
{
    m_header = mut(code);
    return *this;
}

BlockLayout& BlockLayout::resolve()
{
    for (RecordLayout* r : std::as_const(m_records)) {
        r->fields = parseFields(m_fieldTexts.value(r->code), r->flagNames, m_codes, &r->columns);
        for (int i = 0; i < r->columns.size(); ++i)
            r->columnIndex.insert(r->columns[i], i);
        r->numericColumns.assign(r->columns.size(), 0);
        for (const FieldLayout& f : std::as_const(r->fields)) {
            if (f.kind == FieldLayout::DFill || f.kind == FieldLayout::VDFill || f.kind == FieldLayout::LFill
                || f.kind == FieldLayout::VLFill)
                r->numericColumns[f.column] = 1;
        }
        for (const QString& child : m_childCodes.value(r->code))
            r->children.append(mut(child));
    }
    return *this;
}

const RecordLayout* BlockLayout::find(QStringView code) const
{
    for (const RecordLayout* r : m_records) {
        if (r->code == code)
            return r;
    }
    return nullptr;
}

QList<const RecordLayout*> BlockLayout::pathTo(const RecordLayout* target) const
{
    // Depth-first search from the opening record; the trees are small.
    QList<const RecordLayout*> path;
    std::function<bool(const RecordLayout*)> walk = [&](const RecordLayout* node) {
        for (const RecordLayout* child : node->children) {
            path.append(child);
            if (child == target || walk(child))
                return true;
            path.removeLast();
        }
        return false;
    };
    if (const RecordLayout* root = opening())
        walk(root);
    return path;
}
