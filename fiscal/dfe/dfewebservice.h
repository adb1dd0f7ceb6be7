// The frame of every SOAP request a fiscal family sends to a tax authority: one object per
// kind of request, whose Executar runs fixed steps (address, body, SOAP 1.2 envelope, request
// file, send through the owner's transport, answer, answer file, log). A subclass declares
// the steps that depend on its request; the frame does the rest.
#pragma once

#include <QString>
#include <QStringList>
#include <exception>

class TConfiguracoes;
class TVIRuDFe;

class TDFeWebService {
public:
    explicit TDFeWebService(TVIRuDFe& owner);
    virtual ~TDFeWebService();
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    // The result of TratarResposta; false when a reported failure was marked handled.
    virtual bool Executar();
    virtual void Clear();
    // The class name used in the frame's messages.
    virtual QString NomeClasse() const { return QStringLiteral("TDFeWebService"); }

    QString SoapVersion = QStringLiteral("soap12");
    QString SoapEnvelopeAtributtes;
    QString HeaderElement = QStringLiteral("nfeCabecMsg");
    QString BodyElement = QStringLiteral("nfeDadosMsg");
    QString CabMsg;
    QString DadosMsg;
    QString EnvelopeSoap;
    QString RetornoWS;
    QString RetWS;
    QString Msg;
    QString URL;
    QString VersaoServico;
    QString ArqEnv;
    QString ArqResp;
    QString Servico;
    QString SoapAction;
    QString MimeType;
    QString AuthorizationHeader;
    bool ValidateReturnCode = true;

    TVIRuDFe& Owner() const { return m_owner; }
    TConfiguracoes& Configuracoes() const;

protected:
    virtual void RegistrarLog(const QString& msg, bool exibir = false);
    virtual void LancarErro(const QString& msg, const std::exception* e = nullptr);
    virtual void PrepararServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void MontarEnvelopeSoap();
    virtual void SalvarArquivoEnvio();
    virtual void TransmitirEnvelope();
    virtual bool TratarResposta();
    virtual void SalvarArquivoRetorno();
    virtual void EncerrarServico() {}
    virtual void ExigirRetornoWS();
    virtual QString UrlBaseWSDL() const;
    virtual void AssinarDadosMsg(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                                 const QString& msgErro, const QString& signatureNode = {},
                                 const QString& selectionNamespaces = {}, const QString& idSignature = {});
    virtual QString MensagemDoResultado() { return {}; }
    virtual QString MensagemDeErro(const std::exception&) { return {}; }
    virtual QString ConteudoCabecalho();
    virtual QString GerarVersaoDadosSoap();
    virtual QString CabecalhoCUF();
    virtual QString PrefixoArquivoLog();

    // The content of the first of the named elements found in the answer (names compared
    // without regard to case, any namespace prefix), entities decoded; empty when none.
    static QString ConteudoDoElemento(const QString& xml, const QStringList& nomes);
    // The reason of a SOAP 1.1 or 1.2 fault; empty when the text is no fault.
    static QString TextoFalhaSoap(const QString& xml);

private:
    TVIRuDFe& m_owner;
};

// Where the frame shows a logged result when WebServices.Visualizar is on; the program's
// forms install their message box, the default does nothing.
void DefinirExibicaoResultadoDFe(void (*exibir)(const QString&));
