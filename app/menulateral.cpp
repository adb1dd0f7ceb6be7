#include "app/menulateral.h"

#include "app/batidaponto.h"
#include "app/falterarsenha.h"
#include "app/fprincipal.h"
#include "app/menuprincipal.h"
#include "app/parametroloja.h"
#include "core/dialogs.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

using P = AcaoPainel;

const PainelLateral kPaineis[] = {
    {"cbPrincipal", "", 46, "ActionListPrincipal"},
    {"cbClientes", "CLIENTES", 60, "ActionListClientes"},
    {"cbVendas", "VENDAS", 50, "ActionListVendas"},
    {"cbDFe", "DFe", 60, "ActionListDFe"},
    {"cbFiscos", "FISCOS", 60, "ActionListFiscos"},
    {"cbCompras", "COMPRAS", 60, "ActionListCompras"},
    {"cbEstoques", "ESTOQUES", 46, "ActionListEstoques"},
    {"cbFinanceiro", "FINANCEIRO", 50, "ActionListFinanceiro"},
    {"cbConfiguracoes", "CONFIGURAÇÕES", 60, "ActionListConfiguracoes"},
    {"cbSuporte", "SUPORTE", 60, "ActionListSuporte"},
    {"cbFrotas", "FROTAS", 45, "actionListFrotas"},
    {"cbSair", "", 40, "ActionListPrincipal"},
};

