#include "fiscal/dfe/dfeopenssl.h"

#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include <QTimeZone>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// Older PFX files use ciphers of the legacy provider; once per process.
void carregarProvedores()
{
    static const bool pronto = [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
        return true;
    }();
    (void)pronto;
}

QString ultimoErro()
{
    const unsigned long codigo = ERR_get_error();
    char texto[1024] = {};
    ERR_error_string_n(codigo, texto, sizeof texto);
    ERR_clear_error();
    return QStringLiteral("Error: %1 - %2").arg(codigo).arg(QString::fromLatin1(texto));
}

QString hexa(const unsigned char* dados, int tamanho)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(dados), tamanho).toHex().toUpper());
}

QString nomeX509(X509_NAME* nome)
{
    BIO* bio = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(bio, nome, 0, XN_FLAG_SEP_CPLUS_SPC);
    char* p = nullptr;
    const long n = BIO_get_mem_data(bio, &p);
    const QString r = QString::fromUtf8(p, int(n));
    BIO_free_all(bio);
    return r;
}

// Validity times: the digits of the ASN.1 time; a two-digit year gets the current century.
QDateTime dataDoCertificado(const ASN1_TIME* tempo)
{
    if (!tempo)
        return {};
    QString digitos;
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(tempo)),
                                              ASN1_STRING_length(tempo));
    for (QChar c : texto) {
        if (c.isDigit())
            digitos += c;
    }
    if (ASN1_STRING_type(tempo) == V_ASN1_UTCTIME)
        digitos.prepend(QString::number(QDate::currentDate().year()).left(2));
    const QDateTime utc = QDateTime::fromString(digitos.left(14), QStringLiteral("yyyyMMddHHmmss"));
    if (!utc.isValid())
        return {};
    return QDateTime(utc.date(), utc.time(), Qt::UTC).toLocalTime();
}

// The CNPJ (or the holder's CPF) that ICP-Brasil puts in the subject alternative name as an
// other-name: the tail of the identifier followed by its value's explicit tag.
QString documentoDasExtensoes(X509* cert)
{
    struct Padrao {
        QByteArray bytes;
        int inicio;
        int tamanho;
    };
    const Padrao padroes[] = {
        {QByteArray("\x01\x03\x03\xA0", 4), 0, 14},  // 2.16.76.1.3.3: company CNPJ
        {QByteArray("\x01\x03\x01\xA0", 4), 8, 11},  // 2.16.76.1.3.1: the holder's data, CPF at 9
    };
    for (const Padrao& padrao : padroes) {
        for (int i = 0; i < X509_get_ext_count(cert); ++i) {
            ASN1_OCTET_STRING* dados = X509_EXTENSION_get_data(X509_get_ext(cert, i));
            const QByteArray b(reinterpret_cast<const char*>(ASN1_STRING_get0_data(dados)), ASN1_STRING_length(dados));
            const int pos = int(b.indexOf(padrao.bytes));
            if (pos < 0)
                continue;
            const int inicioValor = pos + int(padrao.bytes.size());
            if (inicioValor >= b.size())
                continue;
            const int tamanho = quint8(b.at(inicioValor));
            QByteArray valor = b.mid(inicioValor + 1, tamanho);
            if (valor.size() >= 2 && valor.at(0) == 4)
                valor = valor.mid(2, quint8(valor.at(1)));
            return QString::fromLatin1(valor).trimmed().mid(padrao.inicio, padrao.tamanho);
        }
    }
    return {};
}

struct ContextoDigest {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~ContextoDigest() { EVP_MD_CTX_free(ctx); }
};

} // namespace

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL& ssl)
    : TDFeSSLCryptClass(ssl)
{
    carregarProvedores();
}

TDFeOpenSSL::~TDFeOpenSSL()
{
    liberarModelo();
    EVP_PKEY_free(m_chavePrivada);
    X509_free(m_certificado);
    for (EVP_MD* md : m_digests)
        EVP_MD_free(md);
}

void TDFeOpenSSL::liberarModelo()
{
    EVP_PKEY_CTX_free(m_contextoAssinatura);
    m_contextoAssinatura = nullptr;
}

