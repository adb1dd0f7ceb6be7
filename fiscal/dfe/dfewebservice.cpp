#include "fiscal/dfe/dfewebservice.h"

#include "fiscal/dfe/dfecomponente.h"
#include "fiscal/dfe/dfeconfiguracoes.h"
#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/leitor.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "platform/httpcliente.h"

#include <QRegularExpression>

namespace {

void (*g_exibir)(const QString&) = nullptr;

// The transport's connection time-out code.
constexpr int kTempoEsgotado = 10060;

}  // namespace

void DefinirExibicaoResultadoDFe(void (*exibir)(const QString&))
{
    g_exibir = exibir;
}

TDFeWebService::TDFeWebService(TVIRuDFe& owner)
    : SoapEnvelopeAtributtes(QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"")),
      m_owner(owner)
{
}

TDFeWebService::~TDFeWebService() = default;

TConfiguracoes& TDFeWebService::Configuracoes() const
{
    return m_owner.Configuracoes();
}

void TDFeWebService::Clear()
{
    DadosMsg.clear();
    RetornoWS.clear();
    RetWS.clear();
    Msg.clear();
}

bool TDFeWebService::Executar()
{
    RegistrarLog(QStringLiteral("Inicio ") + NomeClasse());
    PrepararServico();
    struct Encerrar {
        TDFeWebService* ws;
        ~Encerrar() { ws->EncerrarServico(); }
    } encerrar{this};

    DefinirDadosMsg();
    MontarEnvelopeSoap();
    SalvarArquivoEnvio();

    bool resultado = false;
    try {
        TransmitirEnvelope();
        try {
            resultado = TratarResposta();
        } catch (...) {
            RegistrarLog(MensagemDoResultado(), true);
            SalvarArquivoRetorno();
            throw;
        }
        RegistrarLog(MensagemDoResultado(), true);
        SalvarArquivoRetorno();
    } catch (const VIZAdARuZudoveziv& e) {
        bool tratado = false;
        m_owner.FazerLog(QStringLiteral("ERRO: ") + e.message(), tratado);
        if (!tratado)
            throw;
        return false;
    } catch (const std::exception& e) {
        LancarErro(MensagemDeErro(e), &e);
        return false;
    }
    return resultado;
}

void TDFeWebService::RegistrarLog(const QString& msg, bool exibir)
{
    if (msg.isEmpty())
        return;
    bool tratado = false;
    m_owner.FazerLog(msg, tratado);
    if (!tratado && exibir && Configuracoes().WebServices().Visualizar && g_exibir)
        g_exibir(msg);
}

void TDFeWebService::LancarErro(const QString& msg, const std::exception* e)
{
    m_owner.GerarException(msg, e);
}

