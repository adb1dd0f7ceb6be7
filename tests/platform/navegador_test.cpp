#include "platform/gui/navegador.h"

#include <gtest/gtest.h>

TEST(Navegador, OpensOnlyWebAddressesAndLocalFiles)
{
    struct Case { const char* endereco; bool aceito; };
    const Case cases[] = {
        {"https://www.exemplo.com.br/manual", true},
        {"http://exemplo.com.br", true},
        {"file:///tmp/mapa.pdf", true},
        {"javascript:alert(1)", false},
        {"ftp://exemplo.com.br/Ravo.exe", false},
        {"https://", false},
        {"/usr/bin/xterm -e sh", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endereco);
        EXPECT_EQ(Navegador::aceita(QString::fromLatin1(c.endereco)), c.aceito);
    }
    EXPECT_FALSE(Navegador::abre(QStringLiteral("javascript:alert(1)")));
}
