// The OpenSSL crypto back-end: certificates from PFX (PKCS#12) bytes, a PFX file or a PFX
// address, kept in memory with their private key; digests and RSA signatures through
// OpenSSL's digest interface. It has no certificate store.
#pragma once

#include "fiscal/dfe/dfesslclasses.h"

#include <array>

struct evp_md_st;
struct evp_pkey_ctx_st;
struct evp_pkey_st;
struct x509_st;

class TDFeOpenSSL : public TDFeSSLCryptClass {
public:
    explicit TDFeOpenSSL(TDFeSSL& ssl);
    ~TDFeOpenSSL() override;

    QString NomeClasse() const override { return QStringLiteral("TDFeOpenSSL"); }
    void* ContextoCertificadoWinApi() override;  // refused: there is no Windows store here
    void CarregarCertificadoDeDadosPFX() override;
    void Clear() override;
    QString Versao() override;
    QByteArray CalcHash(QByteArrayView dados, TSSLDgst digest, bool assina) override;
    bool ValidarHash(QByteArrayView dados, TSSLDgst digest, const QByteArray& hash, bool assinado) override;
    void DescarregarCertificado() override;
    bool CarregarCertificadoPublico(const QByteArray& dadosX509Base64) override;

    QString OpenSSLVersion();
    bool OpenSSLOldVersion();

    static QString NomeDigest(TSSLDgst digest);  // "sha1", "sha256"...
    static int TamanhoBloco(TSSLDgst digest);    // the digest's block in bytes

private:
    void preencherDados();
    const evp_md_st* digest(TSSLDgst digest);
    void liberarModelo();
    evp_pkey_st* m_chavePrivada = nullptr;
    x509_st* m_certificado = nullptr;
    // Fetched once: OpenSSL 3 would look each digest and signing context up on every call.
    std::array<evp_md_st*, 8> m_digests{};
    evp_pkey_ctx_st* m_contextoAssinatura = nullptr;  // signing context set up with the key
    TSSLDgst m_digestDoModelo = TSSLDgst::dgstSHA1;
    QString m_versao;
    bool m_versaoAntiga = false;
};
