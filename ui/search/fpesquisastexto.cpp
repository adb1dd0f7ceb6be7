#include "ui/search/fpesquisastexto.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/fb/dberror.h"
#include "data/modules/dmp.h"
#include "data/search/searchstatement.h"
#include "ui/datasetmodel.h"
#include "people/dmcont.h"
#include "ui/search/searchwidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

JanelaPesquisaTexto::JanelaPesquisaTexto(const QString& titulo, const QString& rodape, bool comBuscarPor,
                                         const QColor& corLinha, QWidget* parent)
    : JanelaPesquisa(parent)
{
    setWindowTitle(titulo);
    m_chave = dmp().sTabela;
    dmp().fechaPesquisa();
    plCabAuxTitulo = new QLabel(m_chave, this);
    plCabAuxTitulo->setObjectName(QStringLiteral("plCabAuxTitulo"));
    edtTexto = editMaiusculo(this, QStringLiteral("edtTexto"));
    edtTexto->setToolTip(QStringLiteral("Informe ( o texto e depois pressione [ENTER] para buscar )"));
    btnPesqBusca = new QPushButton(QStringLiteral("..."), this);
    btnPesqBusca->setObjectName(QStringLiteral("btnPesqBusca"));
    btnPesqBusca->setToolTip(QStringLiteral("Pesquisa"));
    btnPesqBusca->setAutoDefault(false);
    dbgPesquisas = gradePesquisa(this);
    m_model = new DatasetModel(dmp().cdsPesquisa(), this);
    m_model->setAlternateColor(corLinha);
    ligaGrade(dbgPesquisas, m_model);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(comBuscarPor ? QStringLiteral("Fechar") : QStringLiteral("&Fechar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    if (comBuscarPor) {
        cbOpcao = comboMaiusculo(this, QStringLiteral("cbOpcao"));
        topo->addLayout(rotulado(QStringLiteral("Buscar por:"), cbOpcao));
    }
    auto* texto = new QHBoxLayout;
    texto->addWidget(edtTexto);
    texto->addWidget(btnPesqBusca);
    topo->addLayout(rotulado(QStringLiteral("Texto"), texto), 1);
    topo->addWidget(plCabAuxTitulo);
    auto* base = new QHBoxLayout;
    base->addWidget(new QLabel(rodape, this), 1);
    base->addWidget(btnOk);
    base->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(dbgPesquisas, 1);
    layout->addLayout(base);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPesqBusca, &QPushButton::clicked, this, &JanelaPesquisaTexto::btnPesqBuscaClick);
    connect(edtTexto, &QLineEdit::textChanged, this, [this](const QString& t) { btnOk->setEnabled(t.isEmpty()); });
    connect(dbgPesquisas, &QTableView::doubleClicked, this, &QDialog::accept);
    QList<QWidget*> filhos = {edtTexto, btnPesqBusca, dbgPesquisas, btnOk, btnCancelar};
    if (cbOpcao)
        filhos << cbOpcao << cbOpcao->lineEdit();
    for (QWidget* w : filhos)
        w->installEventFilter(this);
}

JanelaPesquisaTexto::~JanelaPesquisaTexto()
{
    if (Tdmp::exists())
        dmp().fechaPesquisa();
}

void JanelaPesquisaTexto::btnPesqBuscaClick()
{
    if (edtTexto->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Texto a ser buscado está vazio!!!"));
        edtTexto->setFocus();
        return;
    }
    dmp().fechaPesquisa();
    bool ran = false;
    try {
        ran = executa(edtTexto->text());
    } catch (const DbError& e) {
        MostraMensagem(e.message());  // the window stays open for another try
        return;
    }
    if (!ran || dmp().cdsPesquisa().isEmpty()) {
        MostraMensagem(m_semResultados);
        edtTexto->setFocus();
        return;
    }
    dbgPesquisas->setFocus();
    dbgPesquisas->setCurrentIndex(m_model->index(0, 0));
}

