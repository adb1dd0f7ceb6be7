#include "data/dataset/dataset.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

constexpr quint32 kCacheMagic = 0x445A4344;  // "DZCD"
constexpr quint16 kCacheVersion = 3;  // 2: numbers carry their scale; 3: text as wide as its column

int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive = false)
{
    const bool an = a.isNull();
    const bool bn = b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const QMetaType decimal = QMetaType::fromType<Decimal>();
    if (a.metaType() == decimal || b.metaType() == decimal) {
        auto toDec = [](const QVariant& v) {
            if (v.metaType() == QMetaType::fromType<Decimal>())
                return v.value<Decimal>();
            if (v.metaType() == QMetaType::fromType<Currency>())
                return Decimal(v.value<Currency>());
            if (v.typeId() == QMetaType::Double)
                return Decimal::parse(QString::number(v.toDouble(), 'f', 6)).value_or(Decimal());
            if (v.typeId() == QMetaType::QString)
                return Decimal::parse(v.toString().trimmed()).value_or(Decimal());
            return Decimal::fromScaled(v.toLongLong(), 0);
        };
        const Decimal x = toDec(a);
        const Decimal y = toDec(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.metaType() == QMetaType::fromType<Currency>() || b.metaType() == QMetaType::fromType<Currency>()) {
        auto toCur = [](const QVariant& v) {
            if (v.metaType() == QMetaType::fromType<Currency>())
                return v.value<Currency>();
            if (v.typeId() == QMetaType::Double)
                return Currency::fromDouble(v.toDouble());
            if (v.typeId() == QMetaType::QString)
                return Currency::parse(v.toString()).value_or(Currency());
            return Currency::fromUnits(v.toLongLong());
        };
        const Currency x = toCur(a);
        const Currency y = toCur(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    if (o == QPartialOrdering::Equivalent)
        return 0;
    return QString::compare(a.toString(), b.toString());
}

void writeValue(QDataStream& out, FieldType type, const QVariant& v)
{
    out << bool(v.isNull());
    if (v.isNull())
        return;
    switch (type) {
    case FieldType::Integer:
    case FieldType::BigInt:
        out << qint64(v.toLongLong());
        break;
    case FieldType::Numeric: {
        // Mantissa and scale: a Decimal field keeps every place, a money field its four.
        const Decimal d = v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>()
                                                                        : Decimal(v.value<Currency>());
        out << qint64(d.mantissa()) << qint8(d.scale());
        break;
    }
    case FieldType::Float:
        out << v.toDouble();
        break;
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo:
        out << v.toString();
        break;
    case FieldType::Blob:
        out << v.toByteArray();
        break;
    case FieldType::Date:
        out << qint64(v.toDate().toJulianDay());
        break;
    case FieldType::Time:
        out << qint32(v.toTime().msecsSinceStartOfDay());
        break;
    case FieldType::DateTime:
        out << qint64(v.toDateTime().date().toJulianDay()) << qint32(v.toDateTime().time().msecsSinceStartOfDay());
        break;
    case FieldType::Boolean:
        out << v.toBool();
        break;
    case FieldType::Nested:
        break;
    }
}

QVariant readValue(QDataStream& in, FieldType type)
{
    bool isNull = true;
    in >> isNull;
    if (isNull)
        return QVariant();
    switch (type) {
    case FieldType::Integer: {
        qint64 n = 0;
        in >> n;
        return QVariant(int(n));
    }
    case FieldType::BigInt: {
        qint64 n = 0;
        in >> n;
        return QVariant(qlonglong(n));
    }
    case FieldType::Numeric: {
        qint64 n = 0;
        qint8 scale = 0;
        in >> n >> scale;
        if (scale < 0 || scale > Decimal::kMaxScale) {
            in.setStatus(QDataStream::ReadCorruptData);
            return QVariant();
        }
        return QVariant::fromValue(Decimal::fromScaled(n, scale));  // the field converts it
    }
    case FieldType::Float: {
        double d = 0;
        in >> d;
        return QVariant(d);
    }
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo: {
        QString s;
        in >> s;
        return QVariant(s);
    }
    case FieldType::Blob: {
        QByteArray b;
        in >> b;
        return QVariant(b);
    }
    case FieldType::Date: {
        qint64 jd = 0;
        in >> jd;
        return QVariant(QDate::fromJulianDay(jd));
    }
    case FieldType::Time: {
        qint32 ms = 0;
        in >> ms;
        return QVariant(QTime::fromMSecsSinceStartOfDay(ms));
    }
    case FieldType::DateTime: {
        qint64 jd = 0;
        qint32 ms = 0;
        in >> jd >> ms;
        return QVariant(QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms)));
    }
    case FieldType::Boolean: {
        bool b = false;
        in >> b;
        return QVariant(b);
    }
    case FieldType::Nested:
        break;
    }
    return QVariant();
}

}  // namespace

