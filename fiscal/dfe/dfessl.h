// The one object through which the fiscal families reach the company's certificate, sign
// XML, check XML against a schema, compute digests and post SOAP bodies. It owns three
// exchangeable back-ends, each chosen by a setting, and serialises its sends.
#pragma once

#include "fiscal/dfe/dfesslclasses.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QIODevice;

// Proxy, protocol, time-out and store: SslTransportSettings, shared with the bank web services.
class TDFeSSL : public SslTransportSettings {
public:
    TDFeSSL();
    virtual ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    // Back-end choices; setting a new value replaces the back-end object.
    TSSLCryptLib SSLCryptLib() const { return m_cryptLib; }
    void setSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return m_httpLib; }
    void setSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return m_xmlSignLib; }
    void setSSLXmlSignLib(TSSLXmlSignLib valor);  // xsXmlSec is refused
    TDFeSSLCryptClass& SSLCryptClass() { return *m_crypt; }
    TDFeSSLHttpClass& SSLHttpClass() { return *m_http; }
    TDFeSSLXmlSignClass& SSLXmlSignClass() { return *m_xmlSign; }

    // Certificate sources; they exclude each other, and any change unloads the certificate.
    QString ArquivoPFX() const { return m_arquivoPFX; }
    void setArquivoPFX(const QString& valor);
    QByteArray DadosPFX() const { return m_dadosPFX; }
    void setDadosPFX(const QByteArray& valor);
    QString URLPFX() const { return m_urlPFX; }
    void setURLPFX(const QString& valor);
    QString NumeroSerie() const { return m_numeroSerie; }
    void setNumeroSerie(const QString& valor);  // kept upper-case without blanks
    // Kept scrambled in memory; a change unloads the certificate.
    QByteArray Senha() const;
    void setSenha(const QByteArray& valor);

    QString NameSpaceURI;
    // Authorities trusted for the server instead of the system's; the server is always verified.
    QString ArquivoCA;
    TSSLDgst SSLDgst = TSSLDgst::dgstSHA1;
    bool UseCertificateHTTP = true;
    // Called before signing with the XML (which it may change) and the signing parameters;
    // a handler that changes the XML replaces signing.
    std::function<void(QString& conteudoXML, const QString& docElement, const QString& infElement,
                       const QString& signatureNode, const QString& selectionNamespaces,
                       const QString& idSignature)> AntesDeAssinar;

    void CarregarCertificado();
    void CarregarCertificadoSeNecessario();
    void DescarregarCertificado();
    void LerCertificadosStore();
    QString SelecionarCertificado();
    virtual bool CarregarCertificadoPublico(const QByteArray& dadosX509Base64);

    bool CertificadoLido() const { return m_crypt->CertificadoLido(); }
    QString CertNumeroSerie() { return m_crypt->CertNumeroSerie(); }
    QDateTime CertDataVenc() { return m_crypt->CertDataVenc(); }
    QString CertCertificadora() { return m_crypt->CertCertificadora(); }
    QString CertIssuerName() { return m_crypt->CertIssuerName(); }
    QString CertSubjectName() { return m_crypt->CertSubjectName(); }
    QString CertRazaoSocial() { return m_crypt->CertRazaoSocial(); }
    QString CertCNPJ() { return m_crypt->CertCNPJ(); }
    TSSLTipoCertificado CertTipo() { return m_crypt->CertTipo(); }
    TDadosCertificado& DadosCertificado() { return m_crypt->DadosCertificado(); }
    TListaCertificados& ListaCertificados() { return m_crypt->ListaCertificados(); }
    int HTTPResultCode() const { return m_http->HTTPResultCode; }
    int InternalErrorCode() const { return m_http->InternalErrorCode; }

    QString Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                    const QString& signatureNode = {}, const QString& selectionNamespaces = {},
                    const QString& idSignature = {}, const QString& idAttr = {},
                    const QString& idSignatureValue = {});
    bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro);
    bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement = {},
                             const QString& signatureNode = {}, const QString& selectionNamespaces = {},
                             const QString& idSignature = {}, const QString& idAttr = {});

    // The answer body; sends of one facade never overlap.
    QString Enviar(const QString& conteudoXML, const QString& url, const QString& soapAction,
                   const QString& mimeType = {}, const QString& authorizationHeader = {},
                   bool validarCodigo = true);
    void HTTPMethod(const QString& metodo, const QString& url);
    QByteArray HTTPGet(const QString& url);
    QByteArray HTTPPost(const QByteArray& dados, const QString& url);

    QByteArray CalcHash(QIODevice* stream, TSSLDgst digest, TSSLHashOutput saida = TSSLHashOutput::outHexa, bool assina = false);
    QByteArray CalcHash(const QByteArray& dados, TSSLDgst digest, TSSLHashOutput saida = TSSLHashOutput::outHexa, bool assina = false);
    QByteArray CalcHash(const QStringList& linhas, TSSLDgst digest, TSSLHashOutput saida = TSSLHashOutput::outHexa, bool assina = false);
    QByteArray CalcHashArquivo(const QString& arquivo, TSSLDgst digest, TSSLHashOutput saida = TSSLHashOutput::outHexa, bool assina = false);
    bool ValidarHash(QIODevice* stream, TSSLDgst digest, const QByteArray& hash, bool assinado = false);
    bool ValidarHash(const QByteArray& dados, TSSLDgst digest, const QByteArray& hash, bool assinado = false);
    bool ValidarHash(const QStringList& linhas, TSSLDgst digest, const QByteArray& hash, bool assinado = false);
    QByteArray CalcHMAC(const QByteArray& dados, const QByteArray& chave, TSSLDgst digest);

    // Throws when the document's CNPJ is invalid or of another company than the certificate's.
    void ValidarCNPJCertificado(const QString& cnpjDocumento);

protected:
    // The HTTP back-end for a choice; the transports come with the next layer.
    virtual std::unique_ptr<TDFeSSLHttpClass> CriarSSLHttpClass(TSSLHttpLib valor);

private:
    friend class TDFeSSLCryptClass;
    friend class TDFeSSLHttpClass;
    void descarregarSeLido();
    QString enviarPorThread(const QString& conteudoXML, const QString& url, const QString& soapAction,
                            const QString& mimeType);
    QByteArray saida(const QByteArray& bruto, TSSLHashOutput modo) const;

    std::shared_ptr<std::mutex> m_secaoEnvio;  // shared with send threads that outlive a call
    std::shared_ptr<std::atomic<int>> m_threadsVivas;
    TSSLCryptLib m_cryptLib = TSSLCryptLib::cryNone;
    TSSLHttpLib m_httpLib = TSSLHttpLib::httpNone;
    TSSLXmlSignLib m_xmlSignLib = TSSLXmlSignLib::xsNone;
    std::unique_ptr<TDFeSSLCryptClass> m_crypt;
    std::unique_ptr<TDFeSSLHttpClass> m_http;
    std::unique_ptr<TDFeSSLXmlSignClass> m_xmlSign;
    QString m_arquivoPFX;
    QByteArray m_dadosPFX;
    QString m_urlPFX;
    QString m_numeroSerie;
    QByteArray m_senha;  // scrambled with m_chave
    QByteArray m_chave;
};
