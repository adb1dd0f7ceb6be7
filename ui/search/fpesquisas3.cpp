#include "ui/search/fpesquisas3.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "ui/datasetmodel.h"
#include "ui/search/fpreviewfotoprod.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kSecao = QStringLiteral("PesquisasTabelaPrecos");

// The grid's column order; the others go to the detail panel.
const QStringList kOrdemGrade = {
    QStringLiteral("PRO_CODIGO"),   QStringLiteral("PRG_CODIGO"),    QStringLiteral("PRO_DESCRICAO"),
    QStringLiteral("PRO_UNIDADE"),  QStringLiteral("PRO_EMBALAGEM"), QStringLiteral("PRO_COR"),
    QStringLiteral("PRO_TAM"),      QStringLiteral("TAM_DESCRICAO"), QStringLiteral("MAR_DESCRICAO"),
    QStringLiteral("PRO_PRECO1"),   QStringLiteral("PRO_PRECO2"),    QStringLiteral("PRO_PRECO3"),
    QStringLiteral("PRO_PRECO4"),   QStringLiteral("PRO_PRECO5"),    QStringLiteral("PRO_PRECO6"),
    QStringLiteral("PRO_PRECO7"),   QStringLiteral("PRO_PRECO8"),    QStringLiteral("PRO_PRECO9"),
    QStringLiteral("PRO_PRECO10"),  QStringLiteral("PRO_PRECO11"),   QStringLiteral("PRO_PRECO12"),
    QStringLiteral("EST_ATUAL"),    QStringLiteral("EST_APOIO"),     QStringLiteral("EST_AVARIA"),
    QStringLiteral("EST_EXTERNO"),  QStringLiteral("ESG_ATUAL"),     QStringLiteral("EST_RESERVA"),
    QStringLiteral("PRO_ROTATIVIDADE"), QStringLiteral("EST_DATAPREVISAO"), QStringLiteral("EST_PEDIDO"),
    QStringLiteral("EST_FORNECEDOR"), QStringLiteral("PRO_ENDERECO"), QStringLiteral("PRO_ESPECIFICACAO"),
};

const LoginSession* sessao() { return Tdma::exists() ? &dma().sessao() : nullptr; }

// Rows other than the current one are coloured by what the product is: kits green, slow or
// popular-pharmacy products red, classes 1 and 2 purple. The current row shows its available
// stock larger, green when there is some and red otherwise.
class CoresTabela : public DatasetModel {
public:
    using DatasetModel::DatasetModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role != Qt::ForegroundRole && role != Qt::FontRole) || !index.isValid())
            return DatasetModel::data(index, role);
        Dataset& ds = dataset();
        auto valor = [&](const char* campo) {
            const Field* f = ds.findField(QLatin1String(campo));
            return f ? ds.valueAt(index.row(), f->index()) : QVariant();
        };
        if (index.row() == ds.recNo() - 1) {
            const Field* f = fieldAt(index.column());
            if (!f || f->name() != QLatin1String("EST_ATUAL"))
                return DatasetModel::data(index, role);
            if (role == Qt::FontRole) {
                QFont fonte;
                fonte.setPointSize(10);
                return fonte;
            }
            const QVariant v = valor("EST_ATUAL");
            const bool positivo =
                v.typeId() == qMetaTypeId<Currency>() ? v.value<Currency>() > Currency() : v.toDouble() > 0;
            return QColor(positivo ? Qt::darkGreen : Qt::red);
        }
        if (role == Qt::FontRole)
            return DatasetModel::data(index, role);
        const QString kit = valor("PRO_KIT").toString().trimmed();
        const QString giro = valor("PRO_ROTATIVIDADE").toString().trimmed();
        const int classe = valor("CLT_CODIGO").toInt();
        if (kit == QLatin1String("S") || kit == QLatin1String("1"))
            return QColor(Qt::darkGreen);
        const bool farmaPopular = valor("PRO_FARMAPOPULAR").toString().trimmed() == QLatin1String("S");
        if (giro == QLatin1String("B") || giro == QLatin1String("O") || farmaPopular)
            return QColor(Qt::red);
        if (classe == 1 || classe == 2)
            return QColor(0x80, 0x00, 0x80);
        return QColor(Qt::black);
    }
};