bool JanelaPesquisaTexto::tecla(QObject* watched, int key)
{
    switch (key) {
    case Qt::Key_F10:
        if (!cbOpcao)
            return false;
        cbOpcao->setFocus();
        return true;
    case Qt::Key_F12:
        edtTexto->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (cbOpcao && (watched == cbOpcao || watched == cbOpcao->lineEdit())) {
            edtTexto->setFocus();
            return true;
        }
        if (watched == edtTexto && !edtTexto->text().isEmpty()) {
            btnPesqBuscaClick();
            btnOk->setEnabled(true);
            return true;
        }
        return enterFinal(watched, btnCancelar, btnOk);
    default:
        return false;
    }
}

TfPesquisas4::TfPesquisas4(QWidget* parent)
    : JanelaPesquisaTexto(QStringLiteral("Dazuziv Ezirozired - Pesquisas "),
                          QStringLiteral("       [ F10 - Buscar por | F12 - Texto ]"), true, QColor(0xDF, 0xEF, 0xFF),
                          parent),
      m_kind(textKeyedSearchKind(m_chave))
{
    setObjectName(QStringLiteral("TfPesquisas4"));
    if (m_kind) {
        plCabAuxTitulo->setText(m_kind->caption);
        for (const SearchField& f : m_kind->fields)
            cbOpcao->addItem(f.caption);
        cbOpcao->setCurrentIndex(0);
    }
    cbOpcao->setEditText(cbOpcao->currentText());
}

bool TfPesquisas4::executa(const QString& texto)
{
    if (!m_kind)
        return false;
    SearchRequest pedido;
    pedido.key = m_chave;
    pedido.buscarPor = cbOpcao->currentText();
    pedido.text = texto;
    const SearchStatement st = buildSearchStatement(*m_kind, pedido);
    if (!st.field)
        return false;
    dmp().abrePesquisa(st.sql, st.params);
    aplicaColunas(dmp().cdsPesquisa(), dbgPesquisas, m_model, m_kind->columnsFor(*st.field));
    return true;
}

bool TfPesquisas4::Pesquisa(QString& Codigo, QString& Descricao)
{
    bool resultado = false;
    {
        TfPesquisas4 janela(QApplication::activeWindow());
        if (janela.escolhe()) {
            resultado = true;
            Dataset& ds = dmp().cdsPesquisa();
            if (ds.active() && !ds.isEmpty()) {
                if (ds.field(0).type() == FieldType::String)
                    Codigo = ds.field(0).asString();
                if (ds.fieldCount() > 1 && isTextField(ds.field(1)))
                    Descricao = ds.field(1).asString();
            }
        }
    }
    return resultado;
}

namespace {

struct ListaTexto {
    const char* chave;
    const char* sql;
    const char* colunas;
};

// Compared exactly as written: case and accents count.
const ListaTexto kListas[] = {
    {"Veículos",
     "SELECT VEI.VEI_PLACA, VEI.VEI_MODELO FROM VEICULOS VEI WHERE VEI.VEI_MODELO LIKE :TEXTO ORDER BY VEI.VEI_MODELO",
     "|Placa|100;|Modelo|260"},
    {"Feriados",
     "SELECT FER.FER_DATA, FER.FER_DESCRICAO FROM FERIADOS FER WHERE FER.FER_DESCRICAO LIKE :TEXTO "
     "ORDER BY FER.FER_DESCRICAO",
     "|Data|100;|Descrição|260"},
};

const ListaTexto* listaTexto(const QString& chave)
{
    for (const ListaTexto& l : kListas) {
        if (chave == QString::fromUtf8(l.chave))
            return &l;
    }
    return nullptr;
}

}  // namespace

TfPesquisas2::TfPesquisas2(QWidget* parent)
    : JanelaPesquisaTexto(QStringLiteral("[ Pesquisas ]"), QStringLiteral("       [ Busca: F12 - Texto ]"), false,
                          QColor(0xBA, 0xDC, 0xDC), parent)
{
    setObjectName(QStringLiteral("TfPesquisas2"));
}