// panel, caption, hint, action, kind, form class or panel, module, menu code, message when nobody is logged in
const BotaoPainel kBotoes[] = {
    {"cbPrincipal", "Bater Ponto", "Bater Ponto", "actBaterPonto", P::Propria, "", 0, "", nullptr},
    {"cbPrincipal", "Caixas", "Caixas", "actCaixas", P::Abre, "TfCaixas", 155, "", nullptr},
    {"cbPrincipal", "Clientes", "Clientes", "actModuloClientes", P::MostraPainel, "cbClientes", 0, "", nullptr},
    {"cbPrincipal", "Compras", "Compras", "actCompras", P::MostraPainel, "cbCompras", 0, "", "Nenhum usuário logado!!"},
    {"cbPrincipal", "DashBoard", "DashBoard", "actDashBoard", P::Abre, "TfM_DashBoard", 191, "L2.4.3", nullptr},
    {"cbPrincipal", "DF-e", "Documentos Fiscais Eletrônicos", "actDFe", P::MostraPainel, "cbDFe", 0, "", nullptr},
    {"cbPrincipal", "Estoques", "Estoques", "actEstoques", P::MostraPainel, "cbEstoques", 0, "", nullptr},
    {"cbPrincipal", "Financeiro", "Financeiro", "actFinanceiro", P::MostraPainel, "cbFinanceiro", 0, "", nullptr},
    {"cbPrincipal", "Fiscos", "Fiscos", "actFiscos", P::MostraPainel, "cbFiscos", 0, "", nullptr},
    {"cbPrincipal", "Frotas", "Frotas", "actFrotas", P::MostraPainel, "cbFrotas", 0, "", "Nenhum usuário logado!"},
    {"cbPrincipal", "O.S.", "Ordens de Serviços", "actOS", P::Propria, "", 0, "", nullptr},
    {"cbPrincipal", "Vendas", "Vendas", "actVendas", P::MostraPainel, "cbVendas", 0, "", "Nenhum usuário logado!"},
    {"cbPrincipal", "Simulador", "Simulador de Vendas", "actSimulador", P::Abre, "TfSimuladorVendas", 27, "", "Nenhum usuário logado!"},
    {"cbPrincipal", "Transferências", "Transferências", "actTransferencias", P::Propria, "", 0, "", nullptr},
    {"cbPrincipal", "Suporte", "Suporte", "actSuporte", P::MostraPainel, "cbSuporte", 0, "", nullptr},
    {"cbSair", "Backup", "Backup", "actBackup", P::Abre, "TfBackups", 293, "", nullptr},
    {"cbSair", "Configurações", "Configurações", "actConfiguracoes", P::MostraPainel, "cbConfiguracoes", 0, "", nullptr},
    {"cbSair", "Sair", "Sair do Sistema", "actSair", P::Propria, "", 0, "", nullptr},
    {"cbClientes", "Agenda de Contatos", "", "actAgendaContatos", P::Abre, "TfAgenda", 41, "", nullptr},
    {"cbClientes", "Agenda de Compromissos", "", "actAgendaCompromissos", P::Abre, "TfAgendaCompromissos", 40, "", nullptr},
    {"cbClientes", "Clientes", "", "actClientes", P::Abre, "TfClientes", 31, "", nullptr},
    {"cbClientes", "Call Center", "", "actCallCenter", P::Abre, "TfCallCenter", 42, "", nullptr},
    {"cbClientes", "Controle de Demandas", "", "actControleDemandas", P::Abre, "TfControleDemandas", 290, "", nullptr},
    {"cbClientes", "Voltar", "", "actVoltarClientes", P::Voltar, "", 0, "", nullptr},
    {"cbVendas", "Conferências", "Conferências", "actConferencias", P::Abre, "TfConferencias", 115, "", nullptr},
    {"cbVendas", "DAVs", "DAVs", "actDavs", P::Propria, "", 0, "", nullptr},
    {"cbVendas", "Entregas", "Entregas", "actEntregas", P::Abre, "TfEntregasLotes", 55, "", nullptr},
    {"cbVendas", "Metas de Vendas", "Metas de Vendas", "actMetasVendas", P::Abre, "TfMetas", 2, "", nullptr},
    {"cbVendas", "Montagens", "Montagens", "actMontagens", P::Abre, "TfMontagensLotes", 81, "", nullptr},
    {"cbVendas", "Propostas", "Propostas", "actPropostas", P::Abre, "TfPropostas", 24, "", nullptr},
    {"cbVendas", "Solicitações", "Solicitações", "actSolicitacoes", P::Abre, "TfSolicitacoes", 142, "", nullptr},
    {"cbVendas", "Sorteios", "Sorteios", "actSorteios", P::Abre, "TfSorteios", 9, "", nullptr},
    {"cbVendas", "Voltar", "Voltar", "actVoltarVendas", P::Voltar, "", 0, "", nullptr},
    {"cbDFe", "Conhecimento de Transporte", "Conhecimento de Transporte Eletrônico (CTe)", "actCTe", P::Abre, "TfDacte", 301, "", "Nenhum usuário logado!"},
    {"cbDFe", "Notas Fiscais", "Notas Fiscais Eletrônicas - (NFe)", "actNFe", P::Abre, "TfNotasFiscais", 73, "", nullptr},
    {"cbDFe", "Notas Fiscais de Serviços", "Notas Fiscais de Serviços Eletrônicas - (NFSe)", "actNFSe", P::Abre, "TfNotasFiscaisServicos", 130, "", nullptr},
    {"cbDFe", "Manifestos de Transportes", "Manifestos Documentos Fiscais Eletrônicos (MDFe)", "actMDFe", P::Abre, "TfManifestosEletronicos", 73, "", nullptr},
    {"cbDFe", "Cientização Eletrônica", "Cientização Eletrônica", "actCientizacaoEletronica", P::Abre, "TfManifestador", 73, "", nullptr},
    {"cbDFe", "Voltar", "Voltar", "actVoltarDFe", P::Voltar, "", 0, "", nullptr},
    {"cbFiscos", "Entradas", "Entradas Fiscais", "actEntradasFiscos", P::Abre, "TfEntradasApoio", 135, "", nullptr},
    {"cbFiscos", "Saídas", "Saídas Fiscais", "actSaidasFiscos", P::Abre, "TfSaidasApoio", 73, "", nullptr},
    {"cbFiscos", "Sorteios", "Sorteios", "actSorteiosFiscos", P::Abre, "TfSorteios", 9, "", nullptr},
    {"cbFiscos", "Ordens de Produção", "Ordens de Produção", "actOrdensProducao", P::Abre, "TfOrdensProducao", 135, "", nullptr},
    {"cbFiscos", "Voltar", "", "actVoltarFiscos", P::Voltar, "", 0, "", nullptr},
    {"cbCompras", "Cotações", "Cotações", "actCotacoes", P::Abre, "TfCotacoes", 355, "", "Nenhum usuário logado!"},
    {"cbCompras", "Entradas de Compras", "Entradas de Compras", "actEntradasCompras", P::Propria, "", 0, "", nullptr},
    {"cbCompras", "Pedido de Compras", "Pedidos de Compras", "actPedidosComprasProdutos", P::Abre, "TfPed_Compras", 126, "", nullptr},
    {"cbCompras", "Pedido Peças Assistências", "Pedidos Peças Assistências", "actPedidosPecasAssistencia", P::Abre, "TfPed_Pecas_Assist", 127, "", nullptr},
    {"cbCompras", "Pedido de Assistências", "Pedidos de Assistências", "actPedidoAssistencia", P::Abre, "TfPed_Ass", 77, "", nullptr},
    {"cbCompras", "Voltar", "Voltar", "actVoltarCompras", P::Voltar, "", 0, "", nullptr},
    {"cbEstoques", "Acertos de Estoque", "Acertos de Estoque", "actAcertoEstoque", P::Propria, "", 0, "", nullptr},
    {"cbEstoques", "Cadastro de Produtos", "Produtos", "actProdutos", P::Abre, "TfProdutos", 3, "", nullptr},
    {"cbEstoques", "Controle Avariados e Usados", "Ped. Avariados e Usados", "actPedidoUsadosAvarias", P::Abre, "TfMovimentos_UA", 129, "", "Nenhum usuário logado!"},
    {"cbEstoques", "Etiquetas | Produtos", "Etiquetas", "actEtiquetasProdutos", P::Abre, "TfM_Etiq04", 188, "", nullptr},
    {"cbEstoques", "Etiqueta | Balança Pesagem", "Etiqueta de Balança Pesagem", "actEtiquetaBalancaPeso", P::Abre, "TfM_Bala03", 3, "", nullptr},
    {"cbEstoques", "Etiqueta | Balança Nutricional", "Etiqueta de Balança Nutricional", "actEtiquetaBalancaInformacaoNutricional", P::Abre, "TfM_Bala04", 3, "", nullptr},
    {"cbEstoques", "Ficha de Estoque", "Ficha de Estoque", "actFichaEstoque", P::Abre, "TfM_Fich01", 188, "", nullptr},
    {"cbEstoques", "Fornecedores", "Fornecedores", "actFornecedoresProdutos", P::Abre, "TfCredores", 46, "", nullptr},
    {"cbEstoques", "Pedido Solicitação", "Pedido Solicitação", "actPedidoSolicitacao", P::Abre, "TfSolicitacoes", 142, "", "Nenhum usuário logado!"},
    {"cbEstoques", "Pedido Reserva de Estoque", "Pedido de Reserva de Estoque", "actPedidoReservaEstoque", P::Abre, "TfReservas", 26, "", "Nenhum usuário logado!"},
    {"cbEstoques", "Voltar", "Voltar", "actVoltarEstoques", P::Voltar, "", 0, "", nullptr},
    {"cbFinanceiro", "Acertos de Viagens", "Acertos de Viagens", "actAcertosViagens", P::Abre, "TfAcertosViagens", 97, "", "Nenhum usuário logado!!"},
    {"cbFinanceiro", "Boletos Bancários", "Emissão de Boletos Bancários", "actBoletoBancarios", P::Abre, "TfBoletos", 103, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "Borderôs", "Borderôs", "actBorderos", P::Abre, "TfBorderos", 160, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "Centros de Custos", "Centros de Custos", "actCentrosCustos", P::Abre, "TfCentrosCustos", 159, "", nullptr},
    {"cbFinanceiro", "Conciliação Bancária", "Conciliação Bancária", "actConciliacaoBancarias", P::Abre, "TfBancos", 103, "", "Nenhum usuário logado!!"},
    {"cbFinanceiro", "Contas a Pagar", "Contas a Pagar", "actContasPagar", P::Abre, "TfPagar", 154, "", "Nenhum usuário logado!!"},
    {"cbFinanceiro", "Contas a Receber", "Contas a Receber", "actContasReceber", P::Abre, "TfReceber", 48, "", "Nenhum usuário logado!!"},
    {"cbFinanceiro", "C/C de Cartões", "Conta Corrente de Cartões", "actCCCartoes", P::Abre, "TfCCCartoes", 156, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "C/C de Clientes", "Conta Corrente Clientes", "actCCClientes", P::Abre, "TfCCC", 101, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "C/C de Cheques", "Conta Corrente de Cheques", "actCCCheques", P::Abre, "TfCCCheques", 349, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "C/C de  Funcionários", "Conta Corrente Funcionários", "actCCFuncionários", P::Abre, "TfCCF", 158, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "C/C de Fornecedores", "Conta Corrente Fornecedores", "actCCFornecedores", P::Abre, "TfTabCreditosCredores", 105, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "Conta Corrente Veículos", "Conta Corrente de Veículos", "actCCVeiculos", P::Abre, "TfCCVeiculos", 362, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "Controle de Voucher", "Controle de Voucher", "actControleVoucher", P::Abre, "TfVpcs", 152, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "Controle Créditos Clientes", "Controle de Créditos de Clientes", "actControleCreditosClientes", P::Abre, "TfControleCreditos", 99, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "e-Extrato", "e-Extrato", "acteExtrato", P::Abre, "TfIntegracao_eXML", 167, "", "Nenhum usuário logado!"},
    {"cbFinanceiro", "Provisão de Caixa", "Provisão de Caixa", "actProvisaoCaixa", P::Abre, "TfProvisoesFCX", 154, "", nullptr},
    {"cbFinanceiro", "Recibos", "Recibos", "actRecibos", P::Abre, "TfRecibos", 285, "", nullptr},
    {"cbFinanceiro", "Tesouraria", "Tesouraria", "actTesouraria", P::Abre, "TfTesouraria", 147, "", "Nenhum usuário logado!!"},
    {"cbFinanceiro", "Voltar", "Voltar", "actVoltarFinanceiro", P::Voltar, "", 0, "", nullptr},
    {"cbConfiguracoes", "Impressoras", "Configurar Impressoras", "actConfigurarImpressoras", P::Abre, "TfLojasConfig", 2, "", nullptr},
    {"cbConfiguracoes", "Busca Preços", "Leitor de Busca Preços", "actLeitorBuscaPrecos", P::Abre, "TfM_Leit01", 3, "", nullptr},
    {"cbConfiguracoes", "Menu Vururidavo", "Configurar Menu Vururidavo", "actConfigurarMenuVururidavo", P::Abre, "TfConfigAcessoMenuPrincipal", 53, "", nullptr},
    {"cbConfiguracoes", "POS-Printer", "Configurar POSPrinter", "actConfigurarPOSPrinter", P::Propria, "", 0, "", nullptr},
    {"cbConfiguracoes", "SMS", "Configurar SMS", "actConfiguarSMS", P::Propria, "", 0, "", nullptr},
    {"cbConfiguracoes", "Voltar", "Volrar", "actVoltarConfiguracoes", P::Voltar, "", 0, "", nullptr},
    {"cbSuporte", "Acesso Remoto", "Acesso Remoto", "actAcessoRemoto", P::Propria, "", 0, "", nullptr},
    {"cbSuporte", "Alterar Senha Usuário", "Alterar Senha Usuário", "actAltearSenhaUsuario", P::Propria, "", 0, "", nullptr},
    {"cbSuporte", "Área de Downloads", "Área de Downloads", "actAreaDownload", P::Propria, "", 0, "", nullptr},
    {"cbSuporte", "Voltar", "Voltar Menu", "actVoltarSuporte", P::Voltar, "", 0, "", nullptr},
    {"cbFrotas", "Acertos de Viagens", "Acertos de Viagens", "actAcertosViagensFrotas", P::Abre, "TfAcertosViagensVeiculos", 97, "", nullptr},
    {"cbFrotas", "Controle de Pneus", "Controle de PNEUS", "actControlePNEUS", P::Abre, "TfAcompPneuVeic", 97, "", nullptr},
    {"cbFrotas", "Derivados Petróleo", "Derivados Petróleo", "actDerivadosPetroleo", P::Abre, "TfAcompDerVeic", 97, "", nullptr},
    {"cbFrotas", "Insumos Veículos", "Insumos por Veículos", "actInsumoVeiculos", P::Abre, "TfAcompInsVeic", 97, "", nullptr},
    {"cbFrotas", "Máquinas e Equipamentos", "Máquinas e Equipamentos", "actionMaquinasEquipamentos", P::Abre, "TfAcompMaqEquip", 98, "", nullptr},
    {"cbFrotas", "Veículos", "Veículos", "actVeiculos", P::Abre, "TfVeiculos", 97, "", nullptr},
    {"cbFrotas", "Voltar", "", "actVoltarFrota", P::Voltar, "", 0, "", nullptr},
};

