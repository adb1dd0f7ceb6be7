#include "sales/forms/fvendas.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "sales/dmv.h"
#include "ui/datasetgrid.h"
#include "ui/dateedit.h"
#include "ui/fieldbinder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;

namespace fvendas {

// One control of a header layout: its name, the field it shows (none: a button), its caption.
struct ControleCabecalho {
    const char* nome;
    const char* campo;
    const char* rotulo;
    bool somenteLeitura = false;
    const char* dica = nullptr;
};

const char* const kDicaTipo1 = "Informe ( o tipo de venda: I-interna - E-externa L-loja - C-consignada - B-Bonificação) ";
const char* const kDicaTipo = "Informe ( o tipo de venda: I-interna - E-externa L-loja - C-consignada ) ";

// The five header layouts of parameter 161.
const QList<ControleCabecalho>& layout(int n)
{
    static const QList<ControleCabecalho> k[5] = {
        {{"edtCodigoCli1", "CLI_CODIGO", "Cliente"}, {"edtCliente1", "CLI_NOME", "", true},
         {"btnPesqClieC1", nullptr, "..."}, {"btnClientesC1", nullptr, "Cadastro"},
         {"edtFantasia1", "VEN_FANTCLI", "Nome no DAV"}, {"edtCodigoVenc1", "FUN_CODIGO", "Vendedor"},
         {"btnPesqVendC1", nullptr, "..."}, {"edtTipoVenda1", "VEN_TIPO", "Tipo", false, kDicaTipo1},
         {"edtCodigoLojC1", "LOJ_CODIGO", "Loja"}, {"edtTabPreco1", "VEN_PRECO", "Tabela"},
         {"btnTabelaPrecos1", nullptr, "Tabela"}, {"edtCodigoCon1", "PRE_CODIGO", "Intermediador"},
         {"btnCorretor", nullptr, "..."}, {"rxCanalVenda", "CVD_CODIGO", "Canal"},
         {"rxFormaEntrada", "FEN_CODIGO", "Entrada"}, {"edtDtPrevisaoEntrega1", "VEN_DTPREVISAOENT", "Prev. Entrega"},
         {"edtDtPrevisaoMontagem1", "VEN_DTPREVISAOMON", "Prev. Montagem"},
         {"edtNumeroRef1", "VEN_NUMEROREF", "DAV Troca"},
         {"edtSistema", "VEN_SISTEMA", "Sistema", false, "Informe ( Sim...Não )"}},
        {{"edtCodigoCli2", "CLI_CODIGO", "Cliente"}, {"edtCliente2", "CLI_NOME", "", true},
         {"btnPesqClieC2", nullptr, "..."}, {"btnClientesC2", nullptr, "Cadastro"},
         {"btnClienteC22", nullptr, "Resumido"}, {"edtFantasia2", "VEN_FANTCLI", "Nome no DAV"},
         {"edtCodigoVenc2", "FUN_CODIGO", "Vendedor"}, {"btnPesqVendC2", nullptr, "..."},
         {"edtTipoVenda2", "VEN_TIPO", "Tipo", false, kDicaTipo}, {"rxCanalVenda2", "CVD_CODIGO", "Canal"},
         {"edtCpfcnpj", "VEN_CPFCNPJ", "CPF/CNPJ"}, {"edtCelCli", "VEN_CELCLI", "Celular"}},
        {{"edtCodigoCli3", "CLI_CODIGO", "Cliente"}, {"edtCliente3", "CLI_NOME", "", true},
         {"btnPesqClieC3", nullptr, "..."}, {"btnClientesC3", nullptr, "Cadastro"},
         {"edtFantasia3", "VEN_FANTCLI", "Nome no DAV"}, {"edtCodigoVenc3", "FUN_CODIGO", "Vendedor"},
         {"btnPesqVendc3", nullptr, "..."}, {"edtTipoVenda3", "VEN_TIPO", "Tipo", false, kDicaTipo},
         {"edtTabPreco3", "VEN_PRECO", "Tabela"}, {"btnTabelaPrecos3", nullptr, "Tabela"},
         {"edtCodigoCon3", "PRE_CODIGO", "Intermediador"}, {"btnPesqCorrC3", nullptr, "..."},
         {"rxCanalVenda3", "CVD_CODIGO", "Canal"}, {"edtMunicipio3", "MUN_CODIGO", "Município"}},
        {{"edtCodigoVenc4", "FUN_CODIGO", "Vendedor"}, {"btnPesqVendc4", nullptr, "..."},
         {"edtCodigoCli4", "CLI_CODIGO", "Cliente"}, {"edtCliente4", "CLI_NOME", "", true},
         {"btnPesqClieC4", nullptr, "..."}, {"btnClientesC4", nullptr, "Cadastro"},
         {"edtFantasia4", "VEN_FANTCLI", "Nome no DAV"}, {"edtTipoVenda4", "VEN_TIPO", "Tipo", false, kDicaTipo},
         {"edtCodigoLojC4", "LOJ_CODIGO", "Loja"}, {"edtBarco4", "VEN_NUMPRODUTO", "Nº Produto"}},
        {{"edtCodigoVenc5", "FUN_CODIGO", "Vendedor"}, {"btnPesqVendc5", nullptr, "..."},
         {"edtCodigoCli5", "CLI_CODIGO", "Cliente"}, {"edtCliente5", "CLI_NOME", "", true},
         {"btnPesqClieC5", nullptr, "..."}, {"btnClientesC5", nullptr, "Cadastro"},
         {"edtFantasia5", "VEN_FANTCLI", "Nome no DAV"}, {"edtTipoVenda5", "VEN_TIPO", "Tipo", false, kDicaTipo},
         {"edtCpf5", "VEN_CPFCNPJ", "CPF", false, "CPF do Paciente"}},
    };
    return k[n - 1];
}

// The common header panel, read-only.
const ControleCabecalho kComuns[] = {
    {"edtNumero", "VEN_NUMERO", "Número", true},       {"edtData", "VEN_DATA", "Data", true},
    {"rxSituacao1", "SIT_CODIGO", "Situação", true},   {"edtCodigoUsu", "USU_CODIGO", "Usuário", true},
    {"edtHora", "VEN_HORA", "Hora", true},             {"edtDataBaixa", "VEN_DATABAIXA", "Baixa", true},
    {"edtHoraBaixa", "VEN_HORABAIXA", "", true},       {"edtDataCanc", "VEN_DATACANC", "Cancel.", true},
    {"edtImpVenda", "VEN_IMP_COMPVENDA", "Imp.", true}, {"edtSacrificado", "VEN_SACRIFICADA", "Sacrif.", true},
    {"edtNumReserva", "RES_NUMERO", "Reserva", true},  {"edtEnviarCaixa", "VEN_ENVIARCAIXA", "Caixa", true},
    {"edtAguardaFabrica", "VEN_AGUARDAFABRICA", "Fábrica", true}, {"edtCodigoLoj", "LOJ_CODIGO", "Loja", true},
};

// The sale types of the type lookups.
QString descricaoTipo(const QString& tipo)
{
    static const QHash<QString, QString> k = {
        {u"I"_s, u"INTERNA"_s},   {u"B"_s, u"BONIF.LOJA"_s},   {u"C"_s, u"CONSIGNADA"_s},  {u"T"_s, u"TROCA"_s},
        {u"U"_s, u"DEVOLUCAO"_s}, {u"D"_s, u"COMODATO"_s},     {u"E"_s, u"EXTERNA/SITE"_s}, {u"L"_s, u"LOJA"_s},
        {u"P"_s, u"EXTERNA/APP"_s}, {u"R"_s, u"RETORNO"_s}};
    return k.value(tipo.trimmed());
}

// What the header switch turns off while the header is edited (and on again after); the names
// of later tabs and buttons count once they exist.
const char* const kForaDaEdicao[] = {
    "TabSheet1", "AbaPesquisas", "AbaFilaAprovacao", "AbaVencimentosCheques", "AbaEntregas", "AbaMontagens",
    "AbaFinanceiro", "AbaSeguros", "AbaGED", "AbaVencimentosCCC", "dbnItens", "dbnEntregas", "dbnMontagens",
    "dbnProjetos", "dbnCCC", "dbnConsignacao", "dbgProjetos", "dbgItens1", "dbgItens2", "dbgEntregas", "dbgMontagens",
    "dbgSeguros", "dbgConsignacoes", "dbgVencimentos", "dbgCCC", "plInformacoesAdicionais", "imgReceitaFp",
    "imgPreAprovarFp", "imgAprovarFP", "imgControleEspecial", "btnNovo", "btnAlterar", "btnImprimir", "btnVisuDocu",
    "btnAdicionar", "btnAlterar2", "btnExcluir2", "btnCalcularF", "btnRegrasPromocionais", "btnRegrasPromocionais2",
    "btnPropostas1", "btnPropostas2", "btnAdicionarI", "btnAdicionarE", "btnAlterarE", "btnExcluirE", "btnBaixarE",
    "btnCancelarE", "btnImprimirE", "btnListagensEntregas", "btnAdicionarM", "btnAlterarM", "btnExcluirM",
    "btnBaixarM", "btnCancelarM", "btnImprimirM", "btnListagensMontagens", "btnAdicionarS", "btnExcluirS",
    "btnCertificado", "btnContratoSeguro", "btnAdicionarP", "btnAlterarP", "btnExcluirP", "btnAdicionarV",
    "btnAlterarV", "btnExcluirV", "btnAdicionarC", "btnExcluirC", "btnNovaVc", "btnExcluirVC", "btnTabelaPrecos1",
    "btnTabelaPrecos3"};

struct Aba {
    const char* nome;
    const char* titulo;
};
const Aba kAbasFinanceiro[] = {
    {"AbaFinanceiro", "F6-Financeiro"},          {"AbaOutrasInformacoes", "1-Outras Informações"},
    {"AbaVencimentosCheques", "2-Vencimentos(ch)"}, {"AbaVencimentosCCC", "2-Vencimentos(cc)"},
    {"AbaEntregas", "3-Entregas"},               {"AbaMontagens", "4-Montagens"},
    {"AbaProjetistas", "5-Projetos"},            {"AbaSeguros", "6-Seguros"},
    {"AbaFilaAprovacao", "7-Fila Aprovação"},    {"AbaSugestao", "8-Sugestão"},
    {"AbaPesquisas", "F11-Pesquisas"}};

QWidget* pagina(QTabWidget* abas, const char* nome, const QString& titulo)
{
    auto* w = new QWidget(abas);
    w->setObjectName(QLatin1String(nome));
    abas->addTab(w, titulo);
    return w;
}

bool navegacaoInstalada = false;

class NavegacaoTeclado : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w != QApplication::focusWidget() || w->property("dzEnterProprio").toBool())
            return false;
        // Memos, grids and message boxes keep their keys.
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w)
            || qobject_cast<QMessageBox*>(w->window()))
            return false;
        if (!qobject_cast<QLineEdit*>(w) && !w->inherits("QAbstractSpinBox") && !w->inherits("QComboBox"))
            return false;
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        QWidget* janela = w->window();
        switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            if (w->inherits("QComboBox") && tecla == Qt::Key_Down)
                return false;
            moveFoco(janela, w, true);
            return true;
        case Qt::Key_Up:
            if (w->inherits("QComboBox"))
                return false;
            moveFoco(janela, w, false);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
        }
    }

