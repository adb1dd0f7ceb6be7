// The supervisor password dialogs and the password change, against the users' rows.
#include "app/falterarsenha.h"
#include "app/formopener.h"
#include "app/fsenha.h"
#include "core/passwordhash.h"
#include "tests/app/modal.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

// Types the code and password and presses Entrar.
void entra(TfSenhaBase& dlg, const QString& codigo, const QString& senha)
{
    filho<QLineEdit>(dlg, "edtCodigo")->setText(codigo);
    filho<QLineEdit>(dlg, "edtSenha")->setText(senha);
    dlg.btnEntrarClick();
}

}  // namespace

TEST(SolicitaSenhaPerfil, ASupervisorWithTheRightAuthoriseWhatTheUserMayNot)
{
    SystemFrame f;
    f.login(5, direitos({9}));
    quandoModal([](QWidget* w) {
        auto* dlg = static_cast<TfSenhaBase*>(w);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Sistema RavoPDV-e - Senha"));
        entra(*dlg, QStringLiteral("2"), QStringLiteral("SENHA2"));
    });
    iUsuarioAutorizou() = 5;
    EXPECT_TRUE(SolicitaSenhaPerfil(f.con, QStringLiteral("USU_PERFIS"), 11, 9));
    EXPECT_EQ(iUsuarioAutorizou(), 2);
    EXPECT_EQ(sCodigoMenu(), QString());  // a supervisor prompt empties the menu code

    f.login(5, direitos({1}));  // without module 9 the dialog does not open
    EXPECT_FALSE(SolicitaSenhaPerfil(f.con, QStringLiteral("USU_PERFIS"), 11, 9));
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Usuário sem acesso!"));
}