// Actions that run from the main window whichever panel is shown.
const std::pair<const char*, const char*> kAtalhos[] = {
    {"actCCClientes", "Ctrl+F5"},  {"actBoletoBancarios", "Ctrl+F6"}, {"actConciliacaoBancarias", "Ctrl+F8"},
    {"actTesouraria", "Ctrl+F9"},  {"actContasPagar", "Ctrl+F10"},    {"actContasReceber", "Ctrl+F11"},
};

// Panels whose "Voltar" stands in a second category below the others.
bool voltarSeparado(const QString& painel)
{
    return painel == QLatin1String("cbVendas") || painel == QLatin1String("cbEstoques")
           || painel == QLatin1String("cbFinanceiro");
}

QString estilo(const QString& painel)
{
    if (painel == QLatin1String("cbPrincipal") || painel == QLatin1String("cbSair")) {
        const char* sobre = painel == QLatin1String("cbPrincipal") ? "rgb(193,39,45)" : "rgb(255,207,39)";
        return QStringLiteral("QFrame#%1, QFrame#%1 QWidget { background: rgb(47,149,136); }"
                              "QToolButton { color: white; font: bold 15px \"Calibri\"; border: none; text-align: left; }"
                              "QToolButton:hover { background: %2; }")
            .arg(painel, QLatin1String(sobre));
    }
    return QStringLiteral("QFrame#%1, QFrame#%1 QWidget { background: white; }"
                          "QLabel, QToolButton { color: rgb(47,149,136); font: bold 12px \"Calibri\"; border: none; }"
                          "QToolButton:hover { background: rgb(255,207,39); }")
        .arg(painel);
}

