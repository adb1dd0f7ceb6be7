// Sicoob's collection API, version 2: bodies as one-object arrays, a client-credentials token in
// production and the configured sandbox token elsewhere; and its answer reader.
#pragma once

#include "finance/bankws/boletowsrest.h"

class TBoletoW_Sicoob : public TBoletoWSREST {
public:
    TBoletoW_Sicoob(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Sicoob"); }
    QString GerarRemessa() override;
    bool Enviar() override;
    // "YYYY-MM-DDT00:00:00" and the workstation's offset from UTC ("-03:00").
    static QString DataHora(const QDate& data);

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

private:
    bool producao() const;
    QString incluir();
    QString nossoNumeroCampo() const;
};

class TRetornoEnvio_Sicoob : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Sicoob"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
};
