#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/nfe/nfew.h"
#include "fiscal/nfe/procnfe.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/fiscal/nfe/documentosteste.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString entre(const QString& t, const QString& a, const QString& b)
{
    const int i = t.indexOf(a);
    return i < 0 ? QString() : t.mid(i + a.size(), t.indexOf(b, i) - i - a.size());
}

class NFeProc : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfiguracaoFusoHorario().setModoDeteccao(TTimeZoneModoDeteccao::tzFSC);
        if (certificadoTeste().pfx.isEmpty())
            TOOL_ABSENT() << "openssl command not available";
        ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.setArquivoPFX(certificadoTeste().pfx);
        ssl.setSenha(certificadoTeste().senha.toUtf8());
        nfe = nfeSimples(3);
        TNFeW w(nfe);
        w.GerarXml();
        assinado = ssl.Assinar(w.Gerador.ArquivoFormatoXML, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    }

    void valida(const QString& xml)
    {
        const Verificacao s = validaSchema(xml, QStringLiteral("procNFe_v4.00.xsd"));
        if (s.disponivel) {
            EXPECT_TRUE(s.aceito) << s.saida.toStdString() << xml.toStdString();
        }
        const Verificacao a = verificaAssinatura(xml);
        if (a.disponivel) {
            EXPECT_TRUE(a.aceito) << a.saida.toStdString();
        }
    }

    // The protocol values of an authorisation.
    void protocolo(TProcNFe& p)
    {
        p.Versao = QStringLiteral("4.00");
        p.tpAmb = TfscTipoAmbiente::taHomologacao;
        p.verAplic = QStringLiteral("SP_NFE_PL009_V4");
        p.chNFe = nfe.infNFe.ID.mid(3);
        p.dhRecbto = QDateTime(QDate(2025, 3, 10), QTime(10, 5, 0));
        p.nProt = QStringLiteral("135250000000001");
        p.digVal = entre(assinado, QStringLiteral("<DigestValue>"), QStringLiteral("</DigestValue>"));
        p.cStat = 100;
        p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    }

    TDFeSSL ssl;
    TNFe nfe;
    QString assinado;
};

} // namespace

TEST_F(NFeProc, SignedFileAndProtocolValuesMakeAValidProcessedDocument)
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + QStringLiteral("/nfe.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + assinado.toUtf8());
    f.close();

    TProcNFe p;
    p.PathNFe = arquivo;
    protocolo(p);
    ASSERT_TRUE(p.GerarXML()) << p.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    const QString xml = p.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                                              "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns")));
    EXPECT_TRUE(xml.contains(QLatin1String("<infProt Id=\"ID135250000000001\"><tpAmb>2</tpAmb>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<dhRecbto>2025-03-10T10:05:00-03:00</dhRecbto>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<cMsg>")));  // an empty message pair would break the schema
    valida(xml);
}

TEST_F(NFeProc, WriterWrapsAModelHoldingItsProtocol)
{
    protocolo(nfe.procNFe);
    TNFeW w(nfe);
    w.GerarXml();
    const QString xml = ssl.Assinar(w.Gerador.ArquivoFormatoXML, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    EXPECT_TRUE(xml.contains(QLatin1String("</NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<cMsg>")));
    valida(xml);
}

TEST_F(NFeProc, MissingFileAndValuesAreThreeAlertsAndNothingWritten)
{
    TProcNFe p;
    p.PathNFe = QStringLiteral("/nonexistent/nfe.xml");
    p.Gerador.ArquivoFormatoXML = QStringLiteral("antes");
    EXPECT_FALSE(p.GerarXML());
    ASSERT_EQ(p.Gerador.ListaDeAlertas.size(), 3);
    EXPECT_TRUE(p.Gerador.ListaDeAlertas[0].contains(QLatin1String("XR04/NFE")));
    EXPECT_TRUE(p.Gerador.ListaDeAlertas[1].contains(QLatin1String("XR01/ID/NFE")));
    EXPECT_TRUE(p.Gerador.ListaDeAlertas[2].contains(QStringLiteral("XR06/RECIBO/SITUAÇÃO"))) << p.Gerador.ListaDeAlertas[2].toStdString();
    EXPECT_EQ(p.Gerador.ArquivoFormatoXML, QStringLiteral("antes"));
}

TEST_F(NFeProc, ProtocolIdKeepsAnIdAlreadyGiven)
{
    struct Caso { const char* nProt; const char* id; };
    const Caso casos[] = {{"135250000000001", "ID135250000000001"}, {"ID135250000000002", "ID135250000000002"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nProt);
        TProcNFe p;
        p.XML_NFe.clear();
        QTemporaryDir dir;
        const QString arquivo = dir.path() + QStringLiteral("/nfe.xml");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(assinado.toUtf8());
        f.close();
        p.PathNFe = arquivo;
        protocolo(p);
        p.nProt = QString::fromLatin1(c.nProt);
        ASSERT_TRUE(p.GerarXML());
        EXPECT_TRUE(p.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infProt Id=\"%1\">").arg(QLatin1String(c.id))));
    }
}