bool TfPesquisas2::executa(const QString& texto)
{
    const ListaTexto* lista = listaTexto(m_chave);
    if (!lista)
        return false;
    dmp().abrePesquisa(QString::fromUtf8(lista->sql),
                       {qMakePair(QStringLiteral("TEXTO"), QVariant(QLatin1Char('%') + texto + QLatin1Char('%')))});
    QList<SearchColumn> colunas;
    for (const QString& c : QString::fromUtf8(lista->colunas).split(QLatin1Char(';'))) {
        const QStringList p = c.split(QLatin1Char('|'));
        colunas << SearchColumn{QString(), p[1], p[2].toInt(), QString()};
    }
    aplicaColunas(dmp().cdsPesquisa(), dbgPesquisas, m_model, colunas);
    return true;
}

bool TfPesquisas2::Pesquisa(QString& Codigo)
{
    bool resultado = false;
    {
        TfPesquisas2 janela(QApplication::activeWindow());
        if (janela.escolhe()) {
            resultado = true;
            Dataset& ds = dmp().cdsPesquisa();
            if (listaTexto(janela.m_chave) && ds.active() && !ds.isEmpty()) {
                const Field& chave = ds.field(0);
                Codigo = chave.type() == FieldType::Date ? chave.asDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                         : chave.asString();
            }
        }
    }
    return resultado;
}