QStringList splitFieldNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

std::shared_ptr<DatasetRow> RowStore::newRow(int fieldCount)
{
    auto row = std::make_shared<DatasetRow>();
    row->id = nextId++;
    row->values.resize(fieldCount);
    return row;
}

Dataset::Dataset(const QString& name, QObject* parent) : QObject(parent), m_store(std::make_shared<RowStore>())
{
    setObjectName(name);
}

Dataset::~Dataset()
{
    if (m_master)
        m_master->m_linkedDetails.removeAll(this);
}

// --- fields -----------------------------------------------------------------------------------

Field& Dataset::addField(const QString& name, FieldType type, int size, int scale)
{
    if (active())
        throw DatasetError(QStringLiteral("%1: campos só podem ser definidos com a tabela fechada").arg(objectName()));
    if (findField(name))
        throw DatasetError(QStringLiteral("%1: campo %2 duplicado").arg(objectName(), name));
    m_fields.push_back(std::make_unique<Field>(*this, int(m_fields.size()), name, type, size, scale));
    return *m_fields.back();
}

Field& Dataset::addNestedField(const QString& name, Dataset& detail)
{
    Field& f = addField(name, FieldType::Nested);
    f.setProviderFlags(0);
    detail.m_datasetField = &f;
    detail.m_master = this;
    m_nested.append(&detail);
    return f;
}

void Dataset::clearFields()
{
    if (active())
        throw DatasetError(QStringLiteral("%1: campos só podem ser apagados com a tabela fechada").arg(objectName()));
    m_fields.clear();
    m_sort.clear();
}

Field* Dataset::findField(const QString& name) const
{
    for (const auto& f : m_fields) {
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    }
    return nullptr;
}

Field& Dataset::fieldByName(const QString& name) const
{
    Field* f = findField(name);
    if (!f)
        throw DatasetError(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), name));
    return *f;
}

QList<Field*> Dataset::fields() const
{
    QList<Field*> out;
    for (const auto& f : m_fields)
        out << f.get();
    return out;
}

QList<Dataset*> Dataset::nestedDetails() const
{
    return m_nested;
}

// --- parameters -------------------------------------------------------------------------------

void Dataset::setParam(const QString& name, const QVariant& value)
{
    for (auto& p : m_params) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    m_params.append({name, value});
}

QVariant Dataset::param(const QString& name) const
{
    for (const auto& p : m_params) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    }
    return QVariant();
}

// --- opening ----------------------------------------------------------------------------------

void Dataset::open()
{
    if (active())
        return;
    if (m_datasetField) {
        // A nested detail shows the rows its master's current record holds.
        if (!m_master || !m_master->active())
            throw DatasetError(QStringLiteral("%1: o mestre está fechado").arg(objectName()));
        m_state = State::Browse;
        attachNestedStore();
        emit stateChanged();
        if (afterOpen)
            afterOpen(*this);
        return;
    }
    if (m_master && m_provider) {
        for (int i = 0; i < m_masterFields.size() && i < m_detailFields.size(); ++i)
            setParam(m_detailFields[i], m_master->hasCurrent() ? m_master->fieldByName(m_masterFields[i]).value() : QVariant());
    }
    m_store = std::make_shared<RowStore>();
    if (m_provider) {
        try {  // rows arrive through appendFetchedRow
            m_provider->fetch(*this);
        } catch (...) {
            m_state = State::Inactive;
            m_store = std::make_shared<RowStore>();
            m_view.clear();
            throw;
        }
    } else if (m_fields.empty()) {
        throw DatasetError(QStringLiteral("%1: sem campos definidos").arg(objectName()));
    }
    m_state = State::Browse;
    rebuildView();
    setPos(m_view.empty() ? -1 : 0);
    emit stateChanged();
    notifyLayout();
    if (afterOpen)
        afterOpen(*this);
    scrolled();
}

void Dataset::createDataSet()
{
    close();
    m_store = std::make_shared<RowStore>();
    m_state = State::Browse;
    rebuildView();
    setPos(-1);
    emit stateChanged();
    notifyLayout();
}

void Dataset::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    for (Dataset* d : m_nested)
        d->close();
    m_state = State::Inactive;
    m_buffer.clear();
    m_bufferModified = false;
    m_view.clear();
    if (!m_datasetField)
        m_store = std::make_shared<RowStore>();
    m_pos = -1;
    m_eof = m_bof = true;
    emit stateChanged();
    notifyLayout();
}

void Dataset::refresh()
{
    requireBrowse();
    if (m_datasetField) {
        attachNestedStore();
        return;
    }
    if (m_cloneSource && m_store == m_cloneSource->m_store) {
        followCloneSource();  // a clone has nothing to fetch: it shows the source's rows
        return;
    }
    // Fetching again would throw away what is waiting to be saved.
    if (m_provider && changeCount() > 0)
        throw DatasetError(QStringLiteral("Grave ou cancele as alterações antes de atualizar."));
    close();
    open();
}

