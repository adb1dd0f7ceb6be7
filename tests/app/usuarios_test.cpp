// The users register driven through its widgets: add, change and delete with their questions and
// messages, passwords stored as hashes, grants and bulk grants in the rights text, and user 1
// changed only by user 1 on every path.
#include "app/fusuarios.h"
#include "core/passwordhash.h"
#include "data/dataset/datasethelpers.h"
#include "data/modules/registrousuarios.h"
#include "platform/fingerprintreader.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct UsersFrame : SystemFrame {
    UsersFrame()
    {
        exec(db.attachment(), {
            QStringLiteral("UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO) VALUES (900, 'CAIXA') MATCHING (MDS_CODIGO)"),
            QStringLiteral("UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO) VALUES (901, 'ADM') MATCHING (MDS_CODIGO)"),
            QStringLiteral("UPDATE OR INSERT INTO PERFIL_MODULOSSISTEMA (PMS_CODIGO, MDS_CODIGO, PMS_DESCRICAO) "
                           "VALUES (10, 900, 'ABRIR CAIXA') MATCHING (PMS_CODIGO)"),
            QStringLiteral("UPDATE OR INSERT INTO PERFIL_MODULOSSISTEMA (PMS_CODIGO, MDS_CODIGO, PMS_DESCRICAO) "
                           "VALUES (11, 900, 'FECHAR CAIXA') MATCHING (PMS_CODIGO)"),
            QStringLiteral("UPDATE OR INSERT INTO PERFIL_MODULOSSISTEMA (PMS_CODIGO, MDS_CODIGO, PMS_DESCRICAO) "
                           "VALUES (53, 901, 'ADMINISTRAÇÃO') MATCHING (PMS_CODIGO)"),
        });
        for (int user : {1, 3, 5}) {
            for (int p : {10, 11, 53})
                exec(db.attachment(), {QStringLiteral("INSERT INTO CONFIG_PERFIL_USUARIOS (USU_CODIGO, PMS_CODIGO, CPU_PERFIL, "
                                                      "CPU_LIVRE) VALUES (%1, %2, 'N', 'N')").arg(user).arg(p)});
        }
        exec(db.attachment(), {QStringLiteral("ALTER SEQUENCE GEN_CODIGOUSU RESTART WITH 10")});
        dialogs.clear();
    }
    // Character n of a user's rights text.
    QString direito(int user, int n)
    {
        return value(db.attachment(), QStringLiteral("SELECT SUBSTRING(USU_PERFIS FROM %1 FOR 1) FROM USUARIOS "
                                                     "WHERE USU_CODIGO = %2").arg(n).arg(user));
    }
    QString coluna(int user, const QString& col)
    {
        return value(db.attachment(), QStringLiteral("SELECT %1 FROM USUARIOS WHERE USU_CODIGO = %2").arg(col).arg(user));
    }
    RegistroUsuarios reg{con, [this] { return dma.sessao().usuario; }, nullptr};
};

// Answers the input boxes in order.
void respostas(TfUsuarios& form, QStringList textos)
{
    auto fila = std::make_shared<QStringList>(std::move(textos));
    form.setPedeTexto([fila](const QString&, const QString&, const QString&) -> std::optional<QString> {
        if (fila->isEmpty())
            return std::nullopt;
        return fila->takeFirst();
    });
}

void aciona(TfUsuarios& form, const char* action)
{
    auto* a = form.findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_TRUE(a) << action;
    a->trigger();
}

void digita(TfUsuarios& form, const char* name, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(form.editor(QString::fromLatin1(name)));
    if (!edit)
        edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_TRUE(edit) << name;
    edit->setFocus();
    edit->setText(text);
}

QString estado(TfUsuarios& form)
{
    return filho<QLabel>(form, "plEstado")->text();
}

}  // namespace

