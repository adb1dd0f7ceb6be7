// The bank web-service dispatcher and the two bases of every bank client: the request builder
// (TBoletoWSClass) and the answer reader (TRetornoEnvioClass). The dispatcher picks the pair of
// the component's charge type, sends title by title and keeps the web-service log.
#pragma once

#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "platform/httpcliente.h"
#include "fiscal/dfe/gerador.h"
#include "fiscal/dfe/leitor.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class TBoletoWS;
class TOAuth;
class TRetornoEnvioClass;

// Refusals of the bank web-service units.
class EVIRuBoletoWSException : public EVIRuBoleto {
public:
    using EVIRuBoleto::EVIRuBoleto;
};

// Shared message patterns; a refusing class puts its name right in front of them.
QString MsgMetodoNaoImplementado(const QString& rotulo);      // "Metodo %s nao Implementado "
QString MsgOperacaoNaoImplementada(TOperacao operacao);      // "Operação %s nao Implementado para este Banco"
// The text with credentials masked (keys, tokens, secrets, passwords, cookies, assertions) in
// header lines, JSON members, XML elements, form bodies and query strings: for the log and for
// every message that carries a bank's answer.
QString MascararSegredos(QString texto);

// Base of every request builder.
class TBoletoWSClass {
public:
    TBoletoWSClass(TBoletoWS& boletoWS, TVIRuBoleto& boleto);
    virtual ~TBoletoWSClass();
    TBoletoWSClass(const TBoletoWSClass&) = delete;
    TBoletoWSClass& operator=(const TBoletoWSClass&) = delete;

    virtual QString NomeClasse() const { return QStringLiteral("TBoletoWSClass"); }
    virtual QString GerarRemessa();   // the body of the current title's request
    virtual bool Enviar();            // true on a success status

    TOAuth& OAuth() { return *FOAuth; }

    TGerador FGerador;
    TVIRuBoleto* FBoleto;
    TVIRuTitulo* FTitulo = nullptr;
    HttpCliente FHTTPSend;
    TBoletoWS& FBoletoWS;
    std::unique_ptr<TOAuth> FOAuth;
    QString FRetornoWS;
    QString FPDadosMsg;
    QString FTipoRegistro = QStringLiteral("xml");
    quint32 FQuantidadeMaximoEnvioIntervalo = 0;
    quint32 FIntervaloEnvio = 0;

protected:
    [[noreturn]] void NaoImplementado(const QString& rotulo) const;
    [[noreturn]] void OperacaoNaoImplementada() const;
    TVIRuWebService& WebService() const;
    TOperacao Operacao() const;
    TRetornoEnvioClass* Leitor() const;
    // Client certificate and key of the settings into the HTTP client, and the trusted CA.
    void CarregarCertificadosSSL();
    // The answer's text, inflated within the dispatcher's limit; beyond it, refused.
    QString TextoResposta(const QByteArray& corpo) const;
    void DoLog(const QString& texto, TNivelLog nivel) const;
};

// Base of every answer reader.
class TRetornoEnvioClass {
public:
    explicit TRetornoEnvioClass(TVIRuBoleto& boleto);
    virtual ~TRetornoEnvioClass() = default;

    virtual QString NomeClasse() const { return QStringLiteral("TRetornoEnvioClass"); }
    virtual bool LerListaRetorno();
    virtual bool LerRetorno(TVIRuBoletoRetornoWS& retorno);
    virtual bool RetornoEnvio(int indice);

    void setRetWS(const QString& texto)
    {
        FRetWS = texto.trimmed();
        FRetWSOriginal = FRetWS;
    }

    TVIRuBoleto& FVIRuBoleto;
    TVIRuTitulo* FVIRuTitulo = nullptr;
    QString FRetWS;
    QString FRetWSOriginal;   // the answer as it came, before a reader cut it down
    QString FEnvWS;
    int FCodRetorno = 0;
    QString FMsg;
    TLeitor FLeitor;
    int FHTTPResultCode = 0;
    QString FHTTPRazao;       // reason text of the answer's status line

protected:
    [[noreturn]] void NaoImplementado(const QString& rotulo) const;
    TOperacao Operacao() const;
};

// The dispatcher: one per send of the component.
class TBoletoWS : public TVIRuBoletoDespachante {
public:
    explicit TBoletoWS(TVIRuBoleto& boleto);
    ~TBoletoWS() override;

    bool Enviar() override;
    std::optional<std::pair<int, QString>> RetornoBanco() const override;

    void SelecionarBanco(TVIRuTipoCobranca tipo);
    void DoLog(const QString& texto, TNivelLog nivel) const;

    TVIRuBoleto& Boleto() const { return m_boleto; }
    TBoletoWSClass& Cliente() const { return *m_cliente; }
    TRetornoEnvioClass* Leitor() const { return m_leitor.get(); }
    const QString& ArqLOG() const { return m_arqLog; }
    const QString& RetornoWS() const { return m_retornoWS; }

    // Service hosts ("host" or "host:port") by key, with the banks' public hosts as defaults.
    QString Host(const QString& chave) const;
    QHash<QString, QString> Hosts;
    // Settings with a default: Caixa's service user when the beneficiary has none, and
    // Banco do Brasil's user key when the beneficiary has none.
    QString UsuarioServicoCaixaPadrao = QStringLiteral("QPRWV76O");
    QString ChaveUsuarioBBPadrao;
    // The correlation identifier Safra's gateway asks on every request.
    QString CorrelacaoSafra = QStringLiteral("5f0a7c2e-3b1d-4e8a-9c6f-2d4b8e1a7f30");
    // The access token Sicoob's sandbox takes instead of a token request.
    QString TokenSandboxSicoob = QStringLiteral("a7e2d9b0-4f5e-4d1a-b8c2-e05f7a3d94be");
    // The largest answer taken from a bank, compressed or not; a larger one is refused.
    qsizetype LimiteResposta = 4 * 1024 * 1024;
    // The pause between groups of titles; the default blocks the calling thread.
    std::function<void(quint32 milissegundos)> Pausar;

private:
    void gravarLog(const QString& linha) const;

    TVIRuBoleto& m_boleto;
    TVIRuTipoCobranca m_banco = TVIRuTipoCobranca::cobNenhum;
    std::unique_ptr<TBoletoWSClass> m_cliente;
    std::unique_ptr<TRetornoEnvioClass> m_leitor;
    QString m_retornoWS;
    QString m_arqLog;
};

// The factory the component's CriarDespachante takes.
std::unique_ptr<TVIRuBoletoDespachante> CriarBoletoWS(TVIRuBoleto& boleto);
