// Safra's collection gateway: registration and list query, with an OAuth2 password grant.
#pragma once

#include "finance/bankws/boletowsrest.h"

class TBoletoW_Safra : public TBoletoWSREST {
public:
    TBoletoW_Safra(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Safra"); }

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    QString host() const;
    QString incluir() const;
};

class TRetornoEnvio_Safra : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Safra"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
    bool LerListaRetorno() override;
};
