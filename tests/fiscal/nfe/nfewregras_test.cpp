#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/nfew.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

QString escreve(TNFe& nfe, QStringList* alertas = nullptr)
{
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TNFeW w(nfe);
    w.GerarXml();
    if (alertas)
        *alertas = w.Gerador.ListaDeAlertas;
    return w.Gerador.ArquivoFormatoXML;
}

} // namespace

TEST(NFeEscrita, DrawnNumericCodeStaysInTheModelAndGivesTheSameKeyAgain)
{
    TNFe n = nfeSimples(1);
    n.Ide.cNF = 0;
    escreve(n);
    const QString id = n.infNFe.ID;
    EXPECT_NE(n.Ide.cNF, 0);
    EXPECT_EQ(n.Ide.cDV, id.right(1).toInt());
    escreve(n);
    EXPECT_EQ(n.infNFe.ID, id);
    EXPECT_TRUE(escreve(n).contains(QStringLiteral("<cNF>%1</cNF>").arg(id.mid(38, 8))));
}

TEST(NFeEscrita, KeyCarriesTheTaxOfficeCnpjOfAOneOffInvoice)
{
    TNFe n = nfeSimples(1);
    n.Avulsa.CNPJ = QStringLiteral("33000167000101");
    n.Avulsa.xOrgao = QStringLiteral("SEFAZ");
    n.Avulsa.matr = QStringLiteral("123");
    n.Avulsa.xAgente = QStringLiteral("AGENTE");
    n.Avulsa.UF = QStringLiteral("SP");
    n.Avulsa.repEmi = QStringLiteral("POSTO 1");
    const QString xml = escreve(n);
    EXPECT_EQ(n.infNFe.ID.mid(9, 14), QStringLiteral("33000167000101"));
    EXPECT_TRUE(xml.contains(QLatin1String("<avulsa><CNPJ>33000167000101</CNPJ>")));
}

TEST(NFeEscrita, RecipientGroupByModel)
{
    TNFe nfce = nfceCompleta();
    nfce.Dest = TDest();
    EXPECT_FALSE(escreve(nfce).contains(QLatin1String("<dest>")));
    nfce.Ide.modelo = 55;
    EXPECT_TRUE(escreve(nfce).contains(QLatin1String("<dest><CNPJ>00000000000000</CNPJ>")));

    TNFe estrangeiro = nfeSimples(1);
    estrangeiro.Dest.CNPJCPF.clear();
    estrangeiro.Dest.EnderDest.cPais = 1600;
    const QString xml = escreve(estrangeiro);
    EXPECT_TRUE(xml.contains(QLatin1String("<dest><idEstrangeiro/>")) || xml.contains(QLatin1String("<dest><idEstrangeiro></idEstrangeiro>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>")));
}

TEST(NFeEscrita, QrCodeIsWrappedInCdataUnlessItCarriesItsParameters)
{
    TNFe n = nfceCompleta();
    n.infNFeSupl.qrCode = QString(120, u'A');
    EXPECT_TRUE(escreve(n).contains(QStringLiteral("<qrCode><![CDATA[%1]]></qrCode>").arg(QString(120, u'A'))));
    n.infNFeSupl.qrCode = QStringLiteral("https://x.gov.br/qrcode?p=") + QString(100, u'1');
    EXPECT_TRUE(escreve(n).contains(QStringLiteral("<qrCode>https://x.gov.br/qrcode?p=")));
    n.infNFeSupl.qrCode.clear();
    EXPECT_FALSE(escreve(n).contains(QLatin1String("infNFeSupl")));
}

TEST(NFeEscrita, SignatureTemplateOnlyWhenAsked)
{
    TNFe n = nfeSimples(1);
    TNFeW w(n);
    w.GerarXml();
    EXPECT_FALSE(w.Gerador.ArquivoFormatoXML.contains(QLatin1String("<Signature")));
    w.Opcoes.GerarTagAssinatura = TfscTagAssinatura::taSempre;
    w.GerarXml();
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<Reference URI=\"#%1\">").arg(n.infNFe.ID)));
}

