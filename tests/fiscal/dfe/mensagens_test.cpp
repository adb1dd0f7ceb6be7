#include "fiscal/dfe/consrecidfe.h"
#include "fiscal/dfe/dfecomum.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/procdfe.h"
#include "fiscal/dfe/retconsrecidfe.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

QString protocolo(const QString& chave, const QString& nProt)
{
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID%2\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                          "<chNFe>%1</chNFe><dhRecbto>2024-01-15T10:20:30-03:00</dhRecbto><nProt>%2</nProt>"
                          "<digVal>DV=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
        .arg(chave, nProt);
}

void grava(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(texto.toUtf8());
}
} // namespace

TEST(ServiceMessages, StatusRequest)
{
    TConsStatServ c(QStringLiteral("4.00"), kNs, QString(), true);
    c.cUF = 35;
    EXPECT_EQ(c.GerarXML(), QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                           "<tpAmb>1</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>"));
    EXPECT_TRUE(c.ObterNomeArquivo().endsWith(QStringLiteral("-ped-sta.xml")));
}

TEST(ServiceMessages, StatusAnswerWithPrefixesReadsTheSame)
{
    TRetConsStatServ r;
    r.XmlRetorno = QStringLiteral("<ns:retConsStatServ xmlns:ns=\"urn:x\" versao=\"4.00\"><ns:tpAmb>2</ns:tpAmb>"
                                  "<ns:cStat>107</ns:cStat><ns:xMotivo>Servico em Operacao</ns:xMotivo>"
                                  "<ns:dhRecbto>2024-01-15T10:20:30-03:00</ns:dhRecbto><ns:tMed>1</ns:tMed></ns:retConsStatServ>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.tpAmb, TVIRuTipoAmbiente::taHomologacao);
    EXPECT_EQ(r.cStat, 107);
    EXPECT_EQ(r.dhRecbto, QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)));
    TRetConsStatServ ruim;
    ruim.cStat = 9;
    ruim.XmlRetorno = QStringLiteral("não é XML");
    EXPECT_FALSE(ruim.LerXml());
    EXPECT_EQ(ruim.cStat, 9);
    ruim.XmlRetorno.clear();
    EXPECT_FALSE(ruim.LerXml());
}

TEST(ServiceMessages, ReceiptRequestAndItsAlert)
{
    TConsReciDFe c(QStringLiteral("4.00"), kNs, QStringLiteral("NFe"));
    c.tpAmb = TfscTipoAmbiente::taHomologacao;
    c.nRec = QStringLiteral("351000000012345");
    EXPECT_TRUE(c.GerarXML());
    EXPECT_EQ(c.Gerador.ArquivoFormatoXML,
              QStringLiteral("<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                             "<nRec>351000000012345</nRec></consReciNFe>"));
    EXPECT_EQ(c.ObterNomeArquivo(), QStringLiteral("351000000012345-ped-rec.xml"));
    TConsReciDFe curto(QStringLiteral("4.00"), kNs, QStringLiteral("NFe"));
    curto.nRec = QStringLiteral("123");
    EXPECT_FALSE(curto.GerarXML());
    EXPECT_EQ(curto.Gerador.ListaDeAlertas.value(0),
              QStringLiteral("TAG:<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"> "
                             "ID:BP04/nRec(Numero do recibo) - Tamanho menor que o mínimo permitido [123]."));
}

TEST(ServiceMessages, ReceiptAnswerReadsProtocolsOnlyFor104)
{
    const QString corpo = QStringLiteral("<retConsReciNFe versao=\"4.00\"><tpAmb>2</tpAmb><nRec>1</nRec><cStat>%1</cStat>"
                                         "<xMotivo>Lote processado</xMotivo><cUF>35</cUF>%2</retConsReciNFe>");
    const QString protocolos = protocolo(QStringLiteral("A"), QStringLiteral("1")) + protocolo(QStringLiteral("B"), QStringLiteral("2"))
        + protocolo(QStringLiteral("C"), QStringLiteral("3"));
    TRetConsReciDFe r(QStringLiteral("NFe"));
    r.Leitor.Arquivo = corpo.arg(104).arg(protocolos);
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.cStat, 104);
    ASSERT_EQ(r.ProtDFe.Count(), 3);
    EXPECT_EQ(r.ProtDFe[1]->chDFe, QStringLiteral("B"));
    EXPECT_EQ(r.ProtDFe[1]->Id, QStringLiteral("ID2"));
    EXPECT_EQ(r.ProtDFe[2]->XMLprotDFe, protocolo(QStringLiteral("C"), QStringLiteral("3")));
    EXPECT_EQ(r.ProtDFe[0]->dhRecbto, QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)));
    TRetConsReciDFe outro(QStringLiteral("NFe"));
    outro.Leitor.Arquivo = corpo.arg(105).arg(protocolos);
    ASSERT_TRUE(outro.LerXML());
    EXPECT_EQ(outro.ProtDFe.Count(), 0);
    TRetConsReciDFe vazio(QStringLiteral("NFe"));
    vazio.Leitor.Arquivo = QStringLiteral("<outra/>");
    EXPECT_FALSE(vazio.LerXML());
}

