// The NF-e SOAP services: the base that adapts the frame to the NF-e component (status,
// service chosen by layout, no SOAP header from layout 4.00 on, the data-version header), the
// status, registry and generic-send services, and the container that owns one of each.
#pragma once

#include "fiscal/dfe/dfecomum.h"
#include "fiscal/dfe/dfewebservice.h"
#include "fiscal/dfe/dfessltypes.h"
#include "fiscal/nfe/virunfe.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>

// What a service declares: its status and layout, its file parts, its service and action
// names for layout 4.00 (after UrlBaseWSDL), the answer elements that may carry its message
// and the codes that mean success. The base applies them; the service writes and reads.
struct DescricaoServicoNFe {
    TStatusVIRuNFe status = TStatusVIRuNFe::stIdle;
    TLayOut layout = TLayOut::LayNfeStatusServico;
    QString arqEnv;
    QString arqResp;
    QString servico4;
    QString acao4;
    QStringList elementosResposta;
    QList<int> cStatSucesso;
};

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TVIRuNFe& owner, DescricaoServicoNFe descricao = {});
    QString NomeClasse() const override { return QStringLiteral("TNFeWebService"); }
    void Clear() override;

    TStatusVIRuNFe Status = TStatusVIRuNFe::stIdle;
    TLayOut Layout = TLayOut::LayNfeStatusServico;
    TVIRuNFe& VIRuNFe() const { return m_nfe; }
    TConfiguracoesNFe& ConfiguracoesNFe() const { return m_nfe.Configuracoes(); }

    // The model of an access key (digits 21-22 "55" or "65"), else the configured one.
    TfscModeloDF ModeloDFDaChave(const QString& chave) const;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    QString GerarVersaoDadosSoap() override;
    void EncerrarServico() override;
    bool VersaoAcimaDe310() const;
    // Layout 4.00: the declared service and action, where the table gave none.
    void DefinirServicoEActionV4();
    // RetWS from the declared answer elements; the frame's message when there is none.
    void ExtrairRetorno();
    bool Sucesso(int cStat) const { return m_descricao.cStatSucesso.contains(cStat); }

    const DescricaoServicoNFe m_descricao;

private:
    friend class TWebServices;
    TVIRuNFe& m_nfe;
    TSSLType m_sslTypeSalvo = TSSLType::LT_TLSv1_2;
    QString m_headerSalvo;
};

class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeStatusServico"); }
    void Clear() override;

    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0;          // seconds
    QDateTime dhRetorno;
    QString xObs;

    // The text in a URL that names the shared authority of Rio Grande do Sul.
    static QString DominioSVRS;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString MensagemDeErro(const std::exception&) override;
};

class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeConsultaCadastro"); }
    void Clear() override;

    QString UF;
    QString IE() const { return m_ie; }
    void setIE(const QString& valor);
    QString CNPJ() const { return m_cnpj; }
    void setCNPJ(const QString& valor);
    QString CPF() const { return m_cpf; }
    void setCPF(const QString& valor);

    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime DhCons;
    int cUF = 0;
    TRetConsCad& RetConsCad() { return *m_ret; }

protected:
    void PrepararServico() override;
    void EncerrarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString CabecalhoCUF() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;

private:
    bool consultaMT() const;
    QString m_ie, m_cnpj, m_cpf;
    QString m_bodySalvo;
    std::unique_ptr<TRetConsCad> m_ret;
};

class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeEnvioWebService"); }
    void Clear() override;

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    QString Versao() const { return m_versao; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarVersaoDadosSoap() override;
    bool TratarResposta() override;
    QString MensagemDeErro(const std::exception&) override;

private:
    QString m_versao;
};


class NotaFiscal;
class TNotasFiscais;
class TRetConsReciDFe;

// The batch send to the authorisation service: asynchronous (a receipt to poll) or
// synchronous (the protocol at once, matched to its note and kept as the processed note).
class TNFeRecepcao : public TNFeWebService {
public:
    TNFeRecepcao(TVIRuNFe& owner, TNotasFiscais& notas);
    ~TNFeRecepcao() override;
    QString NomeClasse() const override { return QStringLiteral("TNFeRecepcao"); }
    void Clear() override;

    QString Lote() const { return m_lote.trimmed(); }
    void setLote(const QString& valor) { m_lote = valor; }
    QString Recibo() const { return m_recibo.trimmed(); }
    bool Sincrono = false;
    bool Zipado = false;