// --- view -------------------------------------------------------------------------------------

int Dataset::compareRows(const DatasetRow& a, const DatasetRow& b) const
{
    for (const auto& [index, desc] : m_sort) {
        const int c = compareValues(rowValue(a, index), rowValue(b, index));
        if (c != 0)
            return desc ? -c : c;
    }
    return 0;
}

bool Dataset::matchesMaster(const DatasetRow& row) const
{
    if (!m_master || m_provider || m_datasetField)
        return true;
    if (!m_master->hasCurrent())
        return false;
    for (int i = 0; i < m_masterFields.size() && i < m_detailFields.size(); ++i) {
        const QVariant mv = m_master->fieldByName(m_masterFields[i]).value();
        const Field& df = fieldByName(m_detailFields[i]);
        if (compareValues(rowValue(row, df.index()), df.coerce(mv)) != 0)
            return false;
    }
    return true;
}

void Dataset::rebuildView(quint64 keepId)
{
    m_view.clear();
    m_view.reserve(m_store->rows.size());
    const bool useFilter = m_filtered && m_filter;
    for (const auto& row : m_store->rows) {
        if (!matchesMaster(*row))
            continue;
        if (useFilter && !evaluateAt(*row, [this] { return QVariant(m_filter(*this)); }).toBool())
            continue;
        m_view.push_back(row.get());
    }
    if (!m_sort.empty()) {
        std::stable_sort(m_view.begin(), m_view.end(),
                         [this](const DatasetRow* a, const DatasetRow* b) { return compareRows(*a, *b) < 0; });
    }
    if (keepId) {
        for (size_t i = 0; i < m_view.size(); ++i) {
            if (m_view[i]->id == keepId) {
                m_pos = int(i);
                return;
            }
        }
    }
    if (m_pos >= int(m_view.size()))
        m_pos = int(m_view.size()) - 1;
}

void Dataset::setPos(int pos)
{
    m_pos = m_view.empty() ? -1 : std::clamp(pos, 0, int(m_view.size()) - 1);
}

void Dataset::scrolled()
{
    if (m_inScroll)
        return;
    m_inScroll = true;
    syncDetails();
    if (afterScroll && active())
        afterScroll(*this);
    m_inScroll = false;
    notifyCurrent();
}

void Dataset::syncDetails()
{
    for (Dataset* d : m_linkedDetails) {
        if (!d->active() && !d->m_provider)
            continue;
        if (d->m_provider) {
            if (d->active())
                d->close();
            d->open();
        } else {
            d->rebuildView();
            d->setPos(0);
            d->m_eof = d->m_bof = d->m_view.empty();
            d->notifyLayout();
            d->scrolled();
        }
    }
    for (Dataset* n : m_nested) {
        if (n->active())
            n->attachNestedStore();
    }
}

void Dataset::attachNestedStore()
{
    // Nested rows live in the master's current row; a master being inserted has none yet.
    DatasetRow* mrow = m_master && m_master->m_state != State::Insert ? m_master->currentRow() : nullptr;
    std::shared_ptr<RowStore> store;
    if (mrow) {
        auto& nested = mrow->nested;
        const size_t fi = size_t(m_datasetField->index());
        if (nested.size() <= fi)
            nested.resize(fi + 1);
        if (!nested[fi])
            nested[fi] = std::make_shared<RowStore>();
        store = nested[fi];
    } else {
        store = std::make_shared<RowStore>();
    }
    const bool changedState = m_state != State::Browse;
    m_store = store;
    m_buffer.clear();
    m_bufferModified = false;
    m_state = State::Browse;
    rebuildView();
    setPos(0);
    m_eof = m_bof = m_view.empty();
    if (changedState)
        emit stateChanged();
    notifyLayout();
    notifyCurrent();
    syncDetails();
}

void Dataset::notifyLayout()
{
    if (m_disableCount > 0) {
        m_pendingLayout = true;
        return;
    }
    emit layoutChanged();
}

void Dataset::notifyCurrent()
{
    if (m_disableCount > 0) {
        m_pendingCurrent = true;
        return;
    }
    emit currentChanged();
}

void Dataset::requireActive() const
{
    if (!active())
        throw DatasetError(QStringLiteral("%1: tabela está inativa").arg(objectName()));
}

void Dataset::requireBrowse()
{
    requireActive();
    if (m_state == State::Insert || m_state == State::Edit)
        post();
}

// --- navigation -------------------------------------------------------------------------------

int Dataset::recordCount() const
{
    return active() ? int(m_view.size()) : 0;
}

bool Dataset::hasCurrent() const
{
    if (!active())
        return false;
    if (m_state == State::Insert)
        return true;
    return m_pos >= 0 && m_pos < int(m_view.size());
}

