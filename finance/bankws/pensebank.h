// PenseBank's API: a fixed bearer value, one request per title, JSON answers under "message".
#pragma once

#include "finance/bankws/boletowsrest.h"

class TBoletoW_PenseBank_API : public TBoletoWSREST {
public:
    TBoletoW_PenseBank_API(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_PenseBank_API"); }

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;

private:
    QString incluir() const;
    QString consulta() const;
};

class TRetornoEnvio_PenseBank_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_PenseBank_API"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
    bool LerListaRetorno() override;
    bool RetornoEnvio(int indice) override;
};
