// The menu bar, the listings menu and the side panel: every entry's opener call against the
// table of what each must open, the entries with work of their own, the panels' switching and
// the top menus a login shows.
#include "app/flogin.h"
#include "app/fprincipal.h"
#include "app/menulateral.h"
#include "app/menuprincipal.h"
#include "core/inifile.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/senhasusuarios.h"
#include "tests/app/menuesperado.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Chamada {
    QString classe;
    QString codigo;
    int modulo = 0;
    bool operator==(const Chamada&) const = default;
};

void PrintTo(const Chamada& c, std::ostream* os)
{
    *os << c.classe.toStdString() << " [" << c.codigo.toStdString() << "] " << c.modulo;
}

void escreveIni(const char* secao, const char* chave, const QString& valor)
{
    IniFile ini(TdmCon::arquivoEndereco());
    ini.writeString(QLatin1String(secao), QLatin1String(chave), valor);
    ASSERT_TRUE(ini.save());
}

QString direitos(std::initializer_list<int> posicoes)
{
    QString t(600, QLatin1Char('N'));
    for (int p : posicoes)
        t[p - 1] = QLatin1Char('S');
    return t;
}

// The entries of a menu with their caption paths, depth first, in menu order.
void folhas(const QMenu* menu, const QString& caminho, std::vector<std::pair<QString, QAction*>>& saida)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString aqui = caminho + QStringLiteral(" » ") + a->text();
        if (a->menu())
            folhas(a->menu(), aqui, saida);
        else
            saida.emplace_back(aqui, a);
    }
}

class Menus : public ::testing::Test {
protected:
    Menus()
    {
        markEveryStep(db.root());
        escreveIni("BD", "CAMINHO", db.path());
        con = std::make_unique<TdmCon>();
        dma = std::make_unique<Tdma>();
        janela = std::make_unique<TfPrincipal>();
        ServicosPrincipal s = ServicosPrincipal::padrao();
        s.internet = [] { return false; };
        s.verificaAtualizacao = [](const QString&) { return VerificacaoAtualizacao{}; };
        s.abreEndereco = [this](const QString& e) { enderecos << e; return true; };
        s.abreFormulario = [this](const QString& classe, const QString&, const QString& codigo, int modulo) {
            chamadas.push_back({classe, codigo, modulo});
        };
        janela->setServicos(s);
    }
    ~Menus() override { janela->hide(); }

