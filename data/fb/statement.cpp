#include "data/fb/statement.h"

#include "data/fb/fbinternal.h"
#include "data/fb/sqlparams.h"

#include <ibase.h>

#include <cmath>
#include <cstring>

using namespace Firebird;

namespace fbdetail {

namespace {

constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kMaxVarchar = 32765;
constexpr unsigned kBlobChunk = 32768;

// One field of a message as we lay it out.
struct Slot {
    unsigned type = 0;
    int subType = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned charSet = 0;
    bool operator==(const Slot&) const = default;
};

// A message buffer laid out from its metadata (no FB_MESSAGE: that needs Boost).
struct Message {
    IMessageMetadata* meta = nullptr;
    std::vector<Slot> fields;
    std::vector<unsigned> offsets;
    std::vector<unsigned> nullOffsets;
    std::vector<quint64> storage;  // 8-byte aligned, as the offsets assume

    ~Message() { reset(); }
    void reset()
    {
        if (meta)
            meta->release();
        meta = nullptr;
    }
    unsigned char* buffer() { return reinterpret_cast<unsigned char*>(storage.data()); }
    const unsigned char* buffer() const { return reinterpret_cast<const unsigned char*>(storage.data()); }
    unsigned char* field(int i) { return buffer() + offsets[i]; }
    const unsigned char* field(int i) const { return buffer() + offsets[i]; }
    bool isNull(int i) const
    {
        qint16 flag;
        std::memcpy(&flag, buffer() + nullOffsets[i], sizeof flag);
        return flag != 0;
    }
    void setNull(int i, bool null)
    {
        const qint16 flag = null ? -1 : 0;
        std::memcpy(buffer() + nullOffsets[i], &flag, sizeof flag);
    }

    // Takes the metadata (one reference) and lays the buffer out.
    void adopt(Status& st, IMessageMetadata* m)
    {
        reset();
        meta = m;
        const unsigned count = m->getCount(st.get());
        fields.resize(count);
        offsets.resize(count);
        nullOffsets.resize(count);
        for (unsigned i = 0; i < count; ++i) {
            Slot& s = fields[i];
            s.type = m->getType(st.get(), i) & ~1u;
            s.subType = m->getSubType(st.get(), i);
            s.length = m->getLength(st.get(), i);
            s.scale = m->getScale(st.get(), i);
            s.charSet = m->getCharSet(st.get(), i);
            offsets[i] = m->getOffset(st.get(), i);
            nullOffsets[i] = m->getNullOffset(st.get(), i);
        }
        const unsigned length = m->getMessageLength(st.get());
        st.check();
        storage.assign(length / 8 + 1, 0);
    }
};

qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// value / 10^decimals, rounded half away from zero.
qint64 roundScaled(qint64 value, int decimals)
{
    if (decimals <= 0)
        return value;
    if (decimals > 18)
        return 0;
    const qint64 p = pow10(decimals);
    const qint64 q = value / p;
    const qint64 r = value % p;
    if (2 * (r < 0 ? -r : r) >= p)
        return value < 0 ? q - 1 : q + 1;
    return q;
}

QString scaledToString(qint64 value, int decimals)
{
    if (decimals <= 0)
        return QString::number(value);
    const bool negative = value < 0;
    // Work on the unsigned magnitude so the smallest int64 keeps its digits.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude).rightJustified(decimals + 1, u'0');
    digits.insert(digits.size() - decimals, u'.');
    return negative ? u'-' + digits : digits;
}

QString trimRight(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    s.truncate(n);
    return s;
}

ColumnInfo::Type columnType(unsigned sqlType)
{
    switch (sqlType) {
    case SQL_TEXT: return ColumnInfo::Type::Char;
    case SQL_VARYING: return ColumnInfo::Type::Varchar;
    case SQL_SHORT: return ColumnInfo::Type::SmallInt;
    case SQL_LONG: return ColumnInfo::Type::Integer;
    case SQL_INT64: return ColumnInfo::Type::BigInt;
    case SQL_FLOAT: return ColumnInfo::Type::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ColumnInfo::Type::Double;
    case SQL_TYPE_DATE: return ColumnInfo::Type::Date;
    case SQL_TYPE_TIME: return ColumnInfo::Type::Time;
    case SQL_TIMESTAMP: return ColumnInfo::Type::Timestamp;
    case SQL_BLOB: return ColumnInfo::Type::Blob;
    case SQL_BOOLEAN: return ColumnInfo::Type::Boolean;
    case SQL_ARRAY: return ColumnInfo::Type::Array;
    default: return ColumnInfo::Type::Null;
    }
}

int bytesPerChar(unsigned charSet)
{
    switch (charSet & 0xff) {
    case kCharsetUtf8: return 4;
    case 3: return 3;  // UNICODE_FSS
    default: return 1;
    }
}

// Case-insensitive lookup of names without allocating: getters by name run once per cell.
class NameIndex {
public:
    void add(const QString& name, int value)
    {
        if (name.isEmpty() || find(name) >= 0)
            return;  // the first of equal names wins
        m_hashes.push_back(hash(name));
        m_names.push_back(name);
        m_values.push_back(value);
    }
    int find(QAnyStringView name) const
    {
        const quint32 h = hash(name);
        for (size_t i = 0; i < m_hashes.size(); ++i) {
            if (m_hashes[i] == h && QAnyStringView::compare(name, m_names[i], Qt::CaseInsensitive) == 0)
                return m_values[i];
        }
        return -1;
    }

private:
    static quint32 unit(QChar c) { return c.unicode(); }
    static quint32 unit(char c) { return uchar(c); }
    static quint32 unit(char8_t c) { return c; }

