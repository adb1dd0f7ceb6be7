// The login through its real window, against the users' rows of a real database.
#include "app/fatalhos.h"
#include "app/flogin.h"
#include "app/fpreview.h"
#include "core/inifile.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/senhasusuarios.h"
#include "platform/gui/notifier.h"
#include "reports/engine/bandreport.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Login : public ::testing::Test {
protected:
    Login()
    {
        markEveryStep(db.root());
        IniFile ini(TdmCon::arquivoEndereco());
        ini.writeString(QStringLiteral("BD"), QStringLiteral("CAMINHO"), db.path());
        EXPECT_TRUE(ini.save());
        con = std::make_unique<TdmCon>();
        EXPECT_TRUE(con->lConectado());
        const QString direitos = QString(139, QLatin1Char('N')) + QStringLiteral("S");
        exec(con->sqlCon(),
             {QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (1, 'MATRIZ', 'MTZ', 'A')"),
              QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_situacao) values (2, 'FILIAL', 'FIL', 'A')"),
              QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                             "values (5, 'ANA', 'ANA', 1, 'A', '%1')").arg(direitos),
              QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                             "values (6, 'BETO', 'BETO', 9, 'A', 'N')"),
              QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                             "values (7, 'CAIO', 'CAIO', 1, 'I', 'N')"),
              QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao, usu_perfis) "
                             "values (8, 'DINA', 'DINA', 2, 'A', 'N')"),
              QStringLiteral("insert into config_perfil_lojas values (1, 40, 'S', 3)"),
              QStringLiteral("insert into config_perfil_lojas values (1, 13, 'S', 0)")});
        for (int u : {5, 6, 7, 8})
            AtualizaSenhasUsuarios(con->conexao(), u, QStringLiteral("SENHA%1").arg(u), QStringLiteral("I"));
        dma.tentativasSenha() = PasswordAttempts([this] { return agora; });
    }

    // Types the code (Enter), then, when it was found, the password, and presses Entrar.
    void entra(TfLogin& w, const QString& codigo, const QString& senha)
    {
        w.findChild<QLineEdit*>(QStringLiteral("edtCodigoUsu"))->setText(codigo);
        if (!w.edtCodigoUsuEnter())
            return;
        w.findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(senha);
        w.btnEntrarClick();
    }
    QString one(const QString& sql) { return value(con->sqlCon(), sql); }

    TestDb db{upgradedTemplate()};
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    std::unique_ptr<TdmCon> con;
    Tdma dma;
    qint64 agora = 1000;
};

}  // namespace

TEST_F(Login, RefusalsKeepTheWindowOpenAndNobodyLogged)
{
    struct Case { const char* behaviour; QString codigo; QString senha; QString message; };
    const Case cases[] = {
        {"empty code", QString(), QStringLiteral("SENHA5"), QStringLiteral("Código a ser buscado não foi digitado!")},
        {"unknown code", QStringLiteral("77"), QStringLiteral("SENHA5"), QStringLiteral("Código não Localizado!")},
        {"inactive user", QStringLiteral("7"), QStringLiteral("SENHA7"), QStringLiteral("Código não Localizado!")},
        {"user without a store", QStringLiteral("6"), QStringLiteral("SENHA6"),
         QStringLiteral("Loja do usuário não cadastrada!")},
        {"wrong password", QStringLiteral("5"), QStringLiteral("ERRADA"), QStringLiteral("Senha do Usuário Inválida!")},
        {"empty password", QStringLiteral("5"), QString(), QStringLiteral("Senha a ser buscada não foi digitada!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TfLogin w(con->conexao());
        w.open();
        entra(w, c.codigo, c.senha);
        EXPECT_EQ(dialogs.lastMessage(), c.message);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(dma.sessao().logged());
        EXPECT_EQ(dma.usuarioLogado(), 0);
    }
    // The wrong password was logged against the user who was tried.
    EXPECT_EQ(one(QStringLiteral("select log_descricao from logs where usu_codigo = 5")),
              QStringLiteral("LOG-SENHA INVÁLIDA NO LOGIN-USUÁRIO: ANA"));
}

TEST_F(Login, TheRightPasswordLoadsTheStoreItsParametersAndWritesTheLogRow)
{
    TfLogin w(con->conexao());
    w.open();
    entra(w, QStringLiteral("5"), QStringLiteral("SENHA5"));
    EXPECT_EQ(dialogs.lastMessage(), QString());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const LoginSession& s = dma.sessao();
    EXPECT_EQ(s.usuario, 5);
    EXPECT_EQ(dma.usuarioLogado(), 5);
    EXPECT_EQ(s.loja, 1);
    EXPECT_EQ(s.text(QStringLiteral("Loj_Nomeabr")), QStringLiteral("MTZ"));
    EXPECT_EQ(s.integer(QStringLiteral("Loj_Qtdecimalpreco")), 3);
    EXPECT_EQ(s.integer(QStringLiteral("Loj_codigo_estoque")), 1);
    EXPECT_EQ(dma.cache(QStringLiteral("cdsLogin")).fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), 5);
    EXPECT_EQ(Notifier::ultima().texto, QStringLiteral("Oi, seja bem-vindo(a): ANA"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from logs where log_operacao = 5 and usu_codigo = 5 and usu_codigl = 5 "
                                 "and log_noregistro = 5 and log_menu = 'LG' and log_doc = '5' and "
                                 "log_descricao = 'LOG-LOGOU NO VURURIDAVO-USUÁRIO: ANA'")),
              QStringLiteral("1"));
}