    void dados(const QStringList& sql) { exec(con->sqlCon(), sql); }
    // A user of store 1 in the database, with the password SENHA<n>.
    void usuario(int codigo, const QString& perfis)
    {
        dados({QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                              "values (%1, 'ANA', 'ANA', 1, 'A', '%2')").arg(codigo).arg(perfis)});
        AtualizaSenhasUsuarios(con->conexao(), codigo, QStringLiteral("SENHA%1").arg(codigo), QStringLiteral("I"));
    }
    // The store and user 1 and the login through F12 (the caches' window a stale cache brings
    // first is closed as it is).
    void loga(int codigo = 1, const QStringList& parametros = {}, const QString& perfis = QString())
    {
        dados({QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (1, 'MATRIZ', 'MTZ', 'A')")});
        for (const QString& p : parametros)
            dados({QStringLiteral("insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor) values (1, %1)")
                       .arg(p)});
        usuario(codigo, perfis.isEmpty() ? direitos({}) : perfis);
        janela->show();
        std::function<void(QWidget*)> dirige = [codigo, &dirige](QWidget* w) {
            auto* login = qobject_cast<TfLogin*>(w);
            if (!login) {
                quandoModal(dirige);
                static_cast<QDialog*>(w)->reject();
                return;
            }
            login->findChild<QLineEdit*>(QStringLiteral("edtCodigoUsu"))->setText(QString::number(codigo));
            ASSERT_TRUE(login->edtCodigoUsuEnter());
            login->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(QStringLiteral("SENHA%1").arg(codigo));
            login->btnEntrarClick();
        };
        quandoModal(dirige);
        janela->entradaLogin()->trigger();
        ASSERT_TRUE(dma->sessao().logged());
        dialogs.clear();
    }
    // The bar's entries by caption path ("Adm » Parâmetros Administrativos » Lojas").
    std::vector<std::pair<QString, QAction*>> entradas() const
    {
        std::vector<std::pair<QString, QAction*>> todas;
        for (QAction* a : janela->menuBar()->actions()) {
            if (a->menu())
                folhas(a->menu(), a->text(), todas);
            else if (a != janela->entradaLogin())
                todas.emplace_back(a->text(), a);
        }
        return todas;
    }
    QAction* entrada(const QString& caminho) const
    {
        for (const auto& [c, a] : entradas())
            if (c == caminho)
                return a;
        ADD_FAILURE() << "no entry " << caminho.toStdString();
        return nullptr;
    }
    QAction* acao(const char* nome) const { return janela->acao(QLatin1String(nome)); }
    bool mostrado(const char* painel) const { return !janela->menuLateral().painel(QLatin1String(painel))->isHidden(); }

    TestDb db{upgradedTemplate()};
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
    std::unique_ptr<Tdma> dma;
    std::unique_ptr<TfPrincipal> janela;
    std::vector<Chamada> chamadas;
    QStringList enderecos;
};

// Lines of `texto` split at tabs.
std::vector<QStringList> linhas(const char* texto)
{
    std::vector<QStringList> r;
    for (const QString& l : QString::fromUtf8(texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        r.push_back(l.split(QLatin1Char('\t')));
    return r;
}

}  // namespace

TEST_F(Menus, EveryEntryOpensItsFormWithItsModuleAndMenuCode)
{
    std::map<QString, Chamada> esperado;
    for (const QStringList& l : linhas(kMenuEsperado))
        esperado[l[0]] = {l[3], l[1], l[2].toInt()};
    ASSERT_EQ(esperado.size(), 507u);

    std::map<QString, Chamada> obtido;
    int listagens = 0;
    QStringList proprias;  // entries that open no form by themselves
    for (const auto& [caminho, a] : entradas()) {
        chamadas.clear();
        dialogs.clear();
        a->trigger();
        if (caminho.startsWith(QStringLiteral("Listagens » ")))
            ++listagens;
        if (chamadas.empty()) {
            proprias << caminho;
            EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Nenhum usuário logado!")}) << caminho.toStdString();
            continue;
        }
        ASSERT_EQ(chamadas.size(), 1u) << caminho.toStdString();
        obtido[caminho] = chamadas.front();
    }
    for (const auto& [caminho, chamada] : esperado) {
        SCOPED_TRACE(caminho.toStdString());
        ASSERT_TRUE(obtido.count(caminho));
        EXPECT_EQ(obtido[caminho], chamada);
    }
    EXPECT_EQ(obtido.size(), esperado.size()) << "no entry opens a form the table does not name";
    EXPECT_EQ(listagens, 312);
    EXPECT_EQ(proprias, QStringList({QStringLiteral("Adm » Parâmetros de Produtos » Gerações » Casar Tabela CEST com NCM de Produtos"),
                                     QStringLiteral("&Binários"),
                                     QStringLiteral("Integrações » 9 - Integrar - Atualizar PDV"),
                                     QStringLiteral("Integrações » 10 - Integrar - Atualizar Servidor")}))
        << "without a user these refuse before anything else";
}

TEST_F(Menus, CodesThatDifferFromTheEntrysNumberPassAsTheyStand)
{
    struct Case { const char* caminho; const char* codigo; int modulo; };
    const Case cases[] = {
        {"Cobranças » C6 - Listagens » C6.20 - Recebimentos - Evolução entre Períodos Diferentes", "C6.6.20", 90},
        {"Listagens » - 1 - Administrativo » 1.2 - Diversas...", "1.21", 184},
        {"Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.5 - Congelado Lançamento", "4.6.2.1", 183},
        {"Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.20 - Sintética - A Receber ou Recebido por Loja, Rota, "
         "Cidade e Bairro", "C6.20", 90},
        {"Listagens » - 8 - Personalizadas", "9", 225},
        {"Gestões » Frotas » F2 - Acompanhamento de Derivados de Petróleo", "F2", 400},
        {"Gestões » Produção  » Listagens » P7 - Matéria Prima/Insumos", "P7", 96},
        {"Gestões » Almoxarifado » Listagens » A1 - Matéria Prima/Insumos", "A1", 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caminho);
        chamadas.clear();
        QAction* a = entrada(QString::fromUtf8(c.caminho));
        ASSERT_TRUE(a);
        a->trigger();
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0].codigo, QLatin1String(c.codigo));
        EXPECT_EQ(chamadas[0].modulo, c.modulo);
    }
}

