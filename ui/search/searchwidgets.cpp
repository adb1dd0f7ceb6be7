#include "ui/search/searchwidgets.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "ui/datasetmodel.h"
#include "ui/gridhelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void ligaMaiusculas(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(pos);
    });
}

}  // namespace

QLineEdit* editMaiusculo(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    ligaMaiusculas(edit);
    return edit;
}

QComboBox* comboMaiusculo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    ligaMaiusculas(combo->lineEdit());
    return combo;
}

QBoxLayout* rotulado(const QString& caption, QWidget* control)
{
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(caption));
    box->addWidget(control);
    return box;
}

QBoxLayout* rotulado(const QString& caption, QLayout* controls)
{
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(caption));
    box->addLayout(controls);
    return box;
}

QTableView* gradePesquisa(QWidget* parent)
{
    auto* grade = new QTableView(parent);
    grade->setObjectName(QStringLiteral("dbgPesquisas"));
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->horizontalHeader()->setSectionsClickable(true);
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return grade;
}

void ligaGrade(QTableView* grade, DatasetModel* model)
{
    grade->setModel(model);
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade,
                     [model](const QModelIndex& current) {
                         Dataset& ds = model->dataset();
                         if (current.isValid() && ds.active() && current.row() + 1 != ds.recNo())
                             ds.setRecNo(current.row() + 1);
                     });
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, grade, [model](int coluna) {
        if (model->dataset().active())
            OrdenaGridTitulo(model->dataset(), *model, coluna);
    });
}

void aplicaColunas(Dataset& ds, QTableView* grade, DatasetModel* model, const QList<SearchColumn>& layout)
{
    for (int i = 0; i < layout.size() && i < ds.fieldCount(); ++i) {
        Field& f = ds.field(i);
        if (!layout[i].title.isEmpty())
            f.setDisplayLabel(layout[i].title);
        if (!layout[i].displayFormat.isEmpty())
            f.setDisplayFormat(layout[i].displayFormat);
    }
    if (model->columnCount() > 0)
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
    for (int i = 0; i < layout.size() && i < model->columnCount(); ++i) {
        if (layout[i].width >= 0)
            grade->setColumnWidth(i, layout[i].width);
    }
}

bool isTextField(const Field& field)
{
    return field.type() == FieldType::String || field.type() == FieldType::FixedChar || field.type() == FieldType::Memo;
}

LinhaEscolhida linhaEscolhida(const Dataset& ds)
{
    LinhaEscolhida linha;
    if (ds.fieldCount() > 0) {
        const Field& primeiro = ds.field(0);
        linha.codigoTexto = primeiro.displayText();
        if (primeiro.type() == FieldType::Integer || primeiro.type() == FieldType::BigInt) {
            if (!primeiro.isNull())
                linha.codigo = primeiro.asInteger();
            linha.codigoTexto = primeiro.asString();
        } else if (isTextField(primeiro)) {
            linha.codigoTexto = primeiro.asString();
            bool ok = false;
            const int n = linha.codigoTexto.trimmed().toInt(&ok);
            if (ok)
                linha.codigo = n;
        }
    }
    if (ds.fieldCount() > 1 && isTextField(ds.field(1)))
        linha.descricao = ds.field(1).asString();
    return linha;
}

FuncaoPedeTexto pedeTextoPadrao(QWidget*)
{
    return [](const QString& titulo, const QString& texto, const QString& proposta) {
        return PedeTexto(titulo, texto, proposta);
    };
}

void aplicaColunasPorNome(Dataset& ds, QTableView* grade, DatasetModel* model, const QList<SearchColumn>& layout,
                          const QStringList& ordem)
{
    for (const SearchColumn& c : layout) {
        Field* f = ds.findField(c.name());
        if (!f)
            continue;
        if (!c.title.isEmpty())
            f->setDisplayLabel(c.title);
        if (!c.displayFormat.isEmpty())
            f->setDisplayFormat(c.displayFormat);
    }
    if (model->columnCount() > 0)
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
    QHeaderView* header = grade->horizontalHeader();
    for (int i = 0; i < model->columnCount(); ++i)
        grade->setColumnHidden(i, !ordem.contains(model->fieldAt(i)->name()));
    int visual = 0;
    for (const QString& nome : ordem) {
        const int col = model->columnOf(nome);
        if (col < 0)
            continue;
        header->moveSection(header->visualIndex(col), visual++);
    }
    for (const SearchColumn& c : layout) {
        const int col = model->columnOf(c.name());
        if (col >= 0 && c.width >= 0)
            grade->setColumnWidth(col, c.width);
    }
}

QWidget* painelDetalhe(QWidget* parent, Dataset& ds, const QList<QPair<QString, QString>>& campos, int colunas)
{
    auto* painel = new QWidget(parent);
    painel->setObjectName(QStringLiteral("pnlDetalhe"));
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    QList<QPair<QString, QLineEdit*>> caixas;
    for (int i = 0; i < campos.size(); ++i) {
        auto* caixa = new QLineEdit(painel);
        caixa->setObjectName(QStringLiteral("ed") + campos[i].first);
        caixa->setReadOnly(true);
        caixa->setFocusPolicy(Qt::NoFocus);
        grade->addLayout(rotulado(campos[i].second, caixa), i / colunas, i % colunas);
        caixas.append({campos[i].first, caixa});
    }
    auto mostra = [&ds, caixas] {
        const bool comLinha = ds.active() && !ds.isEmpty();
        for (const auto& [nome, caixa] : caixas) {
            const Field* f = comLinha ? ds.findField(nome) : nullptr;
            // Amounts without a grid format read as money.
            if (f && f->type() == FieldType::Numeric && f->displayFormat().isEmpty() && !f->isNull())
                caixa->setText(FormataValor(f->asCurrency()));
            else
                caixa->setText(f ? f->displayText() : QString());
        }
    };
    QObject::connect(&ds, &Dataset::currentChanged, painel, mostra);
    QObject::connect(&ds, &Dataset::layoutChanged, painel, mostra);
    QObject::connect(&ds, &Dataset::stateChanged, painel, mostra);
    mostra();
    return painel;
}