namespace {

// The chart grid: the marked account's row in bold red.
class PlanoMarcado : public QIdentityProxyModel {
public:
    PlanoMarcado(DatasetModel* source, const QString& marcada, QObject* parent)
        : QIdentityProxyModel(parent), m_source(source), m_marcada(marcada)
    {
        setSourceModel(source);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role == Qt::ForegroundRole || role == Qt::FontRole) && index.isValid() && !m_marcada.isEmpty()) {
            Dataset& ds = m_source->dataset();
            const Field* codigo = ds.findField(QStringLiteral("PCC_CODIGO"));
            if (codigo && ds.valueAt(index.row(), codigo->index()).toString() == m_marcada) {
                if (role == Qt::ForegroundRole)
                    return QColor(Qt::red);
                QFont f;
                f.setBold(true);
                return f;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    DatasetModel* m_source;
    const QString& m_marcada;
};

}  // namespace

TfPesquisas9::TfPesquisas9(QWidget* parent)
    : JanelaPesquisaTexto(QStringLiteral("[ Pesquisas ]"), QStringLiteral("       [ F10 - Buscar por | F12 - Texto ]"),
                          true, QColor(0xF5, 0xF4, 0xBB), parent)
{
    setObjectName(QStringLiteral("TfPesquisas9"));
    m_semResultados = QStringLiteral("Busca sem resultados");
    btnCancelar->setText(QStringLiteral("&Fechar"));
    btnPesqBusca->setToolTip(QStringLiteral("Pesquisa ( ocorrência )"));
    if (m_chave.toUpper() == QLatin1String("PLCC")) {
        plCabAuxTitulo->setText(QStringLiteral("PLANO DE CONTAS"));
        cbOpcao->addItem(QStringLiteral("DESCRIÇÃO"));
        cbOpcao->setCurrentIndex(0);
    }
    dbgPlano = gradePesquisa(this);
    dbgPlano->setObjectName(QStringLiteral("dbgPlano"));
    dbgPlano->setToolTip(QStringLiteral("Click no cabeçalho da coluna para ordenação"));
    m_plano = new DatasetModel(dmCont().cdsPesqPlcc(), this);
    m_plano->setAlternateColor(QColor(0xDF, 0xEF, 0xFF));
    dbgPlano->setModel(new PlanoMarcado(m_plano, cPcc_codigo, this));
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(2, new QLabel(QStringLiteral("[ PLANO DE CONTAS ]"), this));
    layout->insertWidget(3, dbgPlano, 1);
    connect(dbgPesquisas, &QTableView::clicked, this, [this](const QModelIndex& i) { marcaConta(i.row()); });
    connect(dbgPlano, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { copiaDescricaoDoPlano(i.row()); });
}

void TfPesquisas9::showEvent(QShowEvent* event)
{
    JanelaPesquisaTexto::showEvent(event);
    Dataset& plano = dmCont().cdsPesqPlcc();
    plano.close();
    plano.open();
    const QList<QPair<const char*, const char*>> titulos = {
        {"PCC_NUMERO", "Cód. Red."}, {"PCC_CODIGO", "Código"}, {"PCC_DESCRICAO", "Descrição"},
        {"NATUREZA", "Natureza"}, {"PCC_CODIGO_RED", "Cód. Reduzido"}, {"ANALITICA", "Analítica"},
        {"PATRIMONIAL", "Patrimonial"}, {"PCR_CODIGO", "Código"}, {"PCR_DESCRICAO", "Conta Referencial"},
        {"PCC_SITUACAO", "Situação"}};
    for (const auto& t : titulos) {
        if (Field* f = plano.findField(QString::fromUtf8(t.first)))
            f->setDisplayLabel(QString::fromUtf8(t.second));
    }
    cPcc_codigo.clear();
    edtTexto->setFocus();
}

bool TfPesquisas9::executa(const QString& texto)
{
    if (m_chave.toUpper() != QLatin1String("PLCC"))
        return false;
    dmp().abrePesquisa(
        QStringLiteral("SELECT PCC.PCC_CODIGO, UPPER(PCC.PCC_DESCRICAO) AS PCC_DESCRICAO, "
                       "CASE PCC.PCC_NATUREZA WHEN 'D' THEN 'DEVEDORA' WHEN 'C' THEN 'CREDORA' ELSE 'OUTRAS' END AS NATUREZA, "
                       "CASE WHEN PCC.PCC_ANALITICA = 1 THEN 'SIM' ELSE 'NÃO' END AS ANALITICA, PCC.PCC_NUMERO "
                       "FROM PLANOCONTASCONTABIL PCC WHERE UPPER(PCC.PCC_DESCRICAO) STARTING WITH :TEXTO "
                       "ORDER BY PCC.PCC_CODIGO"),
        {qMakePair(QStringLiteral("TEXTO"), QVariant(texto))});
    aplicaColunas(dmp().cdsPesquisa(), dbgPesquisas, m_model,
                  {SearchColumn{QString(), QStringLiteral("Código"), 150, QString()},
                   SearchColumn{QString(), QStringLiteral("Descrição"), 600, QString()},
                   SearchColumn{QString(), QStringLiteral("Natureza"), 100, QString()},
                   SearchColumn{QString(), QStringLiteral("Analítica"), 60, QString()},
                   SearchColumn{QString(), QStringLiteral("Cód. Red."), 60, QString()}});
    return true;
}

void TfPesquisas9::marcaConta(int linha)
{
    Dataset& ds = dmp().cdsPesquisa();
    if (!ds.active() || linha < 0 || linha >= ds.recordCount())
        return;
    cPcc_codigo = ds.valueAt(linha, ds.fieldByName(QStringLiteral("PCC_CODIGO")).index()).toString();
    Dataset& plano = dmCont().cdsPesqPlcc();
    if (plano.active() && plano.locate(QStringLiteral("PCC_CODIGO"), {cPcc_codigo}))
        dbgPlano->setCurrentIndex(dbgPlano->model()->index(plano.recNo() - 1, 0));
    dbgPlano->viewport()->update();
}

void TfPesquisas9::copiaDescricaoDoPlano(int linha)
{
    Dataset& plano = dmCont().cdsPesqPlcc();
    if (!plano.active() || linha < 0 || linha >= plano.recordCount())
        return;
    edtTexto->setText(plano.valueAt(linha, plano.fieldByName(QStringLiteral("PCC_DESCRICAO")).index()).toString());
}

bool TfPesquisas9::Pesquisa(QString& Codigo, QString& Descricao)
{
    bool resultado = false;
    {
        TfPesquisas9 janela(QApplication::activeWindow());
        if (janela.escolhe()) {
            resultado = true;
            Dataset& ds = dmp().cdsPesquisa();
            if (ds.active() && !ds.isEmpty()) {
                if (ds.field(0).type() == FieldType::String)
                    Codigo = ds.field(0).asString();
                if (isTextField(ds.field(1)))
                    Descricao = ds.field(1).asString();
            }
        }
    }
    return resultado;
}

std::optional<QString> TfPesquisas4::PesquisaTipo(const QString& tipo)
{
    dmp().sTabela = tipo;
    QString codigo, descricao;
    if (!Pesquisa(codigo, descricao))
        return std::nullopt;
    return codigo;
}
