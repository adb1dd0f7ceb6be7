// The program's client dataset: an in-memory table of typed fields with a current record,
// browse/insert/edit states, filters, sorting, master-detail and nested details, a change log
// applied through a provider, and a local cache file.
#pragma once

#include "data/dataset/field.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Dataset;

// Row storage; shared between a dataset and its clones.
struct DatasetRow {
    enum class Status { Unchanged, Inserted, Modified };
    quint64 id = 0;
    QVector<QVariant> values;
    QVector<QVariant> original;  // values as fetched; kept while the row is modified
    Status status = Status::Unchanged;
    std::vector<std::shared_ptr<struct RowStore>> nested;  // by field index, for nested fields
};

struct RowStore {
    std::vector<std::shared_ptr<DatasetRow>> rows;
    struct Deleted { std::shared_ptr<DatasetRow> row; int position; };
    std::vector<Deleted> deleted;
    quint64 nextId = 1;
    std::shared_ptr<DatasetRow> newRow(int fieldCount);
};

// A failure of the dataset itself (closed dataset, unknown field, wrong state).
class DatasetError : public UserError {
public:
    using UserError::UserError;
};

// Fills a dataset and writes its changes back; implemented by the SQL provider.
class DataProvider {
public:
    virtual ~DataProvider() = default;
    // Defines the fields when the dataset has none, then loads the rows for the dataset's params.
    virtual void fetch(Dataset& target) = 0;
    // Applies the change log (nested details with their master); returns the number of failed rows.
    virtual int apply(Dataset& source, int maxErrors) = 0;
};

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    using Event = std::function<void(Dataset&)>;
    using Filter = std::function<bool(const Dataset&)>;
    using Bookmark = quint64;

    explicit Dataset(const QString& name = QString(), QObject* parent = nullptr);
    ~Dataset() override;

    // --- fields ---
    Field& addField(const QString& name, FieldType type, int size = 0, int scale = 0);
    // A nested field whose rows `detail` shows for the current master record.
    Field& addNestedField(const QString& name, Dataset& detail);
    void clearFields();  // only while closed
    int fieldCount() const { return int(m_fields.size()); }
    Field& field(int index) const { return *m_fields[size_t(index)]; }
    Field* findField(const QString& name) const;
    Field& fieldByName(const QString& name) const;  // throws DatasetError
    QList<Field*> fields() const;

    // --- parameters and provider ---
    void setProvider(DataProvider* provider) { m_provider = provider; }
    DataProvider* provider() const { return m_provider; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    const QList<QPair<QString, QVariant>>& params() const { return m_params; }
    void clearParams() { m_params.clear(); }

    // --- opening ---
    void open();           // fetches through the provider, or opens the in-memory table
    void close();
    // Re-fetches, keeping no position; refused while changes wait to be applied.
    void refresh();
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // --- navigation (over the filtered, sorted view) ---
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return recordCount() == 0; }
    int recordCount() const;
    int recNo() const { return m_pos + 1; }  // 1-based; 0 without a current record
    void setRecNo(int recNo);
    bool hasCurrent() const;
    // Finds the first record whose fields ("A;B") equal the values; moves there when found.
    bool locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive = false,
                bool partialKey = false);
    // The result field of the first matching record, without moving.
    QVariant lookup(const QString& fieldNames, const QVariantList& values, const QString& resultField) const;
    Bookmark bookmark() const;
    bool gotoBookmark(Bookmark mark);

    // --- editing ---
    void append();
    void insert() { append(); }
    void edit();
    void post();
    void cancel();
    void remove();  // deletes the current record
    bool modifiedBuffer() const { return m_bufferModified; }
    // Editors still holding what the user typed (a line edit with the cursor in it) write it into
    // the record now. Post and the required-field check call it first; a refused value throws.
    void updateRecord();
    // An editor source whose pending values updateRecord() writes; dropped when `owner` goes.
    void addPendingEditSource(QObject* owner, std::function<void()> writePending);
    // The first required data field, in field order, that is null or whose text is empty.
    Field* firstMissingRequired() const;
    // Validate handlers run with the new value already in the record, so a cascade of handlers
    // reads it (by an editor or by code alike); a refusal puts back that field's previous value
    // and keeps what the handlers wrote into other fields; an accepted value stands over what the
    // cascade wrote into its own field. Off: the value is written after its handler accepted it.
    void setValidatesInRecord(bool on) { m_validatesInRecord = on; }
    bool validatesInRecord() const { return m_validatesInRecord; }

    // --- change log ---
    int changeCount() const;
    void cancelUpdates();
    void mergeChangeLog();
    // Applies through the provider; failed rows stay pending. Returns the error count.
    int applyUpdates(int maxErrors = 0);

    // --- filter, sort ---
    void setFilter(Filter filter);
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    // "A;B" ascending; a name followed by " DESC" sorts that field descending.
    void setIndexFieldNames(const QString& names);
    QString indexFieldNames() const { return m_indexFieldNames; }

    // --- master-detail ---
    // A linked detail: reopened (provider) or range-filtered (in-memory) on the master's current values.
    void setMasterSource(Dataset* master, const QString& masterFields, const QString& detailFields);
    Dataset* master() const { return m_master; }
    // The nested field of the master this dataset shows, when it is a nested detail.
    Field* datasetField() const { return m_datasetField; }
    QList<Dataset*> nestedDetails() const;

    // --- controls ---
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // --- events ---
    Event onNewRecord, beforeInsert, beforeEdit, beforePost, afterPost, beforeDelete, afterDelete,
        afterCancel, afterOpen, beforeClose, afterScroll;
    std::function<void(Dataset&, const QString& message)> onReconcileError;

    // --- local cache file (our own versioned format) ---
    void saveToFile(const QString& path) const;  // throws DatasetError
    void loadFromFile(const QString& path);     // defines the fields when there are none
    // Opens an empty in-memory table on the defined fields.
    void createDataSet();
    // Shares the source's rows with its own position (a cloned cursor); rows the source adds,
    // changes or removes show in the clone.
    void cloneCursor(Dataset& source);

    // --- row access for grids, providers and reports ---
    int viewCount() const { return int(m_view.size()); }
    QVariant valueAt(int viewRow, int fieldIndex) const;
    QString displayTextAt(int viewRow, int fieldIndex) const;
    const RowStore& store() const { return *m_store; }
    RowStore& store() { return *m_store; }
    void setStore(std::shared_ptr<RowStore> store);  // for providers; rebuilds the view
    // Rows appended by a provider while fetching (status unchanged).
    DatasetRow& appendFetchedRow();
    void endFetch();  // rebuilds the view, moves to the first record
    // The value of a field in a given row (evaluates lookup and calculated fields).
    QVariant rowValue(const DatasetRow& row, int fieldIndex) const;
    const DatasetRow* currentRow() const;
    DatasetRow* currentRow();

    // For Field: the current value and writes into the edit buffer.
    QVariant currentValue(int fieldIndex) const;
    void writeBuffer(int fieldIndex, const QVariant& value);

