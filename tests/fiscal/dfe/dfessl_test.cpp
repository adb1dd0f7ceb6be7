#include "fiscal/dfe/dfeopenssl.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "tests/fiscal/dfe/certificadoteste.h"
#include "tests/support/printers.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include "fiscal/dfe/fscauxiliar.h"
#include "tests/support/outsidetool.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVIRuException& e) {
        return e.message();
    }
    return QStringLiteral("(nenhuma)");
}

// A transport that answers as a server would, without a network.
class HttpFalso : public TDFeSSLHttpClass {
public:
    HttpFalso(TDFeSSL& ssl, int codigo, QByteArray corpo, int atrasoMs)
        : TDFeSSLHttpClass(ssl), m_codigo(codigo), m_corpo(std::move(corpo)), m_atrasoMs(atrasoMs) {}
    std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& ssl) const override
    {
        return std::make_unique<HttpFalso>(ssl, m_codigo, m_corpo, m_atrasoMs);
    }
    void Execute() override
    {
        ConfigurarConexao();
        std::this_thread::sleep_for(std::chrono::milliseconds(m_atrasoMs));
        HTTPResultCode = m_codigo;
        DataResp = m_corpo;
    }
    QString DescricaoUltimoErro() const override { return QStringLiteral("último erro"); }

private:
    int m_codigo;
    QByteArray m_corpo;
    int m_atrasoMs;
};

class SSLComHttpFalso : public TDFeSSL {
public:
    int codigo = 200;
    QByteArray corpo = "<ok/>";
    int atrasoMs = 0;

protected:
    std::unique_ptr<TDFeSSLHttpClass> CriarSSLHttpClass(TSSLHttpLib) override
    {
        return std::make_unique<HttpFalso>(*this, codigo, corpo, atrasoMs);
    }
};

} // namespace

TEST(TDFeSSL, DefaultsAndRefusalsOfTheInertBackEnds)
{
    TDFeSSL ssl;
    EXPECT_EQ(ssl.SSLType, TSSLType::LT_TLSv1_2);
    EXPECT_EQ(ssl.TimeOut, 5000);
    EXPECT_EQ(ssl.StoreName, QStringLiteral("My"));
    EXPECT_FALSE(ssl.CertificadoLido());
    EXPECT_EQ(mensagemDe([&] { ssl.CalcHash(QByteArray("x"), TSSLDgst::dgstSHA1); }),
              QStringLiteral("\"CalcHash\" não suportado em: TDFeSSLCryptClass"));
    EXPECT_EQ(mensagemDe([&] { ssl.CarregarCertificado(); }),
              QStringLiteral("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !"));
    EXPECT_EQ(mensagemDe([&] { ssl.Assinar(QStringLiteral("<a/>"), QStringLiteral("a"), QStringLiteral("a")); }),
              QStringLiteral("TDFeSSLXmlSignClass.Assinar, não implementado"));
    ssl.setSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    EXPECT_EQ(mensagemDe([&] { ssl.SelecionarCertificado(); }),
              QStringLiteral("\"SelecionarCertificado\" não suportado em: TDFeWinCrypt"));
    ssl.setSSLCryptLib(TSSLCryptLib::cryCapicom);
    ssl.setDadosPFX("x");
    EXPECT_EQ(mensagemDe([&] { ssl.CarregarCertificado(); }),
              QStringLiteral("\"CarregarCertificadoDeDadosPFX\" não implementado em: TDFeCapicom"));
    ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsMsXml);
    QString msg;
    EXPECT_EQ(mensagemDe([&] { ssl.VerificarAssinatura(QStringLiteral("<a/>"), msg); }),
              QStringLiteral("\"ValidarAssinatura\" não suportado em: TDFeSSLXmlSignMsXml"));
    EXPECT_TRUE(mensagemDe([&] { ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsXmlSec); }).contains(QStringLiteral("foi desativado por compilação")));
    EXPECT_EQ(ssl.SSLXmlSignLib(), TSSLXmlSignLib::xsMsXml);
}