    // FNV-1a over the ASCII characters, letters folded to upper case. Other characters are
    // left out (UTF-8 and UTF-16 spell them differently); compare() decides between them.
    static quint32 hash(QAnyStringView name)
    {
        return name.visit([](auto view) {
            quint32 h = 2166136261u;
            for (auto ch : view) {
                quint32 c = unit(ch);
                if (c >= 0x80)
                    continue;
                if (c >= 'a' && c <= 'z')
                    c -= 32;
                h = (h ^ c) * 16777619u;
            }
            return h;
        });
    }

    std::vector<quint32> m_hashes;
    std::vector<QString> m_names;
    std::vector<int> m_values;
};

} // namespace

struct StatementData {
    AttachmentData* att = nullptr;
    TransactionData* tx = nullptr;
    QString sql;
    SqlParams parsed;
    IStatement* stmt = nullptr;
    unsigned flags = 0;
    unsigned type = 0;

    IMessageMetadata* inDescribed = nullptr;
    std::vector<Slot> describedFields;
    Message in;
    std::vector<DbValue> values;
    NameIndex paramIndex;                 // name -> entry of paramPositions
    std::vector<std::vector<int>> paramPositions;

    Message out;
    std::vector<ColumnInfo> columns;
    NameIndex columnByName;
    std::vector<Slot> wanted;  // reused by every execute
    IResultSet* cursor = nullptr;
    bool singletonPending = false;
    bool hasRow = false;

    ~StatementData() { release(); }

    void release()
    {
        hasRow = false;
        singletonPending = false;
        if (cursor) {
            cursor->release();
            cursor = nullptr;
        }
        in.reset();
        out.reset();
        if (inDescribed) {
            inDescribed->release();
            inDescribed = nullptr;
        }
        if (stmt) {
            if (att && att->att) {
                stmt->free(att->status.get());
                if (!att->status.failed())
                    stmt = nullptr;  // freed and released
            }
            if (stmt)
                stmt->release();
            stmt = nullptr;
        }
    }

    Status& status() { return att->status; }

    void requireAttached()
    {
        if (!att || !stmt)
            misuse(QStringLiteral("The statement's database is no longer attached"));
    }

    void closeCursor()
    {
        hasRow = false;
        singletonPending = false;
        if (!cursor)
            return;
        cursor->close(status().get());
        if (status().failed())
            cursor->release();
        cursor = nullptr;
    }

    int resolveColumn(const DbRef& ref) const
    {
        if (ref.index >= 0) {
            if (ref.index >= int(columns.size()))
                misuse(QStringLiteral("Column %1 is out of range (%2 columns)").arg(ref.index).arg(columns.size()));
            return ref.index;
        }
        const int i = columnByName.find(ref.name);
        if (i < 0)
            misuse(QStringLiteral("Column %1 is not in the result").arg(ref.name.toString()));
        return i;
    }