const DatasetRow* Dataset::currentRow() const
{
    if (!active() || m_pos < 0 || m_pos >= int(m_view.size()))
        return nullptr;
    return m_view[size_t(m_pos)];
}

DatasetRow* Dataset::currentRow()
{
    if (!active() || m_pos < 0 || m_pos >= int(m_view.size()))
        return nullptr;
    return m_view[size_t(m_pos)];
}

void Dataset::first()
{
    requireBrowse();
    setPos(0);
    m_bof = true;
    m_eof = m_view.empty();
    scrolled();
}

void Dataset::last()
{
    requireBrowse();
    setPos(int(m_view.size()) - 1);
    m_eof = true;
    m_bof = m_view.empty();
    scrolled();
}

void Dataset::next()
{
    requireBrowse();
    if (m_pos + 1 >= int(m_view.size())) {
        m_eof = true;
        return;
    }
    ++m_pos;
    m_bof = false;
    m_eof = false;
    scrolled();
}

void Dataset::prior()
{
    requireBrowse();
    if (m_pos <= 0) {
        m_bof = true;
        return;
    }
    --m_pos;
    m_bof = false;
    m_eof = false;
    scrolled();
}

void Dataset::setRecNo(int recNo)
{
    requireBrowse();
    setPos(recNo - 1);
    m_bof = m_pos <= 0;
    m_eof = m_view.empty();
    scrolled();
}

int Dataset::findInView(const QString& fieldNames, const QVariantList& values, bool caseInsensitive,
                        bool partialKey) const
{
    QList<const Field*> fs;
    QVariantList wanted;
    const QStringList names = splitFieldNames(fieldNames);
    for (int k = 0; k < names.size(); ++k) {
        fs << &fieldByName(names[k]);
        wanted << (k < values.size() ? fs.last()->coerce(values[k]) : QVariant());
    }
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (size_t i = 0; i < m_view.size(); ++i) {
        bool match = true;
        for (int k = 0; k < fs.size() && match; ++k) {
            const QVariant have = rowValue(*m_view[i], fs[k]->index());
            if (partialKey && have.typeId() == QMetaType::QString && !wanted[k].isNull())
                match = have.toString().startsWith(wanted[k].toString(), cs);
            else
                match = compareValues(have, wanted[k], caseInsensitive) == 0;
        }
        if (match)
            return int(i);
    }
    return -1;
}

bool Dataset::locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive, bool partialKey)
{
    requireBrowse();
    const int found = findInView(fieldNames, values, caseInsensitive, partialKey);
    if (found < 0)
        return false;
    m_pos = found;
    m_bof = m_eof = false;
    scrolled();
    return true;
}

QVariant Dataset::lookup(const QString& fieldNames, const QVariantList& values, const QString& resultField) const
{
    if (!active())
        return QVariant();
    const int result = fieldByName(resultField).index();
    const int found = findInView(fieldNames, values, false, false);
    return found < 0 ? QVariant() : rowValue(*m_view[size_t(found)], result);
}

Dataset::Bookmark Dataset::bookmark() const
{
    const DatasetRow* row = currentRow();
    return row ? row->id : 0;
}

bool Dataset::gotoBookmark(Bookmark mark)
{
    requireBrowse();
    for (size_t i = 0; i < m_view.size(); ++i) {
        if (m_view[i]->id == mark) {
            m_pos = int(i);
            m_bof = m_eof = false;
            scrolled();
            return true;
        }
    }
    return false;
}

// --- values -----------------------------------------------------------------------------------