private:
    static void moveFoco(QWidget* janela, QWidget* atual, bool frente)
    {
        QWidget* w = atual;
        for (int n = 0; n < 500; ++n) {
            w = frente ? w->nextInFocusChain() : w->previousInFocusChain();
            if (!w || w == atual)
                return;
            if (w->window() == janela && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(frente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }
};

}  // namespace fvendas

void instalaNavegacaoTeclado()
{
    if (fvendas::navegacaoInstalada || !qApp)
        return;
    qApp->installEventFilter(new fvendas::NavegacaoTeclado(qApp));
    fvendas::navegacaoInstalada = true;
}

bool navegacaoTecladoInstalada() { return fvendas::navegacaoInstalada; }

ProgramaVendas& programaVendas()
{
    static ProgramaVendas p;
    return p;
}

TfVendas::TfVendas(Tdmv& dmv, SqlConnection& con, AmbienteVendas ambiente, int pessoa, QWidget* parent)
    : QDialog(parent), m_servico(dmv, con, std::move(ambiente)), m_dmv(dmv), FPessoa(pessoa)
{
    setObjectName(u"fVendas"_s);
    setWindowTitle(u"Dazuziv Ezirozired - DAVs"_s);
    if (!dmv.cdsVend().active())
        dmv.AbreVenda(QVariant());
    if (programaVendas().fotos)
        m_fotos = FotosDav(programaVendas().fotos());
    monta();
    // What the checks write (the customer's name, a corrected type) shows at once.
    Dataset& vend = dmv.cdsVend();
    for (auto sinal : {&Dataset::dataChanged, &Dataset::stateChanged, &Dataset::currentChanged, &Dataset::layoutChanged})
        connect(&vend, sinal, this, &TfVendas::mostra);
    instalaNavegacaoTeclado();
}

TfVendas::~TfVendas()
{
    Dataset& vend = m_dmv.cdsVend();
    if (vend.active()) {
        if (m_servico.editando())
            vend.cancel();
        vend.cancelUpdates();
    }
}

void TfVendas::Executar(int APessoa)
{
    if (!programaVendas().cria)
        return;
    TfVendas* f = programaVendas().cria(APessoa);
    if (!f)
        return;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    try {
        f->exec();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
}

void TfVendas::monta()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    raiz->setSpacing(4);
    m_binder = new FieldBinder(m_dmv.cdsVend(), this);
    m_binder->setEditableInBrowse(false);

    // The header buttons with the mode's title.
    auto* plCabAux = new QWidget(this);
    plCabAux->setObjectName(u"plCabAux"_s);
    auto* botoes = new QHBoxLayout(plCabAux);
    botoes->setContentsMargins(0, 0, 0, 0);
    plCabAuxTitulo = new QLabel(u"Cabeçalho"_s, plCabAux);
    plCabAuxTitulo->setObjectName(u"plCabAuxTitulo"_s);
    QFont negrito = plCabAuxTitulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    plCabAuxTitulo->setFont(negrito);
    plCabAuxTitulo->setMinimumWidth(120);
    botoes->addWidget(plCabAuxTitulo);
    const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, void (TfVendas::*acao)()) {
        b = new QPushButton(texto, plCabAux);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b);
    };
    botao(btnNovo, "btnNovo", u"&Novo"_s, &TfVendas::btnNovoClick);
    botao(btnAlterar, "btnAlterar", u"A&lterar"_s, &TfVendas::btnAlterarClick);
    botao(btnDesfazer, "btnDesfazer", u"Des&fazer"_s, &TfVendas::btnDesfazerClick);
    botao(btnGravar, "btnGravar", u"Gra&var"_s, &TfVendas::btnGravarClick);
    btnDesfazer->setEnabled(false);
    btnGravar->setEnabled(false);
    auto* btnVisuDocu = new QPushButton(u"ID DOCs"_s, plCabAux);
    btnVisuDocu->setObjectName(u"btnVisuDocu"_s);
    connect(btnVisuDocu, &QPushButton::clicked, this, [] {
        if (programaVendas().abreForm)
            programaVendas().abreForm(u"TfVendasDocumentos"_s, u"Documentos do DAV"_s, 9);
    });
    botoes->addWidget(btnVisuDocu);
    // The customer messages of the current DAV.
    auto* btnWhatsApp = new QPushButton(u"WhatsApp"_s, plCabAux);
    btnWhatsApp->setObjectName(u"btnWhatsApp"_s);
    auto* menu = new QMenu(btnWhatsApp);
    const std::tuple<const char*, QString, MensagemWhatsApp> mensagens[] = {
        {"MensagemAgradecimentoDAV1", u"Mensagem Agradecimento DAV"_s, MensagemWhatsApp::Agradecimento},
        {"MensagemdeAvisodeEntrega1", u"Mensagem de Aviso de Entrega"_s, MensagemWhatsApp::Entrega},
        {"MensagemdeAvisodeMontagem1", u"Mensagem de Aviso de Montagem"_s, MensagemWhatsApp::Montagem}};
    for (const auto& [nome, titulo, qual] : mensagens) {
        QAction* a = menu->addAction(titulo);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, q = qual] { m_servico.enviaWhatsApp(q); });
    }
    btnWhatsApp->setMenu(menu);
    botoes->addWidget(btnWhatsApp);
    botoes->addStretch();
    raiz->addWidget(plCabAux);

    // The common panel.
    auto* plCabecalho0 = new QWidget(this);
    plCabecalho0->setObjectName(u"plCabecalho0"_s);
    auto* comum = new QGridLayout(plCabecalho0);
    comum->setContentsMargins(0, 0, 0, 0);
    comum->setHorizontalSpacing(4);
    comum->setVerticalSpacing(2);
    int col = 0;
    for (const auto& c : fvendas::kComuns) {
        auto* e = new QLineEdit(plCabecalho0);
        e->setObjectName(QLatin1String(c.nome));
        e->setReadOnly(true);
        const QString campo = QLatin1String(c.campo);
        // Only the date is typed here (with right 15); the rest is shown.
        if (campo == u"VEN_DATA")
            m_binder->bind(e, campo);
        else
            m_mostrados.append({e, campo});
        e->setFocusPolicy(campo == u"VEN_DATA" ? Qt::StrongFocus : Qt::ClickFocus);
        m_campos[0].insert(campo, e);
        auto* r = new QLabel(QString::fromUtf8(c.rotulo), plCabecalho0);
        r->setBuddy(e);
        comum->addWidget(r, 0, col);
        comum->addWidget(e, 1, col);
        ++col;
    }
    raiz->addWidget(plCabecalho0);
    for (QWidget* w : std::as_const(m_campos[0]))
        w->installEventFilter(this);

    // The five header layouts.
    PageCabDav = new QTabWidget(this);
    PageCabDav->setObjectName(u"PageCabDav"_s);
    for (int n = 1; n <= 5; ++n) {
        QWidget* aba = montaCabecalho(n);
        PageCabDav->addTab(aba, QString::number(n));
    }
    PageCabDav->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    raiz->addWidget(PageCabDav);

    // Items (left) and the stock, orders and special sale panel (right).
    auto* meio = new QSplitter(Qt::Horizontal, this);
    PageControl1 = new QTabWidget(meio);
    PageControl1->setObjectName(u"PageControl1"_s);
    QWidget* itens = fvendas::pagina(PageControl1, "TabSheet1", u"Itens"_s);
    fvendas::pagina(PageControl1, "TabSheet18", u"Consignação"_s);
    QWidget* ged = fvendas::pagina(PageControl1, "AbaGED", u"GED"_s);
    auto* li = new QVBoxLayout(itens);
    li->setContentsMargins(2, 2, 2, 2);
    PageItensDav = new QTabWidget(itens);
    PageItensDav->setObjectName(u"PageItensDav"_s);
    for (int n = 1; n <= 11; ++n) {
        const QByteArray nome = n == 11 ? QByteArray("abaitensDav11") : "AbaItensDav" + QByteArray::number(n);
        fvendas::pagina(PageItensDav, nome.constData(), QString::number(n));
    }
    PageItensDav->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    li->addWidget(PageItensDav);
    PageControl11 = new QTabWidget(itens);
    PageControl11->setObjectName(u"PageControl11"_s);
    for (const auto& [nome, grade] : {std::pair{"TabSheet7", "dbgItens1"}, std::pair{"TabSheet20", "dbgItens2"}}) {
        QWidget* p = fvendas::pagina(PageControl11, nome, u"Itens"_s);
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        auto* g = new DatasetGrid(m_dmv.cdsItve(), p);
        g->setObjectName(QLatin1String(grade));
        l->addWidget(g);
    }
    li->addWidget(PageControl11, 1);
    PageControl2 = new QTabWidget(ged);
    PageControl2->setObjectName(u"PageControl2"_s);
    fvendas::pagina(PageControl2, "TabSheet3", u"Fotos da Entrega/Montagem na Venda"_s);
    fvendas::pagina(PageControl2, "TabSheet4", u"Fotos da Entrega no APP"_s);
    (new QVBoxLayout(ged))->addWidget(PageControl2);
    montaGed();
    PageControl3 = new QTabWidget(meio);
    PageControl3->setObjectName(u"PageControl3"_s);
    const std::tuple<const char*, QString, QColor> direita[] = {{"TabSheet6", u"Volumes"_s, QColor(47, 149, 136)},
                                                               {"TabSheet10", u"Pedidos"_s, QColor(0, 51, 102)},
                                                               {"TabSheet19", u"Venda Especial"_s, QColor(193, 39, 45)}};
    for (const auto& [nome, titulo, cor] : direita) {
        fvendas::pagina(PageControl3, nome, titulo);
        PageControl3->tabBar()->setTabTextColor(PageControl3->count() - 1, cor);
    }
    // The stock panel keeps room for its three tabs whatever the item grid holds.
    PageControl3->setMinimumWidth(330);
    meio->setStretchFactor(0, 3);
    meio->setStretchFactor(1, 1);
    raiz->addWidget(meio, 1);

    PageFinanceiro = new QTabWidget(this);
    PageFinanceiro->setObjectName(u"PageFinanceiro"_s);
    for (const auto& a : fvendas::kAbasFinanceiro)
        fvendas::pagina(PageFinanceiro, a.nome, QString::fromUtf8(a.titulo));
    montaPesquisas(PageFinanceiro->findChild<QWidget*>(u"AbaPesquisas"_s));
    montaAprovacao(PageFinanceiro->findChild<QWidget*>(u"AbaFilaAprovacao"_s));
    PageFinanceiro->setMinimumHeight(120);
    raiz->addWidget(PageFinanceiro, 1);
    resize(1340, 720);
}

