#include "app/fcaixamensagem.h"

#include "tests/app/modal.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

bool mostrado(TFCaixaMensagem& caixa, const char* name)
{
    return caixa.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&caixa);
}

void fechaComOk()
{
    quandoModal([](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("BOk"))->click(); });
}

}  // namespace

TEST(TFCaixaMensagem, AtCreationEveryIconAndTheGeneralCaption)
{
    TFCaixaMensagem caixa;
    EXPECT_EQ(caixa.windowTitle(), QStringLiteral("Dazuziv Ezirozired - Mensagem"));
    EXPECT_TRUE(mostrado(caixa, "IErro"));
    EXPECT_TRUE(mostrado(caixa, "ICuidado"));
    EXPECT_TRUE(mostrado(caixa, "IInfo"));
    EXPECT_EQ(caixa.findChild<QPushButton*>(QStringLiteral("BOk"))->text(), QStringLiteral("Ok"));
}

TEST(TFCaixaMensagem, KindSetsCaptionAndIconAndOtherKindsKeepThem)
{
    struct Case { const char* behaviour; quint8 kind; QString caption; bool erro; bool info; };
    const Case cases[] = {
        {"information", 2, QStringLiteral("Dazuziv Ezirozired - Informação"), false, true},
        {"error", 1, QStringLiteral("Dazuziv Ezirozired - Erro"), true, false},
        {"kind 3 keeps the error", 3, QStringLiteral("Dazuziv Ezirozired - Erro"), true, false},
        {"information again", 2, QStringLiteral("Dazuziv Ezirozired - Informação"), false, true},
        {"kind 0 keeps the information", 0, QStringLiteral("Dazuziv Ezirozired - Informação"), false, true},
    };
    TFCaixaMensagem caixa;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QString caption;
        QString text;
        quandoModal([&](QWidget* d) {
            caption = d->windowTitle();
            text = d->findChild<QLabel*>(QStringLiteral("LTexto"))->text();
            d->findChild<QPushButton*>(QStringLiteral("BOk"))->click();
        });
        caixa.mostra(QStringLiteral("Usuário sem acesso!"), c.kind);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(text, QStringLiteral("Usuário sem acesso!"));
        EXPECT_EQ(mostrado(caixa, "IErro"), c.erro);
        EXPECT_EQ(mostrado(caixa, "IInfo"), c.info);
    }
}

TEST(TFCaixaMensagem, EscDoesNothingEnterCloses)
{
    TFCaixaMensagem caixa;
    bool abertaDepoisDoEsc = false;
    quandoModal([&](QWidget* d) {
        tecla(d, Qt::Key_Escape);
        tecla(d->findChild<QPushButton*>(QStringLiteral("BOk")), Qt::Key_Escape);
        abertaDepoisDoEsc = d->isVisible();
        tecla(d, Qt::Key_Return);
    });
    caixa.mostra(QStringLiteral("Registro gravado"), 2);
    EXPECT_TRUE(abertaDepoisDoEsc);
    EXPECT_FALSE(caixa.isVisible());
}

TEST(TFCaixaMensagem, EmptyTextShowsAnEmptyLabel)
{
    TFCaixaMensagem caixa;
    QString text = QStringLiteral("antes");
    quandoModal([&](QWidget* d) {
        text = d->findChild<QLabel*>(QStringLiteral("LTexto"))->text();
        d->findChild<QPushButton*>(QStringLiteral("BOk"))->click();
    });
    caixa.mostra(QString(), 2);
    EXPECT_EQ(text, QString());
}

TEST(TFCaixaMensagem, OkClosesTheBox)
{
    TFCaixaMensagem caixa;
    fechaComOk();
    caixa.mostra(QStringLiteral("Pronto"), 2);
    EXPECT_FALSE(caixa.isVisible());
}
