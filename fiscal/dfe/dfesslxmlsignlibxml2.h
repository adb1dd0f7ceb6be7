// The XML signer of the Linux path: enveloped XML-DSig with Canonical XML 1.0, digests and
// the RSA signature from the facade's crypto back-end; schema checks through libxml2.
#pragma once

#include "fiscal/dfe/dfesslclasses.h"

#include <memory>

class ArvoreXml;

class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignLibXml2(TDFeSSL& ssl);
    ~TDFeSSLXmlSignLibXml2() override;
    QString NomeClasse() const override { return QStringLiteral("TDFeSSLXmlSignLibXml2"); }

    // Signs `infElement` (its Id attribute, `idAttr`, names the reference) and appends the
    // signature as the last child of `docElement`. An existing signature is replaced. The
    // result has no line breaks.
    QString Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                    const QString& signatureNode, const QString& selectionNamespaces,
                    const QString& idSignature, const QString& idAttr, const QString& idSignatureValue) override;
    bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro) override;
    bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement,
                             const QString& signatureNode, const QString& selectionNamespaces,
                             const QString& idSignature, const QString& idAttr) override;

protected:
    // The signature element of a document, searched around `infElement`; -1 when none.
    virtual int ConferirModeloAssinatura(const ArvoreXml& arvore, const QString& infElement) const;

private:
    // Buffers kept from one document to the next: a batch of invoices then allocates almost
    // nothing, instead of growing and returning the same hundred kilobytes every time.
    struct Rascunho;
    std::unique_ptr<Rascunho> m_rascunho;
};
