// Base of the bank clients that speak REST: the bank class fills URL, method, headers and body
// through the slots; the base sends, logs and leaves code, answer and summary for the reader.
#pragma once

#include "finance/bankws/boletows.h"

#include <QStringList>
#include <utility>
#include <vector>

class TBoletoWSREST : public TBoletoWSClass {
public:
    TBoletoWSREST(TBoletoWS& boletoWS, TVIRuBoleto& boleto);

    QString NomeClasse() const override { return QStringLiteral("TBoletoWSREST"); }
    QString GerarRemessa() override;
    bool Enviar() override;

    TBoletoWSREST& AddHeaderParam(const QString& nome, const QString& valor);
    void ClearHeaderParams() { FHeaderParamsList.clear(); }
    QStringList& Headers() { return FPHeaders; }

    QStringList FPHeaders;
    QString FPURL, FPContentType, FPKeyUser, FPIdentificador, FPAccept, FPAuthorization;
    TMetodoHTTP FMetodoHTTP = TMetodoHTTP::htPOST;
    QString FParamsOAuth;
    std::vector<std::pair<QString, QString>> FHeaderParamsList;

protected:
    virtual void DefinirAuthorization();
    virtual void DefinirContentType();
    virtual void DefinirURL();
    virtual void GerarHeader();
    virtual void GerarDados();
    virtual QString GerarTokenAutenticacao();
    virtual void DefinirParamOAuth();

private:
    void executarRequisicao();
    QString m_razao;
    QStringList m_cabecalhosResposta;
};

class TRetornoEnvioREST : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvioREST"); }
    bool RetornoEnvio(int indice) override;
};