signals:
    void stateChanged();
    void currentChanged();  // scrolled to another record
    void dataChanged();     // values of the current record changed
    void layoutChanged();   // rows added, removed, reordered, reopened
    void focusRequested(const QString& fieldName);  // a check asks the bound control to take focus

private:
    void rebuildView(quint64 keepId = 0);
    void setPos(int pos);
    void scrolled();
    void requireActive() const;
    void requireBrowse();
    void syncDetails();
    void attachNestedStore();
    void notifyLayout();
    void notifyCurrent();
    int compareRows(const DatasetRow& a, const DatasetRow& b) const;
    // The view position of the first record whose fields equal the values; -1 when none.
    int findInView(const QString& fieldNames, const QVariantList& values, bool caseInsensitive, bool partialKey) const;
    // Runs `fn` with `row` as the current record.
    QVariant evaluateAt(const DatasetRow& row, const std::function<QVariant()>& fn) const;
    bool matchesMaster(const DatasetRow& row) const;

    std::vector<std::unique_ptr<Field>> m_fields;
    std::shared_ptr<RowStore> m_store;
    std::vector<DatasetRow*> m_view;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QVector<QVariant> m_buffer;
    bool m_bufferModified = false;
    bool m_validatesInRecord = false;
    DataProvider* m_provider = nullptr;
    QList<QPair<QString, QVariant>> m_params;
    Filter m_filter;
    bool m_filtered = false;
    QString m_indexFieldNames;
    std::vector<std::pair<int, bool>> m_sort;  // field index, descending
    Dataset* m_master = nullptr;
    QStringList m_masterFields;
    QStringList m_detailFields;
    Field* m_datasetField = nullptr;
    QList<Dataset*> m_linkedDetails;
    QList<Dataset*> m_nested;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_pendingEditSources;
    QPointer<Dataset> m_cloneSource;
    QMetaObject::Connection m_cloneConnection;
    void followCloneSource();
    int m_disableCount = 0;
    bool m_pendingLayout = false;
    bool m_pendingCurrent = false;
    bool m_inScroll = false;
};

// "Preencha o campo " followed by the field's label in double quotes: a required field left empty.
QString requiredFieldMessage(const Field& field);

// Fields named in a "A;B" list.
QStringList splitFieldNames(const QString& names);
