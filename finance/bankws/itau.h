// Itaú's older JSON registration gateway: registration only, token in an access_token header.
#pragma once

#include "finance/bankws/boletowsrest.h"

class TBoletoW_Itau : public TBoletoWSREST {
public:
    TBoletoW_Itau(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Itau"); }

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
};

class TRetornoEnvio_Itau : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Itau"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
};
