// The customer printouts render the customer's record, the history lines and the consent term.
#include "reports/engine/memorydatasource.h"
#include "reports/fr_fich.h"
#include "tests/reports/engine/reporttesting.h"

#include <gtest/gtest.h>

TEST(TfR_Fich, CardHistoryAndConsentShowTheCustomer)
{
    MemoryDataSource cliente({QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"), QStringLiteral("CLI_CPF_CNPJ")});
    cliente.appendRow({7, QStringLiteral("ANA LIMA"), QStringLiteral("52998224725")});
    TfR_Fich02 ficha(cliente);
    ficha.qrLoja->caption = QStringLiteral("LOJA: 1 - CENTRO - MTZ");
    const QList<RenderedPage> f = ficha.qrR_Fich.render();
    ASSERT_EQ(f.size(), 1);
    EXPECT_TRUE(f[0].band(QStringLiteral("QRBand2"))->texts().contains(QStringLiteral("ANA LIMA")));
    EXPECT_EQ(f[0].band(QStringLiteral("QRBand1"))->texts().first(), QStringLiteral("LOJA: 1 - CENTRO - MTZ"));

    MemoryDataSource linhas({QStringLiteral("HCL_DESCRICAO"), QStringLiteral("HCL_VALOR")});
    linhas.appendRow({QStringLiteral("QTD. DE TÍTULOS ABERTOS"), QStringLiteral("2")});
    linhas.appendRow({QStringLiteral("VALOR EM ABERTO"), QStringLiteral("150,00")});
    TfR_Fich07 historico(linhas);
    historico.qrCliente->caption = QStringLiteral("CLIENTE: 7 - ANA LIMA");
    EXPECT_EQ(textsOf(historico.qrR_Fich.render(), QStringLiteral("QRBand2")),
              (QStringList{QStringLiteral("QTD. DE TÍTULOS ABERTOS|2"), QStringLiteral("VALOR EM ABERTO|150,00")}));

    TfR_Lgpd01 termo(cliente);
    const QList<RenderedPage> t = termo.qrR_Lgpd.render();
    ASSERT_EQ(t.size(), 1);
    const QStringList textos = t[0].band(QStringLiteral("QRBand2"))->texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("ANA LIMA")));
    EXPECT_TRUE(textos.contains(QStringLiteral("52998224725")));
}