TEST_F(NFeProc, ReceiptAnswerGivesTheProtocolOfThisKey)
{
    QTemporaryDir dir;
    const QString arquivoNFe = dir.path() + QStringLiteral("/nfe.xml");
    const QString arquivoRecibo = dir.path() + QStringLiteral("/recibo.xml");
    QFile f(arquivoNFe);
    f.open(QIODevice::WriteOnly);
    f.write(assinado.toUtf8());
    f.close();
    const QString chave = nfe.infNFe.ID.mid(3);
    const QString outro = QStringLiteral("<protNFe versao=\"4.00\"><infProt><chNFe>35250311222333000181550010000099991123456780</chNFe>"
                                         "<nProt></nProt></infProt></protNFe>");
    const QString este = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                                        "<chNFe>%1</chNFe><dhRecbto>2025-03-10T10:05:00-03:00</dhRecbto><nProt>135250000000009</nProt>"
                                        "<digVal>%2</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                             .arg(chave, entre(assinado, QStringLiteral("<DigestValue>"), QStringLiteral("</DigestValue>")));
    QFile r(arquivoRecibo);
    r.open(QIODevice::WriteOnly);
    r.write((QStringLiteral("<retConsReciNFe versao=\"4.00\"><cStat>104</cStat>") + outro + este + QStringLiteral("</retConsReciNFe>")).toUtf8());
    r.close();

    TProcNFe p;
    p.Versao = QStringLiteral("4.00");
    p.PathNFe = arquivoNFe;
    p.PathRetConsReciNFe = arquivoRecibo;
    ASSERT_TRUE(p.GerarXML()) << p.Gerador.ListaDeAlertas.join(u'\n').toStdString();
    EXPECT_EQ(p.nProt, QStringLiteral("135250000000009"));
    EXPECT_TRUE(p.Gerador.ArquivoFormatoXML.endsWith(este + QStringLiteral("</nfeProc>")));
    valida(p.Gerador.ArquivoFormatoXML);
}

TEST_F(NFeProc, CancelledSituationTakesTheProtocolFromTheCancellation)
{
    QTemporaryDir dir;
    const QString arquivoNFe = dir.path() + QStringLiteral("/nfe.xml");
    const QString arquivoSit = dir.path() + QStringLiteral("/sit.xml");
    QFile f(arquivoNFe);
    f.open(QIODevice::WriteOnly);
    f.write(assinado.toUtf8());
    f.close();
    QFile s(arquivoSit);
    s.open(QIODevice::WriteOnly);
    s.write(QStringLiteral("<retConsSitNFe><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat><xMotivo>Cancelada</xMotivo>"
                           "<chNFe>%1</chNFe><protNFe><infProt><nProt>1</nProt><dhRecbto>A</dhRecbto></infProt></protNFe>"
                           "<infCanc><dhRecbto>2025-03-11T09:00:00-03:00</dhRecbto><nProt>135250000000077</nProt></infCanc>"
                           "</retConsSitNFe>")
                .arg(nfe.infNFe.ID.mid(3))
                .toUtf8());
    s.close();

    TProcNFe p;
    p.Versao = QStringLiteral("4.00");
    p.PathNFe = arquivoNFe;
    p.PathRetConsSitNFe = arquivoSit;
    ASSERT_TRUE(p.GerarXML());
    EXPECT_TRUE(p.XML_prot.contains(QLatin1String("<infProt Id=\"ID135250000000077\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>")));
    EXPECT_TRUE(p.XML_prot.contains(QLatin1String("<dhRecbto>2025-03-11T09:00:00-03:00</dhRecbto><nProt>135250000000077</nProt>"
                                                   "<digVal></digVal><cStat>101</cStat><xMotivo>Cancelada</xMotivo><cMsg></cMsg><xMsg></xMsg>")));
}
