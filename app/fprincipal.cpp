#include "app/fprincipal.h"

#include "app/fatalhos.h"
#include "app/flogin.h"
#include "app/fm_bina01.h"
#include "app/fnotificacoesravo.h"
#include "app/formssistema.h"
#include "app/fsobre.h"
#include "app/ftelaabert.h"
#include "app/menulateral.h"
#include "app/menuprincipal.h"
#include "app/painelprincipal.h"
#include "app/parametroloja.h"
#include "core/calendar.h"
#include "core/dialogs.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "core/reportlogo.h"
#include "core/usererror.h"
#include "core/userfeedback.h"
#include "core/waitcursor.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmb.h"
#include "data/modules/registrosbasicos.h"
#include "data/primeirainstalacao.h"
#include "data/systemmessagebox.h"
#include "platform/gui/navegador.h"
#include "platform/gui/notifier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The connection's key that the database's own code reads back.
constexpr qint64 kChaveContexto = 1;

const char* const kAcoesModulos[] = {
    "actCaixas", "actModuloClientes", "actBaterPonto", "actCompras", "actEstoques", "actDFe", "actFiscos",
    "actVendas", "actFinanceiro", "actFrotas", "actOS", "actSimulador", "actSuporte", "actAgendaContatos",
    "actPedidoAssistencia", "actProdutos", "actPedidosComprasProdutos", "actNFe", "actClientes", "actDavs",
    "actSaidasFiscos"};

const char* const kEntradasModulos[][2] = {{"menu_2_36", "Cobranças"}, {"menu_2_37", "Consulta"}, {"menu_1_38", "EFD"},
                                           {"Gestoes1", "Gestões"},    {"Integraes1", "Integrações"},
                                           {"Listagens1", "Listagens"}};

// The link pictures: name, hint, [LINKS] key of its address.
struct Link {
    const char* imagem;
    const char* dica;
    const char* chave;
};
const Link kLinks[] = {
    {"Image1", "Facebook", "FACEBOOK"},       {"Image2", "Twitter", "TWITTER"},
    {"Image4", "Instagram", "INSTAGRAM"},     {"Image5", "Linkedin", "LINKEDIN"},
    {"Image6", "Youtube", "YOUTUBE"},         {"Image21", "WhatsApp", "WHATSAPP"},
    {"Image22", "Site", "SITE"},              {"Image26", "AnyDesk", "ANYDESK"},
    {"Image7", "Painel Digital", "PAINELDIGITAL"}, {"Image9", "Chat MFE", "CHAT"},
    {"imgMapaSistema", "Mapa Sistema", "MAPASISTEMA"}, {"Image25", "Notícias", "NOTICIAS"},
};

// Enter and Down move to the next control, Up to the previous one, except in memos and grids
// and in message boxes. The key still reaches the control.
class EnterComoTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        QWidget* foco = QApplication::focusWidget();
        if (!foco || watched != foco)
            return false;  // once, at the control itself, not again while the key climbs
        const auto* k = static_cast<QKeyEvent*>(event);
        const int tecla = k->key();
        const bool avanca = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
        if (!avanca && tecla != Qt::Key_Up)
            return false;
        if (qobject_cast<QTextEdit*>(foco) || qobject_cast<QPlainTextEdit*>(foco) || qobject_cast<QAbstractItemView*>(foco))
            return false;
        QWidget* janela = foco->window();
        if (!janela || qobject_cast<QMessageBox*>(janela) || qobject_cast<QMainWindow*>(janela))
            return false;
        QWidget* proximo = avanca ? foco->nextInFocusChain() : foco->previousInFocusChain();
        for (int i = 0; proximo && proximo != foco && i < 500; ++i) {
            if (proximo->window() == janela && proximo->isEnabled() && proximo->isVisible()
                && (proximo->focusPolicy() & Qt::TabFocus))
                break;
            proximo = avanca ? proximo->nextInFocusChain() : proximo->previousInFocusChain();
        }
        if (proximo && proximo != foco)
            proximo->setFocus(avanca ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return false;
    }
};

}  // namespace

ServicosPrincipal ServicosPrincipal::padrao()
{
    ServicosPrincipal s;
    s.internet = &Estacao::conectadoInternet;
    s.ipLocal = &Estacao::IPLocal;
    s.abreEndereco = &Navegador::abre;
    s.lerNotificacoes = [](const ConnectionParams& p) { return lerNotificacoesDia(p); };
    s.verificaAtualizacao = [](const QString&) { return VerificacaoAtualizacao{}; };
    return s;
}

