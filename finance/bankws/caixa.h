// Caixa Econômica Federal's boleto maintenance SOAP service: registration, change, write-off
// and detail query, each signed with the AUTENTICACAO digest; and its answer reader.
#pragma once

#include "finance/bankws/boletowssoap.h"

class TBoletoW_Caixa : public TBoletoWSSOAP {
public:
    TBoletoW_Caixa(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    QString NomeClasse() const override { return QStringLiteral("TBoletoW_Caixa"); }
    // The text whose digest is AUTENTICACAO (empty for an operation without one).
    QString TextoAutenticacao() const;

protected:
    void DefinirEnvelopeSoap() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirRootElement() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString DefinirAtributosEnvelope() override;

private:
    QString nossoNumero17() const;
    void gerarTitulo();
};

class TRetornoEnvio_Caixa : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvio_Caixa"); }
    bool RetornoEnvio(int indice) override;
    bool LerRetorno(TVIRuBoletoRetornoWS& retorno) override;
    // "01" em aberto, "07" baixa, "13" protesto, "02" cartório, "10" liquidado no cartório,
    // "06" liquidado; empty for any other situation text.
    static QString CodigoSituacao(const QString& situacao);
};
