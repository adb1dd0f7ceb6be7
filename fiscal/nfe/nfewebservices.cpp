#include "fiscal/nfe/nfewebservices.h"

#include "fiscal/dfe/dfessl.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/viruxmldocument.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"
#include "fiscal/nfe/procnfe.h"

#include <QRegularExpression>

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString dataHoraTexto(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString linha(const QString& formato, const QString& valor)
{
    return formato.arg(valor) + kCRLF;
}

// The states that ever had daylight-saving time; whether a date fell in it is the date
// utility's rule (the state's offset on that date against its winter offset).
bool emHorarioDeVerao(int cUF, const QDate& data)
{
    static const QStringList estados{QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("GO"),
                                     QStringLiteral("MG"), QStringLiteral("ES"), QStringLiteral("RJ"),
                                     QStringLiteral("SP"), QStringLiteral("PR"), QStringLiteral("SC"),
                                     QStringLiteral("RS"), QStringLiteral("DF")};
    const QString uf = SiglaUFDoCodigo(cUF);
    if (!estados.contains(uf) || !data.isValid())
        return false;
    return FusoHorarioUF(uf, data) != FusoHorarioUF(uf, QDate(data.year(), 7, 1));
}

}  // namespace

// ---- TNFeWebService

TNFeWebService::TNFeWebService(TVIRuNFe& owner, DescricaoServicoNFe descricao)
    : TDFeWebService(owner), m_descricao(std::move(descricao)), m_nfe(owner)
{
}

void TNFeWebService::Clear()
{
    TDFeWebService::Clear();
    Status = m_descricao.status;
    Layout = m_descricao.layout;
    ArqEnv = m_descricao.arqEnv;
    ArqResp = m_descricao.arqResp;
    m_nfe.SSL().UseCertificateHTTP = true;
}

void TNFeWebService::DefinirServicoEActionV4()
{
    if (Servico.isEmpty())
        Servico = UrlBaseWSDL() + m_descricao.servico4;
    if (SoapAction.isEmpty())
        SoapAction = Servico + m_descricao.acao4;
}

void TNFeWebService::ExtrairRetorno()
{
    RetWS = ConteudoDoElemento(RetornoWS, m_descricao.elementosResposta);
    ExigirRetornoWS();
}

bool TNFeWebService::VersaoAcimaDe310() const
{
    return ConfiguracoesNFe().Geral().VersaoDF > TfscVersaoDF::ve310;
}

void TNFeWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    m_sslTypeSalvo = m_nfe.SSL().SSLType;
    m_headerSalvo = HeaderElement;
    if (VersaoAcimaDe310())
        HeaderElement.clear();
    m_nfe.SetStatus(Status);
}

void TNFeWebService::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    double versao = 0;
    m_nfe.LerServicoDeParams(Layout, versao, URL, Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

QString TNFeWebService::GerarVersaoDadosSoap()
{
    if (VersaoServico.isEmpty())
        VersaoServico = m_nfe.LerVersaoDeParams(Layout);
    return QStringLiteral("<versaoDados>") + VersaoServico + QStringLiteral("</versaoDados>");
}

void TNFeWebService::EncerrarServico()
{
    m_nfe.SSL().SSLType = m_sslTypeSalvo;
    if (!m_headerSalvo.isNull())
        HeaderElement = m_headerSalvo;
    m_nfe.SetStatus(TStatusVIRuNFe::stIdle);
}

TfscModeloDF TNFeWebService::ModeloDFDaChave(const QString& chave) const
{
    const QString c = chave.trimmed();
    if (!c.isEmpty()) {
        const QString mod = c.mid(20, 2);
        if (mod == QLatin1String("55"))
            return TfscModeloDF::moNFe;
        if (mod == QLatin1String("65"))
            return TfscModeloDF::moNFCe;
    }
    return ConfiguracoesNFe().Geral().ModeloDF();
}

// ---- TNFeStatusServico

QString TNFeStatusServico::DominioSVRS = QStringLiteral("svrs.rs.gov.br");

TNFeStatusServico::TNFeStatusServico(TVIRuNFe& owner)
    : TNFeWebService(owner, {TStatusVIRuNFe::stNFeStatusServico, TLayOut::LayNfeStatusServico, QStringLiteral("ped-sta"),
                             QStringLiteral("sta"), QStringLiteral("NFeStatusServico4"), QStringLiteral("/nfeStatusServicoNF"),
                             {QStringLiteral("nfeStatusServicoNF2Result"), QStringLiteral("NfeStatusServicoNFResult"),
                              QStringLiteral("nfeResultMsg")},
                             {107}})
{
}

void TNFeStatusServico::Clear()
{
    TNFeWebService::Clear();
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    dhRecbto = QDateTime();
    TMed = 0;
    dhRetorno = QDateTime();
    xObs.clear();
    tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
}

void TNFeStatusServico::DefinirServicoEAction()
{
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    if (VersaoAcimaDe310()) {
        DefinirServicoEActionV4();
        return;
    }
    if (c.WebServices().UFCodigo() == 29 && c.Geral().ModeloDF() == TfscModeloDF::moNFe
        && c.Geral().VersaoDF == TfscVersaoDF::ve310 && c.Geral().FormaEmissao == TfscTipoEmissao::teNormal) {
        Servico = UrlBaseWSDL() + QStringLiteral("NfeStatusServico");
        SoapAction = Servico + QStringLiteral("/NfeStatusServicoNF");
        return;
    }
    Servico = UrlBaseWSDL() + QStringLiteral("NfeStatusServico2");
    SoapAction = Servico;
}

void TNFeStatusServico::DefinirDadosMsg()
{
    TConsStatServ cons(VersaoServico, QStringLiteral("xmlns=\"") + VIRuNFe().GetNameSpaceURI() + u'"', QString(), true);
    cons.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    DadosMsg = cons.GerarXML();
}

bool TNFeStatusServico::TratarResposta()
{
    ExtrairRetorno();
    TRetConsStatServ ret;
    ret.XmlRetorno = RetWS;
    if (!ret.LerXml())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + kCRLF + RetornoWS);
    versao = ret.versao;
    tpAmb = ret.tpAmb == TVIRuTipoAmbiente::taProducao ? TfscTipoAmbiente::taProducao : TfscTipoAmbiente::taHomologacao;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    dhRecbto = ret.dhRecbto;
    // The shared authority of RS has been seen answering an hour ahead outside summer time.
    if (URL.contains(DominioSVRS, Qt::CaseInsensitive) && ret.dhRecbto.isValid()) {
        const qint64 minutos = qAbs(VIRuNFe().Agora().secsTo(ret.dhRecbto)) / 60;
        if (minutos > 50 && !emHorarioDeVerao(cUF, ret.dhRecbto.date()))
            dhRecbto = ret.dhRecbto.addSecs(-3600);
    }
    TMed = ret.tMed;
    dhRetorno = ret.dhRetorno;
    xObs = ret.xObs;
    Msg = xMotivo + kCRLF + xObs;
    TWebServicesConf& ws = ConfiguracoesNFe().WebServices();
    if (ws.AjustaAguardaConsultaRet)
        ws.AguardarConsultaRet = TMed * 1000;
    return Sucesso(cStat);
}

