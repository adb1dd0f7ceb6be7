#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/nfer.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Where two texts first differ, with some context of each; empty when equal.
QString diferenca(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return {};
    return QStringLiteral("at %1: ...%2... / ...%3...").arg(i).arg(a.mid(std::max<qsizetype>(0, i - 60), 120), b.mid(std::max<qsizetype>(0, i - 60), 120));
}

QString escreve(TNFe& nfe)
{
    TNFeW w(nfe);
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
}

TNFe le(const QString& xml)
{
    TNFe nfe;
    TNFeR r(nfe);
    r.Leitor.Arquivo = xml;
    EXPECT_TRUE(r.LerXml());
    return nfe;
}

QString mensagemAoLer(const QString& xml)
{
    TNFe nfe;
    TNFeR r(nfe);
    r.Leitor.Arquivo = xml;
    try {
        r.LerXml();
    } catch (const EVIRuException& e) {
        return e.message();
    }
    return QStringLiteral("(lido)");
}

class NFeR : public ::testing::Test {
protected:
    void SetUp() override { ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC); }
};

TNFe comProtocolo(TNFe n)
{
    n.procNFe.tpAmb = TfscTipoAmbiente::taHomologacao;
    n.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    n.procNFe.chNFe = QStringLiteral("35261211222333000181550010000000011000000019");
    n.procNFe.dhRecbto = QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9));
    n.procNFe.nProt = QStringLiteral("135260000000001");
    n.procNFe.digVal = QStringLiteral("YWJjZGVmZ2hpamtsbW5vcHFyc3Q=");
    n.procNFe.cStat = 100;
    n.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    return n;
}

} // namespace

// Every document of the writer's tests, in 4.00 and 3.10, bare and with its protocol: read back
// from its XML and written again, it gives the same XML, so every field written was read.
TEST_F(NFeR, WritersDocumentsReadBackToTheSameXml)
{
    struct Caso {
        const char* documento;
        std::function<TNFe()> criar;
    };
    const Caso casos[] = {
        {"normal regime, every CST and product group", nfeRegimeNormal},
        {"Simples Nacional, every CSOSN", nfeSimplesNacional},
        {"NFC-e with payments and QR code", nfceCompleta},
        {"plain NF-e of three items", [] { return nfeSimples(3); }},
        {"normal regime with its protocol", [] { return comProtocolo(nfeRegimeNormal()); }},
    };
    for (const Caso& c : casos) {
        for (double versao : {4.0, 3.1}) {
            SCOPED_TRACE(std::string(c.documento) + (versao == 4.0 ? " 4.00" : " 3.10"));
            TNFe original = c.criar();
            original.infNFe.Versao = versao;
            const QString xml = escreve(original);
            TNFe lido = le(xml);
            EXPECT_EQ(lido.infNFe.ID, original.infNFe.ID);
            EXPECT_EQ(lido.Det.Count(), original.Det.Count());
            EXPECT_EQ(diferenca(escreve(lido), xml), QString());
        }
    }
}