TEST_F(Menus, TheCommissionListingOpensWithThePresetOfItsEntry)
{
    const QString comissoes = QStringLiteral("Listagens » - 2 - Comercial » 2.3 - Comissões » ");
    entrada(comissoes + QStringLiteral("2.3.21 - Vendedores - Produtos"))->trigger();
    EXPECT_EQ(CodigoGerado(), 1) << "the sellers";
    entrada(comissoes + QStringLiteral("2.3.9 - Ordem de Serviços - Técnicos (%)"))->trigger();
    EXPECT_EQ(CodigoGerado(), 0) << "the technicians";
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0], (Chamada{QStringLiteral("TfM_Comi17"), QStringLiteral("L2.3.21"), 186}));
    EXPECT_EQ(chamadas[1], (Chamada{QStringLiteral("TfM_Comi17"), QStringLiteral("L2.3.9"), 186}));
}

TEST_F(Menus, TheLoginsRightsEnableFiveListingSubmenusWithNoExceptionForUserOne)
{
    janela->menu().aplicaDireitos(direitos({186, 190}));
    struct Case { const char* nome; bool habilitado; };
    const Case cases[] = {{"Comisses1", true},  {"menu_1_61", true},   {"Deposito1", false}, {"Gerenciais1", false},
                          {"Lojas2", false},    {"menu_2_62", true},   {"Personalizados1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(janela->entrada(QLatin1String(c.nome))->isEnabled(), c.habilitado);
    }
}

TEST_F(Menus, AfterALoginTheBarShowsEveryTopMenuInOrder)
{
    loga(5, {}, direitos({191}));
    QStringList topo;
    for (QAction* a : janela->menuBar()->actions()) {
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << a->text().toStdString();
        topo << a->text();
    }
    EXPECT_EQ(topo, QStringList({QStringLiteral("Adm"), QStringLiteral("&Binários"), QStringLiteral("Cobranças"),
                                 QStringLiteral("Consulta"), QStringLiteral("EFD"), QStringLiteral("Gestões"),
                                 QStringLiteral("Integrações"), QStringLiteral("Listagens"), QStringLiteral("Login")}));
    QStringList listagens;
    for (QAction* a : janela->entrada(QStringLiteral("Listagens1"))->menu()->actions())
        if (!a->isSeparator())
            listagens << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (cinza)"));
    EXPECT_EQ(listagens, QStringList({QStringLiteral("- 0 - Alavancagem"), QStringLiteral("- 1 - Administrativo"),
                                      QStringLiteral("- 2 - Comercial"), QStringLiteral("- 3 - Deposito (cinza)"),
                                      QStringLiteral("- 4 - Financeiro"), QStringLiteral("- 5 - Gerenciais"),
                                      QStringLiteral("- 6 - Lojas (cinza)"), QStringLiteral("- 7 - Setor Fiscal (cinza)"),
                                      QStringLiteral("- 8 - Personalizadas")}));
    EXPECT_TRUE(janela->menuBar()->isVisible());
    EXPECT_FALSE(janela->grab().isNull());
}

TEST_F(Menus, CestMatchingTakesTheLongestMatchingNcmPrefixAfterAskingARightfulUser)
{
    dados({QStringLiteral("insert into tabela_cest (cis_codigo, cis_ncm, cis_cest) values (10, '8471', '2100100')"),
           QStringLiteral("insert into tabela_cest (cis_codigo, cis_ncm, cis_cest) values (20, '847130', '2100200')"),
           QStringLiteral("insert into tabela_cest (cis_codigo, cis_ncm, cis_cest) values (30, '8517', '2100300')"),
           QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_ncm) values ('A', 'NOTEBOOK', '84713012')"),
           QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_ncm) values ('B', 'TECLADO', '84716052')"),
           QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_ncm) values ('C', 'SEM NCM', null)"),
           QStringLiteral("insert into produtos (pro_codigo, pro_descricao, pro_ncm) values ('D', 'CADEIRA', '94013000')"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('A', 1, 7)"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('B', 1, 7)"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('B', 2, null)"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('C', 1, 7)"),
           QStringLiteral("insert into estoque (pro_codigo, loj_codigo, cis_codigo) values ('D', 1, 7)")});
    const QString casar = QStringLiteral("Adm » Parâmetros de Produtos » Gerações » Casar Tabela CEST com NCM de Produtos");
    const QString sql = QStringLiteral("select pro_codigo || ':' || coalesce(cis_codigo, 0) from estoque order by pro_codigo, loj_codigo");
    const QStringList antes = rows(con->sqlCon(), sql);

    loga(5, {}, direitos({2, 3}));
    entrada(casar)->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Usuário sem acesso!")}) << "a bulk change needs the right";
    EXPECT_TRUE(dialogs.m_questions.isEmpty());

    dma->sessao().user[QStringLiteral("USU_PERFIS")] = direitos({53});
    dialogs.clear();
    dialogs.answer(MsgAnswer::Nao);
    entrada(casar)->trigger();
    ASSERT_EQ(dialogs.m_questions.size(), 1);
    EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Etetua processo ?"));
    EXPECT_EQ(dialogs.m_questions[0].defaultButton, 1) << "Não is the default";
    EXPECT_TRUE(dialogs.m_messages.isEmpty());
    EXPECT_EQ(rows(con->sqlCon(), sql), antes);

    dialogs.clear();
    dialogs.answer(MsgAnswer::Sim);
    entrada(casar)->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Casamento Realizado com sucesso.")});
    EXPECT_EQ(rows(con->sqlCon(), sql),
              QStringList({QStringLiteral("A:20"), QStringLiteral("B:10"), QStringLiteral("B:10"), QStringLiteral("C:7"),
                           QStringLiteral("D:7")}))
        << "six digits before four; no NCM or no match keeps the code";
}