ConfigPrincipal ConfigPrincipal::ler(const QString& arquivoEndereco)
{
    const IniFile ini(arquivoEndereco);
    ConfigPrincipal c;
    c.cnpjFornecedor = ini.readString(QStringLiteral("FORNECEDOR"), QStringLiteral("CNPJ")).trimmed();
    for (const Link& l : kLinks)
        c.links.insert(QLatin1String(l.imagem), ini.readString(QStringLiteral("LINKS"), QLatin1String(l.chave)).trimmed());
    c.links.insert(QStringLiteral("Manual"), ini.readString(QStringLiteral("LINKS"), QStringLiteral("MANUAL")).trimmed());
    c.manifestoAtualizacao = ini.readString(QStringLiteral("ATUALIZACAO"), QStringLiteral("MANIFESTO")).trimmed();
    c.certificadosAtualizacao = ini.readString(QStringLiteral("ATUALIZACAO"), QStringLiteral("CERTIFICADOS")).trimmed();
    return c;
}

TfPrincipal::TfPrincipal(QWidget* parent)
    : QMainWindow(parent)
    , m_servicos(ServicosPrincipal::padrao())
{
    setObjectName(QStringLiteral("fPrincipal"));
    setWindowTitle(QStringLiteral("ERP - Dazuziv Ezirozired"));
    resize(1024, 700);
    m_config = ConfigPrincipal::ler(TdmCon::arquivoEndereco());
    const ConfigPrincipal& cfg = m_config;
    m_servicos.verificaAtualizacao = [cfg](const QString& manifesto) {
        return VerificaAtualizacao(manifesto, QLatin1String(kVersaoSistema), chavePublicaAtualizacao(), 5000,
                                   cfg.certificadosAtualizacao);
    };
    if (Tdma::exists())
        dma().setCnpjFornecedor(m_config.cnpjFornecedor);
    registraFormsSistema(m_formularios, []() -> SqlConnection& { return dmCon().conexao(); });
    aplicaRegistrosForms(m_formularios);
    m_formularios.add(QStringLiteral("TfNotificacoesRavo"), [this] {
        return new TfNotificacoesRavo(dmb().registros(), dmCon().conexao(), nullptr, [this] { return m_relogio.agora(); });
    });
    criaEntradas();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("plCliente"));
    auto* h = new QHBoxLayout(central);
    plMenu = new QWidget(central);  // the side panel of category buttons hangs here
    plMenu->setObjectName(QStringLiteral("plMenu"));
    plMenu->setFixedWidth(225);
    auto* coluna = new QVBoxLayout(plMenu);
    coluna->setContentsMargins(0, 0, 0, 0);
    m_lateral = new MenuLateral(*this, plMenu);
    coluna->addWidget(m_lateral);
    m_acoes = m_lateral->acoes();
    h->addWidget(plMenu);
    auto* plPrincipal = new QWidget(central);
    plPrincipal->setObjectName(QStringLiteral("plPrincipal"));
    auto* v = new QVBoxLayout(plPrincipal);
    criaCabecalho(plPrincipal);
    m_paineis = new PainelPrincipal(plPrincipal);
    connect(m_paineis, &PainelPrincipal::atualizar, this, &TfPrincipal::AtualizaPaineis);
    m_lateral->ligaPopup(m_paineis);
    v->addWidget(m_paineis, 1);
    auto* baixo = new QHBoxLayout;
    ReMensagens = new QTextEdit(plPrincipal);
    ReMensagens->setObjectName(QStringLiteral("ReMensagens"));
    ReMensagens->setReadOnly(true);
    ReMensagens->setMaximumHeight(110);
    baixo->addWidget(ReMensagens, 1);
    tiImage = new QLabel(plPrincipal);
    tiImage->setObjectName(QStringLiteral("tiImage"));
    const QImage logo = loadFirstImage(Paths::root(), {QStringLiteral("EXEC\\LOGOSUPORTE.BMP"),
                                                       QStringLiteral("EXEC\\LOGOSUPORTE.PNG"),
                                                       QStringLiteral("EXEC\\LOGOSUPORTE.JPG"),
                                                       QStringLiteral("EXEC\\LOGOSUPORTE.TIF")});
    if (!logo.isNull())
        tiImage->setPixmap(QPixmap::fromImage(logo).scaledToHeight(100, Qt::SmoothTransformation));
    baixo->addWidget(tiImage);
    v->addLayout(baixo);
    criaLinks(plPrincipal);
    h->addWidget(plPrincipal, 1);
    setCentralWidget(central);

    m_enterComoTab = new EnterComoTab(this);
    qApp->installEventFilter(m_enterComoTab);
}

