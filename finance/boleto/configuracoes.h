// The boleto component's log and bank web-service settings and the filter of a slip query.
#pragma once

#include "core/sslsettings.h"
#include "finance/boleto/virutypes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class TVIRuArquivos {
public:
    TNivelLog LogNivel = TNivelLog::logNenhum;
    QString NomeArquivoLog;
    QString PathGravarRegistro;
    // Receives each log line; setting the flag tells the client the line was handled.
    std::function<void(const QString& linha, bool& tratado)> OnGravarLog;

    void Assign(const TVIRuArquivos& source);   // the three settings, not the event
};

struct TVIRuDataPeriodo {
    QDate DataInicio;
    QDate DataFinal;
};

class TVIRuBoletoWSFiltroConsulta {
public:
    TVIRuIndicadorSituacaoBoleto indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbNenhum;
    int contaCaucao = 0;
    QString cnpjCpfPagador;
    TVIRuDataPeriodo dataVencimento;
    TVIRuDataPeriodo dataRegistro;
    TVIRuDataPeriodo dataMovimento;
    int codigoEstadoTituloCobranca = 0;
    TVIRuIndicadorBoletoVencido boletoVencido = TVIRuIndicadorBoletoVencido::ibvNenhum;
    qint64 indiceContinuidade = 0;
    int modalidadeCobranca = 0;
    int carteira = 0;
    int carteiraVariacao = 0;
    int NumeroProtocolo = 0;
    QString Identificador;

    void Clear();
};

// Transport and certificate settings of the bank-API clients: the proxy, protocol, time-out
// and store choices are those of the fiscal documents' transport. The dispatcher of those
// clients derives from this class and replaces Enviar.
class TVIRuWebService : public SslTransportSettings {
public:
    virtual ~TVIRuWebService() = default;

    TTipoAmbienteWS Ambiente = TTipoAmbienteWS::tawsHomologacao;
    TOperacao Operacao = TOperacao::tpInclui;
    QString VersaoDF = QStringLiteral("1.2");
    QString ArquivoCRT;
    QString ArquivoKEY;
    QString ArquivoCA;       // PEM bundle trusted for the banks' servers instead of the system's
    bool UseCertificateHTTP = true;   // the token requests present the client certificate
    TSSLCryptLib SSLCryptLib = TSSLCryptLib::cryNone;
    TSSLHttpLib SSLHttpLib = TSSLHttpLib::httpOpenSSL;
    TSSLXmlSignLib SSLXmlSignLib = TSSLXmlSignLib::xsNone;
    QString ArquivoPFX;
    QString Senha;           // certificate password; never written to INI files

    const QByteArray& Certificado() const { return m_certificado; }
    const QByteArray& ChavePrivada() const { return m_chavePrivada; }
    void setCertificado(const QByteArray& value);   // empties ArquivoCRT
    void setChavePrivada(const QByteArray& value);  // empties ArquivoKEY

    TVIRuBoletoWSFiltroConsulta& Filtro() { return m_filtro; }
    const TVIRuBoletoWSFiltroConsulta& Filtro() const { return m_filtro; }

    // Throws EVIRuBoleto "Método Enviar não implementado no VIRuBoleto!".
    virtual bool Enviar();

private:
    QByteArray m_certificado;
    QByteArray m_chavePrivada;
    TVIRuBoletoWSFiltroConsulta m_filtro;
};

class TConfiguracoes {
public:
    TVIRuArquivos Arquivos;
    TVIRuWebService WebService;
};
