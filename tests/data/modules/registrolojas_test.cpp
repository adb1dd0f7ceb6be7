#include "data/modules/registrolojas.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(RegistroLojas, TerminalInitialNumberFitsOrSaysWhyNot)
{
    struct Case { const char* behaviour; int loja; int terminal; std::optional<int> expected; };
    const Case cases[] = {
        {"store 1, terminal 5", 1, 5, 105000001},
        {"store 3, terminal 12", 3, 12, 312000001},
        {"the largest that fits", 21, 47, 2147000001},
        {"one terminal more does not", 21, 48, std::nullopt},
        {"store 22 does not", 22, 1, std::nullopt},
        {"three-digit codes are not cut", 123, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QString recusa;
        EXPECT_EQ(numeroInicialTerminal(c.loja, c.terminal, &recusa), c.expected);
        EXPECT_EQ(recusa.isEmpty(), c.expected.has_value()) << recusa.toStdString();
    }
    QString recusa;
    numeroInicialTerminal(22, 1, &recusa);
    EXPECT_EQ(recusa, QStringLiteral("TERMINAL 1 da LOJA 22: o número inicial 2201000001 excede o limite de 2147483647. "
                                     "Informe um código de terminal menor."));
}
