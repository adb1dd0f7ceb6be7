// The form opener: the right check, the menu code, the registry and the fade-in.
#include "app/formopener.h"
#include "data/modules/registrosbasicos.h"
#include "app/formssistema.h"
#include "app/fprincipal.h"
#include "core/usererror.h"
#include "tests/app/modal.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

TEST(AbreFormPerfil, OpensOnlyForALoggedUserWithTheRightOrUserOne)
{
    struct Case { const char* behaviour; int user; QString perfis; int modulo; bool opens; QString message; };
    const Case cases[] = {
        {"nobody logged in", 0, QString(), 42, false, QStringLiteral("Nenhum usuário logado!")},
        {"user with the right", 5, direitos({42}), 42, true, QString()},
        {"user without it", 5, direitos({41}), 42, false, QStringLiteral("Usuário sem acesso!")},
        {"rights text shorter than the module", 5, QStringLiteral("SSSS"), 42, false, QStringLiteral("Usuário sem acesso!")},
        {"user 1 with an empty rights text", 1, QString(), 42, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        SystemFrame f;
        f.login(c.user, c.perfis);
        if (c.user == 0)
            f.logout();
        sCodigoMenu() = QStringLiteral("antes");
        int created = 0;
        QString shownWithMenu;
        if (c.opens) {  // a pending action would land in the next case's dialog
            quandoModal([&](QWidget* w) {
                shownWithMenu = sCodigoMenu();
                static_cast<QDialog*>(w)->accept();
            });
        }
        AbreFormPerfil([&] { ++created; return new QDialog; }, QStringLiteral("USU_PERFIS"), QStringLiteral("1.4"), c.modulo);
        EXPECT_EQ(created, c.opens ? 1 : 0);
        EXPECT_EQ(sCodigoMenu(), c.opens ? QStringLiteral("1.4") : QStringLiteral("antes"));
        EXPECT_EQ(shownWithMenu, c.opens ? QStringLiteral("1.4") : QString());
        EXPECT_EQ(f.dialogs.lastMessage(), c.message);
    }
}

TEST(AbreFormPerfil, FreesTheFormAlsoWhenShowingItThrows)
{
    SystemFrame f;
    f.login(1, QString());
    QPointer<QDialog> form;
    EXPECT_THROW(AbreFormPerfil([&] {
        struct Throwing : QDialog {
            int exec() override { throw UserError(QStringLiteral("falhou")); }
        };
        form = new Throwing;
        return form.data();
    }, QStringLiteral("USU_PERFIS"), QString(), 1), UserError);
    EXPECT_TRUE(form.isNull());
}

TEST(VerificaPerfilUsuario, RefusesWithoutLoginAndWithoutTheRight)
{
    SystemFrame f;
    f.logout();
    EXPECT_FALSE(VerificaPerfilUsuario(9));
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Nenhum usuário logado!"));
    f.login(1, direitos({8}));
    EXPECT_FALSE(VerificaPerfilUsuario(9));  // no exception for user 1 here
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("USUÁRIO sem acesso"));
    EXPECT_TRUE(VerificaPerfilUsuario(8));
}

TEST(FormRegistry, ANameNotRegisteredOpensNothingAndSaysSoWithTheCaption)
{
    SystemFrame f;
    f.login(1, QString());
    FormRegistry registro;
    SqlConnection& con = f.con;
    RegistrosBasicos basicos(con, listasDoLogin(), contextoDoLogin());
    registraFormsSistema(registro, [&con]() -> SqlConnection& { return con; },
                         {[&basicos]() -> RegistrosDeclarados& { return basicos; }, {}});
    AbreFormPorNome(registro, QStringLiteral("TfAgendaCompromissos"), QStringLiteral("Agenda de Compromissos"),
                    QStringLiteral("USU_PERFIS"), QStringLiteral("1.9"), 31);
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Agenda de Compromissos: janela ainda não disponível nesta versão."));
    QString caption;
    quandoModal([&](QWidget* w) {
        caption = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    AbreFormPorNome(registro, QStringLiteral("TfAplicacoes"), QStringLiteral("Aplicações"), QStringLiteral("USU_PERFIS"),
                    QStringLiteral("1.5"), 42);
    EXPECT_EQ(caption, QStringLiteral("Dazuziv Ezirozired - Aplicações"));
    EXPECT_EQ(sCodigoMenu(), QStringLiteral("1.5"));

    // A listing opens the same way, under the menu code it was called with.
    caption.clear();
    quandoModal([&](QWidget* w) {
        caption = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    AbreFormPorNome(registro, QStringLiteral("TfM_Vend01"), QStringLiteral("Listagem de Vendas"),
                    QStringLiteral("USU_PERFIS"), QStringLiteral("L2.20.1"), 2);
    EXPECT_FALSE(caption.isEmpty()) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(sCodigoMenu(), QStringLiteral("L2.20.1"));
}

TEST(Animar, FadesInIn17StepsOnATimerTheFormOwns)
{
    auto* form = new QWidget;
    QPointer<FormFadeIn> fade = Animar(form);
    EXPECT_EQ(form->windowOpacity(), 0.0);
    for (int i = 0; i < 16; ++i)
        fade->step();
    EXPECT_LT(form->windowOpacity(), 1.0);
    fade->step();
    EXPECT_EQ(form->windowOpacity(), 1.0);
    EXPECT_EQ(fade->stepsDone(), FormFadeIn::kSteps);
    delete form;  // closed early: the steps go with it
    EXPECT_TRUE(fade.isNull());
}

TEST(TfPrincipal, OpensTheFramesWindowsByName)
{
    SystemFrame f;
    f.logout();
    TfPrincipal principal;
    for (const char* name : {"TfAplicacoes", "TfModulosSistema", "TfPerfisModulosSistema", "TfConfigAcessoMenuPrincipal",
                             "TfAlterarSenha", "TfSenha10", "TfSenha2", "TfSenha1"})
        EXPECT_TRUE(principal.formularios().find(QString::fromLatin1(name))) << name;
    principal.abreFormulario(QStringLiteral("TfAplicacoes"), QStringLiteral("Aplicações"), QStringLiteral("1.5"), 42);
    EXPECT_EQ(f.dialogs.lastMessage(), QStringLiteral("Nenhum usuário logado!"));
}
