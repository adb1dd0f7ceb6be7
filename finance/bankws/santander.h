// Santander's SOAP charging service (registration) and its ticket service, the versions the
// configuration does not name as "V1"; and its collection REST API.
#pragma once

#include "finance/bankws/boletowsrest.h"
#include "finance/bankws/boletowssoap.h"
#include "finance/bankws/jsonordenado.h"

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

// Santander's collection REST API, the version the configuration names as "V1".
class TBoletoW_Santander_API : public TBoletoWSREST {
public:
    TBoletoW_Santander_API(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Santander_API"); }
    bool Enviar() override;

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
    QString alterar() const;
    JsonObjeto desconto(bool isento) const;
};

class TRetornoEnvio_Santander_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Santander_API"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
};