QVariant Dataset::evaluateAt(const DatasetRow& row, const std::function<QVariant()>& fn) const
{
    // Handlers read fields through the current record: point it at this row, then restore.
    auto* self = const_cast<Dataset*>(this);
    std::vector<DatasetRow*> single{const_cast<DatasetRow*>(&row)};
    std::swap(self->m_view, single);
    const int savedPos = std::exchange(self->m_pos, 0);
    const State savedState = std::exchange(self->m_state, State::Browse);
    auto restore = [&] {
        std::swap(self->m_view, single);
        self->m_pos = savedPos;
        self->m_state = savedState;
    };
    QVariant v;
    try {
        v = fn();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return v;
}

QVariant Dataset::rowValue(const DatasetRow& row, int fieldIndex) const
{
    const Field& f = field(fieldIndex);
    if (f.kind() == FieldKind::Data)
        return fieldIndex < row.values.size() ? row.values[fieldIndex] : QVariant();
    if (m_state != State::Browse && currentRow() == &row)
        return f.evaluate(*this);  // the row being edited: its buffer is the current record
    return evaluateAt(row, [&] { return f.evaluate(*this); });
}

QVariant Dataset::currentValue(int fieldIndex) const
{
    if (!active())
        return QVariant();
    const Field& f = field(fieldIndex);
    if ((m_state == State::Insert || m_state == State::Edit) && !m_buffer.isEmpty()) {
        if (f.kind() != FieldKind::Data)
            return f.evaluate(*this);
        return m_buffer.value(fieldIndex);
    }
    const DatasetRow* row = currentRow();
    return row ? rowValue(*row, fieldIndex) : QVariant();
}

QVariant Dataset::valueAt(int viewRow, int fieldIndex) const
{
    if (viewRow < 0 || viewRow >= int(m_view.size()))
        return QVariant();
    if (viewRow == m_pos && (m_state == State::Insert || m_state == State::Edit))
        return currentValue(fieldIndex);
    return rowValue(*m_view[size_t(viewRow)], fieldIndex);
}

QString Dataset::displayTextAt(int viewRow, int fieldIndex) const
{
    return field(fieldIndex).displayTextOf(valueAt(viewRow, fieldIndex));
}

void Dataset::writeBuffer(int fieldIndex, const QVariant& value)
{
    requireActive();
    if (m_state == State::Browse) {
        if (!hasCurrent())
            throw DatasetError(QStringLiteral("%1: nenhum registro selecionado").arg(objectName()));
        edit();
    }
    if (m_buffer.value(fieldIndex) == value && m_buffer.value(fieldIndex).isNull() == value.isNull())
        return;
    m_buffer[fieldIndex] = value;
    m_bufferModified = true;
    emit dataChanged();
}

// --- editing ----------------------------------------------------------------------------------

void Dataset::append()
{
    requireBrowse();
    if (m_datasetField && m_master) {
        // A detail row needs its master's row: post a master being edited first.
        if (m_master->m_state != State::Browse)
            m_master->post();
        if (!m_master->hasCurrent())
            throw DatasetError(QStringLiteral("%1: o mestre não tem registro").arg(objectName()));
    }
    if (beforeInsert)
        beforeInsert(*this);
    m_buffer = QVector<QVariant>(fieldCount());
    m_bufferModified = false;
    // Linked in-memory details take the master's values.
    if (m_master && !m_provider && !m_datasetField && m_master->hasCurrent()) {
        for (int i = 0; i < m_masterFields.size() && i < m_detailFields.size(); ++i) {
            const Field& df = fieldByName(m_detailFields[i]);
            m_buffer[df.index()] = df.coerce(m_master->fieldByName(m_masterFields[i]).value());
        }
    }
    m_state = State::Insert;
    emit stateChanged();
    if (onNewRecord)
        onNewRecord(*this);
    m_bufferModified = false;
    emit dataChanged();
}

void Dataset::edit()
{
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    const DatasetRow* row = currentRow();
    if (!row)
        throw DatasetError(QStringLiteral("%1: nenhum registro selecionado").arg(objectName()));
    if (beforeEdit)
        beforeEdit(*this);
    m_buffer = row->values;
    m_buffer.resize(fieldCount());
    m_bufferModified = false;
    m_state = State::Edit;
    emit stateChanged();
}

QString requiredFieldMessage(const Field& field)
{
    return QStringLiteral("Preencha o campo \" %1\"").arg(field.displayLabel());
}

Field* Dataset::firstMissingRequired() const
{
    for (const auto& f : m_fields) {
        if (!f->required() || f->kind() != FieldKind::Data || f->type() == FieldType::Nested)
            continue;
        // A text holding only spaces counts as filled; an empty one does not.
        if (f->isNull() || f->asString().isEmpty())
            return f.get();
    }
    return nullptr;
}

void Dataset::addPendingEditSource(QObject* owner, std::function<void()> writePending)
{
    m_pendingEditSources.emplace_back(owner, std::move(writePending));
}

void Dataset::updateRecord()
{
    if (m_state != State::Insert && m_state != State::Edit)
        return;
    std::erase_if(m_pendingEditSources, [](const auto& s) { return s.first.isNull(); });
    const auto sources = m_pendingEditSources;  // a writer may bind further editors
    for (const auto& [owner, writePending] : sources) {
        if (owner)
            writePending();
    }
}

void Dataset::post()
{
    requireActive();
    if (m_state == State::Browse)
        return;
    updateRecord();  // what is still in an editor belongs to this record
    if (beforePost)
        beforePost(*this);  // may throw to keep the record in edit
    if (const Field* missing = firstMissingRequired()) {
        emit focusRequested(missing->name());
        throw ValidationError(requiredFieldMessage(*missing));
    }
    quint64 id = 0;
    if (m_state == State::Insert) {
        auto row = m_store->newRow(fieldCount());
        row->values = m_buffer;
        row->status = DatasetRow::Status::Inserted;
        id = row->id;
        // Insert after the current row in storage order, so an unsorted view keeps the user's place.
        const DatasetRow* cur = currentRow();
        auto at = m_store->rows.end();
        if (cur) {
            at = std::find_if(m_store->rows.begin(), m_store->rows.end(),
                              [cur](const auto& r) { return r.get() == cur; });
            if (at != m_store->rows.end())
                ++at;
        }
        m_store->rows.insert(at, row);
    } else {
        DatasetRow* row = currentRow();
        id = row->id;
        if (m_bufferModified) {
            if (row->status == DatasetRow::Status::Unchanged) {
                row->original = row->values;
                row->status = DatasetRow::Status::Modified;
            }
            row->values = m_buffer;
        }
    }
    m_buffer.clear();
    m_bufferModified = false;
    m_state = State::Browse;
    rebuildView(id);
    m_eof = m_bof = false;
    emit stateChanged();
    notifyLayout();
    if (afterPost)
        afterPost(*this);
    scrolled();
}

void Dataset::cancel()
{
    if (!active() || m_state == State::Browse)
        return;
    m_buffer.clear();
    m_bufferModified = false;
    m_state = State::Browse;
    emit stateChanged();
    notifyLayout();
    if (afterCancel)
        afterCancel(*this);
    scrolled();
}

void Dataset::remove()
{
    requireActive();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    DatasetRow* row = currentRow();
    if (!row)
        throw DatasetError(QStringLiteral("%1: nenhum registro selecionado").arg(objectName()));
    if (beforeDelete)
        beforeDelete(*this);
    auto it = std::find_if(m_store->rows.begin(), m_store->rows.end(), [row](const auto& r) { return r.get() == row; });
    const int position = int(it - m_store->rows.begin());
    std::shared_ptr<DatasetRow> held = *it;
    m_store->rows.erase(it);
    if (held->status != DatasetRow::Status::Inserted) {
        // The database row is deleted by its original values.
        if (held->status == DatasetRow::Status::Modified) {
            std::swap(held->values, held->original);
            held->original.clear();
        }
        held->status = DatasetRow::Status::Unchanged;
        m_store->deleted.push_back({held, position});
    }
    const int pos = m_pos;
    rebuildView();
    setPos(pos);
    m_eof = m_view.empty();
    m_bof = m_view.empty();
    notifyLayout();
    if (afterDelete)
        afterDelete(*this);
    scrolled();
}

// --- change log -------------------------------------------------------------------------------

namespace {

int storeChanges(const RowStore& store)
{
    int n = int(store.deleted.size());
    for (const auto& row : store.rows) {
        if (row->status != DatasetRow::Status::Unchanged)
            ++n;
        for (const auto& nested : row->nested) {
            if (nested)
                n += storeChanges(*nested);
        }
    }
    for (const auto& d : store.deleted) {
        for (const auto& nested : d.row->nested) {
            if (nested)
                n += storeChanges(*nested);
        }
    }
    return n;
}

void storeCancel(RowStore& store)
{
    store.rows.erase(std::remove_if(store.rows.begin(), store.rows.end(),
                                    [](const auto& r) { return r->status == DatasetRow::Status::Inserted; }),
                     store.rows.end());
    for (auto it = store.deleted.rbegin(); it != store.deleted.rend(); ++it) {
        const auto pos = std::min<size_t>(size_t(it->position), store.rows.size());
        store.rows.insert(store.rows.begin() + long(pos), it->row);
    }
    store.deleted.clear();
    for (auto& row : store.rows) {
        if (row->status == DatasetRow::Status::Modified) {
            row->values = row->original;
            row->original.clear();
        }
        row->status = DatasetRow::Status::Unchanged;
        for (auto& nested : row->nested) {
            if (nested)
                storeCancel(*nested);
        }
    }
}

void storeMerge(RowStore& store)
{
    store.deleted.clear();
    for (auto& row : store.rows) {
        row->status = DatasetRow::Status::Unchanged;
        row->original.clear();
        for (auto& nested : row->nested) {
            if (nested)
                storeMerge(*nested);
        }
    }
}

}  // namespace

int Dataset::changeCount() const
{
    if (!active())
        return 0;
    return storeChanges(*m_store);
}

void Dataset::cancelUpdates()
{
    if (!active())
        return;
    cancel();
    const quint64 id = bookmark();
    storeCancel(*m_store);
    rebuildView(id);
    if (m_pos < 0 && !m_view.empty())
        m_pos = 0;
    m_eof = m_bof = m_view.empty();
    notifyLayout();
    scrolled();
}

void Dataset::mergeChangeLog()
{
    if (active())
        storeMerge(*m_store);
}

int Dataset::applyUpdates(int maxErrors)
{
    requireBrowse();
    if (m_datasetField && m_master)
        return m_master->applyUpdates(maxErrors);
    if (!m_provider)
        throw DatasetError(QStringLiteral("%1: sem provedor para gravar").arg(objectName()));
    if (changeCount() == 0)
        return 0;
    const quint64 id = bookmark();
    const int errors = m_provider->apply(*this, maxErrors);
    rebuildView(id);
    notifyLayout();
    scrolled();
    return errors;
}

// --- filter, sort -----------------------------------------------------------------------------

void Dataset::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    if (m_filtered && active()) {
        rebuildView(bookmark());
        setPos(m_pos < 0 ? 0 : m_pos);
        notifyLayout();
        scrolled();
    }
}