TEST_F(Menus, ThePointOfSaleIntegrationsRefuseInTheirOrder)
{
    const QString pdv = QStringLiteral("Integrações » 9 - Integrar - Atualizar PDV");
    const QString servidor = QStringLiteral("Integrações » 10 - Integrar - Atualizar Servidor");
    entrada(pdv)->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Nenhum usuário logado!")}) << "even with no local database";

    loga(1, {QStringLiteral("103, 'N', 0")});
    entrada(pdv)->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Vururidavo não está configurado para operar em modo OFF-LINE !\n")})
        << "whatever the store's sales system";

    escreveIni("BD", "CAMINHOPDV", db.path());
    con->LerEndereco();
    dialogs.clear();
    entrada(servidor)->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Somente disponível para sistema PED!")});
    EXPECT_TRUE(chamadas.empty());

    dma->sessao().params[QStringLiteral("loj_perfil103")] = QStringLiteral("S");
    dialogs.clear();
    entrada(servidor)->trigger();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0], (Chamada{QStringLiteral("TfM_Expo01"), QString(), 9}));
}

TEST_F(Menus, EverySidePanelButtonOpensItsFormWithItsModule)
{
    loga();
    for (const QStringList& l : linhas(kPainelEsperado)) {
        SCOPED_TRACE(l[0].toStdString());
        chamadas.clear();
        QAction* a = janela->acao(l[0]);
        ASSERT_TRUE(a);
        a->trigger();
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0], (Chamada{l[1], l.value(3), l[2].toInt()}));
    }
    EXPECT_TRUE(dialogs.m_messages.isEmpty());
}