TEST(TfUsuarios, PasswordRulesBothWays)
{
    struct Case { const char* behaviour; const char* senha; bool novo; const char* recusa; };
    const Case cases[] = {
        {"five characters are too few", "ABCDE", false, "SENHA Inválida. Digite no mímimo 6 letras"},
        {"six are enough", "ABCDEF", true, ""},
        {"ten are the most", "ABCDEFGHIJ", false, ""},
        {"eleven are too many", "ABCDEFGHIJK", false, "SENHA Inválida. Digite no máximo 10 letras"},
        {"empty on a change keeps the password", "", false, ""},
        {"empty on a new user is refused", "", true, "SENHA Inválida. Digite no mímimo 6 letras"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(RegistroUsuarios::recusaSenha(QString::fromUtf8(c.senha), c.novo), QString::fromUtf8(c.recusa));
    }
}

TEST(TfUsuarios, AddsChangesAndDeletesWithItsQuestionsAndMessages)
{
    UsersFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    TfUsuarios form(f.reg, f.con);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Usuários"));

    filho<QPushButton>(form, "btnAdicionar")->click();
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));
    digita(form, "USU_APELIDO", QStringLiteral("MARIA"));
    digita(form, "edtSenha", QStringLiteral("ABCDE"));
    filho<QPushButton>(form, "btnGravar")->click();
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("SENHA Inválida. Digite no mímimo 6 letras"));
    EXPECT_EQ(estado(form), QStringLiteral("INCLUSÃO"));

    digita(form, "edtSenha", QStringLiteral("ABCDEF"));
    f.dialogs.answer(MsgAnswer::Nao);  // "Adiciona mais um usuário ?"
    filho<QPushButton>(form, "btnGravar")->click();
    ASSERT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO")) << f.dialogs.lastMessage().toStdString();
    ASSERT_FALSE(f.dialogs.m_questions.isEmpty());
    EXPECT_EQ(f.dialogs.m_questions.last().text, QStringLiteral("Adiciona mais um usuário ?"));
    const int code = form.cds().fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    ASSERT_GT(code, 10);
    const QString hash = f.coluna(code, QStringLiteral("USU_PASS"));
    EXPECT_TRUE(PasswordHash::isHash(hash)) << hash.toStdString();
    EXPECT_EQ(conferirSenhaUsuario(f.con, code, QStringLiteral("ABCDEF")), SenhaConferida::Confere);
    EXPECT_EQ(f.coluna(code, QStringLiteral("USU_SITUACAO")), QStringLiteral("A"));
    EXPECT_EQ(f.coluna(code, QStringLiteral("LOJ_CODIGO")), QStringLiteral("1"));

    // A change with the password left empty keeps the stored hash; the edit never shows it.
    filho<QPushButton>(form, "btnAlterar")->click();
    EXPECT_EQ(filho<QLineEdit>(form, "edtSenha")->text(), QString());
    digita(form, "USU_APELIDO", QStringLiteral("MARIA JOSE"));
    filho<QPushButton>(form, "btnGravar")->click();
    EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    EXPECT_EQ(f.coluna(code, QStringLiteral("USU_PASS")), hash);
    EXPECT_EQ(f.coluna(code, QStringLiteral("USU_APELIDO")), QStringLiteral("MARIA JOSE"));

    // Não to "Exclui ?" leaves the user and writes no deletion row.
    f.dialogs.answer(MsgAnswer::Nao);
    filho<QPushButton>(form, "btnExcluir")->click();
    EXPECT_EQ(f.coluna(code, QStringLiteral("USU_APELIDO")), QStringLiteral("MARIA JOSE"));
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM LOGS WHERE LOG_OPERACAO = 1")), QStringLiteral("0"));

    filho<QPushButton>(form, "btnExcluir")->click();  // Sim, Sim
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("EXCLUSÃO efetuada com sucesso!"));
    EXPECT_EQ(f.coluna(code, QStringLiteral("USU_APELIDO")), QStringLiteral("none"));
    EXPECT_EQ(rows(f.db.attachment(), QStringLiteral("SELECT USU_CODIGL, USU_CODIGO, LOG_NOREGISTRO, LOG_DESCRICAO, LOG_MENU "
                                                     "FROM LOGS ORDER BY LOG_NUMERO")),
              (QStringList{QStringLiteral("1|%1|%1|USU-%1-MARIA - INCLUSÃO|US").arg(code),
                           QStringLiteral("1|%1|%1|USU-%1-MARIA JOSE - ALTERAÇÃO|US").arg(code),
                           QStringLiteral("1|1|%1|EXC-%1-MARIA JOSE|US").arg(code)}));

    // User 1 is never deleted, before any question.
    f.dialogs.clear();
    form.localizaCodigo(QStringLiteral("1"));
    filho<QPushButton>(form, "btnExcluir")->click();
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Impossível excluir o usuário zentravolo"));
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
}

