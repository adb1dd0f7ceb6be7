#include "data/dataset/sqlprovider.h"

#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QSet>

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.metaType() == QMetaType::fromType<Currency>() && b.metaType() == QMetaType::fromType<Currency>())
        return a.value<Currency>() == b.value<Currency>();
    if (a.metaType() == QMetaType::fromType<Decimal>() && b.metaType() == QMetaType::fromType<Decimal>())
        return a.value<Decimal>() == b.value<Decimal>();
    return a == b;
}

QString columnOf(const Field& f)
{
    const QString col = f.origin().isEmpty() ? f.name() : f.origin();
    Catalog::requireIdentifier(col);
    return col;
}

bool writable(const Field& f)
{
    return f.kind() == FieldKind::Data && f.type() != FieldType::Nested;
}

bool masterKeyChanged(const Dataset& ds, const DatasetRow& row)
{
    if (row.status != DatasetRow::Status::Modified)
        return false;
    for (const Field* f : ds.fields()) {
        if (f->isKey() && !sameValue(row.values.value(f->index()), row.original.value(f->index())))
            return true;
    }
    return false;
}

bool comparable(const Field& f)
{
    return f.type() != FieldType::Memo && f.type() != FieldType::Blob;
}

// Columns of the update table are written back; joined and computed ones never are.
void applyColumnFlags(Field& f, const ColumnInfo& c, const QString& table, const QStringList& keys)
{
    const bool ours = !table.isEmpty() && !c.name.isEmpty() && c.relation.compare(table, Qt::CaseInsensitive) == 0;
    int flags = ours ? (pfInUpdate | pfInWhere) : 0;
    if (keys.contains(f.name(), Qt::CaseInsensitive))
        flags |= pfInKey | pfInWhere;
    f.setProviderFlags(flags);
    if (ours && c.name.compare(f.name(), Qt::CaseInsensitive) != 0)
        f.setOrigin(c.name);
}

// The query's columns are the dataset's fields: a column nobody declared gets a field of its
// own type; a declared field keeps its settings and only decorates its column.
void defineFields(Dataset& ds, const Statement& st, const QString& table, const QStringList& keys)
{
    for (int i = 0; i < st.columnCount(); ++i) {
        const ColumnInfo& c = st.column(i);
        const QString name = c.alias.isEmpty() ? c.name : c.alias;
        if (name.isEmpty())
            continue;
        Field* f = ds.findField(name);
        if (!f)
            f = &ds.addField(name, fieldTypeOf(c), c.isText() ? c.length : 0, c.isExactNumeric() ? c.scale : 0);
        else if (f->size() == 0 && (c.type == ColumnInfo::Type::Char || c.type == ColumnInfo::Type::Varchar)
                 && (f->type() == FieldType::String || f->type() == FieldType::FixedChar))
            f->setSize(c.length);  // a declared text field learns its column's width
        if (f->kind() == FieldKind::Data && f->type() != FieldType::Nested)
            applyColumnFlags(*f, c, table, keys);
    }
}

// A text longer than its column is refused before the statement, naming the field, instead of
// coming back as the engine's "too long".
void refuseTooLong(const Dataset& ds, const QVector<QVariant>& values)
{
    for (const Field* f : ds.fields()) {
        if ((f->type() != FieldType::String && f->type() != FieldType::FixedChar) || f->size() <= 0
            || !writable(*f) || !(f->providerFlags() & pfInUpdate))
            continue;
        const qsizetype length = values.value(f->index()).toString().size();
        if (length > f->size())
            throw UserError(QStringLiteral("O campo %1 aceita no máximo %2 caracteres; foram informados %3.")
                                .arg(f->displayLabel()).arg(f->size()).arg(length));
    }
}

// Maps each result column to the field that holds it (-1 when none does).
QVector<int> mapColumns(const Dataset& ds, const Statement& st)
{
    QVector<int> map(st.columnCount(), -1);
    for (int i = 0; i < st.columnCount(); ++i) {
        const ColumnInfo& c = st.column(i);
        const Field* f = ds.findField(c.alias.isEmpty() ? c.name : c.alias);
        if (f && f->kind() == FieldKind::Data && f->type() != FieldType::Nested)
            map[i] = f->index();
    }
    return map;
}