void TfVendas::montaPesquisas(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    auto* plPesquisasAux = new QWidget(aba);
    plPesquisasAux->setObjectName(u"plPesquisasAux"_s);
    auto* g = new QGridLayout(plPesquisasAux);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    const QDate hoje = m_servico.ambiente().dataServidor ? m_servico.ambiente().dataServidor() : QDate::currentDate();
    int col = 0;
    const auto poe = [&](const QString& rotulo, QWidget* w) {
        if (!rotulo.isEmpty())
            g->addWidget(new QLabel(rotulo, plPesquisasAux), 0, col);
        g->addWidget(w, 1, col++);
    };
    for (const char* nome : {"edtDe", "edtAte"}) {
        auto* d = new DateEdit(hoje, plPesquisasAux);
        d->setObjectName(QLatin1String(nome));
        poe(qstrcmp(nome, "edtDe") == 0 ? u"Data Inicial"_s : u"Data Final"_s, d);
    }
    auto* cbData = new QComboBox(plPesquisasAux);
    cbData->setObjectName(u"cbData"_s);
    cbData->addItems({u"Lanç."_s, u"Baixa"_s});
    poe(u"Data"_s, cbData);
    const std::tuple<const char*, QString, const char*> codigos[] = {
        {"edtCodigo1", u"Loja"_s, nullptr},
        {"edtCodigo2", u"Vendedor"_s, nullptr},
        {"edtCodigo3", u"Cliente"_s, nullptr},
        {"edtCodigo4", u"Carga"_s, "Informe ( carga da entrega )"},
        {"edtCodigo5", u"Lote"_s, "Informe ( lote montagem )"}};
    for (const auto& [nome, rotulo, dica] : codigos) {
        auto* e = new QLineEdit(plPesquisasAux);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(70);
        if (dica)
            e->setToolTip(QString::fromUtf8(dica));
        poe(rotulo, e);
    }
    auto* btnPesqClie = new QPushButton(u"..."_s, plPesquisasAux);
    btnPesqClie->setObjectName(u"btnPesqClie"_s);
    btnPesqClie->setFocusPolicy(Qt::NoFocus);
    connect(btnPesqClie, &QPushButton::clicked, this, [this] {
        if (!programaVendas().pesquisa)
            return;
        if (const std::optional<int> c = programaVendas().pesquisa(u"Clie"_s); c && *c > 0)
            findChild<QLineEdit*>(u"edtCodigo3"_s)->setText(QString::number(*c));
    });
    poe(QString(), btnPesqClie);
    auto* cbTpVenda = new QComboBox(plPesquisasAux);
    cbTpVenda->setObjectName(u"cbTpVenda"_s);
    cbTpVenda->addItems({u"Ext.App"_s, u"Interna"_s, u"Consig."_s, u"Comod"_s, u"Ext.Site"_s, u"Loja"_s, u"Retorno"_s,
                         u"Signada"_s, u"Todas"_s});
    cbTpVenda->setCurrentText(u"Todas"_s);
    poe(u"Tipo"_s, cbTpVenda);
    auto* cbAguardaFabrica = new QComboBox(plPesquisasAux);
    cbAguardaFabrica->setObjectName(u"cbAguardaFabrica"_s);
    cbAguardaFabrica->addItems({u"Sim"_s, u"Não"_s, u"Todos"_s});
    cbAguardaFabrica->setCurrentText(u"Todos"_s);
    poe(u"Aguarda Fábrica"_s, cbAguardaFabrica);
    auto* btnPesqData = new QPushButton(u"Pesquisar"_s, plPesquisasAux);
    btnPesqData->setObjectName(u"btnPesqData"_s);
    connect(btnPesqData, &QPushButton::clicked, this, &TfVendas::btnPesqDataClick);
    poe(QString(), btnPesqData);
    auto* btnPesqDataPend = new QPushButton(u"Pesquisar ( vendas pendentes )"_s, plPesquisasAux);
    btnPesqDataPend->setObjectName(u"btnPesqDataPend"_s);
    connect(btnPesqDataPend, &QPushButton::clicked, this, [this, cbTpVenda] {
        m_servico.pesquisaPendentes(cbTpVenda->currentText());
    });
    poe(QString(), btnPesqDataPend);
    g->setColumnStretch(col, 1);
    l->addWidget(plPesquisasAux);
    auto* dbgVendas = new DatasetGrid(m_dmv.cdsPesqVend(), aba);
    dbgVendas->setObjectName(u"dbgVendas"_s);
    dbgVendas->setToolTip(u"Click no cabeçalho da coluna para ordenação"_s);
    connect(dbgVendas, &QAbstractItemView::doubleClicked, this, [this] { PosicionaDav(m_dmv.cdsPesqVend()); });
    l->addWidget(dbgVendas, 1);
}

