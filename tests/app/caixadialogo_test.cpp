#include "app/fcaixadialogo.h"

#include "tests/app/modal.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QPushButton* botao(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

bool mostrado(TFCaixaDialogo& dialogo, const char* name)
{
    return dialogo.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&dialogo);
}

}  // namespace

TEST(TFCaixaDialogo, AnswersByButtonAndKey)
{
    struct Case { const char* behaviour; std::function<void(QWidget*)> act; int expected; };
    const Case cases[] = {
        {"Sim clicked", [](QWidget* d) { botao(d, "BSim")->click(); }, 6},
        {"Não clicked", [](QWidget* d) { botao(d, "BNao")->click(); }, 7},
        {"Esc", [](QWidget* d) { tecla(d, Qt::Key_Escape); }, 2},
        {"Enter", [](QWidget* d) { tecla(d, Qt::Key_Return); }, 6},
        {"Enter on the Não button still answers Sim", [](QWidget* d) { tecla(botao(d, "BNao"), Qt::Key_Return); }, 6},
        {"Esc on a button", [](QWidget* d) { tecla(botao(d, "BSim"), Qt::Key_Escape); }, 2},
        {"Fechar closes as cancelled", [](QWidget* d) { botao(d, "BCancelar")->click(); }, 2},
        {"closed by the window manager", [](QWidget* d) { d->close(); }, 2},
    };
    TFCaixaDialogo dialogo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        quandoModal(c.act);
        EXPECT_EQ(dialogo.pergunta(QStringLiteral("Confirma?"), 3, 1 | 2 | 8, 1), c.expected);
    }
}

TEST(TFCaixaDialogo, NoticeBeforeAnyQuestionShowsNoButtonAndStillAnswers)
{
    TFCaixaDialogo dialogo;
    bool algumBotao = true;
    quandoModal([&](QWidget* d) {
        algumBotao = mostrado(dialogo, "BSim") || mostrado(dialogo, "BNao") || mostrado(dialogo, "BCancelar");
        tecla(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.pergunta(QStringLiteral("Aviso"), 3, 4, 0), 6);
    EXPECT_FALSE(algumBotao);
    quandoModal([](QWidget* d) { tecla(d, Qt::Key_Escape); });
    EXPECT_EQ(dialogo.pergunta(QStringLiteral("Aviso"), 3, 4, 0), 2);
}

TEST(TFCaixaDialogo, ButtonsOnceShownStayShown)
{
    TFCaixaDialogo dialogo;
    quandoModal([](QWidget* d) { tecla(d, Qt::Key_Return); });
    dialogo.pergunta(QStringLiteral("Continua?"), 3, 3, 1);
    EXPECT_TRUE(mostrado(dialogo, "BSim"));
    EXPECT_TRUE(mostrado(dialogo, "BNao"));
    EXPECT_FALSE(mostrado(dialogo, "BCancelar"));

    quandoModal([](QWidget* d) { tecla(d, Qt::Key_Return); });
    dialogo.pergunta(QStringLiteral("Aviso"), 3, 4, 0);
    EXPECT_TRUE(mostrado(dialogo, "BSim"));
    EXPECT_TRUE(mostrado(dialogo, "BNao"));
}

TEST(TFCaixaDialogo, CaptionAndIconFollowTheKindAndStayForKindZero)
{
    TFCaixaDialogo dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("[ Diálogo ]"));
    EXPECT_FALSE(mostrado(dialogo, "IConfirmacao"));
    EXPECT_FALSE(mostrado(dialogo, "IErro"));
    EXPECT_FALSE(mostrado(dialogo, "ICuidado"));

    struct Case { const char* behaviour; quint8 kind; QString caption; const char* icon; };
    const Case cases[] = {
        {"confirmation", 3, QStringLiteral("Dazuziv Ezirozired - Confirmação"), "IConfirmacao"},
        {"kind 0 keeps the confirmation", 0, QStringLiteral("Dazuziv Ezirozired - Confirmação"), "IConfirmacao"},
        {"error", 1, QStringLiteral("Dazuziv Ezirozired - Erro"), "IErro"},
        {"kind 2 keeps the error", 2, QStringLiteral("Dazuziv Ezirozired - Erro"), "IErro"},
        {"confirmation again", 3, QStringLiteral("Dazuziv Ezirozired - Confirmação"), "IConfirmacao"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QString caption;
        QString text;
        QString iconeVisto;
        quandoModal([&](QWidget* d) {
            caption = d->windowTitle();
            text = d->findChild<QLabel*>(QStringLiteral("LTexto"))->text();
            const QWidget* icone = d->findChild<QWidget*>(QLatin1String(c.icon));
            iconeVisto = d->childAt(icone->geometry().center())->objectName();
            botao(d, "BNao")->click();
        });
        EXPECT_EQ(dialogo.pergunta(QStringLiteral("Deseja Realmente Fechar a Aplicação ? "), c.kind, 3, 1), 7);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(text, QStringLiteral("Deseja Realmente Fechar a Aplicação ? "));
        EXPECT_TRUE(mostrado(dialogo, c.icon));
        EXPECT_EQ(iconeVisto, QLatin1String(c.icon));  // the icon in front is the caption's
    }
}

TEST(TFCaixaDialogo, ButtonCaptions)
{
    TFCaixaDialogo dialogo;
    EXPECT_EQ(botao(&dialogo, "BCancelar")->text(), QStringLiteral("&Fechar"));
    EXPECT_EQ(botao(&dialogo, "BSim")->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(botao(&dialogo, "BNao")->text(), QStringLiteral("&Não"));
}
