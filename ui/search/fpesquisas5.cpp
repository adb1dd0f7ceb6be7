#include "ui/search/fpesquisas5.h"

#include "core/dialogs.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dmp.h"
#include "ui/datasetmodel.h"
#include "ui/search/fpesquisas3.h"
#include "data/dataset/datasethelpers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kSecao = QStringLiteral("PesquisasTabelaPrecos");

const QList<SearchColumn> kGrade = {
    {QStringLiteral("PRO_CODIGO"), QStringLiteral("Código"), 85},
    {QStringLiteral("PRO_CODIGOCONTABIL"), QStringLiteral("Contábil"), 44},
    {QStringLiteral("PRO_REF"), QStringLiteral("Referência"), 92},
    {QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Descrição"), 272},
    {QStringLiteral("PRO_COR"), QStringLiteral("Cor"), 60},
    {QStringLiteral("PRO_TAM"), QStringLiteral("Tam"), 62},
    {QStringLiteral("PRO_UNIDADE"), QStringLiteral("Un.")},
    {QStringLiteral("PRO_EMBALAGEM"), QStringLiteral("Emb"), 24},
    {QStringLiteral("MAR_DESCRICAO"), QStringLiteral("Marca"), 103},
    {QStringLiteral("EST_DTALTERACAO"), QStringLiteral("Dt. Alteração"), 65},
};

QComboBox* lista(QWidget* parent, const QString& nome, const QStringList& itens)
{
    QComboBox* c = comboMaiusculo(parent, nome);
    c->addItems(itens);
    return c;
}

bool similarExiste(const QString& principal, const QString& similar)
{
    Transaction tx(dmCon().sqlCon(), TxOptions::readOnlyCommitted());
    Statement q(tx, QStringLiteral("SELECT 1 FROM PROD_SIMILARES WHERE PRO_CODIGO = :PRO_CODIGO AND PRS_CODIGO = :PRS_CODIGO"));
    q.bind(QStringLiteral("PRO_CODIGO"), principal);
    q.bind(QStringLiteral("PRS_CODIGO"), similar);
    q.execute();
    return q.fetch();
}

// Without the products module's similar list, the row goes straight to the table.
void gravaSimilar(const QString& principal, const QString& similar)
{
    Transaction tx(dmCon().sqlCon());
    Statement q(tx, QStringLiteral("INSERT INTO PROD_SIMILARES (PRO_CODIGO, PRS_CODIGO) VALUES (:PRO_CODIGO, :PRS_CODIGO)"));
    q.bind(QStringLiteral("PRO_CODIGO"), principal);
    q.bind(QStringLiteral("PRS_CODIGO"), similar);
    q.execute();
    tx.commit();
}

}  // namespace

