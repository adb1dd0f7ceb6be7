#include "ui/search/fmonitoramentos.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/modules/dmp.h"
#include "ui/datasetmodel.h"
#include "ui/search/fpesquisas.h"
#include "ui/search/searchwidgets.h"
#include "ui/dateedit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

QList<ModuloLog> modulosLog()
{
    return {{"Produtos", "PR"},         {"Davs", "VD"},          {"Propostas", "PP"},
            {"Compras", "EC"},          {"Entradas Apoio", "FE"}, {"Clientes", "CL"},
            {"Simulador", "SI"},        {"Caixa", "CX"},          {"Contas a Receber", "RC"},
            {"Contas a Pagar", "CP"},   {"Tesouraria", "TS"},     {"Conciliação Bancária", "BB"},
            {"Notas Fiscais", "NF"},    {"Transferências", "TR"}, {"Renegociações", "RC"},
            {"Acesso ao Reguarda", "LG"}, {"Todos", ""}};
}

namespace {

// Log rows: blue text for every operation but EXCLUSÃO, which stays black.
class CoresLog : public QIdentityProxyModel {
public:
    CoresLog(DatasetModel* source, QObject* parent) : QIdentityProxyModel(parent), m_source(source)
    {
        setSourceModel(source);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole && index.isValid()) {
            Dataset& ds = m_source->dataset();
            const Field* op = ds.findField(QStringLiteral("OPERACAO"));
            if (op && ds.valueAt(index.row(), op->index()).toString() != QStringLiteral("EXCLUSÃO"))
                return QColor(Qt::blue);
            return QColor(Qt::black);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    DatasetModel* m_source;
};

// The grid's titles, formats and hidden columns; the employee columns only in the monitor.
void preparaCampos(Dataset& ds, bool comVendedor)
{
    const QList<QPair<const char*, const char*>> titulos = {
        {"LOJ_NOMEABR", "Loja"},        {"LOG_DATA", "Data"},           {"LOG_HORA", "Hora"},
        {"USU_APELIDOL", "Usuário Logado"}, {"USU_APELIDO", "Usuário Autorizou"}, {"OPERACAO", "Operação"},
        {"LOG_NOREGISTRO", "No. Lanç."}, {"FUN_CODIGO", "Código"},      {"FUN_APELIDO", "Vendedor"},
        {"LOG_DESCRICAO", "Processo"},  {"LOG_QTDE", "Quant."},         {"LOG_VALOR", "Valor (R$)"}};
    for (Field* f : ds.fields())
        f->setVisible(false);
    for (const auto& t : titulos) {
        if (Field* f = ds.findField(QString::fromUtf8(t.first))) {
            f->setDisplayLabel(QString::fromUtf8(t.second));
            f->setVisible(comVendedor || !f->name().startsWith(QLatin1String("FUN_")));
        }
    }
    if (Field* f = ds.findField(QStringLiteral("LOG_QTDE")))
        f->setDisplayFormat(QStringLiteral("###,##0"));
    if (Field* f = ds.findField(QStringLiteral("LOG_VALOR")))
        f->setDisplayFormat(QStringLiteral("###,##0.00"));
    emit ds.layoutChanged();
}

QTableView* gradeLogs(QWidget* parent, DatasetModel*& model)
{
    auto* grade = gradePesquisa(parent);
    grade->setObjectName(QStringLiteral("dbgMonitor"));
    model = new DatasetModel(dmp().cdsPesqMoni(), parent);
    model->setAlternateColor(QColor(223, 238, 255));
    auto* cores = new CoresLog(model, parent);
    grade->setModel(cores);
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade,
                     [model](const QModelIndex& current) {
                         Dataset& ds = model->dataset();
                         if (current.isValid() && ds.active() && current.row() + 1 != ds.recNo())
                             ds.setRecNo(current.row() + 1);
                     });
    return grade;
}

QLineEdit* editCodigo(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setValidator(new QIntValidator(0, 999999999, e));  // a code is a number: nothing else can be typed
    return e;
}

}  // namespace