void Dataset::setFiltered(bool on)
{
    if (m_filtered == on)
        return;
    m_filtered = on;
    if (active()) {
        requireBrowse();
        rebuildView(bookmark());
        setPos(m_pos < 0 ? 0 : m_pos);
        m_eof = m_bof = m_view.empty();
        notifyLayout();
        scrolled();
    }
}

void Dataset::setIndexFieldNames(const QString& names)
{
    m_indexFieldNames = names;
    m_sort.clear();
    for (const QString& part : splitFieldNames(names)) {
        QString n = part;
        bool desc = false;
        if (n.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive)) {
            desc = true;
            n.chop(5);
        }
        m_sort.push_back({fieldByName(n.trimmed()).index(), desc});
    }
    if (active()) {
        requireBrowse();
        rebuildView(bookmark());
        notifyLayout();
        notifyCurrent();
    }
}

// --- master-detail ----------------------------------------------------------------------------

void Dataset::setMasterSource(Dataset* master, const QString& masterFields, const QString& detailFields)
{
    if (m_master)
        m_master->m_linkedDetails.removeAll(this);
    m_master = master;
    m_masterFields = splitFieldNames(masterFields);
    m_detailFields = splitFieldNames(detailFields);
    if (master)
        master->m_linkedDetails.append(this);
}

