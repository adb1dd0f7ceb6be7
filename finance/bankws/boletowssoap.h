// Base of the bank clients that speak SOAP: the bank class writes the body with the XML writer
// and wraps it in its envelope; the base posts it, logs and leaves code and answer for the reader.
#pragma once

#include "finance/bankws/boletows.h"

class TBoletoWSSOAP : public TBoletoWSClass {
public:
    TBoletoWSSOAP(TBoletoWS& boletoWS, TVIRuBoleto& boleto);

    QString NomeClasse() const override { return QStringLiteral("TBoletoWSSOAP"); }
    QString GerarRemessa() override;
    bool Enviar() override;

    QString FPHeaderElement;
    QString FPSoapVersion = QStringLiteral("soapenv");
    QString FPSoapEnvelopeAtributtes;
    QString FPEnvelopeSoap;
    QString FPURL;
    QString FPVersaoServico;
    QString FPServico;
    QString FPSoapAction;
    QString FPContentType = QStringLiteral("text/xml; charset=utf-8");
    QString FPMimeType = QStringLiteral("text/xml");
    QString FPRootElement;
    QString FPCloseRootElement;
    QString FPAuthorization;   // one complete header line; cleared at every send

protected:
    // Bank classes call this last in their constructor (the envelope attributes are theirs).
    void IniciarEnvelope() { FPSoapEnvelopeAtributtes = DefinirAtributosEnvelope(); }

    virtual void DefinirEnvelopeSoap();
    virtual void DefinirURL();
    virtual void DefinirServicoEAction();
    virtual void DefinirContentType();
    virtual void DefinirMimeType();
    virtual void DefinirRootElement();
    virtual void DefinirAuthorization();
    virtual void GerarHeader();
    virtual void GerarDados();
    virtual QString DefinirAtributosEnvelope();
    // SHA-256 of the text's Windows-1252 bytes, in Base64.
    virtual QString CalcularHash(const QString& texto) const;
    // The data message without its first XML declaration.
    QString DadosSemDeclaracao() const;

private:
    void enviarSOAP();
    QString m_razao;
    QString m_erroTransporte;
};

class TRetornoEnvioSOAP : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvioSOAP"); }
    bool RetornoEnvio(int indice) override;

protected:
    // The content of the first element named `tag` (case ignored, attributes allowed).
    static QString ConteudoDe(const QString& texto, const QString& tag);
    // A status outside 200 to 299 with nothing the reader understood: one rejection with the
    // status and the service's text: its SOAP fault, the text of an HTML error page, the answer
    // itself (a JSON error), or the status line's reason when the answer is empty.
    void RejeitarSeErroHTTP(TVIRuBoletoRetornoWS& retorno) const;
    static QString TextoDoErro(const QString& resposta, const QString& razao);
};