    int cell(const DbRef& ref) const
    {
        const int i = resolveColumn(ref);
        if (!hasRow)
            misuse(QStringLiteral("No current row"));
        return i;
    }

    void prepare(TransactionData* t, const QString& text)
    {
        att = t->att;
        tx = t;
        sql = text;
        parsed = SqlParams::parse(text);
        Status& st = status();
        const QByteArray utf8 = parsed.sql.toUtf8();
        stmt = att->handle()->prepare(st.get(), t->active(), unsigned(utf8.size()), utf8.constData(), 3,
                                      IStatement::PREPARE_PREFETCH_METADATA);
        if (st.failed()) {
            stmt = nullptr;
            st.throwError();
        }
        flags = stmt->getFlags(st.get());
        type = stmt->getType(st.get());
        inDescribed = stmt->getInputMetadata(st.get());
        st.check();
        inDescribed->addRef();
        in.adopt(st, inDescribed);
        describedFields = in.fields;
        if (in.fields.size() != size_t(parsed.names.size())) {
            // The engine counts markers the parser did not see (e.g. ? in a body); keep them positional.
            parsed.names.resize(qsizetype(in.fields.size()));
        }
        values.assign(in.fields.size(), DbValue());
        for (int i = 0; i < parsed.names.size(); ++i) {
            if (parsed.names[i].isEmpty())
                continue;
            int entry = paramIndex.find(parsed.names[i]);
            if (entry < 0) {
                entry = int(paramPositions.size());
                paramPositions.emplace_back();
                paramIndex.add(parsed.names[i], entry);
            }
            paramPositions[entry].push_back(i);
        }
        out.adopt(st, stmt->getOutputMetadata(st.get()));
        describeColumns();
    }

    void describeColumns()
    {
        Status& st = status();
        IMessageMetadata* m = out.meta;
        columns.resize(out.fields.size());
        for (unsigned i = 0; i < out.fields.size(); ++i) {
            ColumnInfo& c = columns[i];
            const Slot& s = out.fields[i];
            c.name = QString::fromUtf8(m->getField(st.get(), i));
            c.alias = QString::fromUtf8(m->getAlias(st.get(), i));
            c.relation = QString::fromUtf8(m->getRelation(st.get(), i));
            c.type = columnType(s.type);
            c.subType = s.subType;
            c.scale = -s.scale;
            c.nullable = m->isNullable(st.get(), i);
            c.length = (s.type == SQL_TEXT || s.type == SQL_VARYING) ? int(s.length) / bytesPerChar(s.charSet)
                                                                    : int(s.length);
        }
        st.check();
        for (int i = 0; i < int(columns.size()); ++i)
            columnByName.add(columns[i].alias, i);
        for (int i = 0; i < int(columns.size()); ++i)
            columnByName.add(columns[i].name, i);  // the field name finds a renamed column too
    }

    // The layout a value is sent in; the engine converts it to what the parameter needs.
    Slot slotFor(int i, const DbValue& v) const
    {
        const Slot& described = describedFields[i];
        switch (v.kind()) {
        case DbValue::Kind::Null: return described;
        case DbValue::Kind::Int64: return {SQL_INT64, 0, 8, 0, 0};
        case DbValue::Kind::Currency: return {SQL_INT64, 0, 8, -Currency::kDecimals, 0};
        case DbValue::Kind::Decimal: return {SQL_INT64, 0, 8, -v.decimal().scale(), 0};
        case DbValue::Kind::Double: return {SQL_DOUBLE, 0, 8, 0, 0};
        case DbValue::Kind::Bool: return {SQL_BOOLEAN, 0, 1, 0, 0};
        case DbValue::Kind::Date: return {SQL_TYPE_DATE, 0, 4, 0, 0};
        case DbValue::Kind::Time: return {SQL_TYPE_TIME, 0, 4, 0, 0};
        case DbValue::Kind::DateTime: return {SQL_TIMESTAMP, 0, 8, 0, 0};
        case DbValue::Kind::String:
        case DbValue::Kind::Bytes: break;
        }
        if (described.type == SQL_BLOB)
            return described;
        const unsigned charSet = v.kind() == DbValue::Kind::String ? kCharsetUtf8 : kCharsetOctets;
        const unsigned needed = unsigned(v.kind() == DbValue::Kind::String ? v.string().size() * 3 : v.bytes().size());
        unsigned length = std::max(needed, 32u);
        if (described.type == SQL_TEXT || described.type == SQL_VARYING)
            length = std::max(length, described.length);
        const Slot& current = in.fields[i];
        if (current.type == SQL_VARYING && current.charSet == charSet && current.length >= needed)
            length = std::max(length, current.length);  // keep the layout: no rebuild per row
        return {SQL_VARYING, 0, std::min(length, kMaxVarchar), 0, charSet};
    }

