#include "fiscal/nfe/nfeclasses.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(NFeModelo, NewDocumentHoldsTheDefaultsOfEveryGroup)
{
    const TNFe n;
    EXPECT_EQ(n.infNFe.Versao, 0.0);
    EXPECT_EQ(n.Emit.CRT, TfscCRT::crtRegimeNormal);
    EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(n.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(n.Ide.tpNF, TfscTipoNFe::tnEntrada);
    EXPECT_EQ(n.pag.vTroco, Currency());
    EXPECT_EQ(n.pag.Count(), 0);
    EXPECT_EQ(n.Transp.modFrete, TfscModalidadeFrete::mfContaEmitente);
    EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TfscRegTribISSQN::RTISSMicroempresaMunicipal);

    TNFe d;
    const TpagCollectionItem& p = d.pag.New();
    EXPECT_EQ(p.indPag, TfscIndicadorPagamento::ipNenhum);
    EXPECT_EQ(int(p.tBand), 255);
    EXPECT_EQ(p.tPag, TfscFormaPagamento::fpDinheiro);
    const TDetCollectionItem& i = d.Det.New();
    EXPECT_EQ(i.Prod.indEscala, TfscIndEscala::ieNenhum);
    EXPECT_EQ(i.Prod.IndTot, TfscIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(i.Imposto.ICMS.CSOSN, TfscCSOSNIcms::csosnVazio);
    EXPECT_EQ(i.Imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
    EXPECT_EQ(i.Imposto.PIS.CST, TfscCstPis::pis01);
    EXPECT_EQ(i.Imposto.IPI.CST, TfscCstIpi::ipi00);
    EXPECT_EQ(d.Transp.Vol.New().Lacres.Count(), 0);
    EXPECT_THROW(d.Det.Items(5), std::out_of_range);
}

TEST(NFeModelo, AssignIsADeepCopy)
{
    auto a = std::make_unique<TNFe>(nfeRegimeNormal());
    a->pag.vTroco = M("3");
    TNFe b;
    b.Assign(*a);
    a->Ide.NFref[0].refNFe = QStringLiteral("outra");
    a->Det[1].Prod.DI[0].adi[0].cFabricante = QStringLiteral("outro");
    a->Det[0].Imposto.IBSCBSSel.gIBSCBS.gIBSUF.gDif.pDif = Dc("5");
    a->pag.Clear();
    a.reset();
    EXPECT_NE(b.Ide.NFref[0].refNFe, QStringLiteral("outra"));
    EXPECT_EQ(b.Det[1].Prod.DI[0].adi[0].cFabricante, QStringLiteral("FABRICANTE EXTERIOR"));
    EXPECT_TRUE(b.Det[0].Imposto.IBSCBSSel.gIBSCBS.gIBSUF.gDif.pDif.isZero());
    EXPECT_TRUE(b.Det[0].Imposto.IBSCBSSel.gIBSCBS.gCBS.gDif.pDif.isZero());
    EXPECT_EQ(b.pag.Count(), 1);
    EXPECT_EQ(b.pag.vTroco, M("3"));
}

TEST(NFeModelo, FuelTypeDescription)
{
    struct Caso { const char* tpComb; const char* texto; };
    const Caso casos[] = {{"02", "02 - GASOLINA"}, {"2", "02 - GASOLINA"}, {"18", "18 - GASOLINA/ELETRICO"},
                          {"19", "19"}, {"0", "0"}, {"", ""}, {"XX", "XX"}};
    for (const Caso& c : casos) {
        TveicProd v;
        v.tpComb = QString::fromLatin1(c.tpComb);
        EXPECT_EQ(v.CombDescricao(), QString::fromLatin1(c.texto)) << c.tpComb;
    }
}