TfPesquisas5::TfPesquisas5(QWidget* parent) : JanelaPesquisa(parent), m_usuario(usuarioPesquisaProduto())
{
    setObjectName(QStringLiteral("TfPesquisas5"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Pesquisas"));
    m_pedeTexto = pedeTextoPadrao(this);
    cbOpcao = lista(this, QStringLiteral("cbOpcao"), costSearchItems());
    cbSituacao = lista(this, QStringLiteral("cbSituacao"), costSituationItems());
    cbEstoque = lista(this, QStringLiteral("cbEstoque"), costStockItems());
    cbEstoque->setCurrentIndex(4);
    edtTexto = editMaiusculo(this, QStringLiteral("edtTexto"));
    edtTexto->setToolTip(QStringLiteral("Informe ( o texto e depois pressione [ENTER] para buscar )"));
    btnPesqBusca = new QPushButton(QStringLiteral("..."), this);
    btnPesqBusca->setObjectName(QStringLiteral("btnPesqBusca"));
    btnPesqBusca->setToolTip(QStringLiteral("Pesquisa ( ocorrência )"));
    btnPesqBusca->setAutoDefault(false);
    dbgPesquisas = gradePesquisa(this);
    m_model = new DatasetModel(dmp().cdsPesqProd(), this);
    m_model->setAlternateColor(QColor(0xDF, 0xEF, 0xFF));
    ligaGrade(dbgPesquisas, m_model);
    auto* similar = new QAction(QStringLiteral("Adicionar Como Similar"), dbgPesquisas);
    dbgPesquisas->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgPesquisas->addAction(similar);
    connect(similar, &QAction::triggered, this, &TfPesquisas5::adicionaComoSimilar);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addLayout(rotulado(QStringLiteral("F10 - Buscar por:"), cbOpcao));
    topo->addLayout(rotulado(QStringLiteral("F11 - Situação"), cbSituacao));
    topo->addLayout(rotulado(QStringLiteral("F6 - Estoque"), cbEstoque));
    auto* texto = new QHBoxLayout;
    texto->addWidget(edtTexto);
    texto->addWidget(btnPesqBusca);
    topo->addLayout(rotulado(QStringLiteral("F12 - Texto"), texto), 1);
    auto* base = new QHBoxLayout;
    base->addWidget(new QLabel(
        QStringLiteral("       [ F8 - Código | F10 - Buscar por | F11 - Situação | F12 - Texto | Click - Estoque ]"), this), 1);
    base->addWidget(btnOk);
    base->addWidget(btnCancelar);
    // Fields the user has no right to are not in the result; their boxes stay blank.
    QWidget* detalhe = painelDetalhe(this, dmp().cdsPesqProd(), {
         {QStringLiteral("PRO_PRCCOMPRAFISCAL"), QStringLiteral("Fiscal")},
         {QStringLiteral("PRO_PRCCOMPRA"), QStringLiteral("Pedido")},
         {QStringLiteral("PRO_PRCCUSTO"), QStringLiteral("Gerencial")},
         {QStringLiteral("PRO_FRETEFISCAL"), QStringLiteral("Frete")},
         {QStringLiteral("PRO_ICMS"), QStringLiteral("ICMS Interno")},
         {QStringLiteral("PRO_IPI"), QStringLiteral("IPI")},
         {QStringLiteral("PRO_PERCDIFICMS"), QStringLiteral("Dif. ICMS")},
         {QStringLiteral("PRO_ICMSST"), QStringLiteral("ICMS ST")},
         {QStringLiteral("PRO_ICMSANT"), QStringLiteral("ICMS Antecipado")},
         {QStringLiteral("PRO_MPRECO1"), QStringLiteral("Markup 1")},
         {QStringLiteral("PRO_MPRECO2"), QStringLiteral("Markup 2")},
         {QStringLiteral("PRO_MPRECO3"), QStringLiteral("Markup 3")},
         {QStringLiteral("PRO_MPRECO4"), QStringLiteral("Markup 4")},
         {QStringLiteral("PRO_CUSTOFISCAL"), QStringLiteral("Custo Fiscal")},
         {QStringLiteral("PRO_PRECO1"), QStringLiteral("Preço 1")},
         {QStringLiteral("PRO_PRECO2"), QStringLiteral("Preço 2")},
         {QStringLiteral("PRO_PRECO3"), QStringLiteral("Preço 3")},
         {QStringLiteral("PRO_PRECO4"), QStringLiteral("Preço 4")},
         {QStringLiteral("PRO_PRECO5"), QStringLiteral("Preço 5")},
         {QStringLiteral("PRO_PRECO6"), QStringLiteral("Preço 6")},
         {QStringLiteral("PRO_PRECO7"), QStringLiteral("Preço 7")},
         {QStringLiteral("PRO_PRECO8"), QStringLiteral("Preço 8")},
         {QStringLiteral("PRO_PRECO9"), QStringLiteral("Preço 9")},
         {QStringLiteral("PRO_PRECO10"), QStringLiteral("Preço 10")},
         {QStringLiteral("PRO_PRECO11"), QStringLiteral("Preço 11")},
         {QStringLiteral("PRO_PRECO12"), QStringLiteral("Preço 12")},
         {QStringLiteral("ESG_ATUAL"), QStringLiteral("Grade")},
         {QStringLiteral("EST_ATUAL"), QStringLiteral("Provisão")},
         {QStringLiteral("EST_APOIO"), QStringLiteral("Fiscal")},
         {QStringLiteral("PRO_RUA"), QStringLiteral("Rua")},
         {QStringLiteral("PRO_ENDERECO"), QStringLiteral("Endereço")},
         {QStringLiteral("PRO_APLICACAO"), QStringLiteral("Aplicação do Produto")},
         {QStringLiteral("PRG_CODIGO"), QStringLiteral("Código Grade")}}, 7);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(dbgPesquisas, 1);
    layout->addWidget(detalhe);
    layout->addLayout(base);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPesqBusca, &QPushButton::clicked, this, &TfPesquisas5::btnPesqBuscaClick);
    connect(edtTexto, &QLineEdit::textChanged, this, [this](const QString& t) { btnOk->setEnabled(t.isEmpty()); });
    connect(dbgPesquisas, &QTableView::doubleClicked, this, [] {
        Dataset& ds = dmp().cdsPesqProd();
        const ProdutoPrincipal& p = dmp().produtoPrincipal;
        if (ds.active() && !ds.isEmpty() && p.reabre)
            p.reabre(ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString());
    });
    for (QWidget* w : std::initializer_list<QWidget*>{cbOpcao, cbOpcao->lineEdit(), cbSituacao, cbEstoque, edtTexto,
                                                      btnPesqBusca, dbgPesquisas, btnOk, btnCancelar})
        w->installEventFilter(this);
}

TfPesquisas5::~TfPesquisas5()
{
    if (Tdmp::exists())
        dmp().cdsPesqProd().close();
}

void TfPesquisas5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    carregaConfiguracoes();
    edtTexto->setFocus();
}