TEST(ServiceMessages, TaxpayerRegistry)
{
    TConsCad c;
    c.Versao = QStringLiteral("2.00");
    c.UF = QStringLiteral("SP");
    c.IE = QStringLiteral("110042490114");
    c.CNPJ = QStringLiteral("11222333000181");
    EXPECT_EQ(c.GerarXML(), QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
                                           "<xServ>CONS-CAD</xServ><UF>SP</UF><IE>110042490114</IE></infCons></ConsCad>"));
    TConsCad vazio;
    EXPECT_TRUE(vazio.GerarXML().contains(QStringLiteral("<CPF></CPF>")));

    TRetConsCad r;
    r.XmlRetorno = QStringLiteral("<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><UF>SP</UF><CNPJ>1222333000181</CNPJ>"
                                  "<infCad><IE>1</IE><CNPJ>1222333000181</CNPJ><CPF></CPF><xNome>EMPRESA</xNome><cSit>1</cSit>"
                                  "<dIniAtiv>2020-02-03</dIniAtiv><ender><xLgr>RUA</xLgr><cMun>3550308</cMun></ender></infCad>"
                                  "<infCad><IE>2</IE></infCad></infCons></retConsCad>");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.CNPJ, QStringLiteral("01222333000181"));
    ASSERT_EQ(r.InfCad.Count(), 2);
    EXPECT_EQ(r.InfCad[0]->CNPJ, QStringLiteral("01222333000181"));
    EXPECT_EQ(r.InfCad[0]->CPF, QString());
    EXPECT_EQ(r.InfCad[0]->dIniAtiv, QDate(2020, 2, 3));
    EXPECT_EQ(r.InfCad[0]->cMun, 3550308);
    EXPECT_EQ(r.InfCad[1]->IE, QStringLiteral("2"));
}

