// The calculator: exact decimals, the four operations, percent, clear, and the result written
// back into the field it was opened from.
#include "platform/gui/calculadora.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TCalculadora, KeysGiveExactResults)
{
    struct Caso { const char* teclas; const char* visor; };
    const Caso casos[] = {
        {"0,1+0,2=", "0,3"},
        {"12*3=", "36"},
        {"10/4=", "2,5"},
        {"1/3=", "0,3333333333"},
        {"200+10%=", "220"},
        {"50%", "0,5"},
        {"9-12=", "-3"},
        {"2+3*4=", "20"},          // one after the other, as on a desk calculator
        {"123<<4=", "14"},
        {"5/0=", "Divisão por zero"},
        {"5/0=C7", "7"},
        {"1,,5+1=", "2,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        TCalculadora calc;
        for (const QChar ch : QString::fromLatin1(c.teclas))
            calc.tecla(QString(ch));
        EXPECT_EQ(calc.visor(), QString::fromUtf8(c.visor));
    }
}

TEST(TCalculadora, TheResultGoesBackToTheFieldItWasOpenedFrom)
{
    QLineEdit campo;
    campo.setText(QStringLiteral("1.234,50"));
    QTimer::singleShot(0, [] {
        auto* calc = qobject_cast<TCalculadora*>(QApplication::activeModalWidget());
        ASSERT_TRUE(calc);
        EXPECT_EQ(calc->visor(), QStringLiteral("1234,5"));
        for (const char* t : {"*", "2"})
            calc->tecla(QString::fromLatin1(t));
        calc->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    EXPECT_TRUE(TCalculadora::Execute(&campo));
    EXPECT_EQ(campo.text(), QStringLiteral("2469"));

    // Closed without Ok: the field keeps what it had.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(TCalculadora::Execute(&campo));
    EXPECT_EQ(campo.text(), QStringLiteral("2469"));
}
