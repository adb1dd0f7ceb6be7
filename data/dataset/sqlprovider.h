// Reads a dataset from one SELECT and writes its change log back to one table, row by row,
// with its nested details in the same transaction.
#pragma once

#include "data/dataset/dataset.h"

#include <QStringList>
#include <functional>

class SqlConnection;
class Transaction;

class SqlProvider : public DataProvider {
public:
    enum class UpdateMode { WhereAll, WhereChanged, WhereKeyOnly };
    enum class UpdateKind { Modify = 0, Insert = 1, Delete = 2 };

    // One changed row as the before-update handler sees it.
    class UpdateRecord {
    public:
        UpdateKind kind;
        QString source;        // the query name of the row's level ("qrUsua", "qrCpus")
        Dataset& dataset;      // the dataset the row belongs to
        DatasetRow& row;
        Transaction& tx;       // the transaction the change is applied in
        bool handled = false;  // set by a handler that wrote the row itself

        QVariant newValue(const QString& field) const;  // for deletions, the row's values
        QVariant oldValue(const QString& field) const;  // as fetched
        // Changes the value written; it flows back into the dataset after the save.
        void setNewValue(const QString& field, const QVariant& value);
    };
    using BeforeUpdate = std::function<void(UpdateRecord&)>;

    // `source` names the query ("qrUsua"); `table` is where changes go (empty: read-only).
    SqlProvider(SqlConnection& connection, QString source, QString sql, QString table = QString());

    void setSql(const QString& sql) { m_sql = sql; }  // listings replace the text before opening
    const QString& sql() const { return m_sql; }
    const QString& source() const { return m_source; }
    // The table the level `source` writes to (the master's or a nested detail's).
    QString tableOf(const QString& source) const;
    void setTableName(const QString& table) { m_table = table; }
    // Key columns ("A;B"): flagged for the key and where clause when fields are built from the query.
    void setKeyFields(const QString& keys) { m_keys = splitFieldNames(keys); }
    void setUpdateMode(UpdateMode mode) { m_mode = mode; }
    // A deleted master takes its nested rows with it.
    void setCascadeDeletes(bool on) { m_cascadeDeletes = on; }
    // A master whose key changes takes its nested rows along (their link columns follow).
    void setCascadeUpdates(bool on) { m_cascadeUpdates = on; }
    // A nested detail read for each master row by `sql`, whose parameters are named after the
    // master's columns; its rows travel in the master's nested field `source`.
    void addNestedDetail(Dataset& detail, const QString& source, const QString& sql, const QString& table,
                         const QString& keyFields);

    // New rows of the level `source` update a row already holding their key (one a trigger
    // made) instead of failing on it: UPDATE OR INSERT matching the key columns.
    void setMergeOnInsert(const QString& source) { m_mergeOnInsert << source; }

    BeforeUpdate beforeUpdateRecord;
    // Runs once at the start of every apply, before any row.
    std::function<void()> beforeApply;

    void fetch(Dataset& target) override;
    int apply(Dataset& source, int maxErrors) override;

private:
    struct Level {
        Dataset* dataset = nullptr;
        QString source;
        QString sql;
        QString table;
        QStringList keys;
        int nestedField = -1;  // index of the master's nested field
    };
    void applyRow(Transaction& tx, const Level& level, Dataset& ds, DatasetRow& row, UpdateKind kind);
    void applyLevelRows(Transaction& tx, Level& level, Dataset& ds, RowStore& store, const DatasetRow* master,
                        int& errors, int maxErrors, QList<quint64>& failed);

    SqlConnection& m_con;
    QString m_source;
    QString m_sql;
    QString m_table;
    QStringList m_keys;
    UpdateMode m_mode = UpdateMode::WhereKeyOnly;
    bool m_cascadeDeletes = false;
    bool m_cascadeUpdates = false;
    QList<Level> m_details;
    QStringList m_mergeOnInsert;
};

// The field type that holds a column of the given engine description.
FieldType fieldTypeOf(const struct ColumnInfo& column);
