#include "ui/fieldbinder.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace {

// What an editor holds now, to tell whether something not yet written is in it.
QVariant contentOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex();
    if (auto* x = qobject_cast<const QCheckBox*>(w))
        return x->isChecked();
    if (auto* d = qobject_cast<const QDateEdit*>(w))
        return d->date();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    return {};
}

// Refuses, as it is typed, what a number, date or time field cannot hold: letters and other
// foreign characters, a second decimal comma, more decimals than the column keeps, a date or
// time longer than its form. Whether a whole date exists is the field's check, when written.
class TypedTextValidator : public QValidator {
public:
    TypedTextValidator(const Field& f, QObject* parent) : QValidator(parent), m_type(f.type()), m_scale(f.scale()) {}

    State validate(QString& input, int&) const override
    {
        const QString t = input.trimmed();
        switch (m_type) {
        case FieldType::Date:
            return only(t, u"0123456789/", 10) ? Acceptable : Invalid;
        case FieldType::Time:
            return only(t, u"0123456789:", 8) ? Acceptable : Invalid;
        default:
            break;
        }
        if (!only(t, u"0123456789.,-", 40) || t.lastIndexOf(QLatin1Char('-')) > 0 || t.count(QLatin1Char(',')) > 1)
            return Invalid;
        const bool whole = m_type == FieldType::Integer || m_type == FieldType::BigInt;
        const qsizetype comma = t.indexOf(QLatin1Char(','));
        if (comma >= 0 && (whole || (m_type == FieldType::Numeric && m_scale > 0 && t.size() - comma - 1 > m_scale)))
            return Invalid;
        return Acceptable;
    }

private:
    static bool only(const QString& t, QStringView allowed, int longest)
    {
        if (t.size() > longest)
            return false;
        for (QChar c : t) {
            if (!allowed.contains(c))
                return false;
        }
        return true;
    }
    FieldType m_type;
    int m_scale;
};

bool typedByForm(FieldType t)
{
    switch (t) {
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Date:
    case FieldType::Time:
        return true;
    default:
        return false;
    }
}

bool isEditing(const Dataset& ds)
{
    return ds.state() == Dataset::State::Insert || ds.state() == Dataset::State::Edit;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    return a == b && a.isNull() == b.isNull();
}

}  // namespace

FieldBinder::FieldBinder(Dataset& dataset, QObject* parent) : QObject(parent), m_dataset(dataset)
{
    // Another record, a new one, a post, a cancel or a reload shows the record as stored; a value
    // written, or an edit starting on the record shown, shows only the fields that changed.
    connect(&dataset, &Dataset::currentChanged, this, &FieldBinder::refresh);
    connect(&dataset, &Dataset::dataChanged, this, [this] { showRecord(Show::KeepTyping); });
    connect(&dataset, &Dataset::stateChanged, this, [this] {
        showRecord(m_dataset.state() == Dataset::State::Edit ? Show::KeepTyping : Show::Replace);
    });
    connect(&dataset, &Dataset::layoutChanged, this, [this] {
        showRecord(isEditing(m_dataset) ? Show::KeepTyping : Show::Replace);
    });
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
    // Every editor's typed text is stored before any is shown again, so what the user typed
    // wins over a value another field's rule set meanwhile. A refused text does not stop the
    // others and stays in its editor, to be corrected.
    m_flushing = true;
    std::exception_ptr refused;
    for (const Binding& b : std::as_const(m_bindings)) {
        if (!qobject_cast<QLineEdit*>(b.widget) && !qobject_cast<QDateEdit*>(b.widget))
            continue;
        try {
            store(b);
        } catch (const UserError&) {
            if (!refused)
                refused = std::current_exception();
        }
    }
    m_flushing = false;
    showRecord(Show::KeepTyping);
    if (refused)
        std::rethrow_exception(refused);
}

void FieldBinder::bind(QLineEdit* edit, const QString& field)
{
    Binding b{edit, field, {}, {}};
    m_bindings << b;
    if (const Field* f = m_dataset.findField(field)) {
        // Text stops at the column's width; numbers, dates and times refuse foreign characters.
        if (f->size() > 0 && (f->type() == FieldType::String || f->type() == FieldType::FixedChar))
            edit->setMaxLength(f->size());
        else if (typedByForm(f->type()) && !edit->validator())
            edit->setValidator(new TypedTextValidator(*f, edit));
    }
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
    showRecord(Show::Replace);
}

void FieldBinder::setEditableInBrowse(bool on)
{
    m_editableInBrowse = on;
    showRecord(Show::KeepTyping);
}

void FieldBinder::showRecord(Show how)
{
    if (m_updating || m_flushing)
        return;
    for (const Binding& b : std::as_const(m_bindings))
        showBinding(b, how);
}

void FieldBinder::showBinding(const Binding& b, Show how)
{
    if (!b.widget)
        return;
    const Field* f = m_dataset.findField(b.field);
    const bool hasRecord = m_dataset.hasCurrent();
    const bool editing = isEditing(m_dataset);
    const bool writable = f && !f->readOnly() && hasRecord && (editing || m_editableInBrowse);
    const QVariant value = f && hasRecord ? f->value() : QVariant();
    const auto shown = m_shown.constFind(b.widget.data());
    const bool keep = how == Show::KeepTyping && shown != m_shown.cend() && sameValue(value, shown->value)
                      && contentOf(b.widget) != shown->content;
    m_updating = true;
    if (auto* e = qobject_cast<QLineEdit*>(b.widget)) {
        if (!keep)
            e->setText(f && hasRecord ? (e->hasFocus() && editing ? f->asString() : f->displayText()) : QString());
        e->setReadOnly(!writable);
    } else if (auto* c = qobject_cast<QComboBox*>(b.widget)) {
        if (!keep)
            c->setCurrentIndex(value.isNull() ? -1 : c->findData(value.toString()));
        c->setEnabled(writable);
    } else if (auto* x = qobject_cast<QCheckBox*>(b.widget)) {
        if (!keep)
            x->setChecked(!value.isNull() && value.toString() == b.checkedValue);
        x->setEnabled(writable);
    } else if (auto* d = qobject_cast<QDateEdit*>(b.widget)) {
        if (!keep)
            d->setDate(value.toDate().isValid() ? value.toDate() : d->minimumDate());
        d->setReadOnly(!writable);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(b.widget)) {
        if (!keep && t->toPlainText() != value.toString())
            t->setPlainText(value.toString());
        t->setReadOnly(!writable);
    }
    m_updating = false;
    if (!keep)
        m_shown.insert(b.widget.data(), {value, contentOf(b.widget)});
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
