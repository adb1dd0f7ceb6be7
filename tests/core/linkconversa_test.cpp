// The click-to-chat link read back as a browser decodes it: the phone and the whole text come
// back exactly, line breaks included, whatever a name holds.
#include "core/linkconversa.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(LinkConversa, PhoneAndTextComeBackWholeAsABrowserReadsThem)
{
    const QString mensagem = mensagemAniversario(QString(), QStringLiteral("Oi Ana & João #1 + 50% off?"),
                                                 QStringLiteral("LOJA A&B"), QStringLiteral("85999990000"),
                                                 QStringLiteral("8533334444"));
    const QString link = linkConversa(QStringLiteral("https://api.example.com"), QStringLiteral("5585999990000"), mensagem);
    EXPECT_TRUE(link.startsWith(QStringLiteral("https://api.example.com/send/?phone=5585999990000&text=Estimado")));
    EXPECT_TRUE(link.contains(QStringLiteral("felicitamos%20%0Avoc%C3%AA")));
    const QUrl url(link);
    ASSERT_TRUE(url.isValid());
    EXPECT_TRUE(url.fragment().isEmpty());  // "#" did not cut the link
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItems().size(), 2);     // "&" did not add a member
    EXPECT_EQ(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("5585999990000"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), mensagem);
    EXPECT_TRUE(mensagem.endsWith(QStringLiteral("Oi Ana & João #1 + 50% off?\n\nEmpresa: LOJA A&B\nFones: 85999990000 - "
                                                 "8533334444\n")));
    // A letter model's text is followed by one line break; no extra text adds nothing.
    EXPECT_EQ(mensagemAniversario(QStringLiteral("PARABÉNS"), QString(), QStringLiteral("L"), QStringLiteral("1"),
                                  QStringLiteral("2")),
              QStringLiteral("PARABÉNS\nEmpresa: L\nFones: 1 - 2\n"));
}