TEST(TfUsuarios, UserOneIsChangedOnlyByUserOneOnEveryPath)
{
    UsersFrame f;
    f.login(5, direitos({1}));
    RecordingFingerprintReader leitor;
    leitor.poe("modelo recusado");
    leitor.poe("modelo");
    TfUsuarios form(f.reg, f.con);
    form.setLeitorDigital(&leitor);
    form.localizaCodigo(QStringLiteral("1"));
    const QString recusa = QStringLiteral("Impossível alterar a senha do USUÁRIO ZENTRAVOLO");
    const QString livre = f.coluna(1, QStringLiteral("USU_LIVRE"));
    const QString perfis = f.coluna(1, QStringLiteral("USU_PERFIS"));

    struct Path { const char* name; std::function<void()> run; };
    const Path paths[] = {
        {"Alterar", [&] { filho<QPushButton>(form, "btnAlterar")->click(); }},
        {"Acesso Livre", [&] { form.alternaAcessoLivre(); }},
        {"grant toggle", [&] { form.alternaPerfil(QStringLiteral("CPU_PERFIL")); }},
        {"Negar Tudo", [&] { aciona(form, "NegarTudo1"); }},
        {"Permitir Módulo", [&] { respostas(form, {QStringLiteral("900")}); aciona(form, "PermitirModulo1"); }},
        {"copy onto user 1", [&] { respostas(form, {QStringLiteral("5"), QStringLiteral("1")}); aciona(form, "CopiadePerfisentreUsuarios1"); }},
        {"fingerprint", [&] { form.capturaDigital(1); }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        f.dialogs.clear();
        p.run();
        EXPECT_EQ(f.dialogs.lastMessage(), recusa);
        EXPECT_EQ(estado(form), QStringLiteral("VISUALIZAÇÃO"));
    }
    // A change reaching the register by any other road is refused by the register itself.
    form.cds().edit();
    form.cds().fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("INTRUSO"));
    EXPECT_THROW(gravaRegistro(form.cds()), UserError);
    CancelaAlteracoes(form.cds());
    // Bulk denials by profile pass over user 1's rows.
    respostas(form, {QStringLiteral("10")});
    aciona(form, "PermitirPerfis1");
    EXPECT_EQ(f.direito(3, 10), QStringLiteral("S"));
    EXPECT_EQ(f.coluna(1, QStringLiteral("USU_APELIDO")), QStringLiteral("ADMIN"));
    EXPECT_EQ(f.coluna(1, QStringLiteral("USU_LIVRE")), livre);
    EXPECT_EQ(f.coluna(1, QStringLiteral("USU_PERFIS")), perfis);
    EXPECT_EQ(f.coluna(1, QStringLiteral("USU_TEMPLATE_1")), QStringLiteral("null"));

    // User 1 changes itself.
    f.login(1, QString(), QStringLiteral("ADMIN"));
    f.dialogs.clear();
    filho<QPushButton>(form, "btnAlterar")->click();
    EXPECT_EQ(estado(form), QStringLiteral("ALTERAÇÃO"));
    filho<QPushButton>(form, "btnDesfazer")->click();
    form.capturaDigital(1);
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("DIGITAL_1")).asString(), QStringLiteral("OK"));
}