void TDFeWebService::PrepararServico()
{
    Clear();
    DefinirURL();
    if (URL.isEmpty())
        LancarErro(QStringLiteral("URL não definida para: ") + NomeClasse());
    DefinirServicoEAction();
    if (Servico.isEmpty())
        LancarErro(QStringLiteral("Servico não definido para: ") + NomeClasse());
    if (SoapAction.isEmpty())
        LancarErro(QStringLiteral("SoapAction não definido para: ") + NomeClasse());
    if (SoapAction == QLatin1String("*"))
        SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction()
{
    Servico.clear();
    SoapAction.clear();
    LancarErro(QStringLiteral("DefinirServicoEAction não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirURL()
{
    LancarErro(QStringLiteral("DefinirURL não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirDadosMsg()
{
    DadosMsg.clear();
    LancarErro(QStringLiteral("DefinirDadosMsg não implementado para: ") + NomeClasse());
}

bool TDFeWebService::TratarResposta()
{
    LancarErro(QStringLiteral("TratarResposta não implementado para: ") + NomeClasse());
    return false;
}

QString TDFeWebService::GerarVersaoDadosSoap()
{
    LancarErro(QStringLiteral("GerarVersaoDadosSoap não implementado para: ") + NomeClasse());
    return {};
}

QString TDFeWebService::CabecalhoCUF()
{
    return QStringLiteral("<cUF>") + QString::number(Configuracoes().WebServices().UFCodigo()) + QStringLiteral("</cUF>");
}

QString TDFeWebService::ConteudoCabecalho()
{
    return CabecalhoCUF() + GerarVersaoDadosSoap();
}

void TDFeWebService::MontarEnvelopeSoap()
{
    const QString p = SoapVersion;
    const QString ns = QStringLiteral(" xmlns=\"") + Servico + u'"';
    QString env = u'<' + p + QStringLiteral(":Envelope ") + SoapEnvelopeAtributtes + u'>';
    if (!HeaderElement.isEmpty()) {
        env += u'<' + p + QStringLiteral(":Header>") + u'<' + HeaderElement + ns + u'>' + ConteudoCabecalho()
            + QStringLiteral("</") + HeaderElement + u'>' + QStringLiteral("</") + p + QStringLiteral(":Header>");
    }
    env += u'<' + p + QStringLiteral(":Body>") + u'<' + BodyElement + ns + u'>' + DadosMsg + QStringLiteral("</")
        + BodyElement + u'>' + QStringLiteral("</") + p + QStringLiteral(":Body>");
    env += QStringLiteral("</") + p + QStringLiteral(":Envelope>");
    EnvelopeSoap = env;
}

QString TDFeWebService::PrefixoArquivoLog()
{
    return m_owner.Agora().toString(QStringLiteral("yyyyMMddHHmmss"));
}

void TDFeWebService::SalvarArquivoEnvio()
{
    if (ArqEnv.isEmpty())
        return;
    // The name comes from the frame's own parts only; the folder is the configured one.
    const QString prefixo = PrefixoArquivoLog();
    if (Configuracoes().Geral().Salvar)
        m_owner.Gravar(prefixo + u'-' + ArqEnv + QStringLiteral(".xml"), DadosMsg, {}, XmlTemAssinatura(DadosMsg));
    if (Configuracoes().WebServices().Salvar)
        m_owner.Gravar(prefixo + u'-' + ArqEnv + QStringLiteral("-soap.xml"), EnvelopeSoap, {},
                       XmlTemAssinatura(EnvelopeSoap));
}

void TDFeWebService::SalvarArquivoRetorno()
{
    if (ArqResp.isEmpty())
        return;
    const QString prefixo = PrefixoArquivoLog();
    if (Configuracoes().Geral().Salvar)
        m_owner.Gravar(prefixo + u'-' + ArqResp + QStringLiteral(".xml"), RetWS, {}, true);
    if (Configuracoes().WebServices().Salvar)
        m_owner.Gravar(prefixo + u'-' + ArqResp + QStringLiteral("-soap.xml"), RetornoWS, {}, true);
}

void TDFeWebService::TransmitirEnvelope()
{
    RetWS.clear();
    RetornoWS.clear();
    const TCertificadosConf& cert = Configuracoes().Certificados();
    const bool temCertificado = !cert.NumeroSerie().isEmpty() || !cert.DadosPFX().isEmpty()
        || !cert.ArquivoPFX().isEmpty();
    if (temCertificado && cert.VerificarValidade) {
        const QDateTime vence = m_owner.SSL().CertDataVenc();
        if (vence.isValid() && vence < m_owner.Agora())
            throw VIZAdARuZudoveziv(QStringLiteral("Data de Validade do Certificado já expirou: ")
                                    + vence.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The envelope travels as UTF-8; the transport writes the text's own characters.
    bool retentar = false;
    do {
        retentar = false;
        bool tratado = false;
        RetWS.clear();
        RetornoWS.clear();
        int httpStatus = 0;
        int erroInterno = 0;
        try {
            if (m_owner.OnTransmit) {
                m_owner.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, httpStatus, erroInterno);
                if (erroInterno != 0)
                    throw VIZAdARuZudoveziv(QStringLiteral("Erro ao Transmitir"));
            } else {
                try {
                    RetornoWS = m_owner.SSL().Enviar(EnvelopeSoap, URL, SoapAction, MimeType, AuthorizationHeader,
                                                     ValidateReturnCode);
                } catch (...) {
                    httpStatus = m_owner.SSL().HTTPResultCode();
                    erroInterno = m_owner.SSL().InternalErrorCode();
                    const QString falha = TextoFalhaSoap(TextoDaResposta(m_owner.SSL().SSLHttpClass().DataResp));
                    if (!falha.isEmpty())
                        Msg = falha;
                    throw;
                }
                const QString falha = TextoFalhaSoap(RetornoWS);
                if (!falha.isEmpty())
                    Msg = falha;
            }
        } catch (const std::exception&) {
            if (m_owner.OnTransmitError)
                m_owner.OnTransmitError(httpStatus, erroInterno, URL, EnvelopeSoap, SoapAction, retentar, tratado);
            if (erroInterno == kTempoEsgotado)
                throw VIZAdARuZudovezivTimeOut(QStringLiteral("Connection Time Out"));
            if (!retentar && !tratado)
                throw;
        }
    } while (retentar);
}

void TDFeWebService::ExigirRetornoWS()
{
    if (!RetWS.isEmpty())
        return;
    QString texto = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!RetornoWS.isEmpty())
        texto += QStringLiteral("\r\n") + RetornoWS;
    throw VIZAdARuZudoveziv(texto);
}

QString TDFeWebService::UrlBaseWSDL() const
{
    return m_owner.GetNameSpaceURI() + QStringLiteral("/wsdl/");
}

void TDFeWebService::AssinarDadosMsg(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                                     const QString& msgErro, const QString& signatureNode,
                                     const QString& selectionNamespaces, const QString& idSignature)
{
    try {
        DadosMsg = m_owner.SSL().Assinar(conteudoXML, docElement, infElement, signatureNode, selectionNamespaces,
                                         idSignature);
    } catch (const std::exception& e) {
        LancarErro(msgErro.isEmpty() ? QString() : msgErro, &e);
    }
}

QString TDFeWebService::TextoFalhaSoap(const QString& xml)
{
    if (!xml.contains(QLatin1String("Fault"), Qt::CaseInsensitive))
        return {};
    // SOAP 1.2 gives Reason/Text, SOAP 1.1 faultstring.
    const QString razao = ConteudoDoElemento(xml, {QStringLiteral("Reason")});
    const QString texto = razao.isEmpty() ? ConteudoDoElemento(xml, {QStringLiteral("faultstring")})
                                          : ConteudoDoElemento(razao, {QStringLiteral("Text")});
    return DecodificaEntidadesXML(texto.isEmpty() ? razao : texto);
}

QString TDFeWebService::ConteudoDoElemento(const QString& xml, const QStringList& nomes)
{
    for (const QString& nome : nomes) {
        const QString n = QRegularExpression::escape(nome);
        const QRegularExpression re(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?") + n + QStringLiteral("(?:\\s[^>]*)?>(.*)</(?:[A-Za-z_][\\w.-]*:)?")
                                        + n + QStringLiteral("\\s*>"),
                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = re.match(xml);
        if (!m.hasMatch())
            continue;
        QString conteudo = m.captured(1).trimmed();
        // Some authorities send the message as escaped text.
        if (conteudo.startsWith(QLatin1String("&lt;")))
            conteudo = DecodificaEntidadesXML(conteudo);
        return conteudo;
    }
    return {};
}
