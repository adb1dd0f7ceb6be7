#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/validadordocumento.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(DocumentValidator, CpfAndCnpj)
{
    struct Case { const char* behaviour; const char* documento; bool cpf; bool valido; };
    const Case cases[] = {
        {"cpf digits", "52998224725", true, true},
        {"cpf with marks", "529.982.247-25", true, true},
        {"cpf wrong check digit", "52998224726", true, false},
        {"cpf of one repeated digit", "11111111111", true, false},
        {"cpf with a letter", "5299822472a", true, false},
        {"cnpj with marks", "11.222.333/0001-81", false, true},
        {"cnpj wrong check digit", "11222333000182", false, false},
        {"cnpj too short", "1122233300018", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const QString d = QString::fromUtf8(c.documento);
        EXPECT_EQ((c.cpf ? ValidarCPF(d) : ValidarCNPJ(d)).isEmpty(), c.valido);
        EXPECT_EQ(c.cpf ? CPFValido(d) : CNPJValido(d), c.valido);
        if (c.cpf) {
            EXPECT_EQ(CPFDocumentoValido(d), c.valido);
        }
    }
    EXPECT_EQ(ValidarCPF(QStringLiteral("52998224726")), QStringLiteral("CPF inválido"));
    EXPECT_TRUE(CNPJouCPFValido(QStringLiteral("52998224725")));
    EXPECT_TRUE(CNPJouCPFValido(QStringLiteral("11222333000181")));
}

TEST(DocumentValidator, StateRegistrations)
{
    struct Case { const char* uf; const char* ie; bool valida; };
    const Case cases[] = {
        {"SP", "110.042.490.114", true}, {"SP", "110042490115", false}, {"SP", "P-01100424.3/002", true},
        {"MG", "062.307.904/0081", true}, {"MG", "0623079040082", false},
        {"RJ", "99.999.99-3", true}, {"RS", "224/3658792", true}, {"PR", "123.45678-50", true},
        {"BA", "123456-63", true}, {"BA", "612345-57", true}, {"BA", "1000003-06", true},
        {"AC", "01.004.823/001-12", true}, {"DF", "07300001001-09", true}, {"GO", "10.987.654-7", true},
        {"PE", "0321418-40", true}, {"PE", "18.1.001.0000004-9", true}, {"RO", "0000000062521-3", true},
        {"RR", "24006628-1", true}, {"SC", "251.040.852", true}, {"TO", "29.01.022783-6", true},
        {"MT", "0013000001-9", true}, {"MT", "13000001-9", true}, {"MT", "13305018", false},
        {"MT", "1328245907", false}, {"MT", "013000001-9", false}, {"AL", "24.000.004-8", true},
        {"AP", "03.012.345-9", true}, {"CE", "06.000.001-5", true},
        {"ES", "999.999.99-0", true}, {"ES", "999.999.99-1", false}, {"SP", "ISENTO", true}, {"XX", "123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ie);
        EXPECT_EQ(IEValida(QString::fromUtf8(c.ie), QString::fromUtf8(c.uf)), c.valida);
    }
}

TEST(DocumentValidator, Gtin)
{
    EXPECT_TRUE(GTINValido(QStringLiteral("7891234567895")));
    EXPECT_FALSE(GTINValido(QStringLiteral("7891234567894")));
    EXPECT_TRUE(GTINValido(QStringLiteral("96385074")));
    EXPECT_FALSE(GTINValido(QStringLiteral("789123456789")));
    EXPECT_TRUE(PrefixoGTINValido(QStringLiteral("7891234567895")));
    EXPECT_FALSE(PrefixoGTINValido(QStringLiteral("2001234567893")));  // restricted circulation
    EXPECT_FALSE(PrefixoGTINValido(QStringLiteral("9801234567891")));  // refund receipts
}

TEST(FscValidador, StatesAndYearMonth)
{
    EXPECT_TRUE(CodigoUFValido(90));
    EXPECT_TRUE(CodigoUFValido(91));
    EXPECT_FALSE(CodigoUFValido(9));
    EXPECT_FALSE(CodigoUFValido(100));
    EXPECT_TRUE(SiglaUFValida(QStringLiteral("EX")));
    EXPECT_FALSE(SiglaUFValida(QStringLiteral("sp")));
    EXPECT_EQ(SiglaUFDoCodigo(91), QStringLiteral("DF"));
    EXPECT_EQ(SiglaUFDoCodigo(43), QStringLiteral("RS"));
    EXPECT_EQ(SiglaUFDoCodigo(10), QString());
    EXPECT_FALSE(AAMMValido(QStringLiteral("2413")));
    EXPECT_TRUE(AAMMValido(QStringLiteral("2412")));
    EXPECT_FALSE(AAMMValido(QStringLiteral("241")));
}

TEST(FscValidador, MunicipalityAndCountryCodes)
{
    EXPECT_TRUE(CodigoMunicipioValido(9999999));
    EXPECT_TRUE(CodigoMunicipioValido(2201919));   // exempt from the check digit
    EXPECT_FALSE(CodigoMunicipioValido(2201910));  // shares six digits with an exempt code
    EXPECT_TRUE(CodigoMunicipioValido(3550308));   // São Paulo
    EXPECT_FALSE(CodigoMunicipioValido(3550307));
    EXPECT_FALSE(CodigoMunicipioValido(3500000));
    EXPECT_EQ(CodigoPaisValido(1058), 1);
    EXPECT_EQ(CodigoPaisValido(1066), 0);  // not in the table, check digit right
    EXPECT_EQ(CodigoPaisValido(1067), -1);
}

TEST(FscValidador, ListsAndNumbers)
{
    const QDate hoje(2024, 6, 1);
    EXPECT_TRUE(ItemListaServicosValido(1401));
    EXPECT_FALSE(ItemListaServicosValido(1707));
    EXPECT_FALSE(ItemListaServicosValido(301));
    EXPECT_FALSE(ModeloRefNFValido(2, 3.10));
    EXPECT_TRUE(ModeloRefNFValido(2, 4.00));
    EXPECT_TRUE(NumeroREValido(QString(), hoje));
    EXPECT_TRUE(NumeroREValido(QStringLiteral("240000000001"), hoje));
    EXPECT_FALSE(NumeroREValido(QStringLiteral("270000000001"), hoje));
    EXPECT_TRUE(NVEValido(QStringLiteral("AB5678")));
    EXPECT_FALSE(NVEValido(QStringLiteral("A56789")));
    EXPECT_FALSE(NVEValido(QStringLiteral("AB56789")));
    EXPECT_TRUE(SUFRAMAValida(QStringLiteral("10.0000.401")));
    EXPECT_TRUE(SUFRAMAValida(QStringLiteral("100000401")));
    EXPECT_FALSE(SUFRAMAValida(QStringLiteral("100000402")));
    const QString drawback = QStringLiteral("2400000") + QStringLiteral("1");
    EXPECT_TRUE(NumeroDrawbackValido(drawback + QString::number(DigitoModulo11(drawback)), hoje));
    EXPECT_FALSE(NumeroDrawbackValido(QStringLiteral("300000010"), hoje));
}
