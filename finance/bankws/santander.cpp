#include "finance/bankws/santander.h"

#include <QRegularExpression>

namespace SantanderWS {

// The service's fixed port; a host given with its own port (a test server) keeps that one.
QString url(const TBoletoWS& ws, const QString& chave, const QString& caminho)
{
    const QString host = ws.Host(chave);
    return QStringLiteral("https://") + host + (host.contains(u':') ? QString() : QStringLiteral(":443")) + caminho;
}

}  // namespace SantanderWS

TBoletoW_Santander::TBoletoW_Santander(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSSOAP(boletoWS, boleto)
{
    IniciarEnvelope();
}

QString TBoletoW_Santander::atributos(const QString& chaveNamespace) const
{
    return QStringLiteral("xmlns:impl=\"http://%1/\" xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" ")
        .arg(FBoletoWS.Host(chaveNamespace));
}

QString TBoletoW_Santander::DefinirAtributosEnvelope() { return atributos(QStringLiteral("santander.ns.cobranca")); }

void TBoletoW_Santander::DefinirURL()
{
    FPURL.clear();
    DefinirServicoEAction();
    FPVersaoServico = WebService().VersaoDF;
}

void TBoletoW_Santander::DefinirServicoEAction()
{
    if (Operacao() == TOperacao::tpTicket) {
        FPServico = SantanderWS::url(FBoletoWS, QStringLiteral("santander.ticket"), QStringLiteral("/dl-ticket-services/TicketEndpointService"));
        FPSoapEnvelopeAtributtes = atributos(QStringLiteral("santander.ns.ticket"));
        FPSoapAction = OperacaoToStr(TOperacao::tpTicket);
    } else {
        FPServico = SantanderWS::url(FBoletoWS, QStringLiteral("santander.cobranca"), QStringLiteral("/ymbsrv/CobrancaV3EndpointService"));
        FPSoapEnvelopeAtributtes = DefinirAtributosEnvelope();
        FPSoapAction = Operacao() == TOperacao::tpInclui ? OperacaoToStr(TOperacao::tpInclui) : QString();
    }
    FPURL = FPServico;
}

void TBoletoW_Santander::DefinirRootElement()
{
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_Santander::GerarHeader() {}

void TBoletoW_Santander::DefinirEnvelopeSoap()
{
    FPEnvelopeSoap = QStringLiteral("<soapenv:Envelope ") + FPSoapEnvelopeAtributtes
        + QStringLiteral("><soapenv:Header/><soapenv:Body>") + DadosSemDeclaracao()
        + QStringLiteral("</soapenv:Body></soapenv:Envelope>");
    FPMimeType = QStringLiteral("text/xml; charset=utf-8");
}

void TBoletoW_Santander::GerarDados()
{
    if (!FTitulo || Operacao() != TOperacao::tpInclui)
        return;
    const TVIRuTitulo& t = *FTitulo;
    TGerador& g = FGerador;
    const auto campo = [&g](const char* tag, int min, int max, const QString& valor) {
        g.wCampo(TfscTipoCampo::tcStr, QString(), QLatin1String(tag), min, max, 1, valor.trimmed());
    };
    g.wGrupo(QStringLiteral("impl:registraTitulo"));
    g.wGrupo(QStringLiteral("dto"));
    // a document date the title left empty goes as the service's zero date
    campo("dtNsu", 8, 8, (t.DataDocumento.isValid() ? t.DataDocumento : QDate(1899, 12, 30)).toString(QStringLiteral("ddMMyyyy")));
    campo("estacao", 0, 256, FBoleto->Cedente().CedenteWS.ClientID);
    campo("nsu", 0, 256, t.NumeroDocumento + QString::number(t.Parcela()));
    campo("ticket", 0, 256, t.Mensagem.join(QStringLiteral("\n")));
    campo("tpAmbiente", 1, 1, WebService().Ambiente == TTipoAmbienteWS::tawsProducao ? QStringLiteral("P") : QStringLiteral("T"));
    g.wGrupo(QStringLiteral("/dto"));
    g.wGrupo(QStringLiteral("/impl:registraTitulo"));
}

bool TRetornoEnvio_Santander::RetornoEnvio(int indice)
{
    FRetWS = ConteudoDe(FRetWS, QStringLiteral("soapenv:Body")).trimmed();
    return TRetornoEnvioSOAP::RetornoEnvio(indice);
}

bool TRetornoEnvio_Santander::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    TLeitor& l = FLeitor;
    l.Arquivo.remove(QStringLiteral("ns2:"));
    static const QRegularExpression envelope(QStringLiteral("soapenv:Envelope xmlns:soapenv=\"[^\"]*\""));
    l.Arquivo.remove(envelope);
    l.Grupo = l.Arquivo;
    try {
        const auto texto = [&l](const char* tag) { return l.rCampo(TfscTipoCampo::tcStr, QLatin1String(tag)).toString(); };
        bool lido = false;
        if (!l.rExtrai(1, QStringLiteral("registraTituloResponse")).isEmpty()) {
            r.DadosRet.ControleNegocial.NSU = texto("NSU");
            r.DadosRet.IDBoleto.NossoNum = texto("nossoNumero");
            r.DadosRet.IDBoleto.LinhaDig = texto("linDig");
            r.DadosRet.IDBoleto.CodBarras = texto("cdBarra");
            r.DadosRet.Excecao = texto("descricaoErro");
            lido = true;
        }
        l.Grupo = l.Arquivo;
        if (!l.rExtrai(1, QStringLiteral("TicketResponse")).isEmpty()) {
            r.CodRetorno = texto("retCode");
            r.DadosRet.ControleNegocial.Retorno = texto("ticket");
            lido = true;
        }
        // neither answer: a fault or an error page reaches the title as a rejection
        if (!lido)
            RejeitarSeErroHTTP(r);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
