// CrediSIS's SOAP boleto service: registration only, with the access token and agreement in the
// SOAP header; and its answer reader.
#pragma once

#include "finance/bankws/boletowssoap.h"

class TBoletoW_Credisis : public TBoletoWSSOAP {
public:
    TBoletoW_Credisis(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Credisis"); }
    // The slip number the service registers: "097", check digit, agency, agreement, number.
    static QString NossoNumeroRegistro(const QString& agencia, const QString& convenio, const QString& nossoNumero);

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;
};

class TRetornoEnvio_Credisis : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Credisis"); }
    bool RetornoEnvio(int indice) override;
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
};
