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

class QJsonObject;

class TRetornoEnvioREST : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;
    QString NomeClasse() const override { return QStringLiteral("TRetornoEnvioREST"); }
    bool RetornoEnvio(int indice) override;

    // One rejection; the bank's text loses any credential it echoes.
    static TVIRuBoletoRejeicao& Rejeitar(TVIRuBoletoRetornoWS& r, const QString& codigo, const QString& versao,
                                         const QString& mensagem, const QString& ocorrencia = {});
    // An empty answer: the two statuses the gateways send without a body; `banco` names the
    // bank in the 503 rejection ("BB" and "Banco do Brasil", say).
    static void RejeitarSemCorpo(TVIRuBoletoRetornoWS& r, int status, const QString& sigla, const QString& banco);

protected:
    // A new record of the list answer with the status and the request.
    TVIRuBoletoRetornoWS& NovoRegistroLista();
    // The text as a JSON object; when it is none (a proxy's HTML page, say) the record gets one
    // rejection with the status and the text, never an exception, and the result is false.
    bool LerObjeto(TVIRuBoletoRetornoWS& r, const QString& texto, QJsonObject& o) const;
};
