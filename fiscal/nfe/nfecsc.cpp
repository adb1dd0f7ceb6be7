// The NFC-e security code administration: list, new code, revocation.
#include "fiscal/dfe/viruxmldocument.h"
#include "fiscal/nfe/nfewebservices.h"

QString TAdmCSCNFCe::GerarXML() const
{
    QString x = QStringLiteral("<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"") + Versao
        + QStringLiteral("\"><tpAmb>") + TpAmbParaTexto(tpAmb) + QStringLiteral("</tpAmb><indOp>") + IndOperacaoParaTexto(indOP)
        + QStringLiteral("</indOp><raizCNPJ>") + raizCNPJ.toHtmlEscaped() + QStringLiteral("</raizCNPJ>");
    if (indOP == TfscIndOperacao::ioRevogaCSC)
        x += QStringLiteral("<dadosCsc><idCsc>") + QString::number(idCsc).rightJustified(6, u'0')
            + QStringLiteral("</idCsc><codigoCsc>") + codigoCsc.toHtmlEscaped() + QStringLiteral("</codigoCsc></dadosCsc>");
    return x + QStringLiteral("</admCscNFCe>");
}

QString TAdmCSCNFCe::ObterNomeArquivo() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-ped-csc.xml");
}

bool TRetAdmCSCNFCe::LerXml()
{
    if (XmlRetorno.trimmed().isEmpty())
        return false;
    try {
        TVIRuXmlDocument doc;
        doc.LoadFromXml(XmlRetorno);
        TVIRuXmlNode* raiz = doc.Root();
        if (!raiz)
            return false;
        auto texto = [](TVIRuXmlNode* no, const char* nome) {
            TVIRuXmlNode* f = no->Childrens().FindAnyNs(QString::fromLatin1(nome));
            return f ? f->Content().trimmed() : QString();
        };
        TVIRuXmlAttribute* v = raiz->Attributes().GetItem(QStringLiteral("versao"));
        versao = v ? v->Content().trimmed() : QString();
        bool ok = false;
        tpAmb = TextoParaTpAmb(ok, texto(raiz, "tpAmb"));
        const TfscIndOperacao op = TextoParaIndOperacao(ok, texto(raiz, "indOp"));
        if (ok)
            indOp = op;
        cStat = texto(raiz, "cStat").toInt();
        xMotivo = texto(raiz, "xMotivo");
        dadosCsc.clear();
        for (TVIRuXmlNode* d : raiz->Childrens().FindAllAnyNs(QStringLiteral("dadosCsc")))
            dadosCsc.append({texto(d, "idCsc").toInt(), texto(d, "codigoCsc")});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVIRuNFe& owner)
    : TNFeWebService(owner, {TStatusVIRuNFe::stAdmCSCNFCe, TLayOut::LayAdministrarCSCNFCe, QString(), QString(),
                             QStringLiteral("CscNFCe"), QStringLiteral("/admCscNFCe"),
                             {QStringLiteral("admCscNFCeResult")}, {150, 151, 152, 153}})
{
}

void TAdministrarCSCNFCe::Clear()
{
    TNFeWebService::Clear();
    retAdmCSCNFCe = TRetAdmCSCNFCe();
}

void TAdministrarCSCNFCe::PrepararServico()
{
    TNFeWebService::PrepararServico();
    // This service keeps the header with the state and the data version on every layout.
    HeaderElement = QStringLiteral("nfeCabecMsg");
}

void TAdministrarCSCNFCe::DefinirServicoEAction()
{
    Servico = UrlBaseWSDL() + QStringLiteral("CscNFCe");
    SoapAction = Servico + QStringLiteral("/admCscNFCe");
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    TAdmCSCNFCe adm;
    adm.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    adm.raizCNPJ = RaizCNPJ;
    adm.indOP = indOP;
    adm.idCsc = idCsc;
    adm.codigoCsc = codigoCsc;
    adm.Versao = VersaoServico;
    DadosMsg = adm.GerarXML();
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    ExtrairRetorno();
    retAdmCSCNFCe.XmlRetorno = RetWS;
    if (!retAdmCSCNFCe.LerXml() || !RetWS.contains(QLatin1String("retAdmCscNFCe")))
        throw VIZAdARuZudoveziv(QStringLiteral("Erro ao obter resposta do webservice.") + QStringLiteral("\r\n") + RetornoWS);
    Msg = retAdmCSCNFCe.xMotivo;
    return Sucesso(retAdmCSCNFCe.cStat);
}

QString TAdministrarCSCNFCe::MensagemDoResultado()
{
    return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nStatus Código: %3 \r\nStatus Descrição: %4 \r\n")
        .arg(retAdmCSCNFCe.versao, TpAmbParaTexto(retAdmCSCNFCe.tpAmb), QString::number(retAdmCSCNFCe.cStat),
             retAdmCSCNFCe.xMotivo);
}

QString TAdministrarCSCNFCe::MensagemDeErro(const std::exception&)
{
    return QStringLiteral("WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.");
}

bool TWebServices::AdministraCSC(const QString& raizCNPJ, TfscIndOperacao indOP, int idCsc, const QString& codigoCsc)
{
    AdministrarCSCNFCe.RaizCNPJ = raizCNPJ;
    AdministrarCSCNFCe.indOP = indOP;
    AdministrarCSCNFCe.idCsc = idCsc;
    AdministrarCSCNFCe.codigoCsc = codigoCsc;
    if (!AdministrarCSCNFCe.Executar()) {
        AdministrarCSCNFCe.LancarErro(AdministrarCSCNFCe.Msg.trimmed().isEmpty()
                                          ? QStringLiteral("Erro ao obter resposta do webservice.")
                                          : AdministrarCSCNFCe.Msg);
        return false;
    }
    return true;
}