TEST(TfUsuarios, GrantsAndBulkGrantsShowInTheRightsText)
{
    UsersFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {QStringLiteral("UPDATE CONFIG_PERFIL_USUARIOS SET CPU_PERFIL = 'S' "
                                            "WHERE USU_CODIGO = 5 AND PMS_CODIGO = 53")});
    TfUsuarios form(f.reg, f.con);
    form.localizaCodigo(QStringLiteral("5"));
    auto* grid = form.findChild<DatasetGrid*>(QStringLiteral("dbgPerfis"));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(f.reg.cdsCpus().locate(QStringLiteral("PMS_CODIGO"), {10}));
    int perfil = -1;
    for (int c = 0; c < grid->model().columnCount(); ++c) {
        if (grid->model().headerData(c, Qt::Horizontal).toString() == QLatin1String("Perfil"))
            perfil = c;
    }
    ASSERT_GE(perfil, 0);
    emit grid->doubleClicked(grid->model().index(f.reg.cdsCpus().recNo() - 1, perfil));
    EXPECT_EQ(f.direito(5, 10), QStringLiteral("S")) << f.dialogs.lastMessage().toStdString();

    struct Case { const char* behaviour; const char* action; QStringList answers; QString message; QStringList expected; };
    const Case cases[] = {
        {"a module's grants for the shown user", "PermitirModulo1", {QStringLiteral("900")},
         QStringLiteral("Transação realizada com sucesso"), {QStringLiteral("5:10=S"), QStringLiteral("5:11=S"), QStringLiteral("3:11=N")}},
        {"listed profiles for every user, never 53", "NegarPerfis1", {QStringLiteral("10,53")},
         QStringLiteral("Transação realizada com sucesso"), {QStringLiteral("5:10=N"), QStringLiteral("3:10=N"), QStringLiteral("5:53=S")}},
        {"everything of the shown user but 53", "PermitirTudo1", {},
         QStringLiteral("Transação realizada com sucesso"), {QStringLiteral("5:10=S"), QStringLiteral("5:53=S"), QStringLiteral("3:10=N")}},
        {"a copy between users", "CopiadePerfisentreUsuarios1", {QStringLiteral("5"), QStringLiteral("3")},
         QStringLiteral("Transação realizada com sucesso"), {QStringLiteral("3:10=S"), QStringLiteral("3:11=S"), QStringLiteral("3:53=N")}},
        {"an unknown module", "NegarModulo1", {QStringLiteral("77")}, QStringLiteral("MÓDULO não cadastrado"), {QStringLiteral("5:10=S")}},
        {"no profile listed", "NegarPerfis1", {QString()}, QStringLiteral("Nenhum perfil informado"), {QStringLiteral("5:10=S")}},
        {"an unknown origin user", "CopiadePerfisentreUsuarios1", {QStringLiteral("99"), QStringLiteral("3")},
         QStringLiteral("USUÁRIO de origem não localizado!"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        form.localizaCodigo(QStringLiteral("5"));
        respostas(form, c.answers);
        aciona(form, c.action);
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
        for (const QString& e : c.expected) {
            const int user = e.section(QLatin1Char(':'), 0, 0).toInt();
            const int n = e.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0).toInt();
            EXPECT_EQ(f.direito(user, n), e.section(QLatin1Char('='), 1)) << e.toStdString();
        }
    }
}

TEST(TfUsuarios, AFailedSaveSaysSoInTheUsersFormsWords)
{
    UsersFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    exec(f.db.attachment(), {
        QStringLiteral("UPDATE USUARIOS SET LOJ_CODIGO = 1 WHERE USU_CODIGO = 5"),
        QStringLiteral("CREATE EXCEPTION E_USU_PRESO 'usuário preso pela auditoria'"),
        QStringLiteral("CREATE TRIGGER TG_USU_PRESO FOR USUARIOS BEFORE UPDATE AS "
                       "BEGIN IF (NEW.USU_APELIDO = 'PRESO') THEN EXCEPTION E_USU_PRESO; END"),
        // The commit itself refuses a transaction that wrote this nickname.
        QStringLiteral("CREATE EXCEPTION E_SEM_COMMIT 'fechamento recusado'"),
        QStringLiteral("CREATE TRIGGER TG_SEM_COMMIT ON TRANSACTION COMMIT AS "
                       "BEGIN IF (EXISTS (SELECT 1 FROM USUARIOS WHERE USU_APELIDO = 'SEM COMMIT')) "
                       "THEN EXCEPTION E_SEM_COMMIT; END"),
    });
    TfUsuarios form(f.reg, f.con);
    form.localizaCodigo(QStringLiteral("5"));

    // The apply refused: one message, the form's sentence with the row's refusal under it.
    f.dialogs.clear();
    filho<QPushButton>(form, "btnAlterar")->click();
    digita(form, "USU_APELIDO", QStringLiteral("PRESO"));
    filho<QPushButton>(form, "btnGravar")->click();
    QStringList shown = f.dialogs.messageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("ATENÇÃO: Transações não efetivadas no banco de dados\n")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("usuário preso pela auditoria"))) << shown[0].toStdString();
    EXPECT_EQ(f.coluna(5, QStringLiteral("USU_APELIDO")), QStringLiteral("JOAO"));

    // The transaction failed: the form's sentence, a line break and the database's message.
    filho<QPushButton>(form, "btnDesfazer")->click();
    f.dialogs.clear();
    filho<QPushButton>(form, "btnAlterar")->click();
    digita(form, "USU_APELIDO", QStringLiteral("SEM COMMIT"));
    filho<QPushButton>(form, "btnGravar")->click();
    shown = f.dialogs.messageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Transação não efetuada no bancos de dados: \n"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("fechamento recusado"))) << shown[0].toStdString();
    EXPECT_EQ(f.coluna(5, QStringLiteral("USU_APELIDO")), QStringLiteral("JOAO"));
    filho<QPushButton>(form, "btnDesfazer")->click();
    exec(f.db.attachment(), {QStringLiteral("DROP TRIGGER TG_SEM_COMMIT")});
}