TfPrincipal::~TfPrincipal()
{
    qApp->removeEventFilter(m_enterComoTab);
}

void TfPrincipal::criaEntradas()
{
    // The menu tree inserts its menus before "Login", which stays the last entry of the bar.
    m_login = menuBar()->addAction(QStringLiteral("Login"));
    m_login->setObjectName(QStringLiteral("Login"));
    m_login->setShortcut(Qt::Key_F12);
    connect(m_login, &QAction::triggered, this, &TfPrincipal::Login1Click);

    m_menu = new MenuPrincipal(*this, menuBar(), m_login);
    m_entradas = m_menu->entradas();
}

void TfPrincipal::criaCabecalho(QWidget* pai)
{
    auto* linha = new QHBoxLayout;
    lblUsuario = new QLabel(pai);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    lblLoja = new QLabel(pai);
    lblLoja->setObjectName(QStringLiteral("lblLoja"));
    lblDataHora = new QLabel(pai);
    lblDataHora->setObjectName(QStringLiteral("lblDataHora"));
    QFont f = lblUsuario->font();
    f.setBold(true);
    for (QLabel* l : {lblUsuario, lblLoja, lblDataHora}) {
        l->setFont(f);
        linha->addWidget(l);
    }
    linha->addStretch(1);
    static_cast<QVBoxLayout*>(pai->layout())->addLayout(linha);
}

void TfPrincipal::criaLinks(QWidget* pai)
{
    auto* linha = new QHBoxLayout;
    linha->setSpacing(1);  // fifteen buttons fit beside the side panel on a 1366-pixel screen
    auto botao = [&](const QString& nome, const QString& dica) {
        auto* b = new QToolButton(pai);
        b->setObjectName(nome);
        b->setText(dica);
        b->setToolTip(dica);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        linha->addWidget(b);
        return b;
    };
    for (const Link& l : kLinks) {
        const QString nome = QLatin1String(l.imagem);
        connect(botao(nome, QString::fromUtf8(l.dica)), &QToolButton::clicked, this, [this, nome] { abreLink(nome); });
    }
    linha->addStretch(1);
    connect(botao(QStringLiteral("Image19"), QStringLiteral("Lojas")), &QToolButton::clicked, this,
            [this] { abreFormulario(QStringLiteral("TfLojas"), QStringLiteral("Lojas"), QString(), 2); });
    connect(botao(QStringLiteral("Image20"), QStringLiteral("Usuários")), &QToolButton::clicked, this,
            [this] { abreFormulario(QStringLiteral("TfUsuarios"), QStringLiteral("Usuários"), QString(), 1); });
    connect(botao(QStringLiteral("imgSobre"), QStringLiteral("Sobre")), &QToolButton::clicked, this, &TfPrincipal::abreSobre);
    static_cast<QVBoxLayout*>(pai->layout())->addLayout(linha);
}

void TfPrincipal::abreLink(const QString& imagem)
{
    if (imagem == QLatin1String("Image25")) {
        // The maker's news: only for the maker's own store.
        if (!Tdma::exists() || !dma().sessao().logged() || m_config.cnpjFornecedor.isEmpty()
            || dma().sessao().storeText(QStringLiteral("LOJ_CNPJ")) != m_config.cnpjFornecedor)
            return;
    }
    const QString endereco = m_config.links.value(imagem);
    if (!endereco.isEmpty() && m_servicos.abreEndereco)
        m_servicos.abreEndereco(endereco);
}

void TfPrincipal::abreSobre()
{
    TfSobre fSobre(sVersaoSistema(), sAtualizacaoSistema(), m_config.links.value(QStringLiteral("Manual")), this);
    fSobre.exec();
}

void TfPrincipal::TrataExcecao(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const UserError*>(&e)) {
        MostraMensagem(erro->fullText(), MsgKind::Erro);
        return;
    }
    MostraMensagem(QStringLiteral("Erro inesperado: ") + QString::fromUtf8(e.what()), MsgKind::Erro);
}

bool TfPrincipal::ExecutaProtegido(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        TrataExcecao(e);
    }
    return false;
}