void TfVendas::montaAprovacao(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    auto* painel = new QWidget(aba);
    auto* g = new QHBoxLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    const QDate hoje = m_servico.ambiente().dataServidor ? m_servico.ambiente().dataServidor() : QDate::currentDate();
    for (const auto& [nome, rotulo] : {std::pair{"edtDeA", "Data inicial"}, std::pair{"edtAteA", "Data final"}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), painel));
        auto* d = new DateEdit(hoje, painel);
        d->setObjectName(QLatin1String(nome));
        g->addWidget(d);
    }
    for (const auto& [nome, rotulo] : {std::pair{"edtCodigo1A", "Loja"}, std::pair{"edtCodigo2A", "Vendedor"}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), painel));
        auto* e = new QLineEdit(painel);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(70);
        g->addWidget(e);
    }
    auto* cbSituacao = new QComboBox(painel);
    cbSituacao->setObjectName(u"cbSituacao"_s);
    cbSituacao->addItems({u"1 - Pendente"_s, u"2 - Baixado"_s, u"3 - Cancelado"_s, u"4 - Aprovado"_s, u"5 - Reprovado"_s});
    cbSituacao->setCurrentIndex(3);
    g->addWidget(cbSituacao);
    auto* btnPesqDataA = new QPushButton(u"Pesquisa ( período )"_s, painel);
    btnPesqDataA->setObjectName(u"btnPesqDataA"_s);
    connect(btnPesqDataA, &QPushButton::clicked, this, [this, cbSituacao] {
        FiltroAprovacao x;
        x.de = findChild<QDateEdit*>(u"edtDeA"_s)->date();
        x.ate = findChild<QDateEdit*>(u"edtAteA"_s)->date();
        x.loja = findChild<QLineEdit*>(u"edtCodigo1A"_s)->text();
        x.vendedor = findChild<QLineEdit*>(u"edtCodigo2A"_s)->text();
        x.situacao = cbSituacao->currentIndex() + 1;
        m_servico.pesquisaAprovacao(x);
    });
    g->addWidget(btnPesqDataA);
    g->addStretch();
    l->addWidget(painel);
    auto* grade = new DatasetGrid(m_dmv.cdsPesqVdaa(), aba);
    grade->setObjectName(u"dbgVendasAprovacao"_s);
    grade->setToolTip(u"Click no cabeçalho da coluna para ordenação"_s);
    connect(grade, &QAbstractItemView::doubleClicked, this, [this] { PosicionaDav(m_dmv.cdsPesqVdaa()); });
    l->addWidget(grade, 1);
}

