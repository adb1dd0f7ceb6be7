#include "reports/listingform.h"

#include "core/dialogs.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/dataset/dataset.h"
#include "data/modules/dmp.h"
#include "reports/dmre.h"
#include "ui/search/fpesquisas.h"
#include "ui/dateedit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Every typed text goes upper case, as the listings compare it.
class UpperLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString up = e->text().toUpper();
        if (up != e->text()) {
            QKeyEvent upper(e->type(), e->key(), e->modifiers(), up, e->isAutoRepeat(), ushort(e->count()));
            QLineEdit::keyPressEvent(&upper);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

ListingForm::ListingForm(SqlConnection& connection, ListingRunner& runner, const FilterValues& start, QWidget* parent)
    : QDialog(parent), m_con(connection), m_runner(runner), m_decl(runner.declaration())
{
    setObjectName(m_decl.formClass);
    setWindowTitle(m_decl.caption);
    build();
    setValues(start);
    fillStoreTree();
}

void ListingForm::build()
{
    auto* filters = new QWidget;
    filters->setObjectName(QStringLiteral("plFundoAux"));
    auto* form = new QFormLayout(filters);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    for (const ListingControl& c : m_decl.controls) {
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Choice: {
            auto* combo = new QComboBox;
            combo->addItems(c.items);
            // Every item readable whole, without scrolling the filters sideways.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            w = combo;
            break;
        }
        case ControlKind::Radio: {
            auto* box = new QWidget;
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(0, 0, 0, 0);
            auto* group = new QButtonGroup(box);
            group->setObjectName(c.name + QStringLiteral("Group"));
            for (int i = 0; i < c.items.size(); ++i) {
                auto* radio = new QRadioButton(c.items[i]);
                group->addButton(radio, i);
                row->addWidget(radio);
            }
            w = box;
            break;
        }
        case ControlKind::Date: {
            auto* date = new DateEdit;
            date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
            w = date;
            break;
        }
        default: {
            auto* edit = new UpperLineEdit;
            if (c.kind == ControlKind::Code && !c.lookupTable.isEmpty())
                edit->setToolTip(QStringLiteral("Informe ( o código e pressione [ENTER] para buscar )"));
            edit->installEventFilter(this);
            if (!c.daysBefore.isEmpty())
                connect(edit, &QLineEdit::textChanged, this, [this, target = c.daysBefore](const QString& text) {
                    // Whole days only; anything else counts as none.
                    if (auto* date = qobject_cast<QDateEdit*>(m_controls.value(target)))
                        date->setDate(QDate::currentDate().addDays(-text.trimmed().toInt()));
                });
            if (c.nameEdit.isEmpty() && c.searchKind.isEmpty()) {
                w = edit;
                break;
            }
            // The code edit with the name it stands for and the search button beside it.
            auto* pair = new QWidget;
            auto* row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(edit);
            if (!c.nameEdit.isEmpty()) {
                auto* name = new QLineEdit;
                name->setObjectName(c.nameEdit);
                if (!c.nameEditable) {
                    name->setReadOnly(true);
                    name->setFocusPolicy(Qt::NoFocus);
                }
                m_controls.insert(c.nameEdit, name);
                edit->setMaximumWidth(80);
                row->addWidget(name);
            }
            if (!c.searchKind.isEmpty()) {
                auto* button = new QPushButton(QStringLiteral("..."));
                button->setObjectName(c.searchButton);
                button->setToolTip(c.searchHint);
                button->setAutoDefault(false);
                button->setFocusPolicy(Qt::NoFocus);
                connect(button, &QPushButton::clicked, this, [this, name = c.name] { search(name); });
                row->addWidget(button);
            }
            edit->setObjectName(c.name);
            m_controls.insert(c.name, edit);
            form->addRow(m_runner.levelNamed(c.caption), pair);
            continue;
        }
        }
        w->setObjectName(c.name);
        m_controls.insert(c.name, w);
        form->addRow(c.caption, w);
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setWidget(filters);
    scroll->setWidgetResizable(true);
    // The filters take their full width; only a long list scrolls, and only downwards.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(filters->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 4);

    m_models = new QListWidget;
    m_models->setObjectName(m_decl.modelControl);
    for (const ListingModel& m : m_decl.models)
        m_models->addItem(m_runner.levelNamed(m.caption));
    m_models->setMinimumWidth(m_models->sizeHintForColumn(0) + m_models->verticalScrollBar()->sizeHint().width() + 12);
    m_stores = new QTreeWidget;
    m_stores->setObjectName(QStringLiteral("TreeView1"));
    m_stores->setHeaderHidden(true);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Listar por")));
    right->addWidget(m_models, 3);
    right->addWidget(m_stores, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(scroll, 1);
    body->addLayout(right, 0);

    m_ok = new QPushButton(QStringLiteral("&Ok"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_close = new QPushButton(QStringLiteral("&Fechar"));
    m_close->setObjectName(QStringLiteral("btnCancelar"));
    connect(m_ok, &QPushButton::clicked, this, [this] { run(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_close);

    auto* main = new QVBoxLayout(this);
    main->addLayout(body);
    main->addLayout(buttons);
    // As wide as the filters and models need, within the screen (1366 x 768 and up).
    const QSize wanted = sizeHint().expandedTo(QSize(734, 637));
    const QRect avail = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 728);
    resize(std::min(wanted.width(), avail.width() - 20), std::min(std::max(wanted.height(), 700), avail.height() - 60));
}

void ListingForm::fillStoreTree()
{
    if (m_decl.tree == ListingTree::Hierarchy) {
        fillHierarchyTree();
        return;
    }
    QList<ListingStore> stores = m_runner.context().stores;
    std::sort(stores.begin(), stores.end(), [](const ListingStore& a, const ListingStore& b) { return a.abbrev < b.abbrev; });
    for (const ListingStore& s : stores)
        new QTreeWidgetItem(m_stores, {s.abbrev + QLatin1Char('(') + QString::number(s.code) + QLatin1Char(')')});
}

// Sector, line, section and group, each "DESCRIPTION(code)" under the last node of the level
// above; a level adds a node where its code differs from the row before.
void ListingForm::fillHierarchyTree()
{
    TdmRE re(m_con);
    try {
        re.SqlLhsg01();
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    Dataset& rows = re.cdsLhsg01();
    const char* const codes[] = {"SET_CODIGO", "LIN_CODIGO", "SEC_CODIGO", "GRU_CODIGO"};
    const char* const names[] = {"SET_DESCRICAO", "LIN_DESCRICAO", "SEC_DESCRICAO", "GRU_DESCRICAO"};
    QString last[4];
    QTreeWidgetItem* node[4] = {};
    for (rows.first(); !rows.eof(); rows.next()) {
        for (int level = 0; level < 4; ++level) {
            const QString code = rows.fieldByName(QLatin1String(codes[level])).asString();
            if (code == last[level] && node[level])
                continue;
            const QString text = rows.fieldByName(QLatin1String(names[level])).asString().trimmed() + QLatin1Char('(') + code
                                 + QLatin1Char(')');
            node[level] = level == 0 || !node[level - 1] ? new QTreeWidgetItem(m_stores, {text})
                                                         : new QTreeWidgetItem(node[level - 1], {text});
        }
        for (int level = 0; level < 4; ++level)
            last[level] = rows.fieldByName(QLatin1String(codes[level])).asString();
    }
}

FilterValues ListingForm::values() const
{
    FilterValues v;
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        if (auto* combo = qobject_cast<QComboBox*>(it.value()))
            v.set(it.key(), combo->currentIndex());
        else if (auto* date = qobject_cast<QDateEdit*>(it.value()))
            v.set(it.key(), date->date());
        else if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            v.set(it.key(), edit->text());
        else if (auto* group = it.value()->findChild<QButtonGroup*>())
            v.set(it.key(), group->checkedId());
    }
    v.set(m_decl.modelControl, m_models->currentRow() + 1);
    return v;
}

void ListingForm::setValues(const FilterValues& v)
{
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        if (!v.has(it.key()))
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(it.value()))
            combo->setCurrentIndex(v.item(it.key()));
        else if (auto* date = qobject_cast<QDateEdit*>(it.value()))
            date->setDate(v.date(it.key()));
        else if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            edit->setText(v.text(it.key()));
        else if (auto* group = it.value()->findChild<QButtonGroup*>()) {
            if (QAbstractButton* b = group->button(v.item(it.key())))
                b->setChecked(true);
        }
    }
    if (v.has(m_decl.modelControl))
        m_models->setCurrentRow(v.item(m_decl.modelControl) - 1);
}

ListingOutcome ListingForm::run(ListingOutput output, const QString& path)
{
    ListingRequest request;
    request.values = values();
    request.model = request.values.item(m_decl.modelControl);
    request.output = output;
    request.path = path;
    m_ok->setEnabled(false);
    m_close->setEnabled(false);
    m_last = ListingOutcome();
    try {
        m_last = m_runner.run(request);
    } catch (const DbError& e) {
        MostraMensagem(e.message());
    }
    // A user who lists only the login store sees which store was listed.
    if (!m_runner.context().freeUser)
        if (auto* store = qobject_cast<QLineEdit*>(m_controls.value(m_decl.storeControl)))
            store->setText(QString::number(m_runner.context().loginStore));
    m_ok->setEnabled(true);
    m_close->setEnabled(true);
    return m_last;
}

void ListingForm::lookUp(const QString& control)
{
    const ListingControl* c = m_decl.control(control);
    auto* code = qobject_cast<QLineEdit*>(m_controls.value(control));
    auto* name = c ? qobject_cast<QLineEdit*>(m_controls.value(c->nameEdit)) : nullptr;
    if (!c || !code || !name || c->lookupTable.isEmpty())
        return;
    // A store list follows its region; a proposed amount stays when the code names nothing.
    auto* filled = c->fillsAsMoney ? nullptr : qobject_cast<QLineEdit*>(m_controls.value(c->fillsControl));
    if (code->text().trimmed().isEmpty()) {
        name->clear();
        if (filled)
            filled->clear();
        return;
    }
    const QStringList found = lookUpRow(*c, code->text());
    if (found.isEmpty() || found.first().isEmpty()) {
        MostraMensagem(m_runner.levelNamed(c->notFound));
        code->clear();
        name->clear();
        if (filled)
            filled->clear();
        code->setFocus();
        return;
    }
    name->setText(found.first());
    if (auto* destino = qobject_cast<QLineEdit*>(m_controls.value(c->fillsControl)))
        destino->setText(found.value(1));
}

QStringList ListingForm::lookUpRow(const ListingControl& c, const QString& code)
{
    QStringList found;
    const auto value = parseCode(code);
    if (!value)
        return found;
    try {
        withTransaction(m_con, [&](Transaction& tx) {
            // Table, fields and key are the declaration's constants; the code is bound.
            const QString fields = c.fillsField.isEmpty() ? c.lookupField : c.lookupField + QStringLiteral(", ") + c.fillsField;
            Statement q(tx, QStringLiteral("select %1 from %2 where %3 = :codigo").arg(fields, c.lookupTable, c.lookupKey));
            q.bind("codigo", DbValue(*value));
            q.execute();
            if (q.fetch()) {
                found << q.asString(0).trimmed();
                if (!c.fillsField.isEmpty() && c.fillsAsMoney)
                    found << (q.isNull(1) ? QStringLiteral("0") : q.asCurrency(1).toString(2, QLatin1Char(',')));
                else if (!c.fillsField.isEmpty())
                    found << q.asString(1).trimmed();
            }
        });
    } catch (const DbError& e) {
        MostraMensagem(e.message() + QStringLiteral(" na rotina getPesquisa! "));
    }
    return found;
}

void ListingForm::fixCode(const QString& control)
{
    const ListingControl* c = m_decl.control(control);
    QWidget* edit = m_controls.value(control);
    if (!c || !edit)
        return;
    edit->setEnabled(false);
    if (auto* button = findChild<QPushButton*>(c->searchButton); button && !c->searchButton.isEmpty())
        button->setEnabled(false);
    lookUp(control);
}

void ListingForm::search(const QString& control)
{
    const ListingControl* c = m_decl.control(control);
    auto* code = qobject_cast<QLineEdit*>(m_controls.value(control));
    if (!c || !code || c->searchKind.isEmpty() || !Tdmp::exists())
        return;
    dmp().sTabela = c->searchKind;  // shared by every search window: set right before opening one
    int chosen = 0;
    QString description;
    if (!TfPesquisas::Pesquisa(chosen, description) || chosen <= 0)
        return;
    const QString text = QString::number(chosen);
    code->setText(c->searchAppends && !code->text().isEmpty() ? code->text() + QLatin1Char(',') + text : text);
    if (auto* name = qobject_cast<QLineEdit*>(m_controls.value(c->nameEdit)))
        name->setText(description);
    if (auto* filled = qobject_cast<QLineEdit*>(m_controls.value(c->fillsControl)))
        filled->setText(lookUpRow(*c, text).value(1));
    if (QWidget* next = m_controls.value(c->focusAfter))
        next->setFocus();
}

bool ListingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            lookUp(watched->objectName());
    }
    return QDialog::eventFilter(watched, event);
}