TEST(TfSenha10, TestsThePositionOfTheSupervisorsRightsText)
{
    struct Case { const char* behaviour; QString codigo; QString senha; int perfil; bool authorised; bool closed;
                  QString message; };
    const Case cases[] = {
        {"a T at the position", QStringLiteral("2"), QStringLiteral("SENHA2"), 11, true, true, QString()},
        {"an S at the position", QStringLiteral("3"), QStringLiteral("SENHA3"), 12, true, true, QString()},
        {"an N at the position", QStringLiteral("3"), QStringLiteral("SENHA3"), 13, false, true,
         QStringLiteral("Usuário sem autorização para efetuar esta operação!!!")},
        {"a wrong password keeps it open", QStringLiteral("2"), QStringLiteral("SENHA3"), 11, false, false,
         QStringLiteral("SENHA Incorreta")},
        {"an empty password keeps it open", QStringLiteral("2"), QString(), 11, false, false,
         QStringLiteral("SENHA não informada")},
        {"an unknown user keeps it open", QStringLiteral("77"), QStringLiteral("SENHA2"), 11, false, false,
         QStringLiteral("USUÁRIO não cadastrado")},
        {"no code typed", QString(), QStringLiteral("SENHA2"), 11, false, false,
         QStringLiteral("Código a ser buscado não foi digitado!!!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SystemFrame f;
        f.login(5, direitos({9}));
        f.dma.sCampo = QStringLiteral("USU_PERFIS");
        f.dma.iPerfil = c.perfil;
        TfSenha10 dlg(f.con);
        dlg.open();
        entra(dlg, c.codigo, c.senha);
        EXPECT_EQ(f.dma.lResposta, c.authorised);
        EXPECT_EQ(!dlg.isVisible(), c.closed);
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
        EXPECT_EQ(iUsuarioAutorizou(), c.authorised ? c.codigo.toInt() : 5);
    }
}

TEST(TfSenha10, RepeatedWrongPasswordsMakeTheNextTryWait)
{
    SystemFrame f;
    f.login(5, direitos({9}));
    f.dma.sCampo = QStringLiteral("USU_PERFIS");
    f.dma.iPerfil = 11;
    TfSenha10 dlg(f.con);
    dlg.open();
    for (int i = 0; i < PasswordAttempts::kFreeTries; ++i)
        entra(dlg, QStringLiteral("2"), QStringLiteral("ERRADA"));
    entra(dlg, QStringLiteral("2"), QStringLiteral("SENHA2"));  // right, but too soon
    EXPECT_FALSE(f.dma.lResposta);
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Senha incorreta repetidas vezes. Aguarde 2 segundo(s) e tente novamente."));
    f.agora += PasswordAttempts::kFirstWaitMs;
    entra(dlg, QStringLiteral("2"), QStringLiteral("SENHA2"));
    EXPECT_TRUE(f.dma.lResposta);
}

TEST(TfSenha2, ComparesTheLimitWithTheDiscountCutToTwoPlaces)
{
    struct Case { const char* behaviour; QString codigo; QString desconto; bool authorised; QString message; };
    const Case cases[] = {
        {"a limit of 100 authorises 150", QStringLiteral("3"), QStringLiteral("150"), true, QString()},
        {"99.99 refuses 100", QStringLiteral("2"), QStringLiteral("100"), false,
         QStringLiteral("100,00 %  de desconto desta operação é superior  ao estabelecido para esta senha que é de 99,99 % ")},
        {"99.99 authorises 99.999 cut to 99.99", QStringLiteral("2"), QStringLiteral("99.999"), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SystemFrame f;
        f.login(5, direitos({9}));
        f.dma.sCampo = QStringLiteral("USU_PERCDESC");
        f.dma.nDesconto = *Currency::parse(c.desconto);
        TfSenha2 dlg(f.con);
        dlg.open();
        entra(dlg, c.codigo, QStringLiteral("SENHA") + c.codigo);
        EXPECT_EQ(f.dma.lResposta, c.authorised);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
    }
}

TEST(TfSenha1, AnyValidPasswordAuthorisesUpToTheManagersPercentage)
{
    struct Case { const char* behaviour; QString desconto; QString gerente; bool authorised; };
    const Case cases[] = {
        {"within the limit", QStringLiteral("99"), QStringLiteral("0"), true},
        {"above the limit, within the manager's", QStringLiteral("120"), QStringLiteral("130"), true},
        {"above both", QStringLiteral("120"), QStringLiteral("110"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SystemFrame f;
        f.login(5, direitos({9}));
        f.dma.sCampo = QStringLiteral("USU_PERCDESC");
        f.dma.nDesconto = *Currency::parse(c.desconto);
        f.dma.nDescontoGerente = *Currency::parse(c.gerente);
        TfSenha1 dlg(f.con);
        dlg.open();
        entra(dlg, QStringLiteral("2"), QStringLiteral("SENHA2"));
        EXPECT_EQ(f.dma.lResposta, c.authorised);
        EXPECT_EQ(f.dialogs.lastMessage(),
                  c.authorised ? QString()
                               : QStringLiteral("Percentual de desconto desta senha é inferior ao estabelecido para transação!!!"));
    }
}

TEST(TfSenha10, FecharLeavesTheAnswerFalse)
{
    SystemFrame f;
    f.login(5, direitos({9}));
    f.dma.lResposta = true;
    TfSenha10 dlg(f.con);
    dlg.open();
    filho<QPushButton>(dlg, "btnFechar")->click();
    EXPECT_FALSE(f.dma.lResposta);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(TfAlterarSenha, TheNewPasswordIsStoredAsAHashNeverInClear)
{
    SystemFrame f;
    f.login(5, direitos({9}));
    TfAlterarSenha dlg(f.con);
    dlg.open();
    EXPECT_EQ(filho<QLineEdit>(dlg, "edtUsuario")->text(), QStringLiteral("JOAO"));
    auto fill = [&](const QString& atual, const QString& nova, const QString& confirma) {
        filho<QLineEdit>(dlg, "edtSenhaAtual")->setText(atual);
        filho<QLineEdit>(dlg, "edtSenhaNova")->setText(nova);
        filho<QLineEdit>(dlg, "edtConfirmacao")->setText(confirma);
        filho<QPushButton>(dlg, "btnConfirmar")->click();
        return f.dialogs.lastMessage();
    };
    EXPECT_EQ(fill(QStringLiteral("ERRADA"), QStringLiteral("NOVA123"), QStringLiteral("NOVA123")),
              QStringLiteral("Senha atual incorreta"));
    EXPECT_EQ(fill(QStringLiteral("SENHA5"), QStringLiteral("NOVA"), QStringLiteral("NOVA")),
              QStringLiteral("Digite no mínimo 6(seis) letras para a nova senha."));
    EXPECT_EQ(fill(QStringLiteral("SENHA5"), QStringLiteral("NOVA123"), QStringLiteral("NOVA124")),
              QStringLiteral("Nova senha está diferente da senha de confirmação."));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(fill(QStringLiteral("SENHA5"), QStringLiteral("NOVA123"), QStringLiteral("NOVA123")),
              QStringLiteral("Senha Alterada com sucesso."));
    EXPECT_FALSE(dlg.isVisible());
    const QString stored = value(f.db.attachment(), QStringLiteral("SELECT USU_PASS FROM USUARIOS WHERE USU_CODIGO = 5"));
    EXPECT_FALSE(stored.contains(QStringLiteral("NOVA123")));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("NOVA123"), stored));
}
