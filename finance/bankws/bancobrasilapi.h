// Banco do Brasil's boleto API (v2): the client, described per operation over the REST base,
// and its answer reader.
#pragma once

#include "finance/bankws/boletowsrest.h"

class JsonObjeto;

class TBoletoW_BancoBrasil_API : public TBoletoWSREST {
public:
    TBoletoW_BancoBrasil_API(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_BancoBrasil_API"); }

protected:
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;

private:
    QString filtroConsulta() const;
    JsonObjeto corpoRegistro(TVIRuTitulo& t) const;
    JsonObjeto corpoAlteracao(const TVIRuTitulo& t) const;
    JsonObjeto corpoConvenio() const;
};

class TRetornoEnvio_BancoBrasil_API : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_BancoBrasil_API"); }
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
    bool LerListaRetorno() override;
    // Characters 11 to 20 of a 20-character bank number without leading zeros; else empty.
    static QString TrataNossoNumero(const QString& numero);
};