    void layoutInput()
    {
        wanted.resize(in.fields.size());
        for (size_t i = 0; i < wanted.size(); ++i)
            wanted[i] = slotFor(int(i), values[i]);
        if (wanted == in.fields)
            return;
        Status& st = status();
        IMetadataBuilder* b = inDescribed->getBuilder(st.get());
        st.check();
        for (unsigned i = 0; i < wanted.size(); ++i) {
            const Slot& s = wanted[i];
            b->setType(st.get(), i, s.type | 1);
            b->setSubType(st.get(), i, s.subType);
            b->setLength(st.get(), i, s.length);
            b->setScale(st.get(), i, s.scale);
            b->setCharSet(st.get(), i, s.charSet);
        }
        IMessageMetadata* m = b->getMetadata(st.get());
        b->release();
        st.check();
        in.adopt(st, m);
    }

    void putBlob(ISC_QUAD* id, const QByteArray& data)
    {
        Status& st = status();
        IBlob* blob = att->handle()->createBlob(st.get(), tx->active(), id, 0, nullptr);
        st.check();
        for (qsizetype pos = 0; pos < data.size() && !st.failed(); pos += kBlobChunk) {
            const unsigned n = unsigned(std::min<qsizetype>(kBlobChunk, data.size() - pos));
            blob->putSegment(st.get(), n, data.constData() + pos);
        }
        if (!st.failed())
            blob->close(st.get());
        if (st.failed()) {
            DbError e = st.error();
            blob->release();
            throw e;
        }
    }

    void fillInput()
    {
        for (int i = 0; i < int(values.size()); ++i) {
            const DbValue& v = values[i];
            in.setNull(i, v.isNull());
            if (v.isNull())
                continue;
            unsigned char* p = in.field(i);
            const Slot& s = in.fields[i];
            switch (v.kind()) {
            case DbValue::Kind::Null: break;
            case DbValue::Kind::Int64: { const qint64 x = v.int64(); std::memcpy(p, &x, 8); break; }
            case DbValue::Kind::Currency: { const qint64 x = v.currency().raw(); std::memcpy(p, &x, 8); break; }
            case DbValue::Kind::Decimal: { const qint64 x = v.decimal().mantissa(); std::memcpy(p, &x, 8); break; }
            case DbValue::Kind::Double: { const double x = v.real(); std::memcpy(p, &x, 8); break; }
            case DbValue::Kind::Bool: *p = v.boolean() ? 1 : 0; break;
            case DbValue::Kind::Date: { const ISC_DATE x = encodeDate(v.date()); std::memcpy(p, &x, 4); break; }
            case DbValue::Kind::Time: { const ISC_TIME x = encodeTime(v.time()); std::memcpy(p, &x, 4); break; }
            case DbValue::Kind::DateTime: {
                const ISC_TIMESTAMP x{encodeDate(v.dateTime().date()), encodeTime(v.dateTime().time())};
                std::memcpy(p, &x, 8);
                break;
            }
            case DbValue::Kind::String:
            case DbValue::Kind::Bytes: {
                const QByteArray bytes = v.kind() == DbValue::Kind::String ? v.string().toUtf8() : v.bytes();
                if (s.type == SQL_BLOB) {
                    putBlob(reinterpret_cast<ISC_QUAD*>(p), bytes);
                    break;
                }
                if (unsigned(bytes.size()) > s.length)
                    misuse(QStringLiteral("Parameter %1 is too long (%2 bytes)").arg(i).arg(bytes.size()));
                const quint16 n = quint16(bytes.size());
                std::memcpy(p, &n, 2);
                std::memcpy(p + 2, bytes.constData(), n);
                break;
            }
            }
        }
    }

