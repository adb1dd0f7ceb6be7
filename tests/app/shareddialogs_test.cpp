#include "app/shareddialogs.h"

#include "app/fcaixadialogo.h"
#include "app/fcaixamensagem.h"
#include "tests/app/modal.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(SharedDialogs, RoutinesShowTheOneInstanceOfEachDialog)
{
    TFCaixaDialogo dialogo;
    TFCaixaMensagem mensagem;
    SharedDialogs service;

    QString shown;
    quandoModal([&](QWidget* d) {
        shown = d->objectName() + u':' + d->findChild<QLabel*>(QStringLiteral("LTexto"))->text();
        d->findChild<QPushButton*>(QStringLiteral("BSim"))->click();
    });
    EXPECT_EQ(PerguntaConfirmacao(QStringLiteral("Confirma a exclusão?")), 6);
    EXPECT_EQ(shown, QStringLiteral("FCaixaDialogo:Confirma a exclusão?"));

    quandoModal([&](QWidget* d) {
        shown = d->objectName() + u':' + d->findChild<QLabel*>(QStringLiteral("LTexto"))->text();
        d->findChild<QPushButton*>(QStringLiteral("BOk"))->click();
    });
    MostraMensagem(QStringLiteral("Registro excluído"));
    EXPECT_EQ(shown, QStringLiteral("FCaixaMensagem:Registro excluído"));
    EXPECT_EQ(mensagem.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Informação"));
}

TEST(SharedDialogs, UninstallsItselfWhenFreed)
{
    {
        SharedDialogs service;
        EXPECT_EQ(&dialogService(), static_cast<DialogService*>(&service));
    }
    EXPECT_EQ(PerguntaConfirmacao(QStringLiteral("fallback")), 7);
}