void readRow(const Dataset& ds, const Statement& st, const QVector<int>& map, DatasetRow& row)
{
    for (int i = 0; i < map.size(); ++i) {
        if (map[i] >= 0)
            row.values[map[i]] = ds.field(map[i]).coerce(st.value(i));
    }
}

void bindByName(Statement& st, const std::function<QVariant(const QString&)>& valueOf)
{
    for (const QString& name : st.paramNames())
        st.bind(name, DbValue(valueOf(name)));
}

}  // namespace

FieldType fieldTypeOf(const ColumnInfo& c)
{
    if (c.isExactNumeric())
        return FieldType::Numeric;
    switch (c.type) {
    case ColumnInfo::Type::Char:
        return FieldType::FixedChar;
    case ColumnInfo::Type::Varchar:
        return FieldType::String;
    case ColumnInfo::Type::SmallInt:
    case ColumnInfo::Type::Integer:
        return FieldType::Integer;
    case ColumnInfo::Type::BigInt:
        return FieldType::BigInt;
    case ColumnInfo::Type::Float:
    case ColumnInfo::Type::Double:
        return FieldType::Float;
    case ColumnInfo::Type::Date:
        return FieldType::Date;
    case ColumnInfo::Type::Time:
        return FieldType::Time;
    case ColumnInfo::Type::Timestamp:
        return FieldType::DateTime;
    case ColumnInfo::Type::Blob:
        return c.subType == 1 ? FieldType::Memo : FieldType::Blob;
    case ColumnInfo::Type::Boolean:
        return FieldType::Boolean;
    case ColumnInfo::Type::Null:
    case ColumnInfo::Type::Array:
        break;
    }
    return FieldType::String;
}

// --- UpdateRecord -----------------------------------------------------------------------------

QVariant SqlProvider::UpdateRecord::newValue(const QString& field) const
{
    return row.values.value(dataset.fieldByName(field).index());
}

QVariant SqlProvider::UpdateRecord::oldValue(const QString& field) const
{
    const int i = dataset.fieldByName(field).index();
    return row.status == DatasetRow::Status::Modified ? row.original.value(i) : row.values.value(i);
}

void SqlProvider::UpdateRecord::setNewValue(const QString& field, const QVariant& value)
{
    const Field& f = dataset.fieldByName(field);
    row.values[f.index()] = f.coerce(value);
}

// --- provider ---------------------------------------------------------------------------------

SqlProvider::SqlProvider(SqlConnection& connection, QString source, QString sql, QString table)
    : m_con(connection), m_source(std::move(source)), m_sql(std::move(sql)), m_table(std::move(table))
{
}

QString SqlProvider::tableOf(const QString& source) const
{
    if (source == m_source)
        return m_table;
    for (const Level& level : m_details) {
        if (level.source == source)
            return level.table;
    }
    return {};
}

void SqlProvider::addNestedDetail(Dataset& detail, const QString& source, const QString& sql, const QString& table,
                                  const QString& keyFields)
{
    Level level;
    level.dataset = &detail;
    level.source = source;
    level.sql = sql;
    level.table = table;
    level.keys = splitFieldNames(keyFields);
    m_details.append(level);
}