void TfVendas::montaGed()
{
    QWidget* venda = PageControl2->widget(0);
    auto* lv = new QHBoxLayout(venda);
    lstArquivos = new QListWidget(venda);
    lstArquivos->setObjectName(u"lstArquivos"_s);
    lstArquivos->setToolTip(u"Duplo click para visualizar"_s);
    lstArquivos->setMaximumWidth(260);
    img = new QLabel(venda);
    img->setObjectName(u"img"_s);
    img->setToolTip(u"Duplo click na imagem p/ zoom"_s);
    img->setAlignment(Qt::AlignCenter);
    lv->addWidget(lstArquivos);
    lv->addWidget(img, 1);
    connect(lstArquivos, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { mostraFoto(u"Vendas"_s, i->text(), img); });
    QWidget* app = PageControl2->widget(1);
    auto* la = new QHBoxLayout(app);
    lstArquivosEnt = new QTreeWidget(app);
    lstArquivosEnt->setObjectName(u"lstArquivosEnt"_s);
    lstArquivosEnt->setHeaderLabels({u"Nome( 2 clicks para download)"_s, u"Entrega"_s, u"Chave"_s});
    lstArquivosEnt->setColumnHidden(1, true);
    lstArquivosEnt->setColumnHidden(2, true);
    lstArquivosEnt->setRootIsDecorated(false);
    lstArquivosEnt->setMaximumWidth(260);
    connect(lstArquivosEnt, &QTreeWidget::itemDoubleClicked, this, &TfVendas::lstArquivosEntDblClick);
    lstArquivosEntLocal = new QListWidget(app);
    lstArquivosEntLocal->setObjectName(u"lstArquivosEntLocal"_s);
    lstArquivosEntLocal->setToolTip(u"Nome( 2 clicks para visualizar)"_s);
    lstArquivosEntLocal->setMaximumWidth(260);
    connect(lstArquivosEntLocal, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { mostraFoto(u"Entregas"_s, i->text(), imgEnt); });
    imgEnt = new QLabel(app);
    imgEnt->setObjectName(u"imgEnt"_s);
    imgEnt->setAlignment(Qt::AlignCenter);
    la->addWidget(lstArquivosEnt);
    la->addWidget(lstArquivosEntLocal);
    la->addWidget(imgEnt, 1);
}

void TfVendas::CarregaArquivosGed()
{
    lstArquivos->clear();
    img->clear();
    Dataset& vend = m_dmv.cdsVend();
    if (vend.active() && !vend.isEmpty())
        lstArquivos->addItems(m_fotos.fotosVenda(vend.fieldByName(u"VEN_NUMERO"_s).asInteger()));
}

void TfVendas::CarregaImagensDav()
{
    lstArquivosEnt->clear();
    imgEnt->clear();
    Dataset& vend = m_dmv.cdsVend();
    QString ultima;
    if (vend.active() && !vend.isEmpty()) {
        try {
            Dataset& imag = m_dmv.cdsImag(vend.fieldByName(u"VEN_NUMERO"_s).asInteger());
            for (imag.first(); !imag.eof(); imag.next()) {
                ultima = imag.fieldByName(u"IMG_NUMERO_DOC"_s).asString();
                new QTreeWidgetItem(lstArquivosEnt, {imag.fieldByName(u"IMG_NOME"_s).asString(), ultima,
                                                     imag.fieldByName(u"IMG_URL"_s).asString()});
            }
            imag.close();
        } catch (const UserError& e) {
            MostraMensagem(e.message());
        }
    }
    ListaFotosEntregaLocal(ultima);
}

