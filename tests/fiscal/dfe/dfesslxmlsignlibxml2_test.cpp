#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Verificacao {
    bool aceito = false;
    QString saida;
};

// The independent check: xmlsec1 against the test certificate as the trusted one.
Verificacao xmlsec1Verifica(const QString& xml)
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + QStringLiteral("/assinado.xml");
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                                        QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"),
                                        QStringLiteral("--trusted-pem"), certificadoTeste().pem, arquivo});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromUtf8(p.readAll())};
}

class AssinaturaLibXml2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (certificadoTeste().pfx.isEmpty())
            GTEST_SKIP() << "openssl command not available";
        ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.setArquivoPFX(certificadoTeste().pfx);
        ssl.setSenha(certificadoTeste().senha.toUtf8());
    }
    QString assinar(const QString& xml)
    {
        return ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    }
    TDFeSSL ssl;
};

} // namespace

TEST_F(AssinaturaLibXml2, SignedNFeIsAcceptedByXmlsecAndByOurOwnCheck)
{
    const QString assinado = assinar(nfeDeTeste(3));
    const Verificacao v = xmlsec1Verifica(assinado);
    EXPECT_TRUE(v.aceito) << v.saida.toStdString() << "\n" << assinado.toStdString();
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, QStringLiteral("infNFe"))) << msg.toStdString();
    EXPECT_EQ(msg, QString());
}

TEST_F(AssinaturaLibXml2, ChangedValueFailsBothChecks)
{
    const QString assinado = assinar(nfeDeTeste(3));
    QString alterado = assinado;
    alterado.replace(QStringLiteral("<vNF>63.00</vNF>"), QStringLiteral("<vNF>64.00</vNF>"));
    ASSERT_NE(alterado, assinado);
    EXPECT_FALSE(xmlsec1Verifica(alterado).aceito);
    QString msg;
    EXPECT_FALSE(ssl.VerificarAssinatura(alterado, msg, QStringLiteral("infNFe")));
    EXPECT_EQ(msg, QStringLiteral("DigestValue não confere. Conteúdo de \"infNFe\" foi alterado"));
}

TEST_F(AssinaturaLibXml2, ChangedSignatureValueFailsBothChecks)
{
    const QString assinado = assinar(nfeDeTeste(1));
    const int i = assinado.indexOf(QStringLiteral("<SignatureValue>")) + 20;
    QString alterado = assinado;
    alterado[i] = alterado.at(i) == u'A' ? u'B' : u'A';
    EXPECT_FALSE(xmlsec1Verifica(alterado).aceito);
    QString msg;
    EXPECT_FALSE(ssl.VerificarAssinatura(alterado, msg, QStringLiteral("infNFe")));
}

TEST_F(AssinaturaLibXml2, SignatureIsLastChildOfDocumentElementWithReferenceToId)
{
    const QString xml = nfeDeTeste(1);
    const QString assinado = assinar(xml);
    const QString id = xml.mid(xml.indexOf(QStringLiteral("Id=\"")) + 4, 47);
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Reference URI=\"#%1\">").arg(id)));
    EXPECT_TRUE(assinado.endsWith(QStringLiteral("</Signature></NFe>")));
    EXPECT_FALSE(assinado.contains(u'\n'));
    EXPECT_FALSE(assinado.contains(u'\r'));
    EXPECT_TRUE(assinado.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe")));
}

TEST_F(AssinaturaLibXml2, SigningTwiceReplacesTheSignature)
{
    const QString uma = assinar(nfeDeTeste(2));
    const QString duas = assinar(uma);
    EXPECT_EQ(duas.count(QStringLiteral("</Signature>")), 1);
    EXPECT_TRUE(xmlsec1Verifica(duas).aceito);
}

TEST_F(AssinaturaLibXml2, IndentedInputIsSignedAsReturned)
{
    QString xml = nfeDeTeste(1);
    xml.replace(QStringLiteral("><"), QStringLiteral(">\r\n   <"));
    const QString assinado = assinar(xml);
    EXPECT_FALSE(assinado.contains(u'\n'));
    EXPECT_TRUE(xmlsec1Verifica(assinado).aceito);
}

TEST_F(AssinaturaLibXml2, NonUtf8DeclarationIsSignedAndReturnedWithoutDeclaration)
{
    QString xml = nfeDeTeste(1);
    xml.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"ISO-8859-1\""));
    const QString assinado = assinar(xml);
    EXPECT_TRUE(assinado.startsWith(QStringLiteral("<NFe ")));
    EXPECT_TRUE(xmlsec1Verifica(assinado).aceito);
}

TEST_F(AssinaturaLibXml2, ElementWithoutIdIsSignedOverWholeDocument)
{
    const QString xml = QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infEvento><x>1</x></infEvento></evento>");
    const QString assinado = ssl.Assinar(xml, QStringLiteral("evento"), QStringLiteral("infEvento"));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Reference URI=\"\">")));
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, QStringLiteral("infEvento"))) << msg.toStdString();
}

TEST_F(AssinaturaLibXml2, Sha256SignatureVerifies)
{
    ssl.SSLDgst = TSSLDgst::dgstSHA256;
    const QString assinado = assinar(nfeDeTeste(1));
    EXPECT_TRUE(assinado.contains(QStringLiteral("rsa-sha256")));
    EXPECT_TRUE(xmlsec1Verifica(assinado).aceito);
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, QStringLiteral("infNFe"))) << msg.toStdString();
}

TEST_F(AssinaturaLibXml2, MalformedXmlIsRefusedWithTheParserMessage)
{
    try {
        assinar(QStringLiteral("<NFe><infNFe Id=\"NFe1\"></NFe>"));
        FAIL() << "no exception";
    } catch (const VIZAdARuZudoveziv& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ")))
            << e.message().toStdString();
    }
}

TEST_F(AssinaturaLibXml2, MissingDocumentElementIsRefused)
{
    try {
        ssl.Assinar(nfeDeTeste(1), QStringLiteral("NFeX"), QStringLiteral("infNFe"));
        FAIL() << "no exception";
    } catch (const VIZAdARuZudoveziv& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhum elemento encontrado"));
    }
}