    QString versao;
    TfscTipoAmbiente TpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString xMotivo;
    QDateTime dhRecbto;
    int TMed = 0;
    QString Protocolo;

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString PrefixoArquivoLog() override;

private:
    bool leituraAssincrona() const;
    bool tratarSincrono();
    TNotasFiscais& m_notas;
    TfscVersaoDF m_versaoDF = TfscVersaoDF::ve400;
    QString m_lote;
    QString m_recibo;
    QString m_chNFe;
    std::unique_ptr<TRetConsReciDFe> m_retSinc;
};

// The receipt query: the polling after an asynchronous send, which stores the processed
// notes, and the single query of a typed receipt, which changes no note.
class TNFeRetRecepcao : public TNFeWebService {
public:
    TNFeRetRecepcao(TVIRuNFe& owner, TNotasFiscais& notas, bool consultaAvulsa = false);
    ~TNFeRetRecepcao() override;
    QString NomeClasse() const override
    {
        return m_avulsa ? QStringLiteral("TNFeRecibo") : QStringLiteral("TNFeRetRecepcao");
    }
    void Clear() override;
    // The polling: waits, asks until the batch leaves processing or the attempts run out.
    bool Executar() override;
    bool ProcessarProtocolos();

    QString Recibo;
    QString Protocolo;
    QString ChaveNFe;
    QString versao;
    TfscTipoAmbiente TpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    TRetConsReciDFe& NFeRetorno() { return *m_ret; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString PrefixoArquivoLog() override;

private:
    bool m_avulsa;
    TNotasFiscais& m_notas;
    TfscVersaoDF m_versaoDF = TfscVersaoDF::ve400;
    std::unique_ptr<TRetConsReciDFe> m_ret;
};

// The single query of a receipt the user typed.
class TNFeRecibo : public TNFeRetRecepcao {
public:
    TNFeRecibo(TVIRuNFe& owner, TNotasFiscais& notas) : TNFeRetRecepcao(owner, notas, true) {}
    bool Executar() override { return TNFeWebService::Executar(); }
};

// The answer to a number voiding.
class TRetInutNFe {
public:
    bool LerXml();
    QString XmlRetorno;
    QString versao;
    QString Id;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString xJust;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int Modelo = 0;
    int Serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QDateTime dhRecbto;
    QString nProt;
};

// The number-voiding request, and the reader of a stored (processed) voiding.
class TinutNFe {
public:
    QString GerarXML();
    bool LerXML(const QString& arquivo);
    bool LerXMLFromString(const QString& texto);
    QString ObterNomeArquivo() const;

    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    int cUF = 0;
    int ano = 0;
    QString CNPJ;
    int modelo = 55;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QString xJust;
    QString ID;
    QString Versao = QStringLiteral("4.00");
    TRetInutNFe RetInutNFe;
    QString XML;
};

class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TNFeInutilizacao"); }
    void Clear() override;

    QString CNPJ;
    int Modelo = 55;
    int Serie = 0;
    int Ano = 0;
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    QString Justificativa() const { return m_justificativa; }
    // Trimmed; empty or shorter than 15 characters is refused.
    void setJustificativa(const QString& valor);
    QString ID;
    QString Protocolo;
    QString versao;
    TfscTipoAmbiente TpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString XML_ProcInutNFe;
    QString NomeArquivo;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString PrefixoArquivoLog() override;

private:
    QString m_justificativa;
};

class TEventoNFe;
class TRetEventoNFe;

// The event batch to the authority: the area by the first event's type, each event signed,
// the message and each event's detail checked against their schemas before anything is sent.
class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TVIRuNFe& owner, TEventoNFe& evento);
    ~TNFeEnvEvento() override;
    QString NomeClasse() const override { return QStringLiteral("TNFeEnvEvento"); }
    void Clear() override;

    qint64 idLote = 0;
    int cStat = 0;
    QString xMotivo;
    TfscTipoAmbiente TpAmb = TfscTipoAmbiente::taHomologacao;
    QString CNPJ;
    QString IE;
    QString Area;   // where the last batch went
    TRetEventoNFe& EventoRetorno() { return *m_ret; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString PrefixoArquivoLog() override;

private:
    TEventoNFe& m_evento;
    std::unique_ptr<TRetEventoNFe> m_ret;
    QString m_versaoEvento;
};

class TRetConsSitNFe;

// The situation of one note by its key: its protocol, cancellation and events; a note of the
// collection gets its protocol brought up to date.
class TNFeConsulta : public TNFeWebService {
public:
    TNFeConsulta(TVIRuNFe& owner, TNotasFiscais& notas);
    ~TNFeConsulta() override;
    QString NomeClasse() const override { return QStringLiteral("TNFeConsulta"); }
    void Clear() override;

