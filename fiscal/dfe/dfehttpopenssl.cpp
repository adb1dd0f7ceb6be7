#include "fiscal/dfe/dfehttpopenssl.h"

#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "platform/httpcliente.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace {

// The transport's connection time-out code, which the web-service frame turns into its
// time-out exception.
constexpr int kTempoEsgotado = 10060;

QByteArray bioParaBytes(BIO* bio)
{
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    return QByteArray(dados, qsizetype(n));
}

QString recusaWindows(const QString& classe)
{
    return QStringLiteral("%1: transporte exclusivo do Windows, indisponível neste sistema. "
                          "Use SSLHttpLib = httpOpenSSL").arg(classe);
}

}  // namespace

TDFeHttpOpenSSL::TDFeHttpOpenSSL(TDFeSSL& ssl)
    : TDFeSSLHttpClass(ssl), m_http(std::make_unique<HttpCliente>())
{
    // The tax authorities serve many requests in a row: keep the TLS connection.
    m_http->ManterConexao = true;
}

TDFeHttpOpenSSL::~TDFeHttpOpenSSL()
{
    // The PEM copy of the key leaves memory with the object.
    m_chavePem.fill('\0');
}

std::unique_ptr<TDFeSSLHttpClass> TDFeHttpOpenSSL::NovaInstancia(TDFeSSL& ssl) const
{
    return std::make_unique<TDFeHttpOpenSSL>(ssl);
}

void TDFeHttpOpenSSL::prepararCertificado()
{
    const QByteArray pfx = m_ssl.SSLCryptClass().DadosPFXDoCertificado();
    if (pfx == m_pfxConvertido && !m_certificadoPem.isEmpty())
        return;
    m_certificadoPem.clear();
    m_chavePem.fill('\0');
    m_chavePem.clear();
    m_pfxConvertido.clear();
    if (pfx.isEmpty())
        return;
    BIO* entrada = BIO_new_mem_buf(pfx.constData(), int(pfx.size()));
    PKCS12* p12 = d2i_PKCS12_bio(entrada, nullptr);
    BIO_free_all(entrada);
    if (!p12)
        throw VIZAdARuZudoveziv(QStringLiteral("Certificado PFX inválido para a conexão HTTPS"));
    EVP_PKEY* chave = nullptr;
    X509* certificado = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    const QByteArray senha = m_ssl.Senha();
    const bool ok = PKCS12_parse(p12, senha.constData(), &chave, &certificado, &cadeia) == 1 && chave && certificado;
    PKCS12_free(p12);
    if (ok) {
        BIO* c = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(c, certificado);
        for (int i = 0; cadeia && i < sk_X509_num(cadeia); ++i)
            PEM_write_bio_X509(c, sk_X509_value(cadeia, i));
        m_certificadoPem = bioParaBytes(c);
        BIO_free_all(c);
        BIO* k = BIO_new(BIO_s_secmem());
        PEM_write_bio_PrivateKey(k, chave, nullptr, nullptr, 0, nullptr, nullptr);
        m_chavePem = bioParaBytes(k);
        BIO_free_all(k);
        m_pfxConvertido = pfx;
    }
    EVP_PKEY_free(chave);
    X509_free(certificado);
    sk_X509_pop_free(cadeia, X509_free);
    if (!ok)
        throw VIZAdARuZudoveziv(QStringLiteral("Não foi possível ler o certificado PFX para a conexão HTTPS"));
}

void TDFeHttpOpenSSL::ConfigurarConexao()
{
    TDFeSSLHttpClass::ConfigurarConexao();
    m_ultimoErro.clear();
    HttpCliente& h = *m_http;
    h.ProxyHost = m_ssl.ProxyHost;
    h.ProxyPort = m_ssl.ProxyPort;
    h.ProxyUser = m_ssl.ProxyUser;
    h.ProxyPass = m_ssl.ProxyPass;
    h.TimeOut = m_ssl.TimeOut;
    h.ArquivoCA = m_ssl.ArquivoCA;
    h.ContentType = MimeType;
    h.Cabecalhos.clear();
    h.Cabecalhos << QStringLiteral("User-Agent: Synapse OpenSSL VIRu/1.0");
    if (!SoapAction.isEmpty())
        h.Cabecalhos << QStringLiteral("SOAPAction: \"") + SoapAction + u'"';
    h.Cabecalhos << HeaderReq;
    h.LimparCertificados();
    if (m_ssl.UseCertificateHTTP) {
        prepararCertificado();
        h.Certificado = m_certificadoPem;
        h.ChavePrivada = m_chavePem;
    }
}

void TDFeHttpOpenSSL::Execute()
{
    ConfigurarConexao();
    const HttpResposta r = m_http->Executar(Method, URL, DataReq);
    HTTPResultCode = r.status;
    InternalErrorCode = r.erroTransporte == kHttpErroTempoEsgotado ? kTempoEsgotado : r.erroTransporte;
    DataResp = r.corpo;
    HeaderResp = r.cabecalhos;
    if (r.erroTransporte != 0) {
        m_ultimoErro = r.erroTexto;
        throw VIZAdARuZudoveziv(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                                    .arg(InternalErrorCode).arg(HTTPResultCode).arg(URL)
                                + QStringLiteral("\r\n") + m_ultimoErro);
    }
}

// Called from another thread while Execute runs: the transfer is told to stop, never freed
// under it.
void TDFeHttpOpenSSL::Abortar()
{
    m_http->Abortar();
}

TDFeHttpWinHttp::TDFeHttpWinHttp(TDFeSSL& ssl, bool winINet)
    : TDFeSSLHttpClass(ssl), m_winINet(winINet)
{
}

std::unique_ptr<TDFeSSLHttpClass> TDFeHttpWinHttp::NovaInstancia(TDFeSSL& ssl) const
{
    return std::make_unique<TDFeHttpWinHttp>(ssl, m_winINet);
}

QString TDFeHttpWinHttp::DescricaoUltimoErro() const
{
    return recusaWindows(NomeClasse() + (m_winINet ? QStringLiteral(" (WinINet)") : QStringLiteral(" (WinHTTP)")));
}

void TDFeHttpWinHttp::Execute()
{
    ConfigurarConexao();
    throw VIZAdARuZudoveziv(DescricaoUltimoErro());
}

std::unique_ptr<TDFeSSLHttpClass> TDFeHttpIndy::NovaInstancia(TDFeSSL& ssl) const
{
    return std::make_unique<TDFeHttpIndy>(ssl);
}

QString TDFeHttpIndy::DescricaoUltimoErro() const
{
    return recusaWindows(NomeClasse());
}

void TDFeHttpIndy::Execute()
{
    ConfigurarConexao();
    throw VIZAdARuZudoveziv(DescricaoUltimoErro());
}