// A supplier's processed 4.00 invoice as the authorities publish their examples: namespace on
// the root, the signature, the protocol, and one item with ICMS, IPI, PIS and COFINS.
TEST_F(NFeR, ProcessedInvoiceOfVersion400IsReadWithItsProtocol)
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<infNFe Id=\"NFe35180599999090910270550010000000041522429120\" versao=\"4.00\">"
        "<ide><cUF>35</cUF><cNF>52242912</cNF><natOp>VENDA PRODUCAO DO ESTAB.</natOp><mod>55</mod><serie>1</serie>"
        "<nNF>4</nNF><dhEmi>2018-05-29T09:43:00-03:00</dhEmi><dhSaiEnt>2018-05-29T09:43:00-03:00</dhSaiEnt>"
        "<tpNF>1</tpNF><idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV>"
        "<tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres><procEmi>0</procEmi>"
        "<verProc>4.00</verProc></ide>"
        "<emit><CNPJ>99999090910270</CNPJ><xNome>NF-E ASSOCIACAO NF-E</xNome><xFant>NF-E</xFant>"
        "<enderEmit><xLgr>Rua Central</xLgr><nro>100</nro><xCpl>- 1 Andar</xCpl><xBairro>Vila Olimpia</xBairro>"
        "<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>04547000</CEP><cPais>1058</cPais>"
        "<xPais>BRASIL</xPais><fone>1155555555</fone></enderEmit>"
        "<IE>123456789012</IE><CRT>3</CRT></emit>"
        "<dest><CNPJ>00000000000191</CNPJ><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"
        "<enderDest><xLgr>Rua Fiscal</xLgr><nro>1</nro><xBairro>Centro</xBairro><cMun>3304557</cMun>"
        "<xMun>Rio de Janeiro</xMun><UF>RJ</UF><CEP>20010000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderDest>"
        "<indIEDest>1</indIEDest><IE>12345678</IE></dest>"
        "<det nItem=\"1\"><prod><cProd>00001</cProd><cEAN>SEM GTIN</cEAN><xProd>Agua Mineral</xProd>"
        "<NCM>22011000</NCM><CFOP>6101</CFOP><uCom>dz</uCom><qCom>1000000.0000</qCom><vUnCom>1.0000000000</vUnCom>"
        "<vProd>1000000.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>und</uTrib><qTrib>12000000.0000</qTrib>"
        "<vUnTrib>0.0833333333</vUnTrib><indTot>1</indTot></prod>"
        "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>1000000.00</vBC>"
        "<pICMS>18.0000</pICMS><vICMS>180000.00</vICMS></ICMS00></ICMS>"
        "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1000000.00</vBC><pIPI>10.0000</pIPI>"
        "<vIPI>100000.00</vIPI></IPITrib></IPI>"
        "<PIS><PISAliq><CST>01</CST><vBC>1000000.00</vBC><pPIS>0.6500</pPIS><vPIS>6500.00</vPIS></PISAliq></PIS>"
        "<COFINS><COFINSAliq><CST>01</CST><vBC>1000000.00</vBC><pCOFINS>3.0000</pCOFINS><vCOFINS>30000.00</vCOFINS>"
        "</COFINSAliq></COFINS></imposto></det>"
        "<total><ICMSTot><vBC>1000000.00</vBC><vICMS>180000.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
        "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>1000000.00</vProd>"
        "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>100000.00</vIPI>"
        "<vIPIDevol>0.00</vIPIDevol><vPIS>6500.00</vPIS><vCOFINS>30000.00</vCOFINS><vOutro>0.00</vOutro>"
        "<vNF>1100000.00</vNF></ICMSTot></total>"
        "<transp><modFrete>0</modFrete><transporta><CNPJ>99171171000191</CNPJ><xNome>Distribuidora de Bebidas</xNome>"
        "<IE>123456789012</IE><xEnder>Rua Central 100</xEnder><xMun>Sao Paulo</xMun><UF>SP</UF></transporta>"
        "<vol><qVol>10000</qVol><esp>CAIXA</esp><marca>LINDOYA</marca><nVol>500</nVol><pesoL>1000000.000</pesoL>"
        "<pesoB>1200000.000</pesoB><lacres><nLacre>XYZ10231486</nLacre></lacres></vol></transp>"
        "<cobr><fat><nFat>001</nFat><vOrig>1100000.00</vOrig><vDesc>0.00</vDesc><vLiq>1100000.00</vLiq></fat>"
        "<dup><nDup>001</nDup><dVenc>2018-06-29</dVenc><vDup>1100000.00</vDup></dup></cobr>"
        "<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>1100000.00</vPag></detPag></pag>"
        "<infAdic><infAdFisco>Nota Fiscal de exemplo</infAdFisco><obsCont xCampo=\"Pedido\"><xTexto>PED-77</xTexto>"
        "</obsCont></infAdic>"
        "<infRespTec><CNPJ>99999090910270</CNPJ><xContato>Fulano</xContato><email>fulano@exemplo.com.br</email>"
        "<fone>1155555555</fone></infRespTec>"
        "</infNFe>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
        "<Reference URI=\"#NFe35180599999090910270550010000000041522429120\"><Transforms>"
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
        "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
        "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
        "<DigestValue>nXOZFFFkBs8VaP2aTPrk8lLjd0I=</DigestValue></Reference></SignedInfo>"
        "<SignatureValue>QUJDREVG</SignatureValue><KeyInfo><X509Data><X509Certificate>TUlJQw==</X509Certificate>"
        "</X509Data></KeyInfo></Signature></NFe>"
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
        "<chNFe>35180599999090910270550010000000041522429120</chNFe><dhRecbto>2018-05-29T09:43:30-03:00</dhRecbto>"
        "<nProt>135180000000001</nProt><digVal>nXOZFFFkBs8VaP2aTPrk8lLjd0I=</digVal><cStat>100</cStat>"
        "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>");
    const TNFe n = le(xml);
    EXPECT_EQ(n.infNFe.ID, QStringLiteral("NFe35180599999090910270550010000000041522429120"));
    EXPECT_EQ(n.infNFe.Versao, 4.0);
    EXPECT_EQ(n.Ide.cNF, 52242912);
    EXPECT_EQ(n.Ide.natOp, QStringLiteral("VENDA PRODUCAO DO ESTAB."));
    EXPECT_EQ(n.Ide.modelo, 55);
    EXPECT_EQ(n.Ide.nNF, 4);
    EXPECT_EQ(n.Ide.dEmi, QDateTime(QDate(2018, 5, 29), QTime(9, 43)));
    EXPECT_EQ(n.Ide.tpNF, TfscTipoNFe::tnSaida);
    EXPECT_EQ(n.Ide.idDest, TfscDestinoOperacao::doInterestadual);
    EXPECT_EQ(n.Ide.tpAmb, TfscTipoAmbiente::taHomologacao);
    EXPECT_EQ(n.Ide.indPres, TfscPresencaComprador::pcOutros);
    EXPECT_EQ(n.Emit.CNPJCPF, QStringLiteral("99999090910270"));
    EXPECT_EQ(n.Emit.EnderEmit.xCpl, QStringLiteral("- 1 Andar"));
    EXPECT_EQ(n.Emit.EnderEmit.CEP, 4547000);
    EXPECT_EQ(n.Emit.CRT, TfscCRT::crtRegimeNormal);
    EXPECT_EQ(n.Dest.CNPJCPF, QStringLiteral("00000000000191"));
    EXPECT_EQ(n.Dest.EnderDest.UF, QStringLiteral("RJ"));
    EXPECT_EQ(n.Dest.indIEDest, TfscindIEDest::inContribuinte);
    ASSERT_EQ(n.Det.Count(), 1);
    const TDetCollectionItem& d = n.Det[0];
    EXPECT_EQ(d.Prod.nItem, 1);
    EXPECT_EQ(d.Prod.CFOP, QStringLiteral("6101"));
    EXPECT_EQ(d.Prod.qCom, M("1000000"));
    EXPECT_EQ(d.Prod.vUnTrib.toString(), QStringLiteral("0.0833333333"));
    EXPECT_EQ(d.Prod.IndTot, TfscIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(d.Imposto.ICMS.CST, TfscCSTIcms::cst00);
    EXPECT_EQ(d.Imposto.ICMS.CSOSN, TfscCSOSNIcms::csosnVazio);
    EXPECT_EQ(d.Imposto.ICMS.vICMS, M("180000"));
    EXPECT_EQ(d.Imposto.IPI.cEnq, QStringLiteral("999"));
    EXPECT_EQ(d.Imposto.IPI.CST, TfscCstIpi::ipi50);
    EXPECT_EQ(d.Imposto.IPI.vIPI, M("100000"));
    EXPECT_EQ(d.Imposto.PIS.pPIS, M("0.65"));
    EXPECT_EQ(d.Imposto.COFINS.vCOFINS, M("30000"));
    EXPECT_EQ(n.Total.ICMSTot.vNF, M("1100000"));
    EXPECT_EQ(n.Transp.Transporta.CNPJCPF, QStringLiteral("99171171000191"));
    ASSERT_EQ(n.Transp.Vol.Count(), 1);
    EXPECT_EQ(n.Transp.Vol[0].pesoB, M("1200000"));
    ASSERT_EQ(n.Transp.Vol[0].Lacres.Count(), 1);
    EXPECT_EQ(n.Transp.Vol[0].Lacres[0].nLacre, QStringLiteral("XYZ10231486"));
    EXPECT_EQ(n.Cobr.Fat.vLiq, M("1100000"));
    ASSERT_EQ(n.Cobr.Dup.Count(), 1);
    EXPECT_EQ(n.Cobr.Dup[0].dVenc.date(), QDate(2018, 6, 29));
    ASSERT_EQ(n.pag.Count(), 1);
    EXPECT_EQ(n.pag[0].indPag, TfscIndicadorPagamento::ipPrazo);
    EXPECT_EQ(n.pag[0].tPag, TfscFormaPagamento::fpBoletoBancario);
    ASSERT_EQ(n.InfAdic.obsCont.Count(), 1);
    EXPECT_EQ(n.InfAdic.obsCont[0].xCampo, QStringLiteral("Pedido"));
    EXPECT_EQ(n.InfAdic.obsCont[0].xTexto, QStringLiteral("PED-77"));
    EXPECT_EQ(n.infRespTec.email, QStringLiteral("fulano@exemplo.com.br"));
    EXPECT_EQ(n.signature.URI, QStringLiteral("#NFe35180599999090910270550010000000041522429120"));
    EXPECT_EQ(n.signature.DigestValue, QStringLiteral("nXOZFFFkBs8VaP2aTPrk8lLjd0I="));
    EXPECT_EQ(n.signature.X509Certificate, QStringLiteral("TUlJQw=="));
    EXPECT_EQ(n.procNFe.cStat, 100);
    EXPECT_EQ(n.procNFe.nProt, QStringLiteral("135180000000001"));
    EXPECT_EQ(n.procNFe.dhRecbto, QDateTime(QDate(2018, 5, 29), QTime(9, 43, 30)));
    EXPECT_EQ(n.procNFe.tpAmb, TfscTipoAmbiente::taHomologacao);
}

