#include "app/menuprincipal.h"

#include "app/fm_bina01.h"
#include "app/fprincipal.h"
#include "core/dialogs.h"
#include "core/waitcursor.h"
#include "data/conexao.h"
#include "data/dmcon.h"
#include "data/fb/dberror.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/dataset/datasethelpers.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace {

// The CEST code of the product's whole NCM, then of its first 6, 4 and 2 characters.
const char kCasarCest[] = R"SQL(
execute block as
  declare variable produto type of column produtos.pro_codigo;
  declare variable ncm type of column produtos.pro_ncm;
  declare variable cest integer;
  declare variable tamanho integer;
begin
  for select pro_codigo, pro_ncm from produtos into :produto, :ncm do
  begin
    cest = null;
    tamanho = 0;
    while (ncm is not null and tamanho < 4 and coalesce(cest, 0) <= 0) do
    begin
      tamanho = tamanho + 1;
      select first 1 cis_codigo from tabela_cest
        where cis_ncm = substring(:ncm from 1 for decode(:tamanho, 1, 15, 2, 6, 3, 4, 2))
        order by cis_codigo
        into :cest;
    end
    if (coalesce(cest, 0) > 0) then
      update estoque set cis_codigo = :cest where pro_codigo = :produto;
  end
end
)SQL";

QString semAtalho(const char* titulo)
{
    return QString::fromUtf8(titulo).remove(QLatin1Char('&'));
}

}  // namespace

int& CodigoGerado()
{
    static int value = 0;  // the one program-wide value
    return value;
}

bool usuarioLogado(const QString& mensagem)
{
    if (Tdma::exists() && dma().sessao().logged())
        return true;
    MostraMensagem(mensagem, MsgKind::Informacao);
    return false;
}

bool autorizadoModulo(int modulo)
{
    if (!usuarioLogado(QStringLiteral("Nenhum usuário logado!")))
        return false;
    if (dma().sessao().hasRight(modulo))
        return true;
    MostraMensagem(QStringLiteral("Usuário sem acesso!"), MsgKind::Informacao);
    return false;
}

void CasarCestNcm(Attachment& con)
{
    Transaction tx(con);
    tx.executeImmediate(QString::fromLatin1(kCasarCest));
    tx.commit();
}

MenuPrincipal::MenuPrincipal(TfPrincipal& janela, QMenuBar* barra, QAction* antes)
    : QObject(&janela)
    , m_janela(janela)
    , m_barra(barra)
    , m_antes(antes)
{
    constroi(entradasMenuPrincipal());
    constroi(entradasListagens());
}

void MenuPrincipal::constroi(std::span<const EntradaMenu> tabela)
{
    std::vector<QMenu*> menus;  // the open submenu of each level
    for (const EntradaMenu& e : tabela) {
        const QString titulo = QString::fromUtf8(e.titulo);
        const QString nome = QString::fromUtf8(e.nome);
        QAction* acao = nullptr;
        if (e.acao == AcaoMenu::Submenu) {
            auto* menu = new QMenu(titulo, &m_janela);
            menu->setObjectName(nome);
            menus.resize(e.nivel + 1);
            menus[e.nivel] = menu;
            acao = menu->menuAction();
        } else {
            acao = new QAction(titulo, this);
            connect(acao, &QAction::triggered, this, [this, &e] { executa(e); });
        }
        acao->setObjectName(nome);
        if (!nome.isEmpty())
            m_entradas.insert(nome, acao);
        if (e.nivel == 0) {
            m_barra->insertAction(m_antes, acao);
            continue;
        }
        QMenu* pai = menus.at(e.nivel - 1);
        if (e.separador)
            pai->addSeparator();
        pai->addAction(acao);
    }
}

void MenuPrincipal::aplicaDireitos(const QString& perfis)
{
    for (auto tabela : {entradasMenuPrincipal(), entradasListagens()})
        for (const EntradaMenu& e : tabela) {
            if (e.direitoLogin <= 0)
                continue;
            const int p = e.direitoLogin;
            m_entradas.value(QString::fromUtf8(e.nome))
                ->setEnabled(perfis.size() >= p && perfis.at(p - 1) == QLatin1Char('S'));
        }
}

