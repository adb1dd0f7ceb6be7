#include "core/scrambler.h"
#include "core/win1252.h"
#include "core/usererror.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Embaralhar, UnscramblingGivesTheTextBack)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("SENHA1"),
        QStringLiteral("masterkey"),
        QString::fromUtf8("Ação São João ÿÀ"),
        QStringLiteral(" espaços  e ~!@#$%^&*()_+{}|:\"<>? "),
        QString::fromUtf8("símbolos € – ✓ 😀 e tabulação\t"),
        QString(300, QLatin1Char('A')),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString scrambled = Embaralhar(QStringLiteral("C"), text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(Embaralhar(QStringLiteral("D"), scrambled), text);
        EXPECT_EQ(Embaralhar(QStringLiteral("C"), Embaralhar(QStringLiteral("D"), text)), text);
    }
}

TEST(Embaralhar, ScrambledFormHidesTheTextAndFitsTheCodePage)
{
    const QString text = QString::fromUtf8("SENHAÇÃO AAAA");
    const QString scrambled = Embaralhar(QStringLiteral("C"), text);
    EXPECT_NE(scrambled, text);
    EXPECT_NE(scrambled.mid(9, 1), scrambled.mid(10, 1));  // a repeated letter does not repeat
    EXPECT_EQ(fromWin1252(toWin1252(scrambled)), scrambled);
    EXPECT_EQ(Embaralhar(QStringLiteral("C"), text), scrambled);  // the same every time
}

TEST(Embaralhar, UnknownModeIsRefused)
{
    for (const QString mode : {QStringLiteral("X"), QString(), QStringLiteral("c"), QStringLiteral("CD")}) {
        SCOPED_TRACE(mode.toStdString());
        try {
            Embaralhar(mode, QStringLiteral("abc"));
            ADD_FAILURE() << "the mode was accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Embaralhar: modo \"%1\" desconhecido; use \"C\" ou \"D\".").arg(mode));
        }
    }
}