QString TNFeStatusServico::MensagemDoResultado()
{
    return linha(QStringLiteral("Versão Layout: %1 "), versao)
        + linha(QStringLiteral("Ambiente: %1"), TpAmbParaTexto(tpAmb))
        + linha(QStringLiteral("Versão Aplicativo: %1 "), verAplic)
        + linha(QStringLiteral("Status Código: %1"), QString::number(cStat))
        + linha(QStringLiteral("Status Descrição: %1"), xMotivo)
        + linha(QStringLiteral("UF: %1"), SiglaUFDoCodigo(cUF))
        + linha(QStringLiteral("Recebimento: %1"), dataHoraTexto(dhRecbto))
        + linha(QStringLiteral("Tempo Médio: %1"), QString::number(TMed))
        + linha(QStringLiteral("Retorno: %1"), dataHoraTexto(dhRetorno))
        + linha(QStringLiteral("Observação: %1"), xObs);
}

QString TNFeStatusServico::MensagemDeErro(const std::exception&)
{
    return QStringLiteral("WebService Consulta Status serviço:") + kCRLF
        + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

// ---- TNFeConsultaCadastro

TNFeConsultaCadastro::TNFeConsultaCadastro(TVIRuNFe& owner)
    : TNFeWebService(owner, {TStatusVIRuNFe::stNFeCadastro, TLayOut::LayNfeCadastro, QStringLiteral("ped-cad"),
                             QStringLiteral("cad"), QStringLiteral("CadConsultaCadastro4"), QStringLiteral("/consultaCadastro"),
                             {QStringLiteral("consultaCadastroResult"), QStringLiteral("consultaCadastro2Result"),
                              QStringLiteral("nfeResultMsg"), QStringLiteral("consultaCadastro4Result")},
                             {111, 112}}),
      m_ret(std::make_unique<TRetConsCad>())
{
}

void TNFeConsultaCadastro::Clear()
{
    TNFeWebService::Clear();
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    DhCons = QDateTime();
    cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    m_ret = std::make_unique<TRetConsCad>();
}

void TNFeConsultaCadastro::setIE(const QString& valor)
{
    m_ie = valor;
    if (!valor.isEmpty()) {
        m_cnpj.clear();
        m_cpf.clear();
    }
}

void TNFeConsultaCadastro::setCNPJ(const QString& valor)
{
    m_cnpj = valor;
    if (!valor.isEmpty()) {
        m_ie.clear();
        m_cpf.clear();
    }
}

void TNFeConsultaCadastro::setCPF(const QString& valor)
{
    m_cpf = valor;
    if (!valor.isEmpty()) {
        m_ie.clear();
        m_cnpj.clear();
    }
}

bool TNFeConsultaCadastro::consultaMT() const
{
    return ConfiguracoesNFe().Geral().VersaoDF == TfscVersaoDF::ve400 && UF.toUpper() == QLatin1String("MT");
}

void TNFeConsultaCadastro::PrepararServico()
{
    TNFeWebService::PrepararServico();
    m_bodySalvo = BodyElement;
    if (consultaMT())
        BodyElement = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::EncerrarServico()
{
    TNFeWebService::EncerrarServico();
    if (!m_bodySalvo.isEmpty())
        BodyElement = m_bodySalvo;
}

void TNFeConsultaCadastro::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    const TConfiguracoesNFe& c = ConfiguracoesNFe();
    if (UF.isEmpty())
        UF = c.WebServices().UF();
    double versao = VersaoDFParaNumero(c.Geral().VersaoDF);
    VIRuNFe().TVIRuDFe::LerServicoDeParams(ModeloDFParaPrefixo(c.Geral().ModeloDF()), UF, c.WebServices().Ambiente,
                                          LayOutParaServico(Layout), versao, URL, Servico, SoapAction);
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    if (!VersaoAcimaDe310()) {
        Servico = UrlBaseWSDL() + QStringLiteral("CadConsultaCadastro2");
        SoapAction = Servico;
        return;
    }
    DefinirServicoEActionV4();
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad cons;
    cons.UF = UF;
    cons.IE = m_ie;
    cons.CNPJ = m_cnpj;
    cons.CPF = m_cpf;
    cons.Versao = VersaoServico;
    DadosMsg = cons.GerarXML();
    if (consultaMT())
        DadosMsg = QStringLiteral("<nfeDadosMsg>") + DadosMsg + QStringLiteral("</nfeDadosMsg>");
}

QString TNFeConsultaCadastro::CabecalhoCUF()
{
    return QStringLiteral("<cUF>") + QString::number(CodigoUFDaSigla(UF)) + QStringLiteral("</cUF>");
}

bool TNFeConsultaCadastro::TratarResposta()
{
    ExtrairRetorno();
    m_ret->XmlRetorno = RetWS;
    if (!m_ret->LerXML())
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + kCRLF + RetornoWS);
    versao = m_ret->versao;
    verAplic = m_ret->verAplic;
    cStat = m_ret->cStat;
    xMotivo = m_ret->xMotivo;
    DhCons = m_ret->dhCons;
    cUF = m_ret->cUF;
    Msg = xMotivo;
    return Sucesso(cStat);
}