    void execute()
    {
        requireAttached();
        ITransaction* t = tx ? tx->active() : nullptr;
        if (!t)
            misuse(QStringLiteral("The statement has no transaction"));
        closeCursor();
        layoutInput();
        fillInput();
        Status& st = status();
        if (flags & IStatement::FLAG_HAS_CURSOR) {
            cursor = stmt->openCursor(st.get(), t, in.meta, in.buffer(), out.meta, 0);
            if (st.failed()) {
                cursor = nullptr;
                st.throwError();
            }
            return;
        }
        stmt->execute(st.get(), t, in.meta, in.buffer(), out.meta, out.buffer());
        st.check();
        if (out.fields.empty())
            return;
        singletonPending = true;
        // UPDATE/DELETE ... RETURNING that met no row has nothing to return.
        if (parsed.verb == u"UPDATE" || parsed.verb == u"DELETE" || parsed.verb == u"MERGE")
            singletonPending = rowsAffected() > 0;
    }

    bool fetch()
    {
        if (singletonPending) {
            singletonPending = false;
            hasRow = true;
            return true;
        }
        hasRow = false;
        if (!cursor)
            return false;
        Status& st = status();
        const int result = cursor->fetchNext(st.get(), out.buffer());
        st.check();
        if (result == IStatus::RESULT_OK) {
            hasRow = true;
            return true;
        }
        closeCursor();
        return false;
    }

    qint64 rowsAffected()
    {
        requireAttached();
        const ISC_UINT64 n = stmt->getAffectedRecords(status().get());
        status().check();
        return qint64(n);
    }

    QByteArray readBlob(int i)
    {
        Status& st = status();
        ISC_QUAD id;
        std::memcpy(&id, out.field(i), sizeof id);
        if (!tx)
            misuse(QStringLiteral("The statement has no transaction"));
        IBlob* blob = att->handle()->openBlob(st.get(), tx->active(), &id, 0, nullptr);
        st.check();
        QByteArray data;
        char chunk[kBlobChunk];
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(st.get(), sizeof chunk, chunk, &got);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
                data.append(chunk, got);
                continue;
            }
            break;
        }
        if (!st.failed())
            blob->close(st.get());
        if (st.failed()) {
            DbError e = st.error();
            blob->release();
            throw e;
        }
        return data;
    }

    // Raw text bytes of a CHAR/VARCHAR cell (CHAR untrimmed).
    QByteArray textBytes(int i) const
    {
        const unsigned char* p = out.field(i);
        if (out.fields[i].type == SQL_TEXT)
            return QByteArray(reinterpret_cast<const char*>(p), out.fields[i].length);
        quint16 n;
        std::memcpy(&n, p, 2);
        return QByteArray(reinterpret_cast<const char*>(p + 2), n);
    }

    QString decodeText(const QByteArray& bytes, unsigned charSet) const
    {
        if ((charSet & 0xff) == kCharsetUtf8 || (charSet & 0xff) == 3)
            return QString::fromUtf8(bytes);
        return QString::fromLatin1(bytes);
    }

    bool isText(int i) const
    {
        return out.fields[i].type == SQL_TEXT || out.fields[i].type == SQL_VARYING;
    }

    // A CHAR/VARCHAR cell as text, CHAR trimmed on the right.
    QString text(int i) const
    {
        const QString t = decodeText(textBytes(i), out.fields[i].charSet);
        return out.fields[i].type == SQL_TEXT ? trimRight(t) : t;
    }

    // A value written as text in a CHAR/VARCHAR cell; anything else cannot be read as T.
    template <typename T, typename Parse>
    T parseText(int i, Parse parse, const char* what) const
    {
        if (isText(i)) {
            if (const std::optional<T> v = parse(text(i).trimmed()))
                return *v;
        }
        cannot(i, what);
    }

    qint64 integer(int i) const
    {
        const unsigned char* p = out.field(i);
        switch (out.fields[i].type) {
        case SQL_SHORT: { qint16 x; std::memcpy(&x, p, 2); return x; }
        case SQL_LONG: { qint32 x; std::memcpy(&x, p, 4); return x; }
        case SQL_INT64: { qint64 x; std::memcpy(&x, p, 8); return x; }
        default: return 0;
        }
    }

    double real(int i) const
    {
        const unsigned char* p = out.field(i);
        if (out.fields[i].type == SQL_FLOAT) {
            float x;
            std::memcpy(&x, p, 4);
            return x;
        }
        double x;
        std::memcpy(&x, p, 8);
        return x;
    }

    QDate date(int i) const
    {
        ISC_DATE x;
        std::memcpy(&x, out.field(i), 4);
        return decodeDate(x);
    }

    QTime time(int i) const
    {
        const unsigned offset = out.fields[i].type == SQL_TIMESTAMP ? 4 : 0;
        ISC_TIME x;
        std::memcpy(&x, out.field(i) + offset, 4);
        return decodeTime(x);
    }

    bool isInteger(int i) const
    {
        const unsigned t = out.fields[i].type;
        return t == SQL_SHORT || t == SQL_LONG || t == SQL_INT64;
    }

    [[noreturn]] void cannot(int i, const char* target) const
    {
        misuse(QStringLiteral("Column %1 cannot be read as %2").arg(columns[i].alias, QLatin1String(target)));
    }
};