TEST_F(Login, AFailedCodeNeverKeepsThePreviousUsersStore)
{
    {
        TfLogin w(con->conexao());
        w.open();
        entra(w, QStringLiteral("8"), QStringLiteral("SENHA8"));
        EXPECT_EQ(dma.sessao().loja, 2);
    }
    TfLogin w(con->conexao());
    w.open();
    // A user whose store is gone: refused, the window does not show the previous store's name.
    entra(w, QStringLiteral("6"), QStringLiteral("SENHA6"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Loja do usuário não cadastrada!"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("edtUsuario"))->text(), QString());
}

TEST_F(Login, RepeatedWrongPasswordsMakeTheNextTryWait)
{
    TfLogin w(con->conexao());
    w.open();
    for (int i = 0; i < PasswordAttempts::kFreeTries; ++i)
        entra(w, QStringLiteral("5"), QStringLiteral("ERRADA"));
    entra(w, QStringLiteral("5"), QStringLiteral("SENHA5"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Senha incorreta repetidas vezes. Aguarde 2 segundo(s) e tente novamente."));
    EXPECT_TRUE(w.isVisible());
    // The count is the database's: a program started again (or another workstation) waits too.
    EXPECT_EQ(one(QStringLiteral("select ufl_falhas || '|' || ufl_ultimafalha from usuarios_falhas_login "
                                 "where usu_codigo = 5")),
              QStringLiteral("3|1000"));
    dma.tentativasSenha() = PasswordAttempts([this] { return agora; });
    dialogs.clear();
    entra(w, QStringLiteral("5"), QStringLiteral("SENHA5"));
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("Senha incorreta repetidas vezes. Aguarde 2 segundo(s) e tente novamente."));
    agora += PasswordAttempts::kFirstWaitMs;
    entra(w, QStringLiteral("5"), QStringLiteral("SENHA5"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dma.sessao().usuario, 5);
    // A successful login starts the count again.
    EXPECT_EQ(one(QStringLiteral("select count(*) from usuarios_falhas_login")), QStringLiteral("0"));
}

TEST_F(Login, EscClosesTheWindowWithNobodyLogged)
{
    TfLogin w(con->conexao());
    w.open();
    tecla(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(dma.sessao().logged());
    EXPECT_FALSE(dma.cache(QStringLiteral("cdsLogin")).active());
}

TEST_F(Login, PendingItemsOfTheStoreAreListedAndPrinted)
{
    exec(con->sqlCon(), {QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod, sit_codigo, sol_data, "
                                        "sol_hora, sol_obs_origem) values (11, 2, 1, 1, '2026-03-01', '10:30:00', 'URGENTE')"),
                         QStringLiteral("insert into solicitacoes (sol_numero, loj_codigoo, loj_codigod, sit_codigo, sol_data, "
                                        "sol_hora, sol_obs_origem) values (12, 2, 1, 1, '2026-03-02', '11:00:00', 'OUTRA')")});
    QString titulo, total, posicao, loja, cabecalho;
    quandoModal([&](QWidget* janela) {
        auto* p = qobject_cast<TfPreview*>(janela);
        ASSERT_NE(p, nullptr);
        titulo = p->windowTitle();
        total = p->findChild<QLabel*>(QStringLiteral("lblTotal"))->text();
        auto* grade = p->findChild<QWidget*>(QStringLiteral("dbgPendencias"));
        tecla(grade, Qt::Key_Down);
        posicao = p->findChild<QLineEdit*>(QStringLiteral("edtDe"))->text();
        p->mostraRelatorio = [&](BandReport& r) {
            cabecalho = r.item(QStringLiteral("qrTitulo"))->caption;
            loja = r.item(QStringLiteral("qrLoja"))->caption;
        };
        p->imprimir();
        tecla(p, Qt::Key_Escape);
    });
    TfLogin w(con->conexao());
    w.open();
    entra(w, QStringLiteral("5"), QStringLiteral("SENHA5"));
    EXPECT_EQ(titulo, QStringLiteral("Dazuziv Ezirozired - Pendências"));
    EXPECT_EQ(total, QStringLiteral("2"));
    EXPECT_EQ(posicao, QStringLiteral("2"));  // the arrow key moved to the second row
    EXPECT_EQ(cabecalho, QStringLiteral("LISTAGEM DE PENDÊNCIAS"));
    EXPECT_EQ(loja, QStringLiteral("1- MTZ"));
    EXPECT_EQ(dma.cdsPndc().recordCount(), 2);
    EXPECT_FALSE(w.isVisible());
}

TEST(TfAtalhos, ListsTheLinesOfTheScreenKeyExactly)
{
    struct Case { const char* behaviour; QString chave; QStringList linhas; };
    const Case cases[] = {
        {"the users screen", QStringLiteral("USU"),
         {QStringLiteral("Ins - Novo "), QStringLiteral("F9 - Apelido "), QStringLiteral("F12 - Loc. Código")}},
        {"keys keep their case", QStringLiteral("usu"), {}},
        {"a key without lines", QStringLiteral("BCH"), {}},
    };
    Tdma dma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        dma.sTipo = c.chave;
        TfAtalhos w;
        w.show();
        auto* lista = w.findChild<QListWidget*>(QStringLiteral("lbAjuda"));
        QStringList vistas;
        for (int i = 0; i < lista->count(); ++i)
            vistas << lista->item(i)->text();
        EXPECT_EQ(vistas, c.linhas);
        tecla(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(linhasAtalhos(QStringLiteral("MP")).size(), 13);
    EXPECT_EQ(linhasAtalhos(QStringLiteral("VD")).size(), 57);
    EXPECT_EQ(linhasAtalhos(QStringLiteral("CX")).size(), 23);
}