QString TNFeConsultaCadastro::MensagemDoResultado()
{
    return linha(QStringLiteral("Versão Layout: %1 "), m_ret->versao)
        + linha(QStringLiteral("Versão Aplicativo: %1 "), m_ret->verAplic)
        + linha(QStringLiteral("Status Código: %1 "), QString::number(m_ret->cStat))
        + linha(QStringLiteral("Status Descrição: %1 "), m_ret->xMotivo)
        + linha(QStringLiteral("UF: %1 "), SiglaUFDoCodigo(m_ret->cUF))
        + linha(QStringLiteral("Consulta: %1 "), dataHoraTexto(m_ret->dhCons));
}

// ---- TNFeEnvioWebService

// No files of its own: the caller's message is saved by the caller.
TNFeEnvioWebService::TNFeEnvioWebService(TVIRuNFe& owner)
    : TNFeWebService(owner, {TStatusVIRuNFe::stEnvioWebService, TLayOut::LayNfeStatusServico, {}, {}, {}, {}, {}, {}})
{
}

void TNFeEnvioWebService::Clear()
{
    TNFeWebService::Clear();
    m_versao.clear();
}

void TNFeEnvioWebService::DefinirURL()
{
    URL = URLEnvio;
}

void TNFeEnvioWebService::DefinirServicoEAction()
{
    // The caller's action names both the service and the action.
    SoapAction = SoapActionEnvio;
    Servico = SoapAction;
}

void TNFeEnvioWebService::DefinirDadosMsg()
{
    m_versao.clear();
    try {
        TVIRuXmlDocument doc;
        doc.LoadFromXml(XMLEnvio);
        if (const TVIRuXmlNode* raiz = doc.Root())
            m_versao = ConteudoDoAtributo(raiz->Attributes().GetItem(QStringLiteral("versao")));
    } catch (const std::exception&) {
        // an unreadable message is sent as given; the authority answers for it
    }
    DadosMsg = XMLEnvio;
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap()
{
    return QStringLiteral("<versaoDados>") + m_versao + QStringLiteral("</versaoDados>");
}

bool TNFeEnvioWebService::TratarResposta()
{
    const QRegularExpression corpo(QStringLiteral("<(?:[A-Za-z_][\\w.-]*:)?Body(?:\\s[^>]*)?>(.*)</(?:[A-Za-z_][\\w.-]*:)?Body\\s*>"),
                                   QRegularExpression::CaseInsensitiveOption
                                       | QRegularExpression::DotMatchesEverythingOption);
    RetWS = corpo.match(RetornoWS).captured(1);
    ExigirRetornoWS();
    return true;
}

QString TNFeEnvioWebService::MensagemDeErro(const std::exception&)
{
    return QStringLiteral("WebService: ") + Servico + kCRLF + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}
