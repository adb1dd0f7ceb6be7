// What the NF-e component decides from codes and texts alone.
#include "fiscal/nfe/virunfe.h"
#include "tests/fiscal/nfe/danfegravador.h"

#include <gtest/gtest.h>

TEST(VIRuNFe, CStatTests)
{
    for (int c : {100, 150}) {
        EXPECT_TRUE(TVIRuNFe::CstatConfirmada(c));
        EXPECT_TRUE(TVIRuNFe::CstatProcessado(c));
    }
    for (int c : {101, 135, 151, 155})
        EXPECT_TRUE(TVIRuNFe::CstatCancelada(c)) << c;
    for (int c : {0, 103, 104, 110, 302}) {
        EXPECT_FALSE(TVIRuNFe::CstatConfirmada(c)) << c;
        EXPECT_FALSE(TVIRuNFe::CstatCancelada(c)) << c;
    }
}

TEST(VIRuNFe, EhAutorizacaoByVersionModelAndState)
{
    using V = TfscVersaoDF;
    using M = TfscModeloDF;
    EXPECT_TRUE(TVIRuNFe::EhAutorizacao(V::ve400, M::moNFe, 35));
    EXPECT_TRUE(TVIRuNFe::EhAutorizacao(V::ve310, M::moNFe, 13));
    EXPECT_TRUE(TVIRuNFe::EhAutorizacao(V::ve310, M::moNFCe, 35));
    EXPECT_FALSE(TVIRuNFe::EhAutorizacao(V::ve310, M::moNFCe, 13));
    EXPECT_TRUE(TVIRuNFe::EhAutorizacao(V::ve400, M::moNFCe, 13));
    EXPECT_FALSE(TVIRuNFe::EhAutorizacao(V::ve300, M::moNFe, 35));
    EXPECT_FALSE(TVIRuNFe::EhAutorizacao(V::ve200, M::moNFe, 35));
}

TEST(VIRuNFe, IdentificaSchemaByTheFirstTellingElement)
{
    struct Caso {
        const char* xml;
        TSchemaNFe esperado;
    };
    const Caso casos[] = {
        {"<NFe><infNFe Id=\"x\"/></NFe>", TSchemaNFe::schNfe},
        {"<cancNFe><infCanc/></cancNFe>", TSchemaNFe::schcancNFe},
        {"<inutNFe><infInut/></inutNFe>", TSchemaNFe::schInutNFe},
        {"<qualquer/>", TSchemaNFe::schNfe},
        {"<evento><infEvento><tpEvento> 110111 </tpEvento></infEvento></evento>", TSchemaNFe::schEnvEventoCancNFe},
        {"<evento><infEvento><tpEvento>210240</tpEvento></infEvento></evento>", TSchemaNFe::schEnvConfRecebto},
        {"<evento><infEvento><tpEvento>110140</tpEvento></infEvento></evento>", TSchemaNFe::schEnvEPEC},
        {"<evento><infEvento><tpEvento>110110</tpEvento></infEvento></evento>", TSchemaNFe::schEnvCCe},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TVIRuNFe::IdentificaSchema(QString::fromLatin1(c.xml)), c.esperado) << c.xml;
}

TEST(VIRuNFe, DANFELinksBothWaysAndMovesBetweenComponents)
{
    DANFEGravador danfe;
    TVIRuNFe a;
    TVIRuNFe b;
    a.setDANFE(&danfe);
    EXPECT_EQ(a.DANFE(), &danfe);
    EXPECT_EQ(danfe.VIRuNFe(), &a);

    b.setDANFE(&danfe);
    EXPECT_EQ(a.DANFE(), nullptr);
    EXPECT_EQ(danfe.VIRuNFe(), &b);

    b.setDANFE(nullptr);
    EXPECT_EQ(danfe.VIRuNFe(), nullptr);

    {
        DANFEGravador curto;
        a.setDANFE(&curto);
    }
    EXPECT_EQ(a.DANFE(), nullptr);
}

TEST(VIRuNFe, DANFERefusesAComponentOfAnotherKind)
{
    DANFEGravador danfe;
    TVIRuDFe outro;
    try {
        danfe.setVIRuNFe(&outro);
        ADD_FAILURE() << "no refusal";
    } catch (const EVIRuNFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("VIRuDANFE.NFE deve ser do tipo TVIRuNFe"));
    }
    EXPECT_EQ(danfe.VIRuNFe(), nullptr);
}
