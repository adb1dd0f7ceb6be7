// Santander's SOAP charging service (registration) and its ticket service, the versions the
// configuration does not name as "V1".
#pragma once

#include "finance/bankws/boletowssoap.h"

class TBoletoW_Santander : public TBoletoWSSOAP {
public:
    TBoletoW_Santander(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Santander"); }

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;

private:
    QString atributos(const QString& chaveNamespace) const;
};

class TRetornoEnvio_Santander : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Santander"); }
    bool RetornoEnvio(int indice) override;
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
};