const EVP_MD* TDFeOpenSSL::digest(TSSLDgst digest)
{
    EVP_MD*& md = m_digests[std::size_t(digest)];
    if (md)
        return md;
    const QByteArray nome = NomeDigest(digest).toLatin1();
    md = EVP_MD_fetch(nullptr, nome.constData(), nullptr);
    if (!md)
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao carregar Digest: ") + QString::fromLatin1(nome)
                                + QStringLiteral("\r\n") + ultimoErro());
    return md;
}

QString TDFeOpenSSL::NomeDigest(TSSLDgst digest)
{
    switch (digest) {
    case TSSLDgst::dgstMD2: return QStringLiteral("md2");
    case TSSLDgst::dgstMD4: return QStringLiteral("md4");
    case TSSLDgst::dgstMD5: return QStringLiteral("md5");
    case TSSLDgst::dgstRMD160: return QStringLiteral("rmd160");
    case TSSLDgst::dgstSHA: return QStringLiteral("sha");
    case TSSLDgst::dgstSHA1: return QStringLiteral("sha1");
    case TSSLDgst::dgstSHA256: return QStringLiteral("sha256");
    case TSSLDgst::dgstSHA512: return QStringLiteral("sha512");
    }
    return {};
}

int TDFeOpenSSL::TamanhoBloco(TSSLDgst digest)
{
    return digest == TSSLDgst::dgstSHA512 ? 128 : 64;
}

void* TDFeOpenSSL::ContextoCertificadoWinApi()
{
    throw VIZAdARuZudoveziv(QStringLiteral("\"ContextoCertificadoWinApi\" não suportado em: ") + NomeClasse());
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX()
{
    carregarProvedores();
    liberarModelo();
    EVP_PKEY_free(m_chavePrivada);
    m_chavePrivada = nullptr;
    X509_free(m_certificado);
    m_certificado = nullptr;
    ERR_clear_error();

    const QByteArray pfx = m_ssl.DadosPFX();
    BIO* bio = BIO_new_mem_buf(pfx.constData(), int(pfx.size()));
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free_all(bio);
    bool ok = false;
    if (p12) {
        const QByteArray senha = m_ssl.Senha();
        STACK_OF(X509)* extras = nullptr;
        ok = PKCS12_parse(p12, senha.constData(), &m_chavePrivada, &m_certificado, &extras) == 1 && m_certificado;
        sk_X509_pop_free(extras, X509_free);
        PKCS12_free(p12);
    }
    if (!ok) {
        const QString erro = ultimoErro();
        EVP_PKEY_free(m_chavePrivada);
        m_chavePrivada = nullptr;
        X509_free(m_certificado);
        m_certificado = nullptr;
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\n") + erro);
    }
    preencherDados();
}

void TDFeOpenSSL::preencherDados()
{
    m_dados.Clear();
    const ASN1_INTEGER* serie = X509_get0_serialNumber(m_certificado);
    m_dados.NumeroSerie = hexa(ASN1_STRING_get0_data(serie), ASN1_STRING_length(serie));
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    X509_digest(m_certificado, EVP_get_digestbyname("sha1"), sha1, &tamanho);
    m_dados.ThumbPrint = hexa(sha1, int(tamanho));
    m_dados.setSubjectName(nomeX509(X509_get_subject_name(m_certificado)));
    if (m_dados.CNPJ.isEmpty())
        m_dados.CNPJ = documentoDasExtensoes(m_certificado);
    m_dados.DataVenc = dataDoCertificado(X509_get0_notAfter(m_certificado));
    m_dados.DataInicioValidade = dataDoCertificado(X509_get0_notBefore(m_certificado));
    m_dados.setIssuerName(nomeX509(X509_get_issuer_name(m_certificado)));
    unsigned char* der = nullptr;
    const int tamanhoDer = i2d_X509(m_certificado, &der);
    if (tamanhoDer > 0) {
        m_dados.DERBase64 = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(der), tamanhoDer).toBase64());
        OPENSSL_free(der);
    }
    m_dados.Tipo = TSSLTipoCertificado::tpcA1;
}

void TDFeOpenSSL::Clear()
{
    TDFeSSLCryptClass::Clear();
    m_versao.clear();
    m_versaoAntiga = false;
}

QString TDFeOpenSSL::OpenSSLVersion()
{
    if (m_versao.isEmpty()) {
        m_versao = QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING));
        const QStringList partes = m_versao.split(u'.');
        m_versaoAntiga = partes.value(0).toInt() < 1 || (partes.value(0).toInt() == 1 && partes.value(1).toInt() < 1);
    }
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