void TfPrincipal::entradaInicial()
{
    if (!TdmCon::exists() || !dmCon().lConectado())
        return;
    try {
        if (precisaPrimeiraInstalacao(dmCon().conexao())) {
            QString senha = qEnvironmentVariable(kVariavelSenhaAdmin);
            qunsetenv(kVariavelSenhaAdmin);  // no child program inherits it
            while (senha.isEmpty()) {
                bool ok = false;
                senha = QInputDialog::getText(this, QStringLiteral("Primeira instalação"),
                                              QStringLiteral("Senha do administrador ZENTRAVOLO (6 a 10 caracteres):"),
                                              QLineEdit::Password, QString(), &ok);
                if (!ok)
                    return;
                const QString confirma = QInputDialog::getText(this, QStringLiteral("Primeira instalação"),
                                                               QStringLiteral("Confirme a senha:"), QLineEdit::Password,
                                                               QString(), &ok);
                if (!ok)
                    return;
                QString recusa = confirma != senha ? QStringLiteral("As senhas digitadas não conferem.")
                                                   : recusaSenhaAdmin(senha);
                if (!recusa.isEmpty()) {
                    MensagemSistema(SystemMessageBox::Icon::Warning, QStringLiteral("Primeira instalação"), recusa);
                    senha.clear();
                }
            }
            if (const QString erro = criaPrimeiraInstalacao(dmCon().conexao(), senha); !erro.isEmpty()) {
                MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Primeira instalação"), erro);
                return;
            }
        }
    } catch (const std::exception& e) {
        MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Primeira instalação"), QString::fromUtf8(e.what()));
        return;
    }
    // The login window itself writes missing or stale caches: no detour through their window here.
    m_lCacheDesatualizado = false;
    Login1Click();
}

void TfPrincipal::AbreLogin()
{
    if (!TdmCon::exists() || !dmCon().lConectado())
        return;
    auto fLogin = std::make_unique<TfLogin>(dmCon().conexao(), this);
    fLogin->exec();
}

void TfPrincipal::Login1Click()
{
    if (m_lCacheDesatualizado && TdmCon::exists() && dmCon().lConectado()) {
        TfM_Bina01 binarios(dmCon().conexao(), this);
        binarios.marcarTodas(true);
        binarios.exec();
        m_lCacheDesatualizado = false;
    }
    AbreLogin();
    mostraUsuario();
}

void TfPrincipal::mostraUsuario()
{
    if (!Tdma::exists() || !dma().sessao().logged()) {
        lblUsuario->clear();
        return;
    }
    Tdma& m = dma();
    const LoginSession& s = m.sessao();
    lblUsuario->setText(s.user.value(QStringLiteral("USU_APELIDO")).toString());
    if (!s.store.isEmpty())
        lblLoja->setText(QString::number(s.loja) + QLatin1Char('-') + s.storeText(QStringLiteral("LOJ_NOMEABR")));
    // Position n of the rights text, for user 1 too.
    const QString perfis = s.user.value(QStringLiteral("USU_PERFIS")).toString();
    m_menu->aplicaDireitos(perfis);
    HabilitaModulos(!m.lTransferenciaPendente);
    AjustaMenusGrupos();
    Dataset& cplo = m.cache(QStringLiteral("cdsCplo"));
    if (s.text(QStringLiteral("loj_perfil103")) != QLatin1String("N")
        && parametroLoja(cplo, s.loja, 269).perfil == QLatin1String("S") && m.cdsPndc().active())
        HabilitaModulos(!m.cdsPndc().locate(QStringLiteral("PED_OPERACAO"), {QStringLiteral("TRANSFÊRENCIAS")}));

    if (parametroLoja(cplo, s.loja, 416).perfil != QLatin1String("S"))
        return;
    WaitCursor espera;
    const QString livre = s.user.value(QStringLiteral("USU_LIVRE")).toString();
    const Dataset& lojas = m.cache(QStringLiteral("cdsLoja"));
    if (livre.isEmpty() || livre == QLatin1String("N") || !lojas.active() || lojas.recordCount() < 2) {
        CarregaPaineis(s.loja);
        return;
    }
    const bool todas = PerguntaConfirmacao(QStringLiteral("Carrega os Painéis de todas as lojas? "), MsgKind::Confirmacao, 3)
                       == MsgAnswer::Sim;
    CarregaPaineis(todas ? 0 : s.loja);
}