    QString NFeChave() const { return m_chave; }
    // Stored as digits; a key that is not valid raises before any request.
    void setNFeChave(const QString& valor);
    bool ExtrairEventos = false;
    QString Protocolo;
    QDateTime DhRecbto;
    QString XMotivo;
    QString versao;
    TfscTipoAmbiente TpAmb = TfscTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString RetNFeDFe;
    TRetConsSitNFe& Retorno() { return *m_ret; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString CabecalhoCUF() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString PrefixoArquivoLog() override;

private:
    void SalvarEventos(QString texto);
    TNotasFiscais& m_notas;
    QString m_chave;
    std::unique_ptr<TRetConsSitNFe> m_ret;
};

class TRetDistDFeInt;

// The documents of interest to a company, from the national environment: by last NSU, by one
// NSU or by one key. Each delivered document is named from digits of its data only.
class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TVIRuNFe& owner);
    ~TDistribuicaoDFe() override;
    QString NomeClasse() const override { return QStringLiteral("TDistribuicaoDFe"); }
    void Clear() override;

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chNFe;
    QString NomeArq;
    QStringList ListaArqs;
    TRetDistDFeInt& retDistDFeInt() { return *m_ret; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString MensagemDeErro(const std::exception&) override;

private:
    std::unique_ptr<TRetDistDFeInt> m_ret;
};

// The NFC-e security code messages: the request and its answer.
class TAdmCSCNFCe {
public:
    QString Versao = QStringLiteral("1.00");
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    TfscIndOperacao indOP = TfscIndOperacao::ioConsultaCSC;
    QString raizCNPJ;
    int idCsc = 0;
    QString codigoCsc;
    QString GerarXML() const;
    QString ObterNomeArquivo() const;
};

struct TRetdadosCscCollectionItem {
    int idCsc = 0;
    QString codigoCsc;
};

class TRetAdmCSCNFCe {
public:
    QString versao;
    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taHomologacao;
    TfscIndOperacao indOp = TfscIndOperacao::ioConsultaCSC;
    int cStat = 0;
    QString xMotivo;
    QList<TRetdadosCscCollectionItem> dadosCsc;
    QString XmlRetorno;
    bool LerXml();
};

// Lists, asks for or revokes the NFC-e security codes of the company.
class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TVIRuNFe& owner);
    QString NomeClasse() const override { return QStringLiteral("TAdministrarCSCNFCe"); }
    void Clear() override;

    QString RaizCNPJ;
    TfscIndOperacao indOP = TfscIndOperacao::ioConsultaCSC;
    int idCsc = 0;
    QString codigoCsc;
    TRetAdmCSCNFCe retAdmCSCNFCe;

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString MensagemDoResultado() override;
    QString MensagemDeErro(const std::exception&) override;
};

// The services of one NF-e component; the query, event, CSC and distribution services join later.
class TWebServices {
public:
    explicit TWebServices(TVIRuNFe& owner);
    ~TWebServices();

    // Sends the component's notes as one batch and, when the answer is a receipt, polls it.
    // A false answer raises with the service's message.
    bool Envia(const QString& lote, bool sincrono = false, bool zipado = false);
    bool Envia(qint64 lote, bool sincrono = false, bool zipado = false);
    bool EnviaEvento(qint64 idLote);
    bool ConsultaChave(const QString& chave, bool extrairEventos = false);
    bool AdministraCSC(const QString& raizCNPJ, TfscIndOperacao indOP, int idCsc = 0, const QString& codigoCsc = {});
    bool Distribui(int cUFAutor, const QString& cnpjcpf, const QString& ultNSU, const QString& nsu,
                   const QString& chave = {});
    bool Inutiliza(const QString& cnpj, const QString& justificativa, int ano, int modelo, int serie,
                   int numeroInicial, int numeroFinal);

    TVIRuNFe& VIRuNFe;
    TNFeStatusServico StatusServico;
    TNFeRecepcao Enviar;
    TNFeRetRecepcao Retorno;
    TNFeRecibo Recibo;
    TNFeInutilizacao Inutilizacao;
    TNFeConsultaCadastro ConsultaCadastro;
    TNFeEnvioWebService EnvioWebService;
    TNFeEnvEvento EnvEvento;
    TNFeConsulta Consulta;
    TDistribuicaoDFe DistribuicaoDFe;
    TAdministrarCSCNFCe AdministrarCSCNFCe;
};
