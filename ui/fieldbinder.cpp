#include "ui/fieldbinder.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

FieldBinder::FieldBinder(Dataset& dataset, QObject* parent) : QObject(parent), m_dataset(dataset)
{
    connect(&dataset, &Dataset::currentChanged, this, &FieldBinder::refresh);
    connect(&dataset, &Dataset::dataChanged, this, &FieldBinder::refresh);
    connect(&dataset, &Dataset::stateChanged, this, &FieldBinder::refresh);
    connect(&dataset, &Dataset::layoutChanged, this, &FieldBinder::refresh);
    connect(&dataset, &Dataset::focusRequested, this, [this](const QString& field) {
        if (QWidget* w = editorOf(field))
            w->setFocus();
    });
    // A save by shortcut posts while the cursor is still in an editor: what was typed there
    // is written first, and a refused value stops the post.
    dataset.addPendingEditSource(this, [this] { writePending(); });
}

void FieldBinder::writePending()
{
    // Storing one editor's text refreshes the record's editors; the others' typed texts must not
    // be shown over before they are stored too. A refused text does not stop the others and
    // stays in its editor, to be corrected.
    m_flushing = true;
    std::exception_ptr refused;
    QList<QPair<QLineEdit*, QString>> keep;
    for (const Binding& b : std::as_const(m_bindings)) {
        if (!qobject_cast<QLineEdit*>(b.widget) && !qobject_cast<QDateEdit*>(b.widget))
            continue;
        try {
            store(b);
        } catch (const UserError&) {
            if (!refused)
                refused = std::current_exception();
            if (auto* e = qobject_cast<QLineEdit*>(b.widget))
                keep.append({e, e->text()});
        }
    }
    m_flushing = false;
    refresh();
    m_updating = true;
    for (const auto& [edit, text] : keep)
        edit->setText(text);
    m_updating = false;
    if (refused)
        std::rethrow_exception(refused);
}

void FieldBinder::bind(QLineEdit* edit, const QString& field)
{
    Binding b{edit, field, {}, {}};
    m_bindings << b;
    if (const Field* f = m_dataset.findField(field); f && f->size() > 0 && f->type() == FieldType::String)
        edit->setMaxLength(f->size());
    connect(edit, &QLineEdit::editingFinished, this, [this, b] { write(b); });
    showBinding(b);
}

void FieldBinder::bind(QComboBox* combo, const QString& field)
{
    Binding b{combo, field, {}, {}};
    m_bindings << b;
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, b] { write(b); });
    showBinding(b);
}

void FieldBinder::bind(QCheckBox* box, const QString& field, const QString& checkedValue, const QString& uncheckedValue)
{
    Binding b{box, field, checkedValue, uncheckedValue};
    m_bindings << b;
    connect(box, &QCheckBox::clicked, this, [this, b] { write(b); });
    showBinding(b);
}

void FieldBinder::bind(QDateEdit* edit, const QString& field)
{
    Binding b{edit, field, {}, {}};
    m_bindings << b;
    connect(edit, &QDateEdit::editingFinished, this, [this, b] { write(b); });
    showBinding(b);
}

void FieldBinder::bind(QPlainTextEdit* edit, const QString& field)
{
    Binding b{edit, field, {}, {}};
    m_bindings << b;
    connect(edit, &QPlainTextEdit::textChanged, this, [this, b] {
        if (!m_updating)
            write(b);
    });
    showBinding(b);
}

QWidget* FieldBinder::editorOf(const QString& field) const
{
    for (const Binding& b : m_bindings) {
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return b.widget;
    }
    return nullptr;
}

void FieldBinder::refresh()
{
    if (m_updating || m_flushing)
        return;
    for (const Binding& b : m_bindings)
        showBinding(b);
}

void FieldBinder::showBinding(const Binding& b)
{
    if (!b.widget)
        return;
    const Field* f = m_dataset.findField(b.field);
    const bool hasRecord = m_dataset.hasCurrent();
    const bool editing = m_dataset.state() == Dataset::State::Insert || m_dataset.state() == Dataset::State::Edit;
    const bool writable = f && !f->readOnly() && hasRecord && (editing || m_editableInBrowse);
    const QVariant value = f && hasRecord ? f->value() : QVariant();
    m_updating = true;
    if (auto* e = qobject_cast<QLineEdit*>(b.widget)) {
        e->setText(f && hasRecord ? (e->hasFocus() && editing ? f->asString() : f->displayText()) : QString());
        e->setReadOnly(!writable);
    } else if (auto* c = qobject_cast<QComboBox*>(b.widget)) {
        c->setCurrentIndex(value.isNull() ? -1 : c->findData(value.toString()));
        c->setEnabled(writable);
    } else if (auto* x = qobject_cast<QCheckBox*>(b.widget)) {
        x->setChecked(!value.isNull() && value.toString() == b.checkedValue);
        x->setEnabled(writable);
    } else if (auto* d = qobject_cast<QDateEdit*>(b.widget)) {
        d->setDate(value.toDate().isValid() ? value.toDate() : d->minimumDate());
        d->setReadOnly(!writable);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(b.widget)) {
        if (t->toPlainText() != value.toString())
            t->setPlainText(value.toString());
        t->setReadOnly(!writable);
    }
    m_updating = false;
}

void FieldBinder::store(const Binding& b)
{
    if (m_updating || !b.widget || !m_dataset.hasCurrent())
        return;
    Field* f = m_dataset.findField(b.field);
    if (!f || f->readOnly())
        return;
    if (auto* e = qobject_cast<QLineEdit*>(b.widget)) {
        if (e->text() == f->displayText() || e->text() == f->asString())
            return;  // nothing typed
        f->setAsString(e->text());
    } else if (auto* c = qobject_cast<QComboBox*>(b.widget)) {
        f->setValue(c->currentIndex() < 0 ? QVariant() : c->currentData());
    } else if (auto* x = qobject_cast<QCheckBox*>(b.widget)) {
        f->setValue(x->isChecked() ? b.checkedValue : b.uncheckedValue);
    } else if (auto* d = qobject_cast<QDateEdit*>(b.widget)) {
        const QVariant date = d->date() == d->minimumDate() ? QVariant() : QVariant(d->date());
        if (date != f->value())
            f->setValue(date);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(b.widget)) {
        f->setValue(t->toPlainText());
    }
}

void FieldBinder::write(const Binding& b)
{
    try {
        store(b);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        showBinding(b);
    }
}