void TfPesquisas5::carregaConfiguracoes()
{
    const IniFile ini(Paths::programIni());
    auto carrega = [&](QComboBox* c, const QString& chave) {
        const int i = ini.readInteger(kSecao, chave, c->currentIndex());
        if (i >= 0 && i < c->count())
            c->setCurrentIndex(i);
    };
    carrega(cbOpcao, QStringLiteral("DescricaoFiscal"));
    carrega(cbSituacao, QStringLiteral("SituacaoFiscal"));
}

void TfPesquisas5::gravaConfiguracoes() const
{
    IniFile ini(Paths::programIni());
    ini.writeInteger(kSecao, QStringLiteral("DescricaoFiscal"), cbOpcao->currentIndex());
    ini.writeInteger(kSecao, QStringLiteral("SituacaoFiscal"), cbSituacao->currentIndex());
    if (!ini.save())
        MostraMensagem(ini.errorString());
}

void TfPesquisas5::btnPesqBuscaClick()
{
    if (edtTexto->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Texto a ser buscado está vazio!!!"));
        edtTexto->setFocus();
        return;
    }
    CostSearchRequest pedido;
    pedido.buscarPor = cbOpcao->currentText();
    pedido.situacao = cbSituacao->currentText();
    pedido.estoque = cbEstoque->currentText();
    pedido.text = edtTexto->text();
    executa(costSearchStatement(pedido, m_usuario), pedido.buscarPor == QStringLiteral("DESCRIÇÃO FISCAL"));
}

void TfPesquisas5::localizaCodigo()
{
    const std::optional<QString> codigo = m_pedeTexto(QStringLiteral("Localizar"), QStringLiteral("Informe o codigo:"), QString());
    if (codigo)
        executa(costLocateStatement(*codigo, m_usuario), false);
}

void TfPesquisas5::executa(const SearchStatement& st, bool /*fiscal*/)
{
    if (!st.refusal.isEmpty()) {
        MostraMensagem(st.refusal);
        edtTexto->setFocus();
        return;
    }
    Dataset& ds = dmp().cdsPesqProd();
    try {
        dmp().abreResultado(ds, st.sql, st.params);
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    QStringList ordem;
    for (const SearchColumn& c : kGrade)
        ordem << c.expr;
    aplicaColunasPorNome(ds, dbgPesquisas, m_model, kGrade, ordem);
    if (ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Busca sem resultados!!!"));
        edtTexto->setFocus();
        return;
    }
    dbgPesquisas->setFocus();
    dbgPesquisas->setCurrentIndex(m_model->index(0, 0));
}

void TfPesquisas5::adicionaComoSimilar()
{
    const ProdutoPrincipal& hook = dmp().produtoPrincipal;
    const QString principal = hook.codigo ? hook.codigo() : QString();
    if (!hook.aberto || !hook.aberto() || principal.isEmpty()) {
        MostraMensagem(QStringLiteral("Nenhum Produto Principal Selecionado!!!"));
        return;
    }
    if (hook.reabre)
        hook.reabre(principal);
    Dataset& ds = dmp().cdsPesqProd();
    if (!ds.active()) {
        MostraMensagem(QStringLiteral("Nenhum Produto a ser Similar Selecionado!!!"));
        return;
    }
    const QString similar = ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString();
    if (similar == principal) {
        MostraMensagem(QStringLiteral("PRODUTO similar igual ao produto principal (pai). "));
        return;
    }
    try {
        if (similarExiste(principal, similar)) {
            MostraMensagem(QStringLiteral("Produto Similar já pertence ao Principal!!!"));
            return;
        }
        if (hook.adicionaSimilar)
            hook.adicionaSimilar(principal, similar);
        else
            gravaSimilar(principal, similar);
    } catch (const UserError& e) {
        MostraMensagem(kTransacoesNaoEfetivadas + QStringLiteral("\n") + mensagemErroBanco(e));
    }
}

bool TfPesquisas5::tecla(QObject* watched, int key)
{
    switch (key) {
    case Qt::Key_F6:
        cbEstoque->setFocus();
        return true;
    case Qt::Key_F8:
        localizaCodigo();
        return true;
    case Qt::Key_F10:
        cbOpcao->setFocus();
        return true;
    case Qt::Key_F11:
        cbSituacao->setFocus();
        return true;
    case Qt::Key_F12:
        edtTexto->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == cbOpcao || watched == cbOpcao->lineEdit() || watched == cbSituacao || watched == cbEstoque) {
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

bool TfPesquisas5::Pesquisa(QString& Codigo)
{
    TfPesquisas5 janela(QApplication::activeWindow());
    if (!janela.escolhe())
        return false;
    Dataset& ds = dmp().cdsPesqProd();
    if (dmp().sTabela == QLatin1String("Produtos") && ds.active() && !ds.isEmpty())
        Codigo = ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString();
    return true;
}
