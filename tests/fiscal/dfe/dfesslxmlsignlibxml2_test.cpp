#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/fiscal/dfe/dadosteste.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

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

// Cuts `<nome ...>...</nome>` (the first one) out of a text.
QString elemento(const QString& xml, const QString& nome)
{
    const int a = xml.indexOf(u'<' + nome);
    const QString fim = QStringLiteral("</") + nome + u'>';
    return xml.mid(a, xml.indexOf(fim, a) + fim.size() - a);
}

class AssinaturaLibXml2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (certificadoTeste().pfx.isEmpty())
            TOOL_ABSENT() << "openssl command not available";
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

TEST_F(AssinaturaLibXml2, WrappedSignatureIsRefused)
{
    // A forged infNFe (its own Id, another total) placed first, where every reader looks,
    // and the signed original kept somewhere the reference still finds it.
    const QString assinado = assinar(nfeDeTeste(3));
    const QString original = elemento(assinado, QStringLiteral("infNFe"));
    QString forjado = original;
    forjado.replace(QStringLiteral("Id=\"NFe"), QStringLiteral("Id=\"NFe9"));
    forjado.replace(QStringLiteral("<vNF>63.00</vNF>"), QStringLiteral("<vNF>0.01</vNF>"));
    ASSERT_NE(forjado, original);
    QString originalComNamespace = original;
    originalComNamespace.replace(QStringLiteral("<infNFe "),
                                 QStringLiteral("<infNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "));
    const QString assinatura = elemento(assinado, QStringLiteral("Signature"));
    const QString inicio = assinado.left(assinado.indexOf(original));
    QString assinaturaComObjeto = assinatura;
    assinaturaComObjeto.replace(QStringLiteral("</Signature>"),
                                QStringLiteral("<Object>") + originalComNamespace + QStringLiteral("</Object></Signature>"));

    struct Caso { const char* placement; QString xml; };
    const Caso casos[] = {
        {"original inside Signature/Object", inicio + forjado + assinaturaComObjeto + QStringLiteral("</NFe>")},
        {"original after the signature", inicio + forjado + assinatura + original + QStringLiteral("</NFe>")},
        {"original as a later sibling", inicio + forjado + original + assinatura + QStringLiteral("</NFe>")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.placement);
        TLeitor leitor;
        leitor.Arquivo = c.xml;
        leitor.rExtrai(1, QStringLiteral("infNFe"));
        EXPECT_EQ(leitor.rCampo(TfscTipoCampo::tcDe2, QStringLiteral("vNF")), 0.01);  // what a reader would take
        QString msg;
        EXPECT_FALSE(ssl.VerificarAssinatura(c.xml, msg, QStringLiteral("infNFe")));
        EXPECT_EQ(msg, QStringLiteral("Assinatura recusada: o documento tem mais de um elemento \"infNFe\""));
    }
}

TEST_F(AssinaturaLibXml2, SignatureOverAnotherElementIsRefused)
{
    // The reference names a signed element of another kind; the infNFe read is unsigned.
    const QString xml = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><dados Id=\"NFe1\"><vNF>63.00</vNF></dados></NFe>");
    QString assinado = ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("dados"));
    assinado.replace(QStringLiteral("<dados "), QStringLiteral("<infNFe Id=\"NFe9\"><vNF>0.01</vNF></infNFe><dados "));
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, QStringLiteral("dados"))) << msg.toStdString();
    EXPECT_FALSE(ssl.VerificarAssinatura(assinado, msg, QStringLiteral("infNFe")));
    EXPECT_EQ(msg, QStringLiteral("Assinatura recusada: a referência não é o elemento \"infNFe\" lido do documento"));
}

TEST_F(AssinaturaLibXml2, HostileFilesAreRefusedBeforeParsing)
{
    struct Caso { const char* fault; QString xml; QString mensagem; };
    const QString tipo = QStringLiteral("XML recusado: documento com declaração de tipo (<!DOCTYPE>), que documentos fiscais não trazem");
    QString atributos;
    for (int i = 0; i < 100000; ++i)
        atributos += QStringLiteral(" a%1=\"%1\"").arg(i);
    const Caso casos[] = {
        // Expands to gigabytes: refused at "<!DOCTYPE", nothing of it read.
        {"entity referenced 20,000 times", arquivoDeTeste("entidade_expandida.xml"), tipo},
        {"external entity", QStringLiteral("<!DOCTYPE NFe [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><NFe><infNFe Id=\"NFe1\">&e;</infNFe></NFe>"), tipo},
        {"100,000 attributes on one element",
         QStringLiteral("<NFe><infNFe Id=\"NFe1\"") + atributos + QStringLiteral("/></NFe>"),
         QStringLiteral("XML recusado: elemento com mais de 256 atributos")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fault);
        try {
            assinar(c.xml);
            ADD_FAILURE() << "signed";
        } catch (const VIZAdARuZudoveziv& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
        QString msg;
        EXPECT_FALSE(ssl.VerificarAssinatura(c.xml, msg, QStringLiteral("infNFe")));
        EXPECT_EQ(msg, c.mensagem);
    }
}

TEST_F(AssinaturaLibXml2, NamespaceErrorsAreRefusedBeforeSigningOrVerifying)
{
    // Canonical XML of such a text differs between libraries (libxml2 keeps "xmlns:0" as an
    // ordinary attribute): a signature over it would not verify elsewhere.
    const QString casos[] = {
        arquivoDeTeste("prefixo_nao_e_nome.xml"),
        QStringLiteral("<NFe><p:infNFe Id=\"NFe1\"/></NFe>"),
        QStringLiteral("<NFe><infNFe p:a=\"1\" Id=\"NFe1\"/></NFe>"),
        QStringLiteral("<NFe xmlns:xml=\"urn:x\"><infNFe Id=\"NFe1\"/></NFe>"),
        QStringLiteral("<NFe xmlns:p=\"urn:p\"><infNFe p:0a=\"1\" Id=\"NFe1\"/></NFe>"),
    };
    for (const QString& xml : casos) {
        SCOPED_TRACE(xml.toStdString());
        try {
            ssl.Assinar(xml, QString(), QStringLiteral("infNFe"));
            ADD_FAILURE() << "signed";
        } catch (const VIZAdARuZudoveziv& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("XML recusado: namespaces mal formados - "))) << e.message().toStdString();
        }
        QString msg;
        EXPECT_FALSE(ssl.VerificarAssinatura(xml, msg, QStringLiteral("infNFe")));
        EXPECT_TRUE(msg.startsWith(QStringLiteral("XML recusado: namespaces mal formados - "))) << msg.toStdString();
    }
}