void MenuPrincipal::executa(const EntradaMenu& e)
{
    const QString classe = QString::fromUtf8(e.classe);
    switch (e.acao) {
    case AcaoMenu::Submenu:
        return;
    case AcaoMenu::Comissao:
        // The commission listing opens with the technicians' preset (0) from "Ordem de
        // Serviços" and with the sellers' (1) from "Vendedores"; set even when refused.
        CodigoGerado() = qstrcmp(e.codigo, "L2.3.9") == 0 ? 0 : 1;
        break;
    case AcaoMenu::Binarios:
        binarios();
        return;
    case AcaoMenu::CasarCest:
        casarCest();
        return;
    case AcaoMenu::AtualizaPdv:
    case AcaoMenu::AtualizaServidor:
        atualizaLocal(e);
        return;
    case AcaoMenu::Abre:
        break;
    }
    m_janela.abreFormulario(classe, semAtalho(e.titulo), QString::fromUtf8(e.codigo), e.modulo);
}

void MenuPrincipal::binarios()
{
    // Rewriting every local cache is a bulk job: it needs a user with the generations' right.
    if (!autorizadoModulo(kModuloGeracoes))
        return;
    if (TdmCon::exists() && dmCon().lConectado()) {
        TfM_Bina01 fM_Bina01(dmCon().conexao(), &m_janela);
        try {
            fM_Bina01.exec();
        } catch (const std::exception& e) {
            MostraMensagem(QString::fromUtf8(e.what()), MsgKind::Informacao);
        }
    }
    m_janela.setCacheDesatualizado(false);
    QApplication::processEvents();
    m_janela.Login1Click();
}

void MenuPrincipal::casarCest()
{
    if (!autorizadoModulo(kModuloGeracoes))
        return;
    if (PerguntaConfirmacao(QStringLiteral("Etetua processo ?"), MsgKind::Confirmacao, 3, 1) != MsgAnswer::Sim)
        return;
    try {
        WaitCursor espera;
        CasarCestNcm(dmCon().sqlCon());
    } catch (const DbError& e) {
        MostraMensagem(kTransacoesNaoEfetivadas + QStringLiteral(". ") + e.message(),
                       MsgKind::Informacao);
        return;
    }
    MostraMensagem(QStringLiteral("Casamento Realizado com sucesso."), MsgKind::Informacao);
}

void MenuPrincipal::atualizaLocal(const EntradaMenu& e)
{
    if (!usuarioLogado(QStringLiteral("Nenhum usuário logado!")))
        return;
    if (!TdmCon::exists() || dmCon().config().sCaminhoPDV.isEmpty()) {
        MostraMensagem(QStringLiteral("Vururidavo não está configurado para operar em modo OFF-LINE !\n"),
                       MsgKind::Informacao);
        return;
    }
    const QString sistema = dma().sessao().text(QStringLiteral("loj_perfil103"));
    if (sistema != QLatin1String("S") && sistema != QLatin1String("P") && sistema != QLatin1String("L")) {
        MostraMensagem(QStringLiteral("Somente disponível para sistema PED!"), MsgKind::Informacao);
        return;
    }
    TConexao conexao(QStringLiteral("L"));
    ConnectionParams params;
    if (!dmCon().FDConexaoBeforeConnect(conexao, params))
        return;  // the settings said why themselves
    try {
        if (!dmCon().abreFDConexao(conexao))
            throw DbError(dmCon().ultimoErroConexao());
        m_janela.abreFormulario(QString::fromUtf8(e.classe), semAtalho(e.titulo), QString(), e.modulo);
        dmCon().fechaFDConexao();
    } catch (const std::exception& erro) {
        dmCon().fechaFDConexao();
        const auto* db = dynamic_cast<const DbError*>(&erro);
        MostraMensagem(QStringLiteral("Conexão não localizada !\n") + (db ? db->message() : QString::fromUtf8(erro.what())),
                       MsgKind::Informacao);
    }
}