TEST(TDFeSSL, CertificateSourcesExcludeEachOther)
{
    TDFeSSL ssl;
    ssl.setArquivoPFX(QStringLiteral("/tmp/a.pfx"));
    ssl.setNumeroSerie(QStringLiteral("0a 1b 2c"));
    EXPECT_EQ(ssl.NumeroSerie(), QStringLiteral("0A1B2C"));
    EXPECT_EQ(ssl.ArquivoPFX(), QString());
    ssl.setURLPFX(QStringLiteral("https://x"));
    ssl.setArquivoPFX(QStringLiteral("/tmp/cache.pfx"));
    EXPECT_EQ(ssl.URLPFX(), QStringLiteral("https://x"));  // the file is the address's cache
    ssl.setDadosPFX("bytes");
    EXPECT_EQ(ssl.URLPFX(), QString());
    EXPECT_EQ(ssl.ArquivoPFX(), QString());
}

TEST(TDFeSSL, PasswordIsKeptScrambled)
{
    TDFeSSL ssl;
    ssl.setSenha("segredo");
    EXPECT_EQ(ssl.Senha(), QByteArray("segredo"));
}

TEST(TDFeSSL, OpenSslCertificateDataAndErrors)
{
    if (certificadoTeste().pfx.isEmpty())
        TOOL_ABSENT() << "openssl command not available";
    TDFeSSL ssl;
    ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.setArquivoPFX(certificadoTeste().pfx);
    ssl.setSenha("errada");
    EXPECT_TRUE(mensagemDe([&] { ssl.CarregarCertificado(); })
                    .startsWith(QStringLiteral("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: ")));
    EXPECT_FALSE(ssl.CertificadoLido());
    ssl.setSenha(certificadoTeste().senha.toUtf8());
    ssl.setArquivoPFX(certificadoTeste().pfx);
    EXPECT_EQ(ssl.CertCNPJ(), QStringLiteral("11222333000181"));  // loads on demand
    EXPECT_TRUE(ssl.CertificadoLido());
    EXPECT_EQ(ssl.ArquivoPFX(), QString());
    EXPECT_FALSE(ssl.DadosPFX().isEmpty());
    EXPECT_EQ(ssl.CertRazaoSocial(), QStringLiteral("EMPRESA TESTE LTDA"));
    EXPECT_EQ(ssl.CertTipo(), TSSLTipoCertificado::tpcA1);
    EXPECT_GT(ssl.CertDataVenc(), QDateTime::currentDateTime().addDays(360));
    EXPECT_EQ(ssl.DadosCertificado().ThumbPrint.size(), 40);
    EXPECT_EQ(mensagemDe([&] { ssl.ValidarCNPJCertificado(QStringLiteral("11.222.333/0002-62")); }), QStringLiteral("(nenhuma)"));
    EXPECT_EQ(mensagemDe([&] { ssl.ValidarCNPJCertificado(QStringLiteral("11222333000182")); }),
              QStringLiteral("Erro CNPJ Documento: CNPJ inválido"));
    EXPECT_EQ(mensagemDe([&] { ssl.ValidarCNPJCertificado(QStringLiteral("06990590000123")); }),
              QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
    EXPECT_EQ(mensagemDe([&] { ssl.SelecionarCertificado(); }),
              QStringLiteral("\"SelecionarCertificado\" não suportado em: TDFeOpenSSL"));
}

TEST(TDFeSSL, DigestsOutputsAndSignatures)
{
    if (certificadoTeste().pfx.isEmpty())
        TOOL_ABSENT() << "openssl command not available";
    TDFeSSL ssl;
    ssl.setSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), TSSLDgst::dgstSHA1, TSSLHashOutput::outHexa),
              QByteArray("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64),
              QByteArray("qZk+NkcGgWq6PiVxeFDCbJzQ2J0="));
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), TSSLDgst::dgstRMD160).size(), 40);
    EXPECT_TRUE(mensagemDe([&] { ssl.CalcHash(QByteArray("abc"), TSSLDgst::dgstMD2); }).startsWith(QStringLiteral("Erro ao carregar Digest: md2\r\n")));
    EXPECT_EQ(mensagemDe([&] { ssl.CalcHash(QByteArray(), TSSLDgst::dgstSHA1); }), QStringLiteral("Stream vazio"));
    EXPECT_EQ(mensagemDe([&] { ssl.CalcHash(static_cast<QIODevice*>(nullptr), TSSLDgst::dgstSHA1); }), QStringLiteral("Stream inválido"));
    EXPECT_EQ(mensagemDe([&] { ssl.ValidarHash(QByteArray("abc"), TSSLDgst::dgstSHA1, QByteArray()); }), QStringLiteral("Hash vazio"));
    const QByteArray sha1 = ssl.CalcHash(QByteArray("abc"), TSSLDgst::dgstSHA1, TSSLHashOutput::outBinary);
    EXPECT_TRUE(ssl.ValidarHash(QByteArray("abc"), TSSLDgst::dgstSHA1, sha1));
    EXPECT_FALSE(ssl.ValidarHash(QByteArray("abc"), TSSLDgst::dgstSHA1, "x" + sha1));  // equal, not merely inside
    // HMAC as RFC 4231 defines it, SHA-512 with its own 128-byte block included.
    const QByteArray chave(20, char(0x0b));
    EXPECT_EQ(ssl.CalcHMAC("Hi There", chave, TSSLDgst::dgstSHA256).toHex(),
              QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"));
    EXPECT_EQ(ssl.CalcHMAC("Hi There", chave, TSSLDgst::dgstSHA512).toHex(),
              QByteArray("87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"));

    ssl.setDadosPFX(certificadoTeste().dadosPfx);
    ssl.setSenha(certificadoTeste().senha.toUtf8());
    QBuffer dados;
    dados.setData("documento");
    dados.open(QIODevice::ReadOnly);
    const QByteArray assinatura = ssl.CalcHash(&dados, TSSLDgst::dgstSHA256, TSSLHashOutput::outBinary, true);
    EXPECT_EQ(assinatura.size(), 256);
    EXPECT_TRUE(ssl.ValidarHash(QByteArray("documento"), TSSLDgst::dgstSHA256, assinatura, true));
    EXPECT_FALSE(ssl.ValidarHash(QByteArray("documentO"), TSSLDgst::dgstSHA256, assinatura, true));
}