void TfPrincipal::HabilitaModulos(bool habilitado)
{
    for (const char* nome : kAcoesModulos)
        m_acoes.value(QLatin1String(nome))->setEnabled(habilitado);
    for (const auto& e : kEntradasModulos)
        m_entradas.value(QLatin1String(e[0]))->setEnabled(habilitado);
    if (Tdma::exists() && dma().sessao().user.value(QStringLiteral("USU_LIVRE")).toString() == QLatin1String("N"))
        m_entradas.value(QStringLiteral("Adm1"))->setEnabled(habilitado);
}

void TfPrincipal::AjustaMenusGrupos()
{
    if (!Tdma::exists())
        return;
    const QStringList& nomes = dma().sessao().hierarchy;
    // Singular names first, then the plurals: Setor, Linha, Seção, Grupo, Setores, ...
    const QString grupo = nomes.size() > 3 ? nomes.at(3) : QString();
    const QString grupos = nomes.size() > 7 ? nomes.at(7) : grupo;
    if (grupo.isEmpty())
        return;
    m_entradas.value(QStringLiteral("N1131Grupos1"))->setText(QStringLiteral("2.3.8 - Ordem de Serviços - ") + grupos);
    m_entradas.value(QStringLiteral("porGrupo1"))->setText(QStringLiteral("2.3.15 - Vendedores - ") + grupos);
}

void TfPrincipal::CarregaPaineis(int loja)
{
    m_paineis->setDataSistema(m_dDataSistema.isValid() ? m_dDataSistema : m_relogio.hoje());
    m_paineis->CarregaPaineis(loja);
}

void TfPrincipal::AtualizaPaineis()
{
    if (!Tdma::exists() || !dma().sessao().logged())
        return;
    CarregaPaineis(m_paineis->ultimaLoja());
}

void TfPrincipal::abreFormulario(const QString& classe, const QString& titulo, const QString& codigoMenu, int modulo)
{
    if (m_servicos.abreFormulario) {
        m_servicos.abreFormulario(classe, titulo, codigoMenu, modulo);
        return;
    }
    AbreFormPorNome(m_formularios, classe, titulo, QStringLiteral("USU_PERFIS"), codigoMenu, modulo);
}

void TfPrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

void TfPrincipal::FormShow()
{
    const bool conectado = TdmCon::exists() && dmCon().lConectado();
    {
        WaitCursor espera;
        if (!conectado) {
            TfTelaAbert::libera();
            userFeedback().dropWait();
            // The database's own reason tells the support what to look at (path, server, password).
            QString texto = QStringLiteral("Conexão com o banco de dados não encontrada. Verifique sua rede ou procure o "
                                           "responsável pela TI.");
            if (TdmCon::exists() && !dmCon().ultimoErroConexao().isEmpty())
                texto += QLatin1Char('\n') + dmCon().ultimoErroConexao();
            MensagemSistema(SystemMessageBox::Icon::Error, QStringLiteral("Conexão"), texto);
            m_encerrando = true;
            m_fechar = true;
            // Queued, so it also ends a message loop that starts only after this first showing.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        } else {
            leDataServidor();
            setWindowTitle(QStringLiteral("ERP - Dazuziv Ezirozired | Versão ") + sVersaoSistema() + QStringLiteral(" | ")
                           + (m_servicos.ipLocal ? m_servicos.ipLocal() : QString()));
            m_lCacheDesatualizado = cacheDesatualizado();
            const bool internet = m_servicos.internet && m_servicos.internet();
            if (internet)
                verificaAtualizacao();
            TfTelaAbert::libera();
            if (internet)
                mostraNotificacoes();
        }
    }
    m_estacao = ConfigEstacao::ler(Paths::exec());
    AjustaMenusGrupos();
}

void TfPrincipal::leDataServidor()
{
    try {
        const TdmCon::DataHora agora = dmCon().qrData();
        m_dDataSistema = agora.data;
        m_relogio.ajusta(agora.data, agora.hora);
        DefineContexto(dmCon().conexao(), kChaveContexto);
    } catch (const std::exception&) {
        m_dDataSistema = QDate::currentDate();
    }
    const QDate d = m_dDataSistema;
    lblDataHora->setText(NomeDiaSemana(d.dayOfWeek() % 7 + 1) + QStringLiteral(", ") + QString::number(d.day())
                         + QStringLiteral(" de ") + NomeMes(d.month()) + QStringLiteral(" de ") + QString::number(d.year()));
}

bool TfPrincipal::cacheDesatualizado() const
{
    const QFileInfo usuarios(Paths::cacheFile(QStringLiteral("Usuarios")));
    return !usuarios.exists() || usuarios.lastModified().date() != m_dDataSistema;
}