// A setting of Endereco.ini's [SUPORTE] section.
QString suporte(const char* chave, const QString& padrao = QString())
{
    const QString valor = IniFile(TdmCon::arquivoEndereco()).readString(QStringLiteral("SUPORTE"), QLatin1String(chave)).trimmed();
    return valor.isEmpty() ? padrao : valor;
}

bool sistemaPed()
{
    const QString s = dma().sessao().text(QStringLiteral("loj_perfil103"));
    return s == QLatin1String("S") || s == QLatin1String("P") || s == QLatin1String("L");
}

}  // namespace

std::span<const BotaoPainel> botoesPainelLateral()
{
    return kBotoes;
}

std::span<const PainelLateral> paineisLaterais()
{
    return kPaineis;
}

void TocaSom(const QString& arquivo)
{
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal"))
        return;
    const QString tocador = QStandardPaths::findExecutable(QStringLiteral("aplay"));
    if (tocador.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    QProcess::startDetached(tocador, {QStringLiteral("-q"), arquivo});
}

MenuLateral::MenuLateral(TfPrincipal& janela, QWidget* parent)
    : QWidget(parent)
    , m_janela(janela)
{
    setObjectName(QStringLiteral("plMenuLateral"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    // The action lists the buttons' actions belong to, by panel.
    QHash<QString, QObject*> listas;
    QHash<QString, QObject*> listaDoPainel;
    for (const PainelLateral& p : kPaineis) {
        const QString lista = QLatin1String(p.lista);
        if (!listas.contains(lista)) {
            auto* l = new QObject(this);
            l->setObjectName(lista);
            listas.insert(lista, l);
        }
        listaDoPainel.insert(QLatin1String(p.nome), listas.value(lista));
    }
    for (const BotaoPainel& b : kBotoes) {
        const QString nome = QString::fromUtf8(b.acao);
        auto* a = new QAction(QString::fromUtf8(b.titulo), listaDoPainel.value(QLatin1String(b.painel)));
        a->setObjectName(nome);
        a->setToolTip(QString::fromUtf8(b.dica));
        connect(a, &QAction::triggered, this, [this, &b] { executa(b); });
        m_acoes.insert(nome, a);
    }
    for (const auto& [nome, atalho] : kAtalhos) {
        QAction* a = m_acoes.value(QLatin1String(nome));
        a->setShortcut(QKeySequence(QLatin1String(atalho)));
        a->setShortcutContext(Qt::WindowShortcut);
        m_janela.addAction(a);
    }
    for (const PainelLateral& p : kPaineis) {
        QFrame* f = criaPainel(p);
        if (qstrcmp(p.nome, "cbSair") == 0) {
            f->setFixedHeight(147);
            coluna->addWidget(f, 0, Qt::AlignBottom);
        } else {
            coluna->addWidget(f, 1);
        }
        f->setVisible(qstrcmp(p.nome, "cbPrincipal") == 0 || qstrcmp(p.nome, "cbSair") == 0);
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* outras = PopupMenu1->addAction(QStringLiteral("Visualizar Outras Lojas"));
    outras->setObjectName(QStringLiteral("VisualizarOutrasLojas1"));
    connect(outras, &QAction::triggered, this, &MenuLateral::VisualizarOutrasLojas1Click);
}

QFrame* MenuLateral::criaPainel(const PainelLateral& p)
{
    const QString nome = QLatin1String(p.nome);
    auto* f = new QFrame(this);
    f->setObjectName(nome);
    f->setStyleSheet(estilo(nome));
    m_paineis.insert(nome, f);
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(0, 0, 0, 0);
    if (*p.titulo) {
        auto* t = new QLabel(QString::fromUtf8(p.titulo), f);
        t->setObjectName(nome + QStringLiteral("Titulo"));
        t->setAlignment(Qt::AlignCenter);
        v->addWidget(t);
    }
    auto* rolagem = new QScrollArea(f);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* botoes = new QWidget(rolagem);
    auto* lista = new QVBoxLayout(botoes);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->setSpacing(1);
    for (const BotaoPainel& b : kBotoes) {
        if (nome != QLatin1String(b.painel))
            continue;
        const QString acao = QString::fromUtf8(b.acao);
        if (b.tipo == P::Voltar && voltarSeparado(nome))
            lista->addSpacing(12);
        auto* botao = new QToolButton(botoes);
        botao->setObjectName(QStringLiteral("btn_") + acao);
        botao->setDefaultAction(m_acoes.value(acao));
        botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        botao->setFixedHeight(p.altura);
        botao->setCursor(Qt::PointingHandCursor);
        lista->addWidget(botao);
    }
    lista->addStretch(1);
    rolagem->setWidget(botoes);
    v->addWidget(rolagem, 1);
    return f;
}

void MenuLateral::ligaPopup(QWidget* painel)
{
    for (const char* nome : {"Image3", "Image8", "Image25", "Image13", "Image17", "Image10", "Image15"})
        if (auto* w = painel->findChild<QWidget*>(QLatin1String(nome))) {
            w->setContextMenuPolicy(Qt::ActionsContextMenu);
            w->addActions(PopupMenu1->actions());
        }
}

void MenuLateral::executa(const BotaoPainel& b)
{
    if (b.semUsuario && !usuarioLogado(QString::fromUtf8(b.semUsuario)))
        return;
    switch (b.tipo) {
    case P::Abre:
        m_janela.abreFormulario(QLatin1String(b.alvo), QString::fromUtf8(b.titulo), QLatin1String(b.codigo), b.modulo);
        return;
    case P::MostraPainel:
        mostraPainel(QLatin1String(b.alvo));
        return;
    case P::Voltar:
        voltar(QLatin1String(b.painel));
        return;
    case P::Propria:
        propria(QString::fromUtf8(b.acao));
        return;
    }
}

void MenuLateral::mostraPainel(const QString& nome)
{
    m_paineis.value(QStringLiteral("cbPrincipal"))->hide();
    QFrame* area = m_paineis.value(nome);
    area->setVisible(area->isHidden());
}

void MenuLateral::voltar(const QString& nome)
{
    m_paineis.value(QStringLiteral("cbPrincipal"))->show();
    m_paineis.value(nome)->hide();
}

void MenuLateral::abre(const char* classe, int modulo, const QString& titulo)
{
    m_janela.abreFormulario(QLatin1String(classe), titulo, QString(), modulo);
}

void MenuLateral::propria(const QString& acao)
{
    const QAction* a = m_acoes.value(acao);
    if (acao == QLatin1String("actDavs"))
        actDavsExecute();
    else if (acao == QLatin1String("actOS"))
        actOSExecute();
    else if (acao == QLatin1String("actEntradasCompras"))
        actEntradasComprasExecute();
    else if (acao == QLatin1String("actTransferencias"))
        actTransferenciasExecute();
    else if (acao == QLatin1String("actSair"))
        actSairExecute();
    else if (acao == QLatin1String("actAcessoRemoto"))
        actAcessoRemotoExecute();
    else if (acao == QLatin1String("actAltearSenhaUsuario"))
        actAltearSenhaUsuarioExecute();
    else if (acao == QLatin1String("actAreaDownload"))
        actAreaDownloadExecute();
    else if (acao == QLatin1String("actConfiguarSMS"))
        abreSemDireito(QStringLiteral("TfConfigSMS"), a->text());
    else if (acao == QLatin1String("actConfigurarPOSPrinter"))
        abreSemDireito(QStringLiteral("TfConfigPosPrinter"), a->text());
    else if (acao == QLatin1String("actAcertoEstoque"))
        abreSemDireito(QString(), a->text());  // its window is still to come
    else if (acao == QLatin1String("actBaterPonto"))
        actBaterPontoExecute();
}

void MenuLateral::actBaterPontoExecute()
{
    if (!TdmCon::exists())
        return;
    try {
        BatidaPonto(dmCon().conexao(), ServicosPonto::padrao(dmCon().conexao())).actBaterPontoExecute();
    } catch (const std::exception& e) {
        MostraMensagem(QString::fromUtf8(e.what()), MsgKind::Informacao);
    }
}

void MenuLateral::abreSemDireito(const QString& classe, const QString& titulo)
{
    const FormFactory* criar = FormularioRegistrado(m_janela.formularios(), classe, titulo);
    if (!criar)
        return;
    std::unique_ptr<QDialog> form((*criar)());
    if (!form)
        return;
    try {
        form->exec();
    } catch (const std::exception& e) {
        MostraMensagem(QString::fromUtf8(e.what()), MsgKind::Informacao);
    }
}

void MenuLateral::actDavsExecute()
{
    if (!usuarioLogado(QStringLiteral("Nenhum usuário logado!")))
        return;
    const LoginSession& s = dma().sessao();
    const QString perfil = parametroLoja(dma().cache(QStringLiteral("cdsCplo")), s.loja, 161).perfil;
    if (perfil == QLatin1String("10") || perfil == QLatin1String("11"))
        abre("TfVendasRest", 9, QStringLiteral("DAVs"));
    else
        abre("TfVendas", 9, QStringLiteral("DAVs"));
}

void MenuLateral::actOSExecute()
{
    if (!usuarioLogado(QStringLiteral("Nenhum usuário logado!")))
        return;
    const LoginSession& s = dma().sessao();
    const Parametro p = parametroLoja(dma().cache(QStringLiteral("cdsCplo")), s.loja, 324);
    if (!p.existe || p.valor == Currency(10000))
        abre("TfOs", 63, QStringLiteral("O.S."));
    else if (p.valor == Currency(20000))
        abre("TfOrdensServicos_VO", 63, QStringLiteral("O.S."));
}

void MenuLateral::actEntradasComprasExecute()
{
    if (!usuarioLogado(QStringLiteral("Nenhum Usuário Logado")))
        return;
    if (!sistemaPed()) {
        MostraMensagem(QStringLiteral("Somente disponível para sistema PED!"), MsgKind::Informacao);
        return;
    }
    abre("TfCompras", 132, QStringLiteral("Entradas de Compras"));
}

void MenuLateral::actTransferenciasExecute()
{
    if (!usuarioLogado(QStringLiteral("Nenhum usuário logado!")))
        return;
    abre("TfTransferencias", 119, QStringLiteral("Transferências"));
    // Still locked by a pending transfer: the login checks it again.
    if (!m_acoes.value(QStringLiteral("actCaixas"))->isEnabled())
        m_janela.Login1Click();
}

void MenuLateral::actSairExecute()
{
    TocaSom(Paths::underExec(QStringLiteral("tada.wav")));
    m_janela.close();
}

void MenuLateral::actAcessoRemotoExecute()
{
    // The program is a setting, started by its path with no shell in between.
    QString programa = suporte("ACESSOREMOTO", QStringLiteral("util/AnyDesk.exe"));
    if (QDir::isRelativePath(programa))
        programa = Paths::underRoot(programa);
    if (!QFileInfo(programa).isFile()) {
        MostraMensagem(QStringLiteral("Executável de Acesso Remoto não Localizado"), MsgKind::Informacao);
        return;
    }
    QProcess::startDetached(programa, {});
}

void MenuLateral::actAltearSenhaUsuarioExecute()
{
    m_janela.Login1Click();
    if (!Tdma::exists() || !dma().sessao().logged() || !TdmCon::exists())
        return;
    TfAlterarSenha fAlterarSenha(dmCon().conexao(), &m_janela);
    try {
        fAlterarSenha.exec();
    } catch (const std::exception& e) {
        MostraMensagem(QString::fromUtf8(e.what()), MsgKind::Informacao);
    }
}

void MenuLateral::actAreaDownloadExecute()
{
    const QString servidor = suporte("SERVIDOR");
    if (servidor.isEmpty() || !m_janela.servicos().abreEndereco)
        return;
    m_janela.servicos().abreEndereco(QStringLiteral("https://") + servidor
                                     + QStringLiteral("/zentravolosistemas/areadosuporte/principal.html"));
}

void MenuLateral::VisualizarOutrasLojas1Click()
{
    if (!usuarioLogado(QStringLiteral("Nenhum Usuário Logado")))
        return;
    const LoginSession& s = dma().sessao();
    bool ok = false;
    const QString digitado = QInputDialog::getText(&m_janela, QStringLiteral("Loja"), QStringLiteral("Informe o Código da Loja:"),
                                                   QLineEdit::Normal, QString::number(s.loja), &ok);
    if (!ok)
        return;
    if (s.user.value(QStringLiteral("USU_LIVRE")).toString() == QLatin1String("N")) {
        m_janela.CarregaPaineis(s.loja);  // bound to his store, whatever he typed
        return;
    }
    bool inteiro = false;
    const int loja = digitado.trimmed().toInt(&inteiro);
    if (!inteiro) {
        MostraMensagem(QStringLiteral("'%1' não é um valor inteiro válido.").arg(digitado), MsgKind::Informacao);
        return;
    }
    m_janela.CarregaPaineis(loja);
}