void TfVendas::ListaFotosEntregaLocal(const QString& entrega)
{
    lstArquivosEntLocal->clear();
    lstArquivosEntLocal->addItems(m_fotos.fotosEntrega(entrega));
}

void TfVendas::lstArquivosEntDblClick()
{
    if (!RegistroSelecionado(m_dmv.cdsVend()))
        return;
    MostraMensagem(u"Requer Senha p/ auditoria do sistema. Perfil Usuário 205. Enter Continua"_s);
    if (!m_servico.ambiente().autoriza || !m_servico.ambiente().autoriza(205))
        return;
    QTreeWidgetItem* i = lstArquivosEnt->currentItem();
    if (!i) {
        MostraMensagem(u"Selecione um item para baixar a imagem."_s);
        return;
    }
    if (m_fotos.baixa(i->text(1), i->text(2), i->text(0)))
        CarregaImagensDav();
}

void TfVendas::mostraFoto(const QString& subpasta, const QString& nome, QLabel* imagem)
{
    const QString caminho = m_fotos.caminho(subpasta, nome);
    imagem->clear();
    if (caminho.isEmpty())
        return;
    static const QStringList kFotos = {u"BMP"_s, u"JPG"_s, u"JPEG"_s, u"TIF"_s, u"PNG"_s};
    if (kFotos.contains(QFileInfo(caminho).suffix().toUpper())) {
        const QPixmap p(caminho);
        if (!p.isNull())
            imagem->setPixmap(p.scaled(imagem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    // Other documents open in the desktop's program for them, never through a shell.
    if (programaVendas().abreArquivo && !programaVendas().abreArquivo(caminho))
        MostraMensagem(u"Não foi possível abrir o arquivo: "_s + QFileInfo(caminho).fileName());
}

void TfVendas::Sugestao()
{
    if (!m_servico.sugestao())
        return;
    QWidget* aba = PageFinanceiro->findChild<QWidget*>(u"AbaSugestao"_s);
    // The grid comes with the first suggestion: its query needs a product.
    if (!aba->findChild<DatasetGrid*>(u"dbgSugestaoVendas"_s)) {
        auto* l = new QVBoxLayout(aba);
        l->setContentsMargins(2, 2, 2, 2);
        auto* grade = new DatasetGrid(m_dmv.cdsSugv(m_dmv.cdsItve().fieldByName(u"PRO_CODIGO"_s).asString()), aba);
        grade->setObjectName(u"dbgSugestaoVendas"_s);
        l->addWidget(grade);
    }
    PageFinanceiro->setCurrentWidget(aba);
}

void TfVendas::btnPesqDataClick()
{
    FiltroPesquisaDav x;
    x.de = findChild<QDateEdit*>(u"edtDe"_s)->date();
    x.ate = findChild<QDateEdit*>(u"edtAte"_s)->date();
    x.dataBaixa = findChild<QComboBox*>(u"cbData"_s)->currentIndex() == 1;
    x.loja = findChild<QLineEdit*>(u"edtCodigo1"_s)->text();
    x.vendedor = findChild<QLineEdit*>(u"edtCodigo2"_s)->text();
    x.cliente = findChild<QLineEdit*>(u"edtCodigo3"_s)->text();
    x.carga = findChild<QLineEdit*>(u"edtCodigo4"_s)->text();
    x.lote = findChild<QLineEdit*>(u"edtCodigo5"_s)->text();
    x.tipo = findChild<QComboBox*>(u"cbTpVenda"_s)->currentText();
    x.fabrica = findChild<QComboBox*>(u"cbAguardaFabrica"_s)->currentText();
    m_servico.pesquisaDavs(x);
}

void TfVendas::PosicionaDav(Dataset& lista)
{
    if (!m_servico.posicionaDav(lista))
        return;
    HabilitaEdicaoCabecalho(false, u"Cabeçalho"_s);
    atualiza();
    PageControl1->setCurrentIndex(0);
    CarregaArquivosGed();
    CarregaImagensDav();
}

QWidget* TfVendas::montaCabecalho(int n)
{
    auto* aba = new QWidget(PageCabDav);
    aba->setObjectName(u"AbaDav%1"_s.arg(n));
    auto* l = new QVBoxLayout(aba);
    l->setContentsMargins(2, 2, 2, 2);
    auto* painel = new QWidget(aba);
    painel->setObjectName(u"plCabecalho%1"_s.arg(n));
    auto* g = new QGridLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    int col = 0;
    int linha = 0;
    QLineEdit* ultimo = nullptr;
    for (const auto& c : fvendas::layout(n)) {
        const QString nome = QLatin1String(c.nome);
        if (!c.campo) {
            auto* b = new QPushButton(QString::fromUtf8(c.rotulo), painel);
            b->setObjectName(nome);
            b->setFocusPolicy(Qt::NoFocus);
            g->addWidget(b, linha + 1, col++);
            if (nome.startsWith(u"btnPesqClie"))
                connect(b, &QPushButton::clicked, this, [this, n] {
                    PesquisaCliente();
                    foca(n == 2 ? u"FUN_CODIGO"_s : u"VEN_FANTCLI"_s);
                });
            else if (nome.startsWith(u"btnClienteC22"))
                connect(b, &QPushButton::clicked, this, [this] {
                    AbreCadastroCliente(true);
                    foca(u"CLI_CODIGO"_s);
                });
            else if (nome.startsWith(u"btnClientes"))
                connect(b, &QPushButton::clicked, this, [this] {
                    AbreCadastroCliente(false);
                    foca(u"CLI_CODIGO"_s);
                });
            else if (nome.startsWith(u"btnPesqVend"))
                connect(b, &QPushButton::clicked, this, [this, n] {
                    PesquisaVendedor();
                    foca(n >= 4 ? u"CLI_CODIGO"_s : u"FUN_CODIGO"_s);
                });
            else if (nome == u"btnCorretor" || nome == u"btnPesqCorrC3")
                connect(b, &QPushButton::clicked, this, [this] {
                    PesquisaCorretor();
                    foca(u"PRE_CODIGO"_s);
                });
            else if (nome.startsWith(u"btnTabelaPrecos"))
                connect(b, &QPushButton::clicked, this, [this] {
                    m_servico.alteraTabelaPrecos();
                    atualiza();
                });
            continue;
        }
        const QString campo = QLatin1String(c.campo);
        auto* e = new QLineEdit(painel);
        e->setObjectName(nome);
        e->setReadOnly(c.somenteLeitura);
        if (c.somenteLeitura)
            e->setFocusPolicy(Qt::NoFocus);
        if (c.dica)
            e->setToolTip(QString::fromUtf8(c.dica));
        if (!m_dmv.cdsVend().findField(campo))
            e->setEnabled(false);
        else if (c.somenteLeitura)
            m_mostrados.append({e, campo});
        else
            m_binder->bind(e, campo);
        e->installEventFilter(this);
        m_campos[n].insert(campo, e);
        if (!QString::fromUtf8(c.rotulo).isEmpty()) {
            auto* r = new QLabel(QString::fromUtf8(c.rotulo), painel);
            r->setBuddy(e);
            g->addWidget(r, linha, col);
        }
        g->addWidget(e, linha + 1, col++);
        if (campo == u"VEN_TIPO") {
            e->setProperty("dzEnterProprio", true);
            e->setMaximumWidth(40);
            auto* rx = new QLabel(painel);
            rx->setObjectName(n == 1 ? u"rxTipoVenda"_s : u"rxTipoVenda%1"_s.arg(n));
            rx->setMinimumWidth(90);
            m_tipos.append(rx);
            g->addWidget(rx, linha + 1, col++);
        } else if (campo == u"CLI_NOME" || campo == u"VEN_FANTCLI") {
            e->setMinimumWidth(180);
        } else if (campo.endsWith(u"_CODIGO") || campo == u"VEN_PRECO" || campo == u"VEN_SISTEMA") {
            e->setMaximumWidth(70);
        }
        ultimo = e;
        // Two rows of fields: the customer and seller first, the rest below.
        if (col >= 10) {
            col = 0;
            linha += 2;
        }
    }
    // The last field of the layout records the header on Enter.
    if (ultimo)
        ultimo->setProperty("dzEnterProprio", true);
    g->setColumnStretch(g->columnCount(), 1);
    l->addWidget(painel);
    return aba;
}

QWidget* TfVendas::campo(const QString& nomeCampo) const
{
    if (QWidget* w = m_campos.value(m_servico.layoutCabecalho()).value(nomeCampo))
        return w;
    return m_campos.value(0).value(nomeCampo);
}

void TfVendas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    if (FPessoa > 0)
        m_dmv.AbreVenda(FPessoa);
    aplicaLayouts();
    atualiza();
    CarregaArquivosGed();
    CarregaImagensDav();
}

void TfVendas::aplicaLayouts()
{
    const int cab = m_servico.layoutCabecalho();
    for (int i = 0; i < PageCabDav->count(); ++i)
        PageCabDav->setTabVisible(i, i == cab - 1);
    PageCabDav->setCurrentIndex(cab - 1);
    const int itens = m_servico.layoutItens();
    for (int i = 0; i < PageItensDav->count(); ++i)
        PageItensDav->setTabVisible(i, i == itens - 1);
    PageItensDav->setCurrentIndex(itens - 1);
    PageControl11->setTabVisible(0, itens != 4);
    PageControl11->setTabVisible(1, itens == 4);
    PageControl11->setCurrentIndex(itens == 4 ? 1 : 0);
    PageControl1->setTabVisible(1, m_servico.consignacaoVisivel());
    PageControl1->setCurrentIndex(0);
    PageControl3->setTabVisible(2, m_servico.vendaEspecialVisivel());
    PageControl3->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    const std::vector<int> abas = m_servico.abasFinanceiro();
    for (int i = 0; i < PageFinanceiro->count(); ++i)
        PageFinanceiro->setTabVisible(i, std::find(abas.begin(), abas.end(), i) != abas.end());
    PageFinanceiro->setCurrentIndex(m_servico.financeiroPrimeiro() ? 0 : 1);
    const bool lojaItem = m_servico.lojaItemSomenteLeitura();
    for (const char* nome : {"edtCodigoLoj1", "edtCodigoLoj4"}) {
        if (auto* e = findChild<QLineEdit*>(QLatin1String(nome))) {
            e->setReadOnly(lojaItem);
            e->setFocusPolicy(lojaItem ? Qt::NoFocus : Qt::StrongFocus);
        }
    }
}

void TfVendas::mostra()
{
    Dataset& vend = m_dmv.cdsVend();
    const bool linha = vend.active() && (!vend.isEmpty() || vend.state() == Dataset::State::Insert);
    for (const auto& [e, nomeCampo] : std::as_const(m_mostrados)) {
        Field* f = linha ? vend.findField(nomeCampo) : nullptr;
        e->setText(f ? f->displayText() : QString());
    }
    Field* tipo = linha ? vend.findField(u"VEN_TIPO"_s) : nullptr;
    for (QLabel* rx : std::as_const(m_tipos))
        rx->setText(tipo ? fvendas::descricaoTipo(tipo->asString()) : QString());
}

void TfVendas::atualiza()
{
    m_binder->refresh();
    mostra();
    const bool editando = m_servico.editando();
    if (auto* data = qobject_cast<QLineEdit*>(m_campos.value(0).value(u"VEN_DATA"_s)))
        data->setReadOnly(!(editando && m_servico.dataEditavel()));
    for (int n = 1; n <= 5; ++n) {
        const auto& campos = m_campos.value(n);
        for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
            bool habilitado = true;
            if (it.key() == u"VEN_TIPO")
                habilitado = m_servico.tiposHabilitados() || !editando;
            else if (it.key() == u"LOJ_CODIGO")
                habilitado = m_servico.lojaHabilitada() || !editando;
            else if (it.key() == u"VEN_PRECO")
                habilitado = m_servico.tabelaHabilitada() || !editando;
            else if (it.key() == u"FUN_CODIGO")
                habilitado = m_servico.vendedorHabilitado() || !editando;
            if (m_dmv.cdsVend().findField(it.key()))
                it.value()->setEnabled(habilitado);
        }
        for (const char* nome : {"btnPesqVendC1", "btnPesqVendC2", "btnPesqVendc3", "btnPesqVendc4", "btnPesqVendc5"}) {
            if (auto* b = findChild<QPushButton*>(QLatin1String(nome)))
                b->setEnabled(m_servico.vendedorHabilitado() || !editando);
        }
    }
}

void TfVendas::HabilitaEdicaoCabecalho(bool editando, const QString& titulo)
{
    plCabAuxTitulo->setText(titulo);
    PageControl1->setCurrentIndex(0);
    for (const char* nome : fvendas::kForaDaEdicao) {
        QWidget* w = findChild<QWidget*>(QLatin1String(nome));
        if (!w)
            continue;
        w->setEnabled(!editando);
    }
    btnGravar->setEnabled(editando);
    btnDesfazer->setEnabled(editando);
}

void TfVendas::foca(const QString& nomeCampo)
{
    if (nomeCampo.isEmpty())
        return;
    if (QWidget* w = campo(nomeCampo); w && w->isEnabled()) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
}

void TfVendas::btnNovoClick()
{
    if (!m_servico.novo()) {
        atualiza();
        return;
    }
    HabilitaEdicaoCabecalho(true, u"Inclusão"_s);
    atualiza();
    foca(m_servico.campoFoco());
}

void TfVendas::btnAlterarClick()
{
    if (!m_servico.alterar()) {
        atualiza();
        return;
    }
    HabilitaEdicaoCabecalho(true, u"Alteração"_s);
    atualiza();
    foca(m_servico.campoFoco());
}

void TfVendas::btnDesfazerClick()
{
    m_servico.desfazer();
    HabilitaEdicaoCabecalho(false, u"Cabeçalho"_s);
    atualiza();
    foca(m_servico.campoFoco());
}

void TfVendas::btnGravarClick()
{
    // What is being typed is written first.
    if (QWidget* w = focusWidget())
        w->clearFocus();
    if (!m_servico.editando())
        return;
    const bool ok = m_servico.gravar();
    if (!ok && m_servico.editando()) {
        atualiza();
        foca(m_servico.campoFoco());
        return;
    }
    HabilitaEdicaoCabecalho(false, u"Cabeçalho"_s);
    atualiza();
    foca(m_servico.campoFoco());
}

void TfVendas::escreveCampo(const QString& nomeCampo, int valor)
{
    Dataset& vend = m_dmv.cdsVend();
    if (!m_servico.editando())
        return;
    try {
        vend.fieldByName(nomeCampo).setValue(valor);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
    atualiza();
}

void TfVendas::PesquisaCliente()
{
    if (!programaVendas().pesquisa)
        return;
    const std::optional<int> codigo = programaVendas().pesquisa(u"Clie"_s);
    if (!codigo || !m_servico.editando())
        return;
    const int situacao = m_dmv.cdsVend().fieldByName(u"SIT_CODIGO"_s).asInteger();
    if (situacao == 2 || situacao == 3)
        return;
    escreveCampo(u"CLI_CODIGO"_s, *codigo);
}

void TfVendas::PesquisaVendedor()
{
    if (!programaVendas().pesquisa)
        return;
    if (const std::optional<int> codigo = programaVendas().pesquisa(u"Vend"_s))
        escreveCampo(u"FUN_CODIGO"_s, *codigo);
}

void TfVendas::PesquisaCorretor()
{
    if (!programaVendas().pesquisa)
        return;
    if (const std::optional<int> codigo = programaVendas().pesquisa(u"Pres"_s))
        escreveCampo(u"PRE_CODIGO"_s, *codigo);
}

void TfVendas::AbreCadastroCliente(bool resumido)
{
    if (m_servico.ambiente().direito && m_servico.ambiente().direito(31) != QLatin1String("S")) {
        MostraMensagem(u"Usuário sem acesso a clientes. Perfil Usuario: 31"_s);
        return;
    }
    if (!programaVendas().cadastroCliente)
        return;
    Dataset& vend = m_dmv.cdsVend();
    const qint64 atual = vend.active() && !vend.isEmpty() ? vend.fieldByName(u"CLI_CODIGO"_s).asInteger() : 0;
    const qint64 retorno = programaVendas().cadastroCliente(resumido, atual);
    if (retorno > 0 && m_servico.editando() && vend.fieldByName(u"SIT_CODIGO"_s).asInteger() == 1)
        escreveCampo(u"CLI_CODIGO"_s, int(retorno));
}

void TfVendas::enterNoTipo(QWidget* editor)
{
    const QString nome = editor->objectName();
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || !m_servico.editando())
        return;
    editor->clearFocus();  // writes what was typed
    Dataset& vend = m_dmv.cdsVend();
    const int layout = m_servico.layoutCabecalho();
    const bool ultimo = nome == u"edtBarco4" || nome == u"edtCpf5";
    const bool tipo = nome.startsWith(u"edtTipoVenda");
    if (tipo || ultimo) {
        const QString atual = vend.fieldByName(u"VEN_TIPO"_s).asString().trimmed();
        const QString certo = ServicoVendas::corrigeTipo(atual, layout, ultimo);
        if (certo != atual)
            vend.fieldByName(u"VEN_TIPO"_s).setValue(certo);
        atualiza();
    }
    // Layouts 4 and 5 only correct the type on their type field.
    if (tipo && layout >= 4) {
        editor->setFocus();
        return;
    }
    btnGravarClick();
}

bool TfVendas::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QLineEdit*>(watched);
    if (w && event->type() == QEvent::MouseButtonDblClick) {
        // The corrections of a recorded DAV.
        static const QHash<QString, CorrecaoDav> kCorrecoes = {
            {u"edtData"_s, CorrecaoDav::Data},           {u"edtDataCanc"_s, CorrecaoDav::DataCancelamento},
            {u"edtDataBaixa"_s, CorrecaoDav::DataBaixa}, {u"edtEnviarCaixa"_s, CorrecaoDav::EnviarCaixa},
            {u"edtSacrificado"_s, CorrecaoDav::Sacrificado}, {u"edtCodigoUsu"_s, CorrecaoDav::Usuario},
            {u"edtCodigoCli5"_s, CorrecaoDav::Cliente},  {u"edtCodigoCon1"_s, CorrecaoDav::Intermediador},
            {u"edtCodigoCon3"_s, CorrecaoDav::Intermediador}, {u"edtCodigoVenc1"_s, CorrecaoDav::Vendedor},
            {u"edtCodigoVenc2"_s, CorrecaoDav::Vendedor}, {u"edtCodigoVenc3"_s, CorrecaoDav::Vendedor},
            {u"edtCodigoVenc4"_s, CorrecaoDav::Vendedor}, {u"edtCodigoVenc5"_s, CorrecaoDav::Vendedor}};
        const auto it = kCorrecoes.constFind(w->objectName());
        if (it != kCorrecoes.cend()) {
            m_servico.corrige(*it);
            atualiza();
            return true;
        }
    }
    if (w && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The field being typed is painted light yellow.
        w->setStyleSheet(event->type() == QEvent::FocusIn && !w->isReadOnly()
                             ? u"QLineEdit { background: rgb(255,255,128); }"_s
                             : QString());
    } else if (w && event->type() == QEvent::KeyPress && w->property("dzEnterProprio").toBool()) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            enterNoTipo(w);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