TEST(TDFeSSL, AntesDeAssinarThatChangesTheXmlReplacesSigning)
{
    TDFeSSL ssl;
    ssl.AntesDeAssinar = [](QString& xml, auto&&...) { xml += QStringLiteral("<!-- assinado fora -->"); };
    EXPECT_EQ(ssl.Assinar(QStringLiteral("<a/>"), QStringLiteral("a"), QStringLiteral("a")),
              QStringLiteral("<a/><!-- assinado fora -->"));
}

TEST(TDFeSSL, DirectSendAndRefusedStatus)
{
    SSLComHttpFalso ssl;
    ssl.UseCertificateHTTP = false;
    ssl.setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(ssl.Enviar(QStringLiteral("<env/>"), QStringLiteral("https://sefaz"), QStringLiteral("acao")), QStringLiteral("<ok/>"));
    EXPECT_EQ(ssl.SSLHttpClass().Method, QStringLiteral("POST"));
    EXPECT_EQ(ssl.SSLHttpClass().MimeType, QStringLiteral("application/soap+xml; charset=utf-8"));

    SSLComHttpFalso erro;
    erro.UseCertificateHTTP = false;
    erro.codigo = 500;
    erro.corpo = "<soap:Fault>falhou</soap:Fault>";
    erro.setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(mensagemDe([&] { erro.Enviar(QStringLiteral("<env/>"), QStringLiteral("https://sefaz"), QString()); }),
              QStringLiteral("Erro Interno: 0\r\nErro HTTP: 500\r\nURL: https://sefaz\r\núltimo erro\r\n<soap:Fault>falhou</soap:Fault>"));
    EXPECT_EQ(erro.HTTPResultCode(), 500);
}