// A 3.10 invoice with its protocol: payments are repeated "pag" groups without a change,
// the ICMS of a Simples Nacional issuer, a CPF recipient and a referenced NF-e.
TEST_F(NFeR, ProcessedInvoiceOfVersion310IsReadWithItsPayments)
{
    const QString xml = QStringLiteral(
        "<nfeProc versao=\"3.10\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
        "<infNFe versao=\"3.10\" Id=\"NFe43150812345678000195650010000012341000012345\">"
        "<ide><cUF>43</cUF><cNF>00001234</cNF><natOp>VENDA</natOp><indPag>0</indPag><mod>65</mod><serie>1</serie>"
        "<nNF>1234</nNF><dhEmi>2015-08-10T16:30:12-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
        "<cMunFG>4314902</cMunFG><tpImp>4</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe>"
        "<indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>PDV 1.0</verProc>"
        "<NFref><refNFe>43150812345678000195550010000001231000001230</refNFe></NFref></ide>"
        "<emit><CNPJ>12345678000195</CNPJ><xNome>MERCADO EXEMPLO LTDA</xNome><enderEmit><xLgr>AV BRASIL</xLgr>"
        "<nro>10</nro><xBairro>CENTRO</xBairro><cMun>4314902</cMun><xMun>PORTO ALEGRE</xMun><UF>RS</UF>"
        "<CEP>90010000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderEmit><IE>0960000000</IE><CRT>1</CRT></emit>"
        "<dest><CPF>12345678909</CPF><indIEDest>9</indIEDest></dest>"
        "<det nItem=\"1\"><prod><cProd>789</cProd><cEAN>7891000315507</cEAN><xProd>LEITE UHT</xProd><NCM>04012010</NCM>"
        "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>3.49</vUnCom><vProd>6.98</vProd>"
        "<cEANTrib>7891000315507</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib><vUnTrib>3.49</vUnTrib>"
        "<indTot>1</indTot></prod><imposto><vTotTrib>1.25</vTotTrib><ICMS><ICMSSN102><orig>0</orig>"
        "<CSOSN>102</CSOSN></ICMSSN102></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS>"
        "<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det>"
        "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>0.00</vBCST>"
        "<vST>0.00</vST><vProd>6.98</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
        "<vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>6.98</vNF>"
        "<vTotTrib>1.25</vTotTrib></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
        "<pag><tPag>01</tPag><vPag>5.00</vPag></pag><pag><tPag>03</tPag><vPag>1.98</vPag><card><CNPJ>01027058000191</CNPJ>"
        "<tBand>02</tBand><cAut>A1</cAut></card></pag></infNFe></NFe>"
        "<protNFe versao=\"3.10\"><infProt Id=\"ID143150000012345\"><tpAmb>1</tpAmb><verAplic>RS20150810</verAplic>"
        "<chNFe>43150812345678000195650010000012341000012345</chNFe><dhRecbto>2015-08-10T16:30:15-03:00</dhRecbto>"
        "<nProt>143150000012345</nProt><digVal>QUJD</digVal><cStat>100</cStat>"
        "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>");
    TNFe n;
    n.pag.vTroco = M("7");  // a 3.10 document carries no change: the earlier value stays
    TNFeR r(n);
    r.Leitor.Arquivo = xml;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(n.infNFe.Versao, 3.1);
    EXPECT_EQ(n.Ide.cNF, 1234);
    EXPECT_EQ(n.Ide.modelo, 65);
    EXPECT_EQ(n.Ide.indPag, TfscIndicadorPagamento::ipVista);
    EXPECT_EQ(n.Ide.dEmi, QDateTime(QDate(2015, 8, 10), QTime(16, 30, 12)));
    EXPECT_EQ(n.Ide.tpImp, TfscTipoImpressao::tiNFCe);
    ASSERT_EQ(n.Ide.NFref.Count(), 1);
    EXPECT_EQ(n.Ide.NFref[0].refNFe, QStringLiteral("43150812345678000195550010000001231000001230"));
    EXPECT_EQ(n.Emit.CRT, TfscCRT::crtSimplesNacional);
    EXPECT_EQ(n.Dest.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(n.Dest.indIEDest, TfscindIEDest::inNaoContribuinte);
    ASSERT_EQ(n.Det.Count(), 1);
    const TImposto& imp = n.Det[0].Imposto;
    EXPECT_EQ(n.Det[0].Prod.vUnCom.toString(), QStringLiteral("3.49"));
    EXPECT_EQ(imp.vTotTrib, M("1.25"));
    EXPECT_EQ(imp.ICMS.CSOSN, TfscCSOSNIcms::csosn102);
    EXPECT_EQ(imp.ICMS.CST, TfscCSTIcms::cstVazio);
    EXPECT_EQ(imp.PIS.CST, TfscCstPis::pis07);
    EXPECT_EQ(imp.COFINS.CST, TfscCstCofins::cof07);
    EXPECT_EQ(n.Transp.modFrete, TfscModalidadeFrete::mfSemFrete);
    ASSERT_EQ(n.pag.Count(), 2);
    EXPECT_EQ(n.pag[0].tPag, TfscFormaPagamento::fpDinheiro);
    EXPECT_EQ(n.pag[0].indPag, TfscIndicadorPagamento::ipNenhum);
    EXPECT_EQ(n.pag[1].tBand, TfscBandeiraCartao::bcMasterCard);
    EXPECT_EQ(n.pag[1].tpIntegra, TtpIntegra::tiNaoInformado);
    EXPECT_EQ(n.pag.vTroco, M("7"));
    EXPECT_EQ(n.procNFe.nProt, QStringLiteral("143150000012345"));
    EXPECT_EQ(n.procNFe.dhRecbto, QDateTime(QDate(2015, 8, 10), QTime(16, 30, 15)));
}

TEST_F(NFeR, GroupsTheTextLacksKeepTheModelsValues)
{
    TNFe n;
    n.Transp.vagao = QStringLiteral("V-1");
    n.Transp.Vol.New().marca = QStringLiteral("ACME");
    n.Cobr.Dup.New().nDup = QStringLiteral("001");
    n.procNFe.nProt = QStringLiteral("999");
    TNFe escrito = nfeSimples(1);
    escrito.Transp = TTransp();
    escrito.Cobr = TCobr();
    QString xml = escreve(escrito);
    xml.remove(xml.indexOf(QLatin1String("<transp>")),
               xml.indexOf(QLatin1String("</transp>")) + 9 - xml.indexOf(QLatin1String("<transp>")));
    TNFeR r(n);
    r.Leitor.Arquivo = xml;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(n.Transp.vagao, QStringLiteral("V-1"));
    ASSERT_EQ(n.Transp.Vol.Count(), 1);
    EXPECT_EQ(n.Cobr.Dup.Count(), 1);
    EXPECT_EQ(n.procNFe.nProt, QStringLiteral("999"));
    EXPECT_EQ(n.Det.Count(), 1);
}

TEST_F(NFeR, TaxVariantsGiveTheirOwnSituation)
{
    const auto imposto = [](const QString& tpNF, const QString& grupos) {
        const QString xml = QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide><mod>55</mod><tpNF>") + tpNF
                            + QStringLiteral("</tpNF></ide><det nItem=\"1\"><prod/><imposto>") + grupos
                            + QStringLiteral("</imposto></det></infNFe></NFe>");
        return le(xml).Det[0].Imposto;
    };
    EXPECT_EQ(imposto("1", "<ICMS><ICMSPart><orig>0</orig><CST>90</CST></ICMSPart></ICMS>").ICMS.CST, TfscCSTIcms::cstPart90);
    EXPECT_EQ(imposto("1", "<ICMS><ICMSST><orig>0</orig><CST>60</CST></ICMSST></ICMS>").ICMS.CST, TfscCSTIcms::cstRep60);
    EXPECT_EQ(imposto("1", "<ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS>").ICMS.CST, TfscCSTIcms::cst60);
    // Before 4.00 the withheld-elsewhere form of CST 60 shares ICMS60, with the destination's ST.
    EXPECT_EQ(imposto("1", "<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>1.00</vBCSTRet><vICMSSTRet>0.18</vICMSSTRet>"
                           "<vBCSTDest>1.00</vBCSTDest><vICMSSTDest>0.12</vICMSSTDest></ICMS60></ICMS>").ICMS.CST,
              TfscCSTIcms::cstRep60);
    // A reduction reason counts only with a reduction.
    const QString mono = QStringLiteral("<ICMS><ICMS15><orig>0</orig><CST>15</CST><pRedAdRem>%1</pRedAdRem>"
                                        "<motRedAdRem>9</motRedAdRem></ICMS15></ICMS>");
    EXPECT_EQ(imposto("1", mono.arg(QLatin1String("0.00"))).ICMS.motRedAdRem, TICMS().motRedAdRem);
    EXPECT_EQ(imposto("1", mono.arg(QLatin1String("5.00"))).ICMS.motRedAdRem, TmotRedAdRem::motOutros);
    // Without IPITrib or IPINT the situation is the untaxed one of the document's direction:
    // 03 (entry) for an entry, 53 (exit) for an exit.
    EXPECT_EQ(imposto("0", "<IPI><cEnq>999</cEnq></IPI>").IPI.CST, TfscCstIpi::ipi03);
    EXPECT_EQ(imposto("1", "<IPI><cEnq>999</cEnq></IPI>").IPI.CST, TfscCstIpi::ipi53);
    EXPECT_EQ(imposto("0", "<IPI><cEnq>999</cEnq><IPINT><CST>52</CST></IPINT></IPI>").IPI.CST, TfscCstIpi::ipi52);
    // The IPI of the returned taxes is the item's returned IPI, never the item's own IPI.
    const TNFe devolvido = le(QStringLiteral(
        "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide/><det nItem=\"1\"><prod/><imposto/><impostoDevol><pDevol>50.00</pDevol>"
        "<IPI><vIPIDevol>3.20</vIPIDevol></IPI></impostoDevol></det></infNFe></NFe>"));
    EXPECT_EQ(devolvido.Det[0].pDevol, M("50"));
    EXPECT_EQ(devolvido.Det[0].vIPIDevol, M("3.2"));
    EXPECT_EQ(devolvido.Det[0].Imposto.IPI.vIPI, Currency());
}

TEST_F(NFeR, TextsThatAreNotReadableInvoicesAreRefusedWithTheReason)
{
    struct Caso {
        const char* defeito;
        QString xml;
        QString mensagem;
    };
    QString fundo = QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide/>");
    for (int i = 0; i < 70; ++i)
        fundo += QStringLiteral("<a>");
    for (int i = 0; i < 70; ++i)
        fundo += QStringLiteral("</a>");
    fundo += QStringLiteral("</infNFe></NFe>");
    const Caso casos[] = {
        {"malformed", QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide></NFe>"), QStringLiteral("XML mal formado")},
        {"document type declaration",
         QStringLiteral("<!DOCTYPE NFe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide>"
                        "<natOp>&x;</natOp></ide></infNFe></NFe>"),
         QStringLiteral("XML recusado: documento com declaração de tipo (<!DOCTYPE>), que documentos fiscais não trazem")},
        {"nested too deep", fundo, QStringLiteral("XML recusado: elementos aninhados em mais de 64 níveis")},
        {"not an NF-e", QStringLiteral("<CTe><infCte/></CTe>"),
         QStringLiteral("XML recusado: não é uma NF-e (grupo infNFe não encontrado)")},
        {"no version", QStringLiteral("<NFe><infNFe Id=\"NFe1\"><ide/></infNFe></NFe>"),
         QStringLiteral("Não encontrei o atributo: versao")},
        {"version that is no number", QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"quatro\"><ide/></infNFe></NFe>"),
         QStringLiteral("Não encontrei o atributo: versao")},
        {"no Id", QStringLiteral("<NFe><infNFe versao=\"4.00\"><ide/></infNFe></NFe>"),
         QStringLiteral("Não encontrei o atributo: Id")},
        {"Id without digits", QStringLiteral("<NFe><infNFe Id=\"NFe\" versao=\"4.00\"><ide/></infNFe></NFe>"),
         QStringLiteral("Não encontrei o atributo: Id")},
        {"item number not a number",
         QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide/><det nItem=\"x\"/></infNFe></NFe>"),
         QStringLiteral("Número de item inválido: x")},
        {"date that is no date",
         QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide><dhEmi>2026-13-45T00:00:00</dhEmi></ide></infNFe></NFe>"),
         QStringLiteral("Conteúdo inválido: 2026-13-45T00:00:00")},
        {"amount that is no number",
         QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide/><total><ICMSTot><vNF>1,5</vNF></ICMSTot></total>"
                        "</infNFe></NFe>"),
         QStringLiteral("Conteúdo inválido: 1,5")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.defeito);
        EXPECT_TRUE(mensagemAoLer(c.xml).startsWith(c.mensagem)) << mensagemAoLer(c.xml).toStdString();
    }
    // A version written with a comma is read.
    EXPECT_EQ(mensagemAoLer(QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4,00\"><ide/></infNFe></NFe>")),
              QStringLiteral("(lido)"));
    const QString grande(kMaxTamanhoXmlNFe + 1, u' ');
    EXPECT_EQ(mensagemAoLer(grande), QStringLiteral("XML recusado: maior que 16 MB"));
}