void forgetStatement(StatementData* s)
{
    s->release();
    s->att = nullptr;
    s->tx = nullptr;
}

void closeCursorOf(StatementData* s, TransactionData* t, bool unbind)
{
    if (s->tx != t)
        return;
    s->closeCursor();
    if (unbind)
        s->tx = nullptr;
}

} // namespace fbdetail

using fbdetail::StatementData;

bool ColumnInfo::isExactNumeric() const
{
    const bool integer = type == Type::SmallInt || type == Type::Integer || type == Type::BigInt;
    return integer && (scale != 0 || subType == 1 || subType == 2);
}

bool ColumnInfo::isText() const
{
    return type == Type::Char || type == Type::Varchar || (type == Type::Blob && subType == 1);
}

Statement::Statement(Transaction& tx, const QString& sql)
    : d(std::make_unique<StatementData>())
{
    d->prepare(tx.d.get(), sql);  // on failure nothing was registered; the data cleans itself up
    d->att->statements.push_back(d.get());
}

Statement::~Statement()
{
    if (!d)
        return;
    if (d->att)
        std::erase(d->att->statements, d.get());
}

Statement::Statement(Statement&&) noexcept = default;

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        Statement old(std::move(*this));
        d = std::move(other.d);
    }
    return *this;
}

void Statement::setTransaction(Transaction& tx)
{
    if (tx.d->att != d->att)
        fbdetail::misuse(QStringLiteral("The transaction belongs to another attachment"));
    d->closeCursor();
    d->tx = tx.d.get();
}

const QString& Statement::sql() const
{
    return d->sql;
}

int Statement::paramCount() const
{
    return int(d->values.size());
}

QStringList Statement::paramNames() const
{
    QStringList names;
    for (const QString& n : d->parsed.names) {
        if (!n.isEmpty() && !names.contains(n))
            names << n;
    }
    return names;
}

bool Statement::hasParam(QAnyStringView name) const
{
    return d->paramIndex.find(name) >= 0;
}

void Statement::bind(DbRef param, const DbValue& value)
{
    if (param.index >= 0) {
        if (param.index >= paramCount())
            fbdetail::misuse(QStringLiteral("Parameter %1 is out of range (%2 parameters)").arg(param.index).arg(paramCount()));
        d->values[param.index] = value;
        return;
    }
    const int entry = d->paramIndex.find(param.name);
    if (entry < 0)
        fbdetail::misuse(QStringLiteral("Parameter %1 is not in the statement").arg(param.name.toString()));
    for (int i : d->paramPositions[entry])
        d->values[i] = value;
}