QString parametro(const QString& nome)
{
    const LoginSession* s = sessao();
    return s ? s->text(nome) : QString();
}

QComboBox* lista(QWidget* parent, const QString& nome, const QStringList& itens)
{
    QComboBox* c = comboMaiusculo(parent, nome);
    c->addItems(itens);
    return c;
}

}  // namespace

ProductSearchUser usuarioPesquisaProduto()
{
    ProductSearchUser u;
    const LoginSession* s = sessao();
    if (!s)
        return u;
    u.loginStore = s->loja;
    const int estoque = s->integer(QStringLiteral("Loj_codigo_estoque"));
    u.stockStore = estoque > 0 ? estoque : s->loja;
    u.stockStoreIsLogin = u.stockStore == s->loja;
    u.gradeMode = s->text(QStringLiteral("loj_perfil224")) == QLatin1String("S");
    u.segment = s->user.value(QStringLiteral("USU_SEGMENTO"));
    u.hasRight = [s](int n) { return s->hasRight(n); };
    return u;
}

TfPesquisas3::TfPesquisas3(QWidget* parent) : JanelaPesquisa(parent), m_usuario(usuarioPesquisaProduto())
{
    setObjectName(QStringLiteral("TfPesquisas3"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Tabela de Preços e Volumes"));
    m_pedeTexto = pedeTextoPadrao(this);

    cbBuscar = lista(this, QStringLiteral("cbBuscar"), priceSearchItems());
    edtTipoBusca = lista(this, QStringLiteral("edtTipoBusca"),
                         {QStringLiteral("EM QUALQUER PARTE"), QStringLiteral("A PARTIR DO INÍCIO"), QStringLiteral("EXATA")});
    cbSituacao = lista(this, QStringLiteral("cbSituacao"), priceSituationItems());
    cbEstoque = lista(this, QStringLiteral("cbEstoque"), priceVolumeItems());
    cbEstoque->setCurrentIndex(3);
    edtTexto = editMaiusculo(this, QStringLiteral("edtTexto"));
    btnPesqBusca = new QPushButton(QStringLiteral("..."), this);
    btnPesqBusca->setObjectName(QStringLiteral("btnPesqBusca"));
    btnPesqBusca->setToolTip(QStringLiteral("Pesquisa (  produto )"));
    btnPesqBusca->setAutoDefault(false);

    dbgPesquisas = gradePesquisa(this);
    m_model = new CoresTabela(dmp().cdsPesqTabp(), this);
    m_model->setAlternateColor(QColor(0xDA, 0xF3, 0xF0));
    ligaGrade(dbgPesquisas, m_model);

    m_dspEsto = std::make_unique<SqlProvider>(dmCon().conexao(), QStringLiteral("qrEsto"), QString());
    m_cdsEsto = std::make_unique<Dataset>(QStringLiteral("cdsEsto"));
    m_cdsEsto->setProvider(m_dspEsto.get());
    dbgVolumes = gradePesquisa(this);
    dbgVolumes->setObjectName(QStringLiteral("dbgVolumes"));
    m_volumes = new DatasetModel(*m_cdsEsto, this);
    m_volumes->setAlternateColor(QColor(0xBA, 0xDC, 0xDC));
    ligaGrade(dbgVolumes, m_volumes);

    imgFoto = new QLabel(this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setToolTip(QStringLiteral("Click para visualizar foto"));
    imgFoto->setFixedSize(160, 120);
    imgFoto->setScaledContents(true);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setEnabled(false);
    btnCancelar = new QPushButton(QStringLiteral("Fechar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);

    auto* topo = new QHBoxLayout;
    topo->addLayout(rotulado(QStringLiteral("Buscar por"), cbBuscar));
    topo->addLayout(rotulado(QStringLiteral("Tipo de Busca"), edtTipoBusca));
    topo->addLayout(rotulado(QStringLiteral("Situação"), cbSituacao));
    topo->addLayout(rotulado(QStringLiteral("Volumes"), cbEstoque));
    auto* texto = new QHBoxLayout;
    texto->addWidget(edtTexto);
    texto->addWidget(btnPesqBusca);
    topo->addLayout(rotulado(QString(), texto), 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(dbgPesquisas, 3);
    auto* lado = new QVBoxLayout;
    lado->addLayout(rotulado(QStringLiteral("Volumes por Loja"), dbgVolumes), 1);
    lado->addLayout(rotulado(QStringLiteral("Foto"), imgFoto));
    meio->addLayout(lado, 1);
    QWidget* detalhe = painelDetalhe(
        this, dmp().cdsPesqTabp(),
        {{QStringLiteral("PRO_CODIGOCONTABIL"), QStringLiteral("Código Contábil")},
         {QStringLiteral("PRO_DESCRICAO"), QStringLiteral("Descrição")},
         {QStringLiteral("PRO_REF"), QStringLiteral("Referência")},
         {QStringLiteral("PRO_APLICACAO"), QStringLiteral("Aplicação")},
         {QStringLiteral("PRO_RUA"), QStringLiteral("Rua")},
         {QStringLiteral("PRO_ENDERECO"), QStringLiteral("Endereço")},
         {QStringLiteral("PRO_CODIGOBAR"), QStringLiteral("Código Auxiliar/Barras")},
         {QStringLiteral("EST_DTALTERACAO"), QStringLiteral("Dt. Alteração")},
         {QStringLiteral("EST_ATUAL"), QStringLiteral("Est. Provisão")},
         {QStringLiteral("EST_APOIO"), QStringLiteral("Estoque Fisco")},
         {QStringLiteral("ESG_ATUAL"), QStringLiteral("Estoque Grade")},
         {QStringLiteral("PRO_ESPECIFICACAO"), QStringLiteral("Especificações")}});
    auto* base = new QHBoxLayout;
    base->addStretch(1);
    base->addWidget(btnOk);
    base->addWidget(btnCancelar);
    auto* preview = new QAction(QStringLiteral("Preview PC"), dbgPesquisas);
    preview->setObjectName(QStringLiteral("mnuPreviewPC"));
    dbgPesquisas->addAction(preview);
    dbgPesquisas->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(preview, &QAction::triggered, this, &TfPesquisas3::previewPC);
    auto* menus = new QMenuBar(this);
    QMenu* configuracoes = menus->addMenu(QStringLiteral("Configurações"));
    configuracoes->setObjectName(QStringLiteral("mnuConfiguracoes"));
    connect(configuracoes->addAction(QStringLiteral("Gravar")), &QAction::triggered, this,
            &TfPesquisas3::gravaConfiguracoes);
    connect(configuracoes->addAction(QStringLiteral("Carregar")), &QAction::triggered, this,
            &TfPesquisas3::carregaConfiguracoes);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(topo);
    layout->addLayout(meio, 1);
    layout->addWidget(detalhe);
    layout->addLayout(base);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPesqBusca, &QPushButton::clicked, this, &TfPesquisas3::btnPesqBuscaClick);
    connect(edtTexto, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty())
            btnOk->setEnabled(false);
    });
    connect(dbgPesquisas, &QTableView::clicked, this, [this] { mostraFoto(); });
    connect(dbgPesquisas, &QTableView::doubleClicked, this, [this] {
        volumesPorLoja();
        mostraFoto();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{cbBuscar, cbBuscar->lineEdit(), edtTipoBusca, cbSituacao, cbEstoque,
                                                      edtTexto, btnPesqBusca, dbgPesquisas, btnOk, btnCancelar})
        w->installEventFilter(this);

    dmp().cdsPesqTabp().close();
    carregaConfiguracoes();
}

TfPesquisas3::~TfPesquisas3() = default;

void TfPesquisas3::carregaConfiguracoes()
{
    const IniFile ini(Paths::programIni());
    auto carrega = [&](QComboBox* c, const QString& chave) {
        if (ini.valueExists(kSecao, chave)) {
            const int i = ini.readInteger(kSecao, chave, c->currentIndex());
            if (i >= 0 && i < c->count())
                c->setCurrentIndex(i);
        }
    };
    carrega(cbBuscar, QStringLiteral("Descricao"));
    carrega(cbSituacao, QStringLiteral("Situacao"));
    carrega(cbEstoque, QStringLiteral("Estoque"));
}

void TfPesquisas3::gravaConfiguracoes() const
{
    IniFile ini(Paths::programIni());
    ini.writeInteger(kSecao, QStringLiteral("Descricao"), cbBuscar->currentIndex());
    ini.writeInteger(kSecao, QStringLiteral("Situacao"), cbSituacao->currentIndex());
    ini.writeInteger(kSecao, QStringLiteral("Estoque"), cbEstoque->currentIndex());
    if (!ini.save())
        MostraMensagem(ini.errorString());
}

void TfPesquisas3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_mostrada)
        return;
    m_mostrada = true;
    const QString modo = parametro(QStringLiteral("loj_modpesquisa"));
    edtTipoBusca->setCurrentIndex(modo == QLatin1String("1") ? 0 : modo == QLatin1String("2") ? 1 : 2);
    edtTexto->setFocus();
}

void TfPesquisas3::btnPesqBuscaClick()
{
    if (edtTexto->text().isEmpty()) {
        MostraMensagem(QStringLiteral("Texto a ser buscado está vazio!!!"));
        edtTexto->setFocus();
        return;
    }
    PriceSearchRequest pedido;
    pedido.buscarPor = cbBuscar->currentText();
    pedido.mode = SearchMode(edtTipoBusca->currentIndex());
    pedido.situacao = cbSituacao->currentText();
    pedido.volumes = cbEstoque->currentText();
    pedido.text = edtTexto->text();
    executa(priceSearchStatement(pedido, m_usuario));
}

void TfPesquisas3::localizaCodigo()
{
    const std::optional<QString> modelo = m_pedeTexto(
        QStringLiteral("Modelo"),
        QStringLiteral("==========================\r1 - Código Sistema        \r2 - Código Contábil       \r"
                       "3 - Código Barras         \r4 - Referência            \r5 - Codigo Sistema Grade  \r"
                       "==========================\rInforme o Modelo          "),
        QStringLiteral("1"));
    if (!modelo)
        return;
    const std::optional<QString> codigo = m_pedeTexto(QStringLiteral("Localizar"), QStringLiteral("Informe o Código:"), QString());
    if (!codigo)
        return;
    executa(priceLocateStatement(modelo->trimmed(), *codigo, cbEstoque->currentText(), m_usuario));
}

void TfPesquisas3::executa(const SearchStatement& st)
{
    if (!st.refusal.isEmpty()) {
        MostraMensagem(st.refusal);
        edtTexto->setFocus();
        return;
    }
    Dataset& ds = dmp().cdsPesqTabp();
    try {
        dmp().abreResultado(ds, st.sql, st.params);
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    const bool fiscal = cbBuscar->currentText() == QStringLiteral("DESCRIÇÃO FISCAL");
    QList<SearchColumn> colunas = priceSearchColumns(m_usuario.gradeMode, fiscal);
    const QString qtd = MascaraDecimais(parametro(QStringLiteral("Loj_Qtdecimalquant")).toInt());
    const QString preco = MascaraDecimais(parametro(QStringLiteral("Loj_Qtdecimalpreco")).toInt());
    for (SearchColumn& c : colunas) {
        const QString n = c.name();
        if (n.startsWith(QLatin1String("PRO_PRECO")))
            c.displayFormat = preco;
        else if (n == QLatin1String("EST_ATUAL") || n == QLatin1String("EST_APOIO") || n == QLatin1String("EST_AVARIA")
                 || n == QLatin1String("EST_PEDIDO"))
            c.displayFormat = qtd;
    }
    aplicaColunasPorNome(ds, dbgPesquisas, m_model, colunas, kOrdemGrade);
    ocultaColunas();
    if (ds.isEmpty()) {
        MostraMensagem(QStringLiteral("Busca sem resultados!!!"));
        edtTexto->setFocus();
        return;
    }
    dbgPesquisas->setFocus();
    dbgPesquisas->setCurrentIndex(m_model->index(0, 0));
    mostraFoto();
}

void TfPesquisas3::ocultaColunas()
{
    // What the store chose not to show; columns outside the user's rights were never selected.
    auto oculta = [this](const QStringList& nomes, bool ocultar) {
        if (!ocultar)
            return;
        for (const QString& n : nomes) {
            const int c = m_model->columnOf(n);
            if (c >= 0)
                dbgPesquisas->setColumnHidden(c, true);
        }
    };
    auto nao = [](const QString& v) { return parametro(v) == QLatin1String("N"); };
    oculta({QStringLiteral("PRO_COR")}, nao(QStringLiteral("loj_perfil402")));
    oculta({QStringLiteral("PRO_TAM"), QStringLiteral("TAM_DESCRICAO")}, nao(QStringLiteral("loj_perfil401")));
    oculta({QStringLiteral("MAR_DESCRICAO")}, nao(QStringLiteral("loj_perfil403")));
    oculta({QStringLiteral("EST_DATAPREVISAO"), QStringLiteral("EST_PEDIDO")}, nao(QStringLiteral("loj_perfil404")));
    oculta({QStringLiteral("PRG_CODIGO"), QStringLiteral("ESG_ATUAL")}, nao(QStringLiteral("loj_perfil224")));
    oculta({QStringLiteral("PRO_ESPECIFICACAO")}, nao(QStringLiteral("loj_perfil371")));
}

QImage TfPesquisas3::fotoAtual() const
{
    Dataset& ds = dmp().cdsPesqTabp();
    if (!ds.active() || ds.isEmpty())
        return {};
    const QString ged = TdmCon::exists() ? dmCon().config().sCaminhoGed : QString();
    const Field* foto = ds.findField(QStringLiteral("PRO_FOTO"));
    return fotoProduto(ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString(),
                       foto && !foto->isNull() ? foto->value().toByteArray() : QByteArray(), ged);
}

void TfPesquisas3::mostraFoto()
{
    const QImage foto = fotoAtual();
    if (foto.isNull())
        imgFoto->clear();
    else
        imgFoto->setPixmap(QPixmap::fromImage(foto));
}

void TfPesquisas3::volumesPorLoja()
{
    Dataset& ds = dmp().cdsPesqTabp();
    if (!RegistroSelecionado(ds)) {
        edtTexto->setFocus();
        return;
    }
    const LoginSession* s = sessao();
    const bool livre = s && s->user.value(QStringLiteral("USU_LIVRE")).toString() == QLatin1String("S");
    const SearchStatement st =
        storeVolumesStatement(ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString(), m_usuario.loginStore, livre);
    m_cdsEsto->close();
    m_cdsEsto->clearParams();
    m_cdsEsto->clearFields();
    m_dspEsto->setSql(st.sql);
    for (const auto& p : st.params)
        m_cdsEsto->setParam(p.first, p.second);
    try {
        m_cdsEsto->open();
    } catch (const DbError& e) {
        MostraMensagem(e.message());
        return;
    }
    const QList<SearchColumn> titulos = {
        {QStringLiteral("LOJ_NOMEABR"), QStringLiteral("Loja")},     {QStringLiteral("EST_ATUAL"), QStringLiteral("Provisão")},
        {QStringLiteral("EST_APOIO"), QStringLiteral("Fisco")},      {QStringLiteral("EST_RESERVA"), QStringLiteral("Resva")},
        {QStringLiteral("EST_AVARIA"), QStringLiteral("Avaria")},    {QStringLiteral("EST_USADO"), QStringLiteral("Usado")},
        {QStringLiteral("EST_TRANSITO"), QStringLiteral("Transito")}};
    QStringList ordem;
    for (const SearchColumn& c : titulos)
        ordem << c.expr;
    aplicaColunasPorNome(*m_cdsEsto, dbgVolumes, m_volumes, titulos, ordem);
    m_cdsEsto->locate(QStringLiteral("LOJ_CODIGO"), {m_usuario.loginStore});
    dbgPesquisas->setFocus();
}

void TfPesquisas3::previewPC()
{
    Dataset& ds = dmp().cdsPesqTabp();
    if (!ds.active() || ds.isEmpty())
        return;
    const Field* custo = ds.findField(QStringLiteral("PRO_PRCCUSTO"));
    if (!m_usuario.hasRight || !m_usuario.hasRight(193) || !custo) {
        MostraMensagem(QStringLiteral("Usuário sem Acesso. Perfil 193"));
        return;
    }
    MostraMensagem(QStringLiteral("P.C.: ") + FormataValor(custo->asCurrency()));
}

QWidget* TfPesquisas3::especificacoes()
{
    Dataset& ds = dmp().cdsPesqTabp();
    if (!ds.active() || ds.isEmpty())
        return nullptr;
    const Field* texto = ds.findField(QStringLiteral("PRO_ESPECIFICACAO"));
    auto* janela = new QWidget(this, Qt::Tool);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setObjectName(QStringLiteral("fEspecificacoes"));
    janela->setWindowTitle(QStringLiteral("Especificações"));
    auto* memo = new QPlainTextEdit(texto ? texto->asString() : QString(), janela);
    memo->setObjectName(QStringLiteral("mmEspecificacao"));
    memo->setReadOnly(true);
    auto* layout = new QVBoxLayout(janela);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    janela->setGeometry(QRect(QCursor::pos(), QSize(400, 200)));
    janela->show();
    return janela;
}

bool TfPesquisas3::tecla(QObject* watched, int key)
{
    Dataset& ds = dmp().cdsPesqTabp();
    switch (key) {
    case Qt::Key_F5:
        cbBuscar->setCurrentIndex((cbBuscar->currentIndex() + 1) % cbBuscar->count());
        return true;
    case Qt::Key_F6:
        cbEstoque->setCurrentIndex((cbEstoque->currentIndex() + 1) % cbEstoque->count());
        return true;
    case Qt::Key_F8:
        if (RegistroSelecionado(ds))
            TfPreviewFotoProd::Executar(ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString());
        return true;
    case Qt::Key_F7:
        especificacoes();
        return true;
    case Qt::Key_F9:
        volumesPorLoja();
        return true;
    case Qt::Key_F10: {
        static const int proximo[] = {2, 0, 1};  // anywhere -> exact -> start -> anywhere
        edtTexto->clear();
        edtTipoBusca->setCurrentIndex(proximo[qBound(0, edtTipoBusca->currentIndex(), 2)]);
        edtTexto->setFocus();
        return true;
    }
    case Qt::Key_F11:
        edtTexto->setFocus();
        return true;
    case Qt::Key_F12:
        localizaCodigo();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == edtTexto) {
            const QString t = edtTexto->text();
            if (t.size() == 1) {
                MostraMensagem(QStringLiteral("Digite no mínimo duas letras!!!"));
                edtTexto->clear();
            } else if (t.isEmpty() && ds.active() && !ds.isEmpty()) {
                dbgPesquisas->setFocus();
            } else {
                btnPesqBuscaClick();
            }
            return true;
        }
        if (watched == dbgPesquisas) {
            btnOk->setEnabled(true);
            accept();
            return true;
        }
        return enterFinal(watched, btnCancelar, btnOk);
    default:
        return false;
    }
}

bool TfPesquisas3::Pesquisa(QString& Codigo)
{
    TfPesquisas3 janela(QApplication::activeWindow());
    if (!janela.escolhe())
        return false;
    Dataset& ds = dmp().cdsPesqTabp();
    if (dmp().sTabela == QLatin1String("Produtos") && ds.active() && !ds.isEmpty()) {
        const Field* grade = ds.findField(QStringLiteral("PRG_CODIGO"));
        if (grade && !grade->isNull() && janela.m_usuario.gradeMode)
            Codigo = grade->asString();
        else
            Codigo = ds.fieldByName(QStringLiteral("PRO_CODIGO")).asString();
    }
    return true;
}