TEST(ProcDFe, DocumentWithTheMatchingProtocolOfAReceiptAnswer)
{
    QTemporaryDir dir;
    const QString chave = QStringLiteral("35240111222333000181550010000012341123456780");
    grava(dir.filePath(QStringLiteral("nfe.xml")),
          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                         "<infNFe Id=\"NFe%1\" versao=\"4.00\"><a>1</a></infNFe></NFe>").arg(chave));
    grava(dir.filePath(QStringLiteral("ret.xml")),
          QStringLiteral("<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><cStat>104</cStat>%1%2%3</retConsReciNFe>")
              .arg(protocolo(QStringLiteral("1"), QStringLiteral("11")), protocolo(chave, QStringLiteral("22")),
                   protocolo(QStringLiteral("3"), QStringLiteral("33"))));
    TProcDFe p(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    p.PathDFe = dir.filePath(QStringLiteral("nfe.xml"));
    p.PathRetConsReciDFe = dir.filePath(QStringLiteral("ret.xml"));
    const QString r = p.GerarXML();
    EXPECT_TRUE(r.startsWith(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe xmlns=")));
    EXPECT_TRUE(r.contains(QStringLiteral("<nProt>22</nProt>")));
    EXPECT_FALSE(r.contains(QStringLiteral("<nProt>11</nProt>")));
    EXPECT_EQ(p.nProt, QStringLiteral("22"));

    TProcDFe semProtocolo(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    grava(dir.filePath(QStringLiteral("ret2.xml")), QStringLiteral("<retConsReciNFe><cStat>104</cStat></retConsReciNFe>"));
    semProtocolo.PathDFe = p.PathDFe;
    semProtocolo.PathRetConsReciDFe = dir.filePath(QStringLiteral("ret2.xml"));
    EXPECT_EQ(semProtocolo.GerarXML(), QString());

    TProcDFe ambos(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    ambos.PathDFe = p.PathDFe;
    ambos.PathRetConsReciDFe = p.PathRetConsReciDFe;
    ambos.PathRetConsSitDFe = p.PathRetConsReciDFe;
    EXPECT_EQ(ambos.GerarXML(), QString());
}

TEST(ProcDFe, ProtocolFromOwnFieldsAndFailures)
{
    TProcDFe p(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    p.XML_DFe = QStringLiteral("<NFe xmlns=\"x\"><a/></NFe>");
    p.XML_prot = QStringLiteral("<protNFe/>");
    EXPECT_EQ(p.GerarXML(), QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                           "<NFe xmlns=\"x\"><a/></NFe><protNFe/></nfeProc>"));

    QTemporaryDir dir;
    grava(dir.filePath(QStringLiteral("nfe.xml")), QStringLiteral("<NFe xmlns=\"x\"><infNFe Id=\"NFe35240111222333000181550010000012341123456780\"/></NFe>"));
    TProcDFe campos(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    campos.PathDFe = dir.filePath(QStringLiteral("nfe.xml"));
    campos.verAplic = QStringLiteral("SP_NFE_PL009");
    campos.nProt = QStringLiteral("135.240.000");
    campos.dhRecbto = QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30));
    const QString r = campos.GerarXML();
    EXPECT_TRUE(r.contains(QStringLiteral("<infProt Id=\"ID135240000\">")));
    EXPECT_TRUE(r.contains(QStringLiteral("<dhRecbto>2024-01-15T10:20:30-03:00</dhRecbto>")));
    EXPECT_TRUE(r.contains(QStringLiteral("<cMsg>0</cMsg><xMsg></xMsg>")));

    TProcDFe falta(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    falta.PathDFe = dir.filePath(QStringLiteral("nada.xml"));
    try {
        falta.GerarXML();
        FAIL();
    } catch (const EVIRuException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo não encontrado"));
    }
    grava(dir.filePath(QStringLiteral("semchave.xml")), QStringLiteral("<NFe xmlns=\"x\"/>"));
    falta.PathDFe = dir.filePath(QStringLiteral("semchave.xml"));
    try {
        falta.GerarXML();
        FAIL();
    } catch (const EVIRuException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Numero da chave da DFe:Nenhum valor informado"));
    }
}

TEST(ProcDFe, ProtocolFromACancelledSituationAnswer)
{
    QTemporaryDir dir;
    grava(dir.filePath(QStringLiteral("nfe.xml")), QStringLiteral("<NFe xmlns=\"x\"><infNFe Id=\"NFe35240111222333000181550010000012341123456780\"/></NFe>"));
    grava(dir.filePath(QStringLiteral("sit.xml")),
          QStringLiteral("<retConsSitNFe><tpAmb>1</tpAmb><cStat>101</cStat><infCanc><nProt>999</nProt>"
                         "<dhRecbto>2024-02-01T08:00:00-03:00</dhRecbto></infCanc></retConsSitNFe>"));
    TProcDFe p(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
    p.PathDFe = dir.filePath(QStringLiteral("nfe.xml"));
    p.PathRetConsSitDFe = dir.filePath(QStringLiteral("sit.xml"));
    const QString r = p.GerarXML();
    EXPECT_TRUE(r.contains(QStringLiteral("<infProt Id=\"ID999\"><tpAmb>1</tpAmb><verAplic></verAplic>")));
    EXPECT_TRUE(r.contains(QStringLiteral("<dhRecbto>2024-02-01T08:00:00-03:00</dhRecbto><nProt>999</nProt>")));
}