TEST_F(Menus, AreaButtonsSwitchPanelsAndVoltarBringsTheHomePanelBack)
{
    EXPECT_TRUE(mostrado("cbPrincipal"));
    EXPECT_TRUE(mostrado("cbSair"));
    acao("actCompras")->trigger();
    acao("actVendas")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList({QStringLiteral("Nenhum usuário logado!!"), QStringLiteral("Nenhum usuário logado!")}));
    EXPECT_TRUE(mostrado("cbPrincipal"));
    EXPECT_FALSE(mostrado("cbVendas"));

    acao("actEstoques")->trigger();
    EXPECT_FALSE(mostrado("cbPrincipal"));
    EXPECT_TRUE(mostrado("cbEstoques"));
    acao("actVoltarEstoques")->trigger();
    EXPECT_TRUE(mostrado("cbPrincipal"));
    EXPECT_FALSE(mostrado("cbEstoques"));

    acao("actConfiguracoes")->trigger();
    EXPECT_TRUE(mostrado("cbConfiguracoes"));
    acao("actConfiguracoes")->trigger();
    EXPECT_FALSE(mostrado("cbConfiguracoes"));
    EXPECT_FALSE(mostrado("cbPrincipal")) << "only the bottom panel is left";
    EXPECT_TRUE(mostrado("cbSair"));
}

TEST_F(Menus, SalesDocumentAndServiceOrderFollowTheStoresParameters)
{
    loga(1, {QStringLiteral("161, '11', 0"), QStringLiteral("324, '', 15000")});
    acao("actDavs")->trigger();
    acao("actOS")->trigger();
    ASSERT_EQ(chamadas.size(), 1u) << "a service-order setting of 15000 opens nothing";
    EXPECT_EQ(chamadas[0], (Chamada{QStringLiteral("TfVendasRest"), QString(), 9}));

    Dataset& cplo = dma->cache(QStringLiteral("cdsCplo"));
    ASSERT_TRUE(cplo.locate(QStringLiteral("PFL_CODIGO"), {161}));
    cplo.edit();
    cplo.fieldByName(QStringLiteral("CPL_PERFIL")).setValue(QStringLiteral("1"));
    cplo.post();
    ASSERT_TRUE(cplo.locate(QStringLiteral("PFL_CODIGO"), {324}));
    cplo.edit();
    cplo.fieldByName(QStringLiteral("CPL_VALOR")).setAsCurrency(Currency(20000));
    cplo.post();
    chamadas.clear();
    acao("actDavs")->trigger();
    acao("actOS")->trigger();
    EXPECT_EQ(chamadas, (std::vector<Chamada>{{QStringLiteral("TfVendas"), QString(), 9},
                                              {QStringLiteral("TfOrdensServicos_VO"), QString(), 63}}));
}