TfMonitoramentos::TfMonitoramentos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfMonitoramentos"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Monitoramento"));
    edtDe = new DateEdit(QDate::currentDate(), this);
    edtDe->setObjectName(QStringLiteral("edtDe"));
    edtAte = new DateEdit(QDate::currentDate(), this);
    edtAte->setObjectName(QStringLiteral("edtAte"));
    edtLoja = editCodigo(this, "edtLoja");
    lblLoja = new QLabel(this);
    lblLoja->setObjectName(QStringLiteral("lblLoja"));
    edtUsuario = editCodigo(this, "edtUsuario");
    lblUsuario = new QLabel(this);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    edtNoLanc = editCodigo(this, "edtNoLanc");
    cbOperacao = new QComboBox(this);
    cbOperacao->setObjectName(QStringLiteral("cbOperacao"));
    cbOperacao->addItems({QStringLiteral("Exclusão"), QStringLiteral("Inclusão"), QStringLiteral("Alteração"),
                          QStringLiteral("De Risco"), QStringLiteral("Login"), QStringLiteral("Todos")});
    cbOperacao->setCurrentIndex(5);
    cbModulo = new QComboBox(this);
    cbModulo->setObjectName(QStringLiteral("cbModulo"));
    for (const ModuloLog& m : modulosLog())
        cbModulo->addItem(QString::fromUtf8(m.item));
    cbModulo->setCurrentIndex(cbModulo->count() - 1);
    btnPesqData = new QPushButton(QStringLiteral("Consultar"), this);
    btnPesqData->setObjectName(QStringLiteral("btnPesqData"));
    btnPesqData->setToolTip(QStringLiteral("Pesquisa ( por período )"));
    btnPesqUsuario = new QPushButton(QStringLiteral("..."), this);
    btnPesqUsuario->setObjectName(QStringLiteral("btnPesqUsuario"));
    btnPesqUsuario->setToolTip(QStringLiteral("Pesquisa ( usuário )"));
    dbgMonitor = gradeLogs(this, m_model);
    lblQtdReg = new QLabel(this);
    lblQtdReg->setObjectName(QStringLiteral("lblQtdReg"));

    auto* filtros = new QHBoxLayout;
    filtros->addLayout(rotulado(QStringLiteral("Data inicial"), edtDe));
    filtros->addLayout(rotulado(QStringLiteral("Data final"), edtAte));
    auto* loja = new QHBoxLayout;
    loja->addWidget(edtLoja);
    loja->addWidget(lblLoja);
    filtros->addLayout(rotulado(QStringLiteral("Loja"), loja));
    auto* usuario = new QHBoxLayout;
    usuario->addWidget(edtUsuario);
    usuario->addWidget(btnPesqUsuario);
    usuario->addWidget(lblUsuario);
    filtros->addLayout(rotulado(QStringLiteral("Usuário"), usuario));
    filtros->addLayout(rotulado(QStringLiteral("No. Lanç."), edtNoLanc));
    filtros->addLayout(rotulado(QStringLiteral("Operação"), cbOperacao));
    filtros->addLayout(rotulado(QStringLiteral("Módulo"), cbModulo));
    filtros->addWidget(btnPesqData);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("[  Pesquisas: F7-Código Loja | F8-Código Usuário | F9-Nome Usuário | Esc-Sair]")), 1);
    rodape->addWidget(lblQtdReg);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addWidget(dbgMonitor, 1);
    layout->addLayout(rodape);

    connect(btnPesqData, &QPushButton::clicked, this, &TfMonitoramentos::btnPesqDataClick);
    connect(btnPesqUsuario, &QPushButton::clicked, this, &TfMonitoramentos::btnPesqUsuarioClick);
    for (QWidget* w : std::initializer_list<QWidget*>{edtDe, edtAte, edtLoja, edtUsuario, edtNoLanc, cbOperacao, cbModulo,
                                                      btnPesqData, btnPesqUsuario, dbgMonitor})
        w->installEventFilter(this);
}

SearchFilter TfMonitoramentos::filtro() const
{
    SearchFilter f;
    f.add(QStringLiteral("LOG.LOG_DATA BETWEEN :DE AND :ATE"),
          {{QStringLiteral("DE"), edtDe->date()}, {QStringLiteral("ATE"), edtAte->date()}});
    if (!edtLoja->text().isEmpty())
        f.add(QStringLiteral("USU.LOJ_CODIGO = :LOJA"), QStringLiteral("LOJA"), edtLoja->text().toInt());
    if (!edtUsuario->text().isEmpty())
        f.add(QStringLiteral("LOG.USU_CODIGO = :USUARIO"), QStringLiteral("USUARIO"), edtUsuario->text().toInt());
    if (!edtNoLanc->text().isEmpty())
        f.add(QStringLiteral("LOG.LOG_NOREGISTRO = :NOREGISTRO"), QStringLiteral("NOREGISTRO"), edtNoLanc->text().toInt());
    if (cbOperacao->currentIndex() < 5)
        f.add(QStringLiteral("LOG.LOG_OPERACAO = :OPERACAO"), QStringLiteral("OPERACAO"), cbOperacao->currentIndex() + 1);
    const QString modulo = QString::fromUtf8(modulosLog().value(cbModulo->currentIndex()).codigo);
    if (!modulo.isEmpty())
        f.add(QStringLiteral("LOG.LOG_MENU = :MENU"), QStringLiteral("MENU"), modulo);
    return f;
}

