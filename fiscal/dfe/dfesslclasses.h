// The three back-end bases of the certificate, signing and transport facade: the crypto
// back-end (certificate, digests, signatures), the HTTP back-end and the XML signer. Each
// base refuses what it does not offer with a message naming the run-time class, so a
// back-end that lacks an operation says so in the operation's own words.
#pragma once

#include "fiscal/dfe/dfessltypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <memory>

class TDFeSSL;

class TDFeSSLCryptClass {
public:
    explicit TDFeSSLCryptClass(TDFeSSL& ssl);
    virtual ~TDFeSSLCryptClass();

    virtual QString NomeClasse() const { return QStringLiteral("TDFeSSLCryptClass"); }
    virtual void* ContextoCertificadoWinApi();     // none on this platform
    virtual QByteArray DadosPFXDoCertificado();    // the facade's DadosPFX
    virtual void LerCertificadoDeArquivo();
    virtual void BaixarCertificadoDeURL();
    virtual void CarregarCertificadoDeDadosPFX();
    virtual void CarregarCertificadoDeNumeroSerie();
    virtual void PreencherDadosCertificado() {}
    virtual void Clear();
    virtual QString Versao() { return {}; }
    // The raw digest of the data, or with `assina` the raw signature over that digest with the
    // certificate's private key.
    virtual QByteArray CalcHash(QByteArrayView dados, TSSLDgst digest, bool assina);
    // With `assinado` the hash is a signature checked with the certificate's public key.
    virtual bool ValidarHash(QByteArrayView dados, TSSLDgst digest, const QByteArray& hash, bool assinado);
    virtual void DescarregarCertificado();
    virtual QString SelecionarCertificado();
    virtual void LerCertificadosStore();
    virtual bool CarregarCertificadoPublico(const QByteArray& dadosX509Base64);

    // Unloads, then loads from the first source set: URLPFX, DadosPFX, ArquivoPFX, NumeroSerie.
    void CarregarCertificado();

    // These load the certificate first when none was read.
    QString CertNumeroSerie();
    QString CertIssuerName();
    QString CertCertificadora();
    QDateTime CertDataVenc();
    QString CertSubjectName();
    QString CertRazaoSocial();
    QString CertCNPJ();
    TSSLTipoCertificado CertTipo();

    bool CertificadoLido() const { return m_certificadoLido; }
    TDadosCertificado& DadosCertificado() { return m_dados; }
    TListaCertificados& ListaCertificados() { return m_lista; }

protected:
    [[noreturn]] void naoSuportado(const char* operacao) const;
    void garantirDados();

    TDFeSSL& m_ssl;
    TDadosCertificado m_dados;
    TListaCertificados m_lista;
    bool m_certificadoLido = false;
};

class TDFeSSLHttpClass {
public:
    explicit TDFeSSLHttpClass(TDFeSSL& ssl);
    virtual ~TDFeSSLHttpClass();

    virtual QString NomeClasse() const { return QStringLiteral("TDFeSSLHttpClass"); }
    // Another object of the same class, for a send thread.
    virtual std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& ssl) const;
    virtual void ConfigurarConexao();
    virtual QString DescricaoUltimoErro() const { return {}; }
    virtual void Execute();
    virtual void Abortar() {}

    void Clear();
    void HTTPMethod(const QString& metodo, const QString& url);
    // POST of the XML (GET when empty); the answer body. A refused status or a transport error
    // throws VIZAdARuZudoveziv with the codes, the address, the last error and the body.
    QString Enviar(const QString& conteudoXML, const QString& url, const QString& soapAction,
                   const QString& mimeType, const QString& authorizationHeader, bool validarCodigo);
    QString LastErrorDesc() const { return DescricaoUltimoErro(); }

    QByteArray DataReq;
    QByteArray DataResp;
    QStringList HeaderReq;
    QStringList HeaderResp;
    QString URL;
    QString Method;
    QString MimeType;
    QString SoapAction;
    int HTTPResultCode = 0;
    int InternalErrorCode = 0;

protected:
    TDFeSSL& m_ssl;
};

class TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignClass(TDFeSSL& ssl) : m_ssl(ssl) {}
    virtual ~TDFeSSLXmlSignClass() = default;

    virtual QString NomeClasse() const { return QStringLiteral("TDFeSSLXmlSignClass"); }
    virtual QString Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                            const QString& signatureNode, const QString& selectionNamespaces,
                            const QString& idSignature, const QString& idAttr, const QString& idSignatureValue);
    virtual bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro);
    virtual bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement,
                                     const QString& signatureNode, const QString& selectionNamespaces,
                                     const QString& idSignature, const QString& idAttr);

    // Text routines the template-filling signers use.
    QString InserirModeloAssinatura(const QString& conteudoXML, bool adicionarX509, const QString& docElement,
                                    const QString& idSignature, const QString& idAttr,
                                    const QString& idSignatureValue) const;
    static QString AjustarXMLAssinado(const QString& xmlAssinado, const QString& x509Base64 = {});
    // The digest of the signature method; throws for an unreadable or unsupported method.
    static TSSLDgst DigestDoXMLAssinado(const QString& xml);

protected:
    TDFeSSL& m_ssl;
};

// Windows-only back-ends: the choices exist, and each operation refuses naming the class.
class TDFeWinCrypt : public TDFeSSLCryptClass {
public:
    using TDFeSSLCryptClass::TDFeSSLCryptClass;
    QString NomeClasse() const override { return QStringLiteral("TDFeWinCrypt"); }
};

class TDFeCapicom : public TDFeWinCrypt {
public:
    using TDFeWinCrypt::TDFeWinCrypt;
    QString NomeClasse() const override { return QStringLiteral("TDFeCapicom"); }
};

class TDFeSSLXmlSignMsXml : public TDFeSSLXmlSignClass {
public:
    using TDFeSSLXmlSignClass::TDFeSSLXmlSignClass;
    QString NomeClasse() const override { return QStringLiteral("TDFeSSLXmlSignMsXml"); }
};

class TDFeSSLXmlSignMsXmlCapicom : public TDFeSSLXmlSignMsXml {
public:
    using TDFeSSLXmlSignMsXml::TDFeSSLXmlSignMsXml;
    QString NomeClasse() const override { return QStringLiteral("TDFeSSLXmlSignMsXmlCapicom"); }
};