// --- controls ---------------------------------------------------------------------------------

void Dataset::disableControls()
{
    ++m_disableCount;
}

void Dataset::enableControls()
{
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    if (m_pendingLayout) {
        m_pendingLayout = false;
        emit layoutChanged();
    }
    if (m_pendingCurrent) {
        m_pendingCurrent = false;
        emit currentChanged();
    }
}

// --- providers --------------------------------------------------------------------------------

void Dataset::setStore(std::shared_ptr<RowStore> store)
{
    m_store = std::move(store);
    rebuildView();
    setPos(0);
    m_eof = m_bof = m_view.empty();
    notifyLayout();
}

DatasetRow& Dataset::appendFetchedRow()
{
    auto row = m_store->newRow(fieldCount());
    m_store->rows.push_back(row);
    return *row;
}

void Dataset::endFetch()
{
    rebuildView();
    setPos(0);
    m_eof = m_bof = m_view.empty();
}

// --- clones and files -------------------------------------------------------------------------

void Dataset::cloneCursor(Dataset& source)
{
    close();
    m_fields.clear();
    for (const Field* f : source.fields()) {
        Field& g = addField(f->name(), f->type(), f->size(), f->scale());
        g.setDisplayLabel(f->displayLabel());
        g.setDisplayFormat(f->displayFormat());
        g.setRequired(f->required());
        g.setProviderFlags(f->providerFlags());
    }
    m_store = source.m_store;
    m_state = State::Browse;
    rebuildView();
    setPos(0);
    m_eof = m_bof = m_view.empty();
    disconnect(m_cloneConnection);
    m_cloneSource = &source;
    m_cloneConnection = connect(&source, &Dataset::layoutChanged, this, &Dataset::followCloneSource);
    emit stateChanged();
    notifyLayout();
}

void Dataset::followCloneSource()
{
    // Only while browsing the rows still shared with the source.
    if (!m_cloneSource || m_state != State::Browse || m_store != m_cloneSource->m_store)
        return;
    const DatasetRow* cur = currentRow();
    rebuildView(cur ? cur->id : 0);
    if (m_pos < 0 && !m_view.empty())
        m_pos = 0;
    m_eof = m_bof = m_view.empty();
    notifyLayout();
    notifyCurrent();
}

