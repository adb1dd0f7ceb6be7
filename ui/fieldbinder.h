// Ties editors to a dataset's fields: line edits, combo boxes, check boxes, date edits and plain
// text edits show the current record and write back what the user typed. A refused value shows
// its message and puts the old value back in the editor.
#pragma once

#include <QHash>
#include <QObject>
#include <QList>
#include <QPointer>
#include <QVariant>

class Dataset;
class QWidget;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QDateEdit;
class QPlainTextEdit;

class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(Dataset& dataset, QObject* parent = nullptr);

    void bind(QLineEdit* edit, const QString& field);
    // Items carry their code as user data; the combo shows the item whose code equals the value.
    void bind(QComboBox* combo, const QString& field);
    // Checked writes `checkedValue`, unchecked `uncheckedValue` ("S"/"N" by default).
    void bind(QCheckBox* box, const QString& field, const QString& checkedValue = QStringLiteral("S"),
              const QString& uncheckedValue = QStringLiteral("N"));
    void bind(QDateEdit* edit, const QString& field);
    void bind(QPlainTextEdit* edit, const QString& field);

    QWidget* editorOf(const QString& field) const;
    // Shows the current record in every editor, over anything not yet written; editors are
    // read-only while the dataset browses unless `editableInBrowse` (typing then starts an edit).
    void refresh();
    void setEditableInBrowse(bool on);

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        QString checkedValue;
        QString uncheckedValue;
    };
    // What the binder last put in an editor, and the field's value it showed.
    struct Shown {
        QVariant value;
        QVariant content;
    };
    // KeepTyping leaves an editor holding something not yet written alone while its own field
    // keeps the value it showed: another field changing must not wipe what is being typed.
    enum class Show { Replace, KeepTyping };
    void showRecord(Show how);
    void showBinding(const Binding& b, Show how = Show::Replace);
    void store(const Binding& b);  // throws what the field refuses
    void write(const Binding& b);  // shows a refusal and puts the old value back
    void writePending();
    Dataset& m_dataset;
    QList<Binding> m_bindings;
    QHash<const QWidget*, Shown> m_shown;
    bool m_updating = false;
    bool m_flushing = false;  // writing the editors' pending texts
    bool m_editableInBrowse = true;
};