void SqlProvider::fetch(Dataset& target)
{
    auto work = [&](Transaction& tx) {
        Statement st(tx, m_sql);
        bindByName(st, [&](const QString& name) { return target.param(name); });
        st.execute();
        defineFields(target, st, m_table, m_keys);  // declared fields keep their settings

        // Nested details: their fields come from their own statements.
        std::vector<std::unique_ptr<Statement>> detailSt;
        for (Level& level : m_details) {
            detailSt.push_back(std::make_unique<Statement>(tx, level.sql));
            defineFields(*level.dataset, *detailSt.back(), level.table, level.keys);
            Field* nested = target.findField(level.source);
            if (!nested)
                nested = &target.addNestedField(level.source, *level.dataset);
            level.nestedField = nested->index();
        }

        const QVector<int> map = mapColumns(target, st);
        while (st.fetch()) {
            DatasetRow& row = target.appendFetchedRow();
            readRow(target, st, map, row);
        }
        for (int d = 0; d < m_details.size(); ++d) {
            Level& level = m_details[d];
            Statement& ds = *detailSt[size_t(d)];
            QVector<int> dmap;
            for (const auto& rowPtr : target.store().rows) {
                DatasetRow& row = *rowPtr;
                bindByName(ds, [&](const QString& name) {
                    const Field* f = target.findField(name);
                    return f ? row.values.value(f->index()) : QVariant();
                });
                ds.execute();
                if (dmap.isEmpty())
                    dmap = mapColumns(*level.dataset, ds);
                auto store = std::make_shared<RowStore>();
                while (ds.fetch()) {
                    auto drow = store->newRow(level.dataset->fieldCount());
                    readRow(*level.dataset, ds, dmap, *drow);
                    store->rows.push_back(drow);
                }
                row.nested.resize(size_t(target.fieldCount()));
                row.nested[size_t(level.nestedField)] = store;
            }
        }
    };
    if (m_con.inTransaction()) {
        work(*m_con.transaction());  // sees the program-wide transaction's own changes
    } else {
        Transaction tx(m_con.attachment(), TxOptions::readOnlyCommitted());
        work(tx);
        tx.commit();
    }
    target.endFetch();
}

void SqlProvider::applyRow(Transaction& tx, const Level& level, Dataset& ds, DatasetRow& row, UpdateKind kind)
{
    UpdateRecord rec{kind, level.source, ds, row, tx};
    if (beforeUpdateRecord)
        beforeUpdateRecord(rec);
    if (rec.handled)
        return;
    if (level.table.isEmpty())
        throw DbError(QStringLiteral("%1: tabela somente para leitura").arg(level.source));
    Catalog::requireIdentifier(level.table);

    const QVector<QVariant>& now = row.values;
    const QVector<QVariant>& before = (kind == UpdateKind::Modify) ? row.original : row.values;
    QStringList cols;
    QList<QVariant> values;
    QStringList where;
    QList<QVariant> whereValues;

    auto addWhere = [&](const Field& f) {
        const QVariant old = before.value(f.index());
        if (old.isNull()) {
            where << columnOf(f) + QStringLiteral(" IS NULL");
        } else {
            where << columnOf(f) + QStringLiteral(" = ?");
            whereValues << old;
        }
    };
    auto buildWhere = [&]() {
        bool hasKey = false;
        for (const Field* f : ds.fields()) {
            if (writable(*f) && f->isKey()) {
                addWhere(*f);
                hasKey = true;
            }
        }
        const bool all = m_mode == UpdateMode::WhereAll || !hasKey;
        for (const Field* f : ds.fields()) {
            if (!writable(*f) || f->isKey() || !comparable(*f) || !(f->providerFlags() & pfInWhere))
                continue;
            const bool changed = !sameValue(now.value(f->index()), before.value(f->index()));
            if (all || (m_mode == UpdateMode::WhereChanged && changed))
                addWhere(*f);
        }
        if (where.isEmpty())
            throw DbError(QStringLiteral("%1: sem campos chave para localizar o registro").arg(level.source));
    };

    QString sql;
    if (kind == UpdateKind::Insert) {
        for (const Field* f : ds.fields()) {
            if (writable(*f) && (f->providerFlags() & pfInUpdate) && !now.value(f->index()).isNull()) {
                cols << columnOf(*f);
                values << now.value(f->index());
            }
        }
        if (cols.isEmpty())
            return;
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(level.table, cols.join(QStringLiteral(", ")),
                                                                     marks.join(QStringLiteral(", ")));
        if (m_mergeOnInsert.contains(level.source) && !level.keys.isEmpty())
            sql = QStringLiteral("UPDATE OR ") + sql + QStringLiteral(" MATCHING (%1)").arg(level.keys.join(QStringLiteral(", ")));
    } else if (kind == UpdateKind::Modify) {
        for (const Field* f : ds.fields()) {
            if (writable(*f) && (f->providerFlags() & pfInUpdate)
                && !sameValue(now.value(f->index()), before.value(f->index()))) {
                cols << columnOf(*f) + QStringLiteral(" = ?");
                values << now.value(f->index());
            }
        }
        if (cols.isEmpty())
            return;  // only joined or calculated columns changed
        buildWhere();
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(level.table, cols.join(QStringLiteral(", ")),
                                                              where.join(QStringLiteral(" AND ")));
    } else {
        buildWhere();
        sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(level.table, where.join(QStringLiteral(" AND ")));
    }

    if (kind != UpdateKind::Delete)
        refuseTooLong(ds, now);
    Statement st(tx, sql);
    int p = 0;
    for (const QVariant& v : values)
        st.bind(p++, DbValue(v));
    for (const QVariant& v : whereValues)
        st.bind(p++, DbValue(v));
    st.execute();
    if (kind != UpdateKind::Insert && st.rowsAffected() == 0)
        throw DbError(QStringLiteral("Registro não encontrado ou alterado por outro usuário"));
}