TEST(TDFeSSL, ThreadModeAnswersTimesOutAndRefusesEmptyRequests)
{
    SSLComHttpFalso ssl;
    ssl.UseCertificateHTTP = false;
    ssl.TimeOutPorThread = true;
    ssl.setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(ssl.Enviar(QStringLiteral("<env/>"), QStringLiteral("https://sefaz"), QString()), QStringLiteral("<ok/>"));
    EXPECT_EQ(mensagemDe([&] { ssl.Enviar(QString(), QStringLiteral("https://sefaz"), QString()); }),
              QStringLiteral("TDFeSendThread, parâmetros inválidos"));

    SSLComHttpFalso lento;
    lento.UseCertificateHTTP = false;
    lento.TimeOutPorThread = true;
    lento.TimeOut = 999;  // under a second: no wait at all
    lento.atrasoMs = 300;
    lento.setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(mensagemDe([&] { lento.Enviar(QStringLiteral("<env/>"), QStringLiteral("https://sefaz"), QString()); }),
              QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));

    SSLComHttpFalso vazio;
    vazio.UseCertificateHTTP = false;
    vazio.TimeOutPorThread = true;
    vazio.corpo.clear();
    vazio.setSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(mensagemDe([&] { vazio.Enviar(QStringLiteral("<env/>"), QStringLiteral("https://sefaz"), QString()); }),
              QStringLiteral("Timeout - Não foi possível obter a resposta do servidor"));
}

TEST(TDFeSSL, SchemaValidation)
{
    TDFeSSL ssl;
    ssl.setSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    QString msg;
    EXPECT_EQ(mensagemDe([&] { ssl.Validar(QStringLiteral("<a/>"), QString(), msg); }), QStringLiteral("Arquivo de Schema não especificado"));
    EXPECT_EQ(mensagemDe([&] { ssl.Validar(QStringLiteral("<a/>"), QStringLiteral("/nao/existe.xsd"), msg); }),
              QStringLiteral("Arquivo \r\n/nao/existe.xsd\r\nNão encontrado"));
    QTemporaryDir dir;
    const QString xsd = dir.filePath(QStringLiteral("a.xsd"));
    QFile f(xsd);
    f.open(QIODevice::WriteOnly);
    f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\" type=\"xs:int\"/></xs:schema>");
    f.close();
    EXPECT_TRUE(ssl.Validar(QStringLiteral("<a>1</a>"), xsd, msg));
    EXPECT_FALSE(ssl.Validar(QStringLiteral("<a>x</a>"), xsd, msg));
    EXPECT_FALSE(msg.isEmpty());
    const QString ruim = dir.filePath(QStringLiteral("ruim.xsd"));
    QFile r(ruim);
    r.open(QIODevice::WriteOnly);
    r.write("<nao-e-schema/>");
    r.close();
    EXPECT_FALSE(ssl.Validar(QStringLiteral("<a>1</a>"), ruim, msg));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro: Schema inválido"))) << msg.toStdString();
}

TEST(TDFeSSLXmlSignClass, TextRoutines)
{
    TDFeSSL ssl;
    TDFeSSLXmlSignClass s(ssl);
    const QString comModelo = s.InserirModeloAssinatura(QStringLiteral("<NFe><infNFe Id=\"NFe1\"/></NFe>"), false,
                                                        QStringLiteral("NFe"), QString(), QString(), QString());
    EXPECT_TRUE(comModelo.startsWith(QStringLiteral("<NFe><infNFe Id=\"NFe1\"/><Signature")));
    EXPECT_TRUE(comModelo.endsWith(QStringLiteral("</Signature></NFe>")));
    EXPECT_EQ(mensagemDe([&] { s.InserirModeloAssinatura(QStringLiteral("<a/>"), false, QStringLiteral("NFe"), {}, {}, {}); }),
              QStringLiteral("Não encontrei final do elemento: </NFe>"));
    EXPECT_EQ(TDFeSSLXmlSignClass::DigestDoXMLAssinado(ModeloAssinaturaXML(QString(), true, {}, {}, TSSLDgst::dgstSHA256)),
              TSSLDgst::dgstSHA256);
    EXPECT_EQ(mensagemDe([] { TDFeSSLXmlSignClass::DigestDoXMLAssinado(QStringLiteral("<x/>")); }),
              QStringLiteral("Não foi possivel recuperar o \"Digest Algorithm\" do XML"));
    EXPECT_EQ(TDFeSSLXmlSignClass::AjustarXMLAssinado(QStringLiteral("<?xml version=\"1.0\"?>\n<a><SignatureValue>A B</SignatureValue>"
                                                                     "<KeyInfo></KeyInfo></a>"), QStringLiteral("CERT")),
              QStringLiteral("<a><SignatureValue>AB</SignatureValue><KeyInfo><X509Data><X509Certificate>CERT</X509Certificate></X509Data></KeyInfo></a>"));
}