TEST(TfUsuarios, SearchesHintsAndTheProfileRowsAsTheFormSpellsThem)
{
    UsersFrame f;
    exec(f.db.attachment(), {QStringLiteral("UPDATE PERFIL_MODULOSSISTEMA SET PMS_DEFINICOES = 'ABRE O CAIXA DO DIA' "
                                            "WHERE PMS_CODIGO = 10")});
    f.login(1, QString(), QStringLiteral("ADMIN"));
    TfUsuarios form(f.reg, f.con);
    EXPECT_EQ(form.editor(QStringLiteral("USU_SEGMENTO"))->toolTip(), QStringLiteral("1,2,3 ou 9 para todos"));
    EXPECT_EQ(filho<QLabel>(form, "grpDIGITAL_1")->text(), QStringLiteral("BIOMETRIA"));
    EXPECT_EQ(filho<QToolButton>(form, "btnPesqPerfil")->toolTip(), QStringLiteral("Pesquisa ( perfil )"));

    // F12 keeps the permission row it stood on; an unknown code says so.
    form.localizaCodigo(QStringLiteral("3"));
    Dataset& perfis = f.reg.cdsCpus();
    ASSERT_TRUE(perfis.locate(QStringLiteral("PMS_CODIGO"), {11}));
    form.localizaCodigo(QStringLiteral("5"));
    EXPECT_EQ(form.cds().fieldByName(QStringLiteral("USU_CODIGO")).asInteger(), 5);
    EXPECT_EQ(perfis.fieldByName(QStringLiteral("PMS_CODIGO")).asInteger(), 11);
    f.dialogs.clear();
    form.localizaCodigo(QStringLiteral("999"));
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{QStringLiteral("Usuário não localizado!")});

    // The profile look-up by code: its description and definitions, or the refusal.
    form.localizaCodigo(QStringLiteral("5"));
    form.localizaPerfil(10);
    EXPECT_EQ(filho<QLineEdit>(form, "edtDescPerfil")->text(), QStringLiteral("ABRIR CAIXA"));
    EXPECT_EQ(filho<QPlainTextEdit>(form, "memPerfil")->toPlainText(), QStringLiteral("ABRIR CAIXA\nABRE O CAIXA DO DIA"));
    EXPECT_EQ(perfis.fieldByName(QStringLiteral("PMS_CODIGO")).asInteger(), 10);
    f.dialogs.clear();
    form.localizaPerfil(777);
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{QStringLiteral("PERFIL não cadastrado!")});
    EXPECT_EQ(filho<QLineEdit>(form, "edtDescPerfil")->text(), QString());

    // Deleting a permission row is for user 1 alone.
    f.login(3, direitos({1}), QStringLiteral("GERENTE"));
    f.dialogs.clear();
    filho<QPushButton>(form, "btnExcluirPerfil")->click();
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{QStringLiteral("Ação exclusiva da administração do sistema")});
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
}