void TfMonitoramentos::btnPesqDataClick()
{
    dmp().PesquisaLogs(filtro());
    preparaCampos(dmp().cdsPesqMoni(), true);
    mostraContagem();
}

void TfMonitoramentos::mostraContagem()
{
    Dataset& ds = dmp().cdsPesqMoni();
    lblQtdReg->setText(FormataInteiro(qint64(ds.active() ? ds.recNo() : 0)) + QStringLiteral(" / ")
                       + FormataInteiro(qint64(dmp().LOG_QTDREG())));
}

void TfMonitoramentos::edtLojaEnter()
{
    if (edtLoja->text().isEmpty()) {
        lblLoja->clear();
        return;
    }
    const QString nome = dmCon().getPesq1(QStringLiteral("LOJAS"), QStringLiteral("LOJ_NOMEABR"), edtLoja->text().toInt());
    if (nome.isEmpty()) {
        MostraMensagem(QStringLiteral("LOJA não cadastrada!!!"));
        edtLoja->clear();
        lblLoja->clear();
        edtLoja->setFocus();
        return;
    }
    lblLoja->setText(nome);
}

void TfMonitoramentos::edtUsuarioEnter()
{
    if (edtUsuario->text().isEmpty()) {
        lblUsuario->clear();
        return;
    }
    const QString nome =
        dmCon().getPesq1(QStringLiteral("USUARIOS"), QStringLiteral("USU_APELIDO"), edtUsuario->text().toInt());
    if (nome.isEmpty()) {
        MostraMensagem(QStringLiteral("USUÁRIO não cadastrado!!!"));
        edtUsuario->clear();
        edtUsuario->setFocus();
        return;
    }
    lblUsuario->setText(nome);
}

void TfMonitoramentos::btnPesqUsuarioClick()
{
    dmp().sTabela = QStringLiteral("Usua");
    int codigo = 0;
    QString nome;
    if (TfPesquisas::Pesquisa(codigo, nome) && codigo > 0) {
        edtUsuario->setText(QString::number(codigo));
        lblUsuario->setText(nome);
        edtDe->setFocus();
    }
}

bool TfMonitoramentos::tecla(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_F7:
        edtLoja->setFocus();
        return true;
    case Qt::Key_F9:
        btnPesqUsuarioClick();
        return true;
    case Qt::Key_F10:
        edtUsuario->setFocus();
        return true;
    default:
        return false;
    }
}

bool TfMonitoramentos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (tecla(key))
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edtLoja) {
                edtLojaEnter();
                return true;
            }
            if (watched == edtUsuario || watched == edtNoLanc) {  // both check the user code
                edtUsuarioEnter();
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyRelease && watched == dbgMonitor)
        mostraContagem();
    return QDialog::eventFilter(watched, event);
}

void TfMonitoramentos::keyPressEvent(QKeyEvent* event)
{
    if (!tecla(event->key()))
        QDialog::keyPressEvent(event);
}

TfPesqLogs::TfPesqLogs(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfPesqLogs"));
    setWindowTitle(QStringLiteral("[ Monitoramento ]"));
    dbgMonitor = gradeLogs(this, m_model);
    QFont negrito = dbgMonitor->font();
    negrito.setBold(true);
    dbgMonitor->setFont(negrito);
    dbgMonitor->setWordWrap(true);
    preparaCampos(dmp().cdsPesqMoni(), false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgMonitor);
}

TfPesqLogs::~TfPesqLogs() { dmp().cdsPesqMoni().close(); }

void TfPesqLogs::MostraLogsDocumento(int venNumero)
{
    dmp().PesquisaLogs(SearchFilter()
                           .add(QStringLiteral("LOG.LOG_NOREGISTRO = :NOREGISTRO"), QStringLiteral("NOREGISTRO"), venNumero)
                           .add(QStringLiteral("LOG.LOG_MENU = :MENU"), QStringLiteral("MENU"), QStringLiteral("VD")));
    if (dmp().cdsPesqMoni().isEmpty()) {
        MostraMensagem(QStringLiteral("Busca sem resultado!"));
        return;
    }
    TfPesqLogs janela(QApplication::activeWindow());
    janela.exec();
}

void TfPesqLogs::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