int Statement::paramMaxChars(DbRef param) const
{
    int shortest = 0;
    auto take = [&](int i) {
        if (i < 0 || i >= int(d->describedFields.size()))
            return;
        const fbdetail::Slot& s = d->describedFields[size_t(i)];
        if (s.type != SQL_TEXT && s.type != SQL_VARYING)
            return;
        const int chars = int(s.length) / fbdetail::bytesPerChar(s.charSet);
        if (shortest == 0 || chars < shortest)
            shortest = chars;
    };
    if (param.index >= 0) {
        take(param.index);
        return shortest;
    }
    const int entry = d->paramIndex.find(param.name);
    if (entry < 0)
        return 0;
    for (int i : d->paramPositions[entry])
        take(i);
    return shortest;
}

void Statement::clearBindings()
{
    std::fill(d->values.begin(), d->values.end(), DbValue());
}

void Statement::execute()
{
    d->execute();
}

bool Statement::fetch()
{
    return d->fetch();
}

void Statement::close()
{
    if (d->att)
        d->closeCursor();
}

bool Statement::isSelect() const
{
    return (d->flags & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
}

qint64 Statement::rowsAffected() const
{
    return d->rowsAffected();
}

int Statement::columnCount() const
{
    return int(d->columns.size());
}

const ColumnInfo& Statement::column(int index) const
{
    return d->columns.at(size_t(d->resolveColumn(index)));
}

int Statement::columnIndex(QAnyStringView name) const
{
    return d->columnByName.find(name);
}

bool Statement::isNull(DbRef col) const
{
    const int i = d->cell(col);
    return d->out.isNull(i) || d->out.fields[i].type == SQL_NULL;
}

QString Statement::asString(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    switch (s.type) {
    case SQL_TEXT:
    case SQL_VARYING: return d->text(i);
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return fbdetail::scaledToString(d->integer(i), -s.scale);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QString::number(d->real(i), 'g', s.type == SQL_FLOAT ? 7 : 15);
    case SQL_TYPE_DATE: return d->date(i).toString(Qt::ISODate);
    case SQL_TYPE_TIME: return d->time(i).toString(Qt::ISODateWithMs);
    case SQL_TIMESTAMP: return asDateTime(i).toString(Qt::ISODateWithMs);
    case SQL_BOOLEAN: return asBool(i) ? QStringLiteral("true") : QStringLiteral("false");
    case SQL_BLOB: return QString::fromUtf8(d->readBlob(i));
    default: d->cannot(i, "text");
    }
}

int Statement::asInt(DbRef col) const
{
    return int(asInt64(col));
}

qint64 Statement::asInt64(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return 0;
    const auto& s = d->out.fields[i];
    if (d->isInteger(i))
        return fbdetail::roundScaled(d->integer(i), -s.scale);
    if (s.type == SQL_FLOAT || s.type == SQL_DOUBLE || s.type == SQL_D_FLOAT)
        return qint64(std::llround(d->real(i)));
    if (s.type == SQL_BOOLEAN)
        return asBool(i) ? 1 : 0;
    return d->parseText<qint64>(i, [](const QString& t) -> std::optional<qint64> {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        return ok ? std::optional(v) : std::nullopt;
    }, "an integer");
}

Currency Statement::asCurrency(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    if (d->isInteger(i)) {
        const qint64 v = d->integer(i);
        const int decimals = -s.scale;
        if (decimals > Currency::kDecimals)
            return Currency::fromScaled(v, decimals);
        qint64 raw = 0;
        if (__builtin_mul_overflow(v, fbdetail::pow10(Currency::kDecimals - decimals), &raw))
            fbdetail::misuse(QStringLiteral("Column %1 holds %2, beyond the money range")
                                 .arg(d->columns[i].alias, fbdetail::scaledToString(v, decimals)));
        return Currency::fromRaw(raw);
    }
    if (s.type == SQL_FLOAT || s.type == SQL_DOUBLE || s.type == SQL_D_FLOAT)
        return Currency::fromDouble(d->real(i));
    return d->parseText<Currency>(i, [](const QString& t) { return Currency::parse(t); }, "money");
}

Decimal Statement::asDecimal(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    if (d->isInteger(i))
        return Decimal::fromScaled(d->integer(i), -s.scale);
    if (s.type == SQL_FLOAT || s.type == SQL_DOUBLE || s.type == SQL_D_FLOAT)
    {
        const QString text = QString::number(d->real(i), 'f', 6);
        if (const auto v = Decimal::parse(text))
            return v->normalized();
        fbdetail::misuse(QStringLiteral("Column %1 holds %2, beyond the decimal range").arg(d->columns[i].alias, text));
    }
    return d->parseText<Decimal>(i, [](const QString& t) { return Decimal::parse(t.trimmed()); }, "a decimal");
}

double Statement::asDouble(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return 0;
    const auto& s = d->out.fields[i];
    if (d->isInteger(i))
        return double(d->integer(i)) / double(fbdetail::pow10(-s.scale));
    if (s.type == SQL_FLOAT || s.type == SQL_DOUBLE || s.type == SQL_D_FLOAT)
        return d->real(i);
    return d->parseText<double>(i, [](const QString& t) -> std::optional<double> {
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok ? std::optional(v) : std::nullopt;
    }, "a number");
}

bool Statement::asBool(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return false;
    const auto& s = d->out.fields[i];
    if (s.type == SQL_BOOLEAN)
        return *d->out.field(i) != 0;
    if (d->isInteger(i))
        return d->integer(i) != 0;
    return d->parseText<bool>(i, [](const QString& t) -> std::optional<bool> {
        const QString u = t.toUpper();
        return u == u"1" || u == u"S" || u == u"T" || u == u"Y" || u == u"TRUE";
    }, "a boolean");
}

QByteArray Statement::asBytes(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    if (s.type == SQL_BLOB)
        return d->readBlob(i);
    if (s.type == SQL_VARYING)
        return d->textBytes(i);
    if (s.type == SQL_TEXT && (s.charSet & 0xff) == fbdetail::kCharsetOctets)
        return d->textBytes(i);  // binary CHAR keeps every byte
    return asString(i).toUtf8();
}

namespace {

// Qt's parsers give an invalid value for text they cannot read.
template <typename T>
std::optional<T> validOnly(const T& v)
{
    return v.isValid() ? std::optional<T>(v) : std::nullopt;
}

} // namespace

QDate Statement::asDate(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    if (s.type == SQL_TYPE_DATE || s.type == SQL_TIMESTAMP)
        return d->date(i);
    return d->parseText<QDate>(i, [](const QString& t) { return validOnly(QDate::fromString(t, Qt::ISODate)); }, "a date");
}

QTime Statement::asTime(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    if (s.type == SQL_TYPE_TIME || s.type == SQL_TIMESTAMP)
        return d->time(i);
    return d->parseText<QTime>(i, [](const QString& t) { return validOnly(QTime::fromString(t, Qt::ISODateWithMs)); }, "a time");
}

QDateTime Statement::asDateTime(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    if (s.type == SQL_TIMESTAMP)
        return QDateTime(d->date(i), d->time(i));
    if (s.type == SQL_TYPE_DATE)
        return d->date(i).startOfDay();
    return d->parseText<QDateTime>(i, [](const QString& t) {
        return validOnly(QDateTime::fromString(t, Qt::ISODateWithMs));
    }, "a timestamp");
}

QVariant Statement::value(DbRef col) const
{
    const int i = d->cell(col);
    if (d->out.isNull(i))
        return {};
    const auto& s = d->out.fields[i];
    const ColumnInfo& c = d->columns[i];
    if (c.isExactNumeric() && c.scale > Currency::kDecimals)
        return QVariant::fromValue(asDecimal(i));
    if (c.isExactNumeric())
        return QVariant::fromValue(asCurrency(i));
    switch (s.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return QVariant(d->integer(i));
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QVariant(d->real(i));
    case SQL_TYPE_DATE: return QVariant(d->date(i));
    case SQL_TYPE_TIME: return QVariant(d->time(i));
    case SQL_TIMESTAMP: return QVariant(asDateTime(i));
    case SQL_BOOLEAN: return QVariant(asBool(i));
    case SQL_BLOB: return c.subType == 1 ? QVariant(asString(i)) : QVariant(d->readBlob(i));
    case SQL_TEXT:
    case SQL_VARYING: return QVariant(asString(i));
    default: return {};
    }
}