bool TDFeOpenSSL::OpenSSLOldVersion()
{
    OpenSSLVersion();
    return m_versaoAntiga;
}

QString TDFeOpenSSL::Versao()
{
    return OpenSSLVersion();
}

QByteArray TDFeOpenSSL::CalcHash(QByteArrayView dados, TSSLDgst dgst, bool assina)
{
    if (assina && !m_chavePrivada)
        CarregarCertificado();
    const EVP_MD* md = digest(dgst);
    ContextoDigest c;
    if (!assina) {
        unsigned char resultado[EVP_MAX_MD_SIZE];
        unsigned int tamanho = 0;
        EVP_DigestInit_ex(c.ctx, md, nullptr);
        EVP_DigestUpdate(c.ctx, dados.data(), std::size_t(dados.size()));
        EVP_DigestFinal_ex(c.ctx, resultado, &tamanho);
        return QByteArray(reinterpret_cast<const char*>(resultado), int(tamanho));
    }
    // PKCS#1 v1.5 over the digest; the key's context is set up once and reused.
    if (!m_contextoAssinatura || m_digestDoModelo != dgst) {
        liberarModelo();
        m_contextoAssinatura = EVP_PKEY_CTX_new_from_pkey(nullptr, m_chavePrivada, nullptr);
        if (!m_contextoAssinatura || EVP_PKEY_sign_init(m_contextoAssinatura) != 1
            || EVP_PKEY_CTX_set_rsa_padding(m_contextoAssinatura, RSA_PKCS1_PADDING) != 1
            || EVP_PKEY_CTX_set_signature_md(m_contextoAssinatura, md) != 1) {
            liberarModelo();
            throw VIZAdARuZudoveziv(QStringLiteral("Erro ao assinar com o Certificado\r\n") + ultimoErro());
        }
        m_digestDoModelo = dgst;
    }
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanhoResumo = 0;
    std::size_t tamanho = std::size_t(EVP_PKEY_get_size(m_chavePrivada));
    QByteArray assinatura(qsizetype(tamanho), Qt::Uninitialized);
    if (EVP_Digest(dados.data(), std::size_t(dados.size()), resumo, &tamanhoResumo, md, nullptr) != 1
        || EVP_PKEY_sign(m_contextoAssinatura, reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho, resumo,
                         tamanhoResumo) != 1)
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao assinar com o Certificado\r\n") + ultimoErro());
    assinatura.truncate(qsizetype(tamanho));
    return assinatura;
}

bool TDFeOpenSSL::ValidarHash(QByteArrayView dados, TSSLDgst dgst, const QByteArray& hash, bool assinado)
{
    const EVP_MD* md = digest(dgst);
    if (assinado && !m_certificado)
        CarregarCertificado();
    ContextoDigest c;
    EVP_DigestInit(c.ctx, md);
    EVP_DigestUpdate(c.ctx, dados.data(), std::size_t(dados.size()));
    if (assinado) {
        EVP_PKEY* publica = X509_get_pubkey(m_certificado);
        const int r = EVP_VerifyFinal(c.ctx, reinterpret_cast<const unsigned char*>(hash.constData()),
                                      unsigned(hash.size()), publica);
        EVP_PKEY_free(publica);
        ERR_clear_error();
        return r == 1;
    }
    unsigned char resultado[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    EVP_DigestFinal(c.ctx, resultado, &tamanho);
    // The digest must be the hash, not merely appear inside it.
    return hash == QByteArray(reinterpret_cast<const char*>(resultado), int(tamanho));
}

void TDFeOpenSSL::DescarregarCertificado()
{
    liberarModelo();
    EVP_PKEY_free(m_chavePrivada);
    m_chavePrivada = nullptr;
    X509_free(m_certificado);
    m_certificado = nullptr;
    TDFeSSLCryptClass::DescarregarCertificado();
}

bool TDFeOpenSSL::CarregarCertificadoPublico(const QByteArray& dadosX509Base64)
{
    DescarregarCertificado();
    const QByteArray der = QByteArray::fromBase64(dadosX509Base64);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    m_certificado = d2i_X509(nullptr, &p, long(der.size()));
    ERR_clear_error();
    if (!m_certificado)
        return false;
    preencherDados();
    m_certificadoLido = true;
    return true;
}
