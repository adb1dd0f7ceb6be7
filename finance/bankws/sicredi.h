// Sicredi: the partner API (version "V2": OAuth2 password grant, API key and cooperative
// headers) and the older e-commerce API (a transaction key asked before every request).
#pragma once

#include "finance/bankws/boletowsrest.h"

class TBoletoW_Sicredi_APIV2 : public TBoletoWSREST {
public:
    TBoletoW_Sicredi_APIV2(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Sicredi_APIV2"); }

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    QString nossoNumero() const;
    QString consulta() const;
    QString incluir() const;
};

class TRetornoEnvio_Sicredi_APIV2 : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Sicredi_APIV2"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
    bool LerListaRetorno() override;
};

class TBoletoW_Sicredi_APIECOMM : public TBoletoWSREST {
public:
    TBoletoW_Sicredi_APIECOMM(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Sicredi_APIECOMM"); }

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;

private:
    QString base() const;
    QString nossoNumero() const;
};

class TRetornoEnvio_Sicredi_APIECOMM : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Sicredi_APIECOMM"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
    bool LerListaRetorno() override;
};
