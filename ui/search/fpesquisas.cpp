#include "ui/search/fpesquisas.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "ui/datasetmodel.h"
#include "ui/gridhelpers.h"
#include "ui/search/searchwidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kRodape = QStringLiteral("       F6-Tipo de Busca | F10 - Buscar por | F12 - Texto");

}  // namespace

TfPesquisas::TfPesquisas(QWidget* parent) : JanelaPesquisa(parent)
{
    setObjectName(QStringLiteral("TfPesquisas"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Pesquisas "));
    m_chave = Tdmp::exists() ? dmp().sTabela : QString();
    m_kind = genericSearchKind(m_chave);

    cbOpcao = comboMaiusculo(this, QStringLiteral("cbOpcao"));
    cbOpcao->setMaxVisibleItems(15);
    cbTipoBusca = new QComboBox(this);
    cbTipoBusca->setObjectName(QStringLiteral("cbTipoBusca"));
    cbTipoBusca->addItems({QStringLiteral("Em qualquer lugar"), QStringLiteral("A partir do início"), QStringLiteral("Exata")});
    cbSituacao = new QComboBox(this);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->addItems({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    edtTexto = editMaiusculo(this, QStringLiteral("edtTexto"));
    edtTexto->setToolTip(QStringLiteral("Informe ( o texto e pressione [ENTER] para buscar )"));
    btnPesqBusca = new QPushButton(QStringLiteral("..."), this);
    btnPesqBusca->setObjectName(QStringLiteral("btnPesqBusca"));
    btnPesqBusca->setToolTip(QStringLiteral("Pesquisa (  ocorrência )"));
    btnPesqBusca->setAutoDefault(false);
    plDescricao = new QLabel(QStringLiteral("VISUALIZAÇÃO"), this);
    plDescricao->setObjectName(QStringLiteral("plDescricao"));

    auto* topo = new QHBoxLayout;
    topo->addLayout(rotulado(QStringLiteral("Buscar por"), cbOpcao));
    topo->addLayout(rotulado(QStringLiteral("Tipo de Busca"), cbTipoBusca));
    topo->addLayout(rotulado(QStringLiteral("Situação"), cbSituacao));
    auto* texto = new QHBoxLayout;
    texto->addWidget(edtTexto);
    texto->addWidget(btnPesqBusca);
    topo->addLayout(rotulado(QStringLiteral("Texto"), texto), 1);
    topo->addWidget(plDescricao);

    dbgPesquisas = gradePesquisa(this);
    m_model = new DatasetModel(dmp().cdsPesquisa(), this);
    m_model->setAlternateColor(QColor(0xDF, 0xEF, 0xFF));
    ligaGrade(dbgPesquisas, m_model);

    Panel3 = new QLabel(kRodape, this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    auto* base = new QHBoxLayout;
    base->addWidget(Panel3, 1);
    base->addWidget(btnOk);
    base->addWidget(btnCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(dbgPesquisas, 1);
    layout->addLayout(base);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPesqBusca, &QPushButton::clicked, this, &TfPesquisas::btnPesqBuscaClick);
    connect(edtTexto, &QLineEdit::textChanged, this, [this](const QString& t) { btnOk->setEnabled(t.isEmpty()); });
    connect(dbgPesquisas, &QTableView::doubleClicked, this, &QDialog::accept);
    for (QWidget* w : std::initializer_list<QWidget*>{cbOpcao, cbOpcao->lineEdit(), cbTipoBusca, cbSituacao, edtTexto,
                                                      btnPesqBusca, dbgPesquisas, btnOk, btnCancelar})
        w->installEventFilter(this);

    // Creation: the shared result starts closed; the kind sets the caption and the items.
    dmp().fechaPesquisa();
    limpaGrade();
    cbSituacao->setEnabled(m_kind && m_kind->situationEnabled);
    if (m_kind && m_kind->hasSetup) {
        plDescricao->setText(m_kind->hierarchyLevel >= 0 && Tdma::exists()
                                 ? dma().sessao().hierarchy.value(m_kind->hierarchyLevel)
                                 : m_kind->caption);
        for (const SearchField& f : m_kind->fields)
            cbOpcao->addItem(f.caption);
        cbOpcao->setCurrentIndex(0);
        if (m_kind->customerFont)
            dbgPesquisas->setFont(QFont(QStringLiteral("Tahoma"), 7, QFont::Bold));
    }
    cbOpcao->setEditText(cbOpcao->currentText());
    if (m_chave.toUpper() == QLatin1String("FPGA") && TdmCon::exists())
        edtTexto->setText(dmCon().config().sFormaPagamento);
}

TfPesquisas::~TfPesquisas()
{
    if (Tdmp::exists())
        dmp().fechaPesquisa();
}

SearchContext TfPesquisas::contexto() const
{
    SearchContext c;
    if (Tdma::exists()) {
        const LoginSession& s = dma().sessao();
        c.segment = s.user.value(QStringLiteral("USU_SEGMENTO"));
        c.freeAccess = s.user.value(QStringLiteral("USU_LIVRE"));
        c.store = s.loja;
    }
    return c;
}

void TfPesquisas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_mostrada)
        return;
    m_mostrada = true;
    const QString modo = Tdma::exists() ? dma().sessao().text(QStringLiteral("loj_modpesquisa")) : QString();
    cbTipoBusca->setCurrentIndex(modo == QLatin1String("1") ? 0 : modo == QLatin1String("2") ? 1 : 2);
    edtTexto->setFocus();
    if (m_chave.toUpper() == QLatin1String("FPGA") && !edtTexto->text().isEmpty()) {
        btnPesqBuscaClick();
        btnOk->setEnabled(true);
    }
}

void TfPesquisas::limpaGrade()
{
    dbgPesquisas->horizontalHeader()->reset();
}

void TfPesquisas::btnPesqBuscaClick()
{
    dmp().fechaPesquisa();
    if (edtTexto->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Texto a ser buscado está vazio!!!"));
        edtTexto->setFocus();
        return;
    }
    if (!m_kind)
        return;  // a key without a statement lists nothing

    SearchRequest pedido;
    pedido.key = m_chave;
    pedido.buscarPor = cbOpcao->currentText();
    pedido.mode = SearchMode(cbTipoBusca->currentIndex());
    pedido.situation = SearchSituation(cbSituacao->currentIndex());
    pedido.text = edtTexto->text();
    const SearchStatement st = buildSearchStatement(*m_kind, pedido, contexto());
    if (!st.refusal.isEmpty()) {
        MostraMensagem(st.refusal);
        edtTexto->setFocus();
        return;
    }
    try {
        dmp().abrePesquisa(st.sql, st.params);
    } catch (const DbError& e) {
        limpaGrade();
        MostraMensagem(QStringLiteral("Houve um erro: ") + e.message() + QStringLiteral(" - Tabela: ") + dmp().sTabela);
        return;
    }
    aplicaLayout(*m_kind, *st.field);
    Dataset& ds = dmp().cdsPesquisa();
    if (ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Busca sem resultados!"));
        edtTexto->setFocus();
        return;
    }
    dbgPesquisas->setFocus();
    dbgPesquisas->setCurrentIndex(m_model->index(0, 0));
    Panel3->setText(QStringLiteral("[ F6-Tipo de Busca | F10-Buscar por | F12-Texto ]  [ Qtd. Registros: ")
                    + FormataInteiro(qint64(ds.recordCount())) + QStringLiteral(" ]"));
}

void TfPesquisas::aplicaLayout(const SearchKind& kind, const SearchField& field)
{
    const QList<SearchColumn>& colunas = kind.columnsFor(field);
    QList<SearchColumn> layout = colunas;
    if (kind.defaultLayout) {
        layout = {SearchColumn{QString(), QStringLiteral("Código"), 64, QString()},
                  SearchColumn{QString(), QStringLiteral("Nome"), 800, QString()}};
    }
    aplicaColunas(dmp().cdsPesquisa(), dbgPesquisas, m_model, layout);
}

bool TfPesquisas::tecla(QObject* watched, int key)
{
    switch (key) {
    case Qt::Key_F6:
        cbTipoBusca->setFocus();
        cbTipoBusca->setCurrentIndex((cbTipoBusca->currentIndex() + 1) % 3);
        return true;
    case Qt::Key_F10:
        cbOpcao->setFocus();
        return true;
    case Qt::Key_F12:
        edtTexto->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == cbOpcao || watched == cbOpcao->lineEdit()) {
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

bool TfPesquisas::Pesquisa(int& Codigo, QString& Descricao, QString* CodigoTexto)
{
    bool resultado = false;
    {
        TfPesquisas janela(QApplication::activeWindow());
        janela.setWindowState(Qt::WindowMaximized);
        if (janela.escolhe()) {
            sEmailPesquisa().clear();
            Dataset& ds = dmp().cdsPesquisa();
            if (ds.active() && !ds.isEmpty()) {
                const LinhaEscolhida linha = linhaEscolhida(ds);
                if (linha.codigo)
                    Codigo = *linha.codigo;
                if (CodigoTexto)
                    *CodigoTexto = linha.codigoTexto;
                if (linha.descricao)
                    Descricao = *linha.descricao;
                const SearchKind* kind = janela.m_kind;
                if (kind && kind->emailColumn >= 0 && kind->emailColumn < ds.fieldCount()
                    && isTextField(ds.field(kind->emailColumn)))
                    sEmailPesquisa() = ds.field(kind->emailColumn).asString();
                resultado = true;
            }
        }
    }
    dmp().fechaPesquisa();
    return resultado;
}