namespace {

void writeStore(QDataStream& out, const Dataset& ds, const RowStore& store)
{
    out << quint32(store.rows.size());
    for (const auto& row : store.rows) {
        for (int i = 0; i < ds.fieldCount(); ++i) {
            const Field& f = ds.field(i);
            if (f.kind() != FieldKind::Data)
                continue;
            if (f.type() == FieldType::Nested) {
                const auto nested = size_t(i) < row->nested.size() ? row->nested[size_t(i)] : nullptr;
                Dataset* detail = nullptr;
                for (Dataset* d : ds.nestedDetails()) {
                    if (d->datasetField() == &f)
                        detail = d;
                }
                if (nested && detail)
                    writeStore(out, *detail, *nested);
                else
                    out << quint32(0);
                continue;
            }
            writeValue(out, f.type(), f.secret() ? QVariant() : row->values.value(i));
        }
    }
}

void writeDefs(QDataStream& out, const Dataset& ds)
{
    quint32 count = 0;
    for (const Field* f : ds.fields())
        count += f->kind() == FieldKind::Data ? 1 : 0;
    out << count;
    for (const Field* f : ds.fields()) {
        if (f->kind() != FieldKind::Data)
            continue;
        out << f->name() << qint32(f->type()) << qint32(f->size()) << qint32(f->scale()) << f->required()
            << f->displayLabel() << qint32(f->providerFlags());
        if (f->type() == FieldType::Nested) {
            Dataset* detail = nullptr;
            for (Dataset* d : ds.nestedDetails()) {
                if (d->datasetField() == f)
                    detail = d;
            }
            if (detail)
                writeDefs(out, *detail);
            else
                out << quint32(0);
        }
    }
}

struct FileField {
    QString name;
    FieldType type;
    int size;
    int scale;
    bool required;
    QString label;
    int flags;
    std::vector<FileField> nested;
};

std::vector<FileField> readDefs(QDataStream& in)
{
    quint32 count = 0;
    in >> count;
    if (count > 4096)
        throw DatasetError(QStringLiteral("arquivo de dados corrompido"));
    std::vector<FileField> defs;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        FileField f;
        qint32 type = 0, size = 0, scale = 0, flags = 0;
        in >> f.name >> type >> size >> scale >> f.required >> f.label >> flags;
        if (type < 0 || type > int(FieldType::Nested))
            throw DatasetError(QStringLiteral("arquivo de dados corrompido"));
        f.type = FieldType(type);
        f.size = size;
        f.scale = scale;
        f.flags = flags;
        if (f.type == FieldType::Nested)
            f.nested = readDefs(in);
        defs.push_back(std::move(f));
    }
    return defs;
}

std::shared_ptr<RowStore> readStore(QDataStream& in, const std::vector<FileField>& defs, const Dataset& ds)
{
    auto store = std::make_shared<RowStore>();
    quint32 rows = 0;
    in >> rows;
    for (quint32 r = 0; r < rows && in.status() == QDataStream::Ok; ++r) {
        auto row = store->newRow(ds.fieldCount());
        for (size_t k = 0; k < defs.size(); ++k) {
            const Field* target = ds.findField(defs[k].name);
            if (defs[k].type == FieldType::Nested) {
                Dataset* detail = nullptr;
                if (target) {
                    for (Dataset* d : ds.nestedDetails()) {
                        if (d->datasetField() == target)
                            detail = d;
                    }
                }
                if (detail) {
                    auto nested = readStore(in, defs[k].nested, *detail);
                    row->nested.resize(size_t(ds.fieldCount()));
                    row->nested[size_t(target->index())] = nested;
                } else {
                    Dataset scratch;
                    readStore(in, defs[k].nested, scratch);
                }
                continue;
            }
            const QVariant v = readValue(in, defs[k].type);
            if (target)
                row->values[target->index()] = target->coerce(v);
        }
        store->rows.push_back(row);
    }
    return store;
}

}  // namespace

void Dataset::saveToFile(const QString& path) const
{
    requireActive();
    auto cannotWrite = [&path](const QString& why) {
        return DatasetError(QStringLiteral("Não foi possível gravar %1: %2").arg(path, why));
    };
    // Cache files are the user's own: the temporary file is created owner-only (never wider for
    // a moment) and renamed over the old file only when complete.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        throw cannotWrite(file.errorString());
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw cannotWrite(file.errorString());
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kCacheMagic << kCacheVersion;
    writeDefs(out, *this);
    writeStore(out, *this, *m_store);
    if (out.status() != QDataStream::Ok || !file.flush())
        throw cannotWrite(file.errorString());
    if (::fsync(file.handle()) != 0 || std::rename(QFile::encodeName(file.fileName()).constData(),
                                                   QFile::encodeName(path).constData()) != 0)
        throw cannotWrite(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);  // it is the cache file now
}

void Dataset::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatasetError(QStringLiteral("Não foi possível abrir %1: %2").arg(path, file.errorString()));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    if (magic != kCacheMagic || version != kCacheVersion)
        throw DatasetError(QStringLiteral("%1 não é um arquivo de dados do sistema").arg(path));
    const std::vector<FileField> defs = readDefs(in);
    close();
    if (m_fields.empty()) {
        for (const FileField& d : defs) {
            if (d.type == FieldType::Nested)
                continue;  // nested details need their dataset; define fields in code for those
            Field& f = addField(d.name, d.type, d.size, d.scale);
            f.setRequired(d.required);
            f.setDisplayLabel(d.label);
            f.setProviderFlags(d.flags);
        }
    }
    auto store = readStore(in, defs, *this);
    if (in.status() != QDataStream::Ok)
        throw DatasetError(QStringLiteral("%1: arquivo de dados corrompido").arg(path));
    m_store = store;
    m_state = State::Browse;
    rebuildView();
    setPos(0);
    m_eof = m_bof = m_view.empty();
    emit stateChanged();
    notifyLayout();
    if (afterOpen)
        afterOpen(*this);
    scrolled();
}