namespace {

// "TABLE (KEY = value, ...)", the row a refusal names.
QString rowName(const QString& table, const Dataset& ds, const DatasetRow& row)
{
    QStringList keys;
    for (const Field* f : ds.fields()) {
        if (writable(*f) && f->isKey())
            keys << columnOf(*f) + QStringLiteral(" = ") + row.values.value(f->index()).toString();
    }
    return keys.isEmpty() ? table : table + QStringLiteral(" (") + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

void SqlProvider::applyLevelRows(Transaction& tx, Level& level, Dataset& ds, RowStore& store, const DatasetRow* master,
                                 int& errors, int maxErrors, QList<quint64>& failed)
{
    const bool isMaster = master == nullptr;
    auto stop = [&]() { return maxErrors >= 0 && errors > maxErrors; };
    auto report = [&](const QString& message) {
        ++errors;
        Dataset* handlerOwner = &ds;
        if (!ds.onReconcileError && ds.master())
            handlerOwner = ds.master();
        if (handlerOwner->onReconcileError)
            handlerOwner->onReconcileError(*handlerOwner, message);
    };
    auto guardedAt = [&](const Level& at, Dataset& atDs, DatasetRow& row, UpdateKind kind) {
        try {
            applyRow(tx, at, atDs, row, kind);
            return true;
        } catch (const DbError& e) {
            report(mensagemErroBanco(e, rowName(at.table, atDs, row), kind == UpdateKind::Delete));
        } catch (const UserError& e) {
            report(e.message());
        }
        failed << row.id;
        return false;
    };
    auto guarded = [&](DatasetRow& row, UpdateKind kind) { return guardedAt(level, ds, row, kind); };

    // Deletions first, a master's nested rows before it.
    for (auto& d : store.deleted) {
        if (stop())
            return;
        if (isMaster && m_cascadeDeletes) {
            for (Level& detail : m_details) {
                const size_t fi = size_t(detail.nestedField);
                if (fi >= d.row->nested.size() || !d.row->nested[fi])
                    continue;
                RowStore& nested = *d.row->nested[fi];
                // Rows as fetched: the deleted ones and the current ones not inserted since.
                for (auto& n : nested.deleted)
                    guardedAt(detail, *detail.dataset, *n.row, UpdateKind::Delete);
                for (auto& n : nested.rows) {
                    if (n->status == DatasetRow::Status::Inserted)
                        continue;
                    if (n->status == DatasetRow::Status::Modified) {
                        std::swap(n->values, n->original);
                        n->original.clear();
                        n->status = DatasetRow::Status::Unchanged;
                    }
                    if (!guardedAt(detail, *detail.dataset, *n, UpdateKind::Delete))
                        break;
                }
            }
        }
        if (!stop())
            guarded(*d.row, UpdateKind::Delete);
    }

    for (auto& rowPtr : store.rows) {
        if (stop())
            return;
        DatasetRow& row = *rowPtr;
        if (row.status != DatasetRow::Status::Unchanged) {
            const UpdateKind kind = row.status == DatasetRow::Status::Inserted ? UpdateKind::Insert : UpdateKind::Modify;
            if (!guarded(row, kind)) {
                // Its details would fail with it: they stay pending too.
                for (auto& nested : row.nested) {
                    if (!nested)
                        continue;
                    for (auto& n : nested->rows)
                        failed << n->id;
                    for (auto& n : nested->deleted)
                        failed << n.row->id;
                }
                continue;
            }
        }
        if (!isMaster)
            continue;
        for (Level& detail : m_details) {
            const size_t fi = size_t(detail.nestedField);
            if (fi >= row.nested.size() || !row.nested[fi])
                continue;
            RowStore& nested = *row.nested[fi];
            // Link columns take the master's (possibly just generated or changed) key; with
            // cascading updates the rows as fetched follow a changed key too.
            const bool keyChanged = m_cascadeUpdates && masterKeyChanged(ds, row);
            for (auto& n : nested.rows) {
                if (n->status == DatasetRow::Status::Unchanged && keyChanged) {
                    n->original = n->values;
                    n->status = DatasetRow::Status::Modified;
                }
                if (n->status == DatasetRow::Status::Unchanged)
                    continue;
                for (const Field* mf : ds.fields()) {
                    if (!mf->isKey())
                        continue;
                    if (const Field* df = detail.dataset->findField(mf->name()))
                        n->values[df->index()] = df->coerce(row.values.value(mf->index()));
                }
            }
            applyLevelRows(tx, detail, *detail.dataset, nested, &row, errors, maxErrors, failed);
        }
    }
}

namespace {

struct RowState {
    DatasetRow* row;
    QVector<QVariant> values;
    QVector<QVariant> original;
    DatasetRow::Status status;
};
using Snapshot = std::vector<RowState>;

void snapshot(RowStore& store, Snapshot& out)
{
    for (auto& r : store.rows) {
        out.push_back({r.get(), r->values, r->original, r->status});
        for (auto& n : r->nested) {
            if (n)
                snapshot(*n, out);
        }
    }
}

void mergeExcept(RowStore& store, const QSet<quint64>& failed)
{
    store.deleted.erase(std::remove_if(store.deleted.begin(), store.deleted.end(),
                                       [&](const RowStore::Deleted& d) { return !failed.contains(d.row->id); }),
                        store.deleted.end());
    for (auto& r : store.rows) {
        if (!failed.contains(r->id)) {
            r->status = DatasetRow::Status::Unchanged;
            r->original.clear();
        }
        for (auto& n : r->nested) {
            if (n)
                mergeExcept(*n, failed);
        }
    }
}

}  // namespace

int SqlProvider::apply(Dataset& source, int maxErrors)
{
    if (beforeApply)
        beforeApply();
    Level master;
    master.dataset = &source;
    master.source = m_source;
    master.sql = m_sql;
    master.table = m_table;
    master.keys = m_keys;

    Snapshot before;
    snapshot(source.store(), before);
    auto restore = [&]() {
        for (auto& s : before) {
            s.row->values = s.values;
            s.row->original = s.original;
            s.row->status = s.status;
        }
    };

    int errors = 0;
    QList<quint64> failed;
    const bool own = !m_con.inTransaction();
    std::unique_ptr<Transaction> ownTx;
    Transaction* tx = nullptr;
    if (own) {
        ownTx = std::make_unique<Transaction>(m_con.attachment());
        tx = ownTx.get();
    } else {
        // A failed apply inside the program-wide transaction leaves none of its rows behind.
        tx = m_con.transaction();
        tx->executeImmediate(QStringLiteral("SAVEPOINT DZ_APPLY"));
    }

    try {
        applyLevelRows(*tx, master, source, source.store(), nullptr, errors, maxErrors, failed);
        if (maxErrors >= 0 && errors > maxErrors) {
            if (own)
                ownTx->rollback();
            else
                tx->executeImmediate(QStringLiteral("ROLLBACK TO SAVEPOINT DZ_APPLY"));
            restore();
            return errors;
        }
        if (own)
            ownTx->commit();
        else
            tx->executeImmediate(QStringLiteral("RELEASE SAVEPOINT DZ_APPLY"));
    } catch (...) {
        restore();
        if (!own) {
            try {
                tx->executeImmediate(QStringLiteral("ROLLBACK TO SAVEPOINT DZ_APPLY"));
            } catch (...) {
            }
        }
        throw;
    }
    const QSet<quint64> failedSet(failed.begin(), failed.end());
    mergeExcept(source.store(), failedSet);
    return errors;
}