void TfPrincipal::verificaAtualizacao()
{
    if (m_config.manifestoAtualizacao.isEmpty() || !m_servicos.verificaAtualizacao)
        return;
    const VerificacaoAtualizacao r = m_servicos.verificaAtualizacao(m_config.manifestoAtualizacao);
    if (r.decisao != DecisaoAtualizacao::Atualizar)
        return;  // up to date, unreachable or untrusted: nothing is said
    MensagemSistema(SystemMessageBox::Icon::Information, QStringLiteral("Nova Versão"),
                    QStringLiteral("Existe uma Versão Atualizada do Sistema..."));
    if (PerguntaConfirmacao(QStringLiteral("Atualiza Agora."), MsgKind::Confirmacao, 3, 0) != MsgAnswer::Sim)
        return;
    // The download and its installation come with the update window; until then the address.
    MostraMensagem(QStringLiteral("Versão ") + r.manifesto.versao + QStringLiteral(" disponível em:\n") + r.manifesto.arquivo);
}

void TfPrincipal::mostraNotificacoes()
{
    if (!m_servicos.lerNotificacoes)
        return;
    WaitCursor espera;
    const QList<NotificacaoDia> dia = m_servicos.lerNotificacoes(dmCon().FDConexaoRavo());
    if (dia.isEmpty())
        return;
    ReMensagens->clear();
    if (Notifier::disponivel())
        Notifier::apresenta(notificacaoDoDia(dia, QString::number(QRandomGenerator::global()->bounded(8))));
    for (const NotificacaoDia& n : dia)
        ReMensagens->append(n.texto);
    ReMensagens->ensureCursorVisible();
}

bool TfPrincipal::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    auto roda = [this](const char* nome) {
        QAction* a = m_acoes.value(QLatin1String(nome));
        if (a && a->isEnabled())
            a->trigger();
        return true;
    };
    if (modifiers == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_A: return roda("actPedidoAssistencia");
        case Qt::Key_P: return roda("actBaterPonto");
        case Qt::Key_T: return roda("actTransferencias");
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_F1:
        if (Tdma::exists())
            dma().sTipo = QStringLiteral("MP");
        {
            TfAtalhos atalhos(this);
            atalhos.exec();
        }
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F2: return roda("actProdutos");
    case Qt::Key_F3: return roda("actAgendaContatos");
    case Qt::Key_F5: return roda("actCaixas");
    case Qt::Key_F6: return roda("actPedidosComprasProdutos");
    case Qt::Key_F7: return roda("actNFe");
    case Qt::Key_F8:
        if (QAction* a = m_entradas.value(QStringLiteral("menu_2_37")); a->isEnabled())
            a->trigger();
        return true;
    case Qt::Key_F9: return roda("actClientes");
    case Qt::Key_F10: return roda("actDavs");
    case Qt::Key_F11: return roda("actSaidasFiscos");
    case Qt::Key_F12:
        m_login->trigger();
        return true;
    default:
        return false;
    }
}

void TfPrincipal::keyPressEvent(QKeyEvent* event)
{
    if (!FormKeyDown(event->key(), event->modifiers() & ~Qt::KeypadModifier))
        QMainWindow::keyPressEvent(event);
}

bool TfPrincipal::FormClose()
{
    userFeedback().beep();
    if (PerguntaConfirmacao(QStringLiteral("Deseja Realmente Fechar a Aplicação ? "), MsgKind::Confirmacao, 3)
        != MsgAnswer::Sim)
        return false;
    if (TdmCon::exists() && dmCon().conectado()) {
        dmCon().fechaConexao();
        if (Notifier::disponivel())
            Notifier::apresenta({QStringLiteral("Backup"), QStringLiteral("Backup de Dados"),
                                 QStringLiteral("Já fez seu backup hoje? Não esqueça de fazê-lo.")});
        MensagemSistema(SystemMessageBox::Icon::Information, QStringLiteral("Aviso"),
                        QStringLiteral("Já fez seu backup hoje? \nNão esqueça de fazê-lo. \nO maior patrimônio da empresa é "
                                       "a informação.\nImagine sua empresa sem a informação."));
    }
    m_fechar = true;
    return true;
}

void TfPrincipal::closeEvent(QCloseEvent* event)
{
    if (m_fechar || FormClose()) {
        event->accept();
        return;
    }
    event->ignore();
}
