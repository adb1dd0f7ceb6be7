// Banco do Brasil's older SOAP registration service, guarded by an OAuth2 bearer token:
// registration only; and its answer reader.
#pragma once

#include "finance/bankws/boletowssoap.h"

class TBoletoW_BancoBrasil : public TBoletoWSSOAP {
public:
    TBoletoW_BancoBrasil(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_BancoBrasil"); }

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void DefinirAuthorization() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;
};

class TRetornoEnvio_BancoBrasil : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_BancoBrasil"); }
    bool RetornoEnvio(int indice) override;
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
};