TEST_F(Menus, ShortcutsRunFinancialActionsWhateverPanelIsShown)
{
    const auto atalhos = janela->actions();
    struct Case { const char* acao; const char* atalho; };
    const Case cases[] = {{"actCCClientes", "Ctrl+F5"}, {"actBoletoBancarios", "Ctrl+F6"}, {"actConciliacaoBancarias", "Ctrl+F8"},
                          {"actTesouraria", "Ctrl+F9"}, {"actContasPagar", "Ctrl+F10"}, {"actContasReceber", "Ctrl+F11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acao);
        EXPECT_EQ(acao(c.acao)->shortcut(), QKeySequence(QLatin1String(c.atalho)));
        EXPECT_TRUE(atalhos.contains(acao(c.acao))) << "the window owns it, not the hidden panel";
    }
    loga();
    EXPECT_FALSE(mostrado("cbFinanceiro"));
    acao("actContasPagar")->trigger();
    EXPECT_EQ(chamadas, (std::vector<Chamada>{{QStringLiteral("TfPagar"), QString(), 154}}));
}

TEST_F(Menus, SupportButtonsUseTheirSettingsAndNoShell)
{
    acao("actAcessoRemoto")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Executável de Acesso Remoto não Localizado")});
    acao("actAreaDownload")->trigger();
    EXPECT_TRUE(enderecos.isEmpty()) << "no server set, no address";
    escreveIni("SUPORTE", "SERVIDOR", QStringLiteral("suporte.exemplo"));
    acao("actAreaDownload")->trigger();
    EXPECT_EQ(enderecos, QStringList{QStringLiteral("https://suporte.exemplo/zentravolosistemas/areadosuporte/principal.html")});

    dialogs.clear();
    acao("actEntradasCompras")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Nenhum Usuário Logado")});
    janela->menuLateral().popupPaineis()->actions().first()->trigger();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Nenhum Usuário Logado"));
}

TEST_F(Menus, LocalCachesNeedTheRightThenRunTheLoginAgain)
{
    loga(5, {}, direitos({2}));
    entrada(QStringLiteral("&Binários"))->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("Usuário sem acesso!")}) << "rewriting every cache is a bulk job";

    dma->sessao().user[QStringLiteral("USU_PERFIS")] = direitos({53});
    janela->setCacheDesatualizado(true);
    // Each window is closed as it comes; the item lets pending events run between the two.
    QStringList janelas;
    QList<QWidget*> vistas;
    int tentativas = 0;
    std::function<void()> fecha = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || vistas.contains(w)) {
            if (++tentativas < 10000)
                QTimer::singleShot(0, fecha);
            return;
        }
        vistas << w;
        janelas << QLatin1String(w->metaObject()->className());
        if (janelas.size() < 2)
            QTimer::singleShot(0, fecha);
        static_cast<QDialog*>(w)->reject();
    };
    QTimer::singleShot(0, fecha);
    entrada(QStringLiteral("&Binários"))->trigger();
    EXPECT_EQ(janelas, QStringList({QStringLiteral("TfM_Bina01"), QStringLiteral("TfLogin")}))
        << "the caches once, then the login without a second round of caches";
    EXPECT_FALSE(janela->lCacheDesatualizado());
}

TEST_F(Menus, TransfersRunTheLoginAgainWhileTheWindowIsLocked)
{
    loga();
    acao("actTransferencias")->trigger();
    EXPECT_EQ(chamadas, (std::vector<Chamada>{{QStringLiteral("TfTransferencias"), QString(), 119}}));

    janela->HabilitaModulos(false);
    QStringList janelas;
    quandoModal([&](QWidget* w) {
        janelas << QLatin1String(w->metaObject()->className());
        static_cast<QDialog*>(w)->reject();
    });
    acao("actTransferencias")->trigger();
    EXPECT_EQ(janelas, QStringList{QStringLiteral("TfLogin")}) << "the login checks the pending transfer again";
}

TEST_F(Menus, AnotherStoresDashboardTakesOnlyAWholeNumber)
{
    loga();
    quandoModal([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Loja"));
        auto* campo = w->findChild<QLineEdit*>();
        EXPECT_EQ(campo->text(), QStringLiteral("1")) << "prefilled with the user's store";
        campo->setText(QStringLiteral("2a"));
        static_cast<QDialog*>(w)->accept();
    });
    janela->menuLateral().popupPaineis()->actions().first()->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("'2a' não é um valor inteiro válido.")});
}

TEST_F(Menus, SairAsksBeforeClosingAndIsSilentHeadless)
{
    janela->show();
    dialogs.answer(MsgAnswer::Nao);
    acao("actSair")->trigger();
    ASSERT_EQ(dialogs.m_questions.size(), 1);
    EXPECT_EQ(dialogs.m_questions[0].text, QStringLiteral("Deseja Realmente Fechar a Aplicação ? "));
    EXPECT_TRUE(janela->isVisible());
}