TEST(NFeEscrita, RatesAndUnitValuesFollowTheLayoutVersion)
{
    struct Caso { double versao; const char* pICMS; const char* vUnCom; };
    const Caso casos[] = {{4.0, "<pICMS>18.0000</pICMS>", "<vUnCom>50.1234567891</vUnCom>"},
                          {3.1, "<pICMS>18.0000</pICMS>", "<vUnCom>50.1234567891</vUnCom>"},
                          {2.0, "<pICMS>18.00</pICMS>", "<vUnCom>50.1234567891</vUnCom>"},
                          {1.1, "<pICMS>18.00</pICMS>", "<vUnCom>50.1235</vUnCom>"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        TNFe n = nfeSimples(1);
        n.infNFe.Versao = c.versao;
        const QString xml = escreve(n);
        EXPECT_TRUE(xml.contains(QLatin1String(c.pICMS)));
        EXPECT_TRUE(xml.contains(QLatin1String(c.vUnCom)));
        EXPECT_TRUE(xml.contains(QStringLiteral("versao=\"%1\"").arg(c.versao, 0, 'f', 2)));
    }
}

TEST(NFeEscrita, BrokenFieldsBecomeAlertsAndTheDocumentIsStillWritten)
{
    struct Caso { const char* comportamento; void (*muda)(TNFe&); const char* alerta; };
    const Caso casos[] = {
        {"GTIN with a wrong check digit", [](TNFe& n) { n.Det[0].Prod.cEAN = QStringLiteral("7891000315508"); },
         "ID:I03/cEAN(Código de Barra do Item) - Código GTIN inválido."},
        {"GTIN of three digits", [](TNFe& n) { n.Det[0].Prod.cEAN = QStringLiteral("789"); },
         "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
        {"GTIN with a letter", [](TNFe& n) { n.Det[0].Prod.cEAN = QStringLiteral("78910A0315507"); },
         "Código GTIN inválido, o código GTIN deve conter somente números."},
        {"NCM of four digits", [](TNFe& n) { n.Det[0].Prod.NCM = QStringLiteral("2203"); }, "ID:I05/NCM(Código NCM) - Conteúdo inválido."},
        {"eleven authorised downloaders",
         [](TNFe& n) {
             for (int k = 0; k < 11; ++k)
                 n.autXML.New().CNPJCPF = QStringLiteral("33000167000101");
         },
         "Número de ocorrências maior que o máximo permitido - Máximo 10"},
        {"six trailers",
         [](TNFe& n) {
             for (int k = 0; k < 5; ++k)
                 n.Transp.Reboque.New().placa = QStringLiteral("ABC1234");
         },
         "ID:X22/reboque(Reboque) - Número de ocorrências maior que o máximo permitido - Máximo 5."},
        {"issuer state outside the list", [](TNFe& n) { n.Emit.EnderEmit.UF = QStringLiteral("XX"); },
         "ID:C12/UF(Sigla da UF) - Conteúdo inválido."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TNFe n = nfeSimples(1);
        c.muda(n);
        QStringList alertas;
        const QString xml = escreve(n, &alertas);
        EXPECT_TRUE(alertas.join(u'\n').contains(QString::fromUtf8(c.alerta))) << alertas.join(u'\n').toStdString();
        EXPECT_TRUE(xml.endsWith(QLatin1String("</NFe>")));
    }
}

TEST(NFeEscrita, ModelChangesTheWriterMakes)
{
    TNFe n = nfeSimples(1);
    n.Det[0].Prod.cEAN.clear();
    n.Det[0].Imposto.IPI.CST = TfscCstIpi::ipi50;
    n.Det[0].Imposto.IPI.vBC = M("10");
    const QString xml = escreve(n);
    EXPECT_EQ(n.Det[0].Prod.cEAN, QStringLiteral("SEM GTIN"));
    EXPECT_EQ(n.Det[0].Imposto.IPI.cEnq, QStringLiteral("999"));
    EXPECT_TRUE(xml.contains(QLatin1String("<cEAN>SEM GTIN</cEAN>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<cEnq>999</cEnq>")));
}

TEST(NFeEscrita, NfceLeavesOutUntaxedPisAndTheIpi)
{
    TNFe n = nfceCompleta();
    n.Det[0].Imposto.PIS.CST = TfscCstPis::pis01;
    const QString xml = escreve(n);
    const QString item1 = xml.section(QStringLiteral("<det nItem=\"2\">"), 0, 0);
    EXPECT_FALSE(item1.contains(QLatin1String("<PIS>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<PISNT><CST>07</CST></PISNT>")));
}

TEST(NFeEscrita, ProcessedEnvelopeOnlyWithAProtocol)
{
    TNFe n = nfeSimples(1);
    EXPECT_FALSE(escreve(n).contains(QLatin1String("nfeProc")));
    n.procNFe.nProt = QStringLiteral("135250000000001");
    n.procNFe.xMsg = QStringLiteral("Aviso");
    const QString xml = escreve(n);
    EXPECT_TRUE(xml.startsWith(QLatin1String("<nfeProc versao=\"4.00\"")));
    EXPECT_TRUE(xml.contains(QLatin1String("<cMsg>0</cMsg><xMsg>Aviso</xMsg></infProt></protNFe></nfeProc>")));
}

TEST(NFeEscrita, IcmsGroupByRegimeSituationAndVersion)
{
    struct Caso {
        const char* comportamento;
        void (*muda)(TNFe&, TICMS&);
        const char* contem;
        const char* naoContem;
    };
    const Caso casos[] = {
        {"fuel CST wins over the simplified regime",
         [](TNFe& n, TICMS& i) { n.Emit.CRT = TfscCRT::crtSimplesNacional; i.CST = TfscCSTIcms::cst02; }, "<ICMS02>", "<ICMSSN"},
        {"normal regime ignores the CSOSN", [](TNFe&, TICMS& i) { i.CSOSN = TfscCSOSNIcms::csosn101; }, "<ICMS00>", "<CSOSN>"},
        {"FCP pair written with its rate alone at 4.00",
         [](TNFe&, TICMS& i) { i.pFCP = M("2"); i.vFCP = Currency(); }, "<pFCP>2.0000</pFCP><vFCP>0.00</vFCP>", nullptr},
        {"no FCP at 3.10", [](TNFe& n, TICMS&) { n.infNFe.Versao = 3.1; }, "<ICMS00>", "<pFCP>"},
        {"CST 60 without values has only origin and CST",
         [](TNFe&, TICMS& i) { i = TICMS(); i.CST = TfscCSTIcms::cst60; }, "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", nullptr},
        {"repass 60 before 4.00 is named ICMS60 with the ST elements",
         [](TNFe& n, TICMS& i) { n.infNFe.Versao = 3.1; i.CST = TfscCSTIcms::cstRep60; }, "<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>",
         "<ICMSST>"},
        {"CST 90 without own ICMS writes ST with a two-place margin",
         [](TNFe&, TICMS& i) {
             i = TICMS();
             i.CST = TfscCSTIcms::cst90;
             i.vBCST = M("100");
             i.pMVAST = M("40");
         },
         "<ICMS90><orig>0</orig><CST>90</CST><modBCST>0</modBCST><pMVAST>40.00</pMVAST>", "<vBC>"},
        {"CSOSN 900 without values", [](TNFe& n, TICMS& i) {
             n.Emit.CRT = TfscCRT::crtSimplesNacional;
             i = TICMS();
             i.CSOSN = TfscCSOSNIcms::csosn900;
         },
         "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900>", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comportamento);
        TNFe n = nfeSimples(1);
        c.muda(n, n.Det[0].Imposto.ICMS);
        const QString icms = escreve(n).section(QStringLiteral("<ICMS>"), 1, 1).section(QStringLiteral("</ICMS>"), 0, 0);
        EXPECT_TRUE(icms.contains(QLatin1String(c.contem))) << icms.toStdString();
        if (c.naoContem) {
            EXPECT_FALSE(icms.contains(QLatin1String(c.naoContem))) << icms.toStdString();
        }
    }
}

TEST(NFeEscrita, ForcedRejectionFieldsAreWrittenAsZeros)
{
    TNFe n = nfeSimples(1);
    n.Det[0].Imposto.ICMS = TICMS();
    n.Det[0].Imposto.ICMS.CST = TfscCSTIcms::cst60;
    n.Ide.indFinal = TfscConsumidorFinal::cfConsumidorFinal;
    ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
    TNFeW w(n);
    w.Opcoes.ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSomenteHomologacao;
    w.Opcoes.ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtSempre;
    w.GerarXml();
    EXPECT_TRUE(w.Gerador.ArquivoFormatoXML.contains(QLatin1String(
        "<CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet>"
        "<pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet><pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet></ICMS60>")))
        << w.Gerador.ArquivoFormatoXML.section(QStringLiteral("<ICMS>"), 1, 1).toStdString();
}
