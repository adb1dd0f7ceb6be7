#include "finance/bankws/santander.h"

#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QJsonArray>
#include <QJsonDocument>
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

// ---- collection API ----

namespace SantanderWS {

QString valor(Currency v) { return v.toString(2, u'.'); }
QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

QString tipoDocumento(const QString& digitos)
{
    return digitos.size() > 11 ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
}

// Restores the beneficiary's PIX indicator and the filter's situation after a repeated request.
struct Restaurar {
    bool& pix;
    TVIRuIndicadorSituacaoBoleto& situacao;
    bool pixAntes;
    ~Restaurar()
    {
        pix = pixAntes;
        situacao = TVIRuIndicadorSituacaoBoleto::isbNenhum;
    }
};

}  // namespace SantanderWS

TBoletoW_Santander_API::TBoletoW_Santander_API(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept.clear();
    OAuth().setURL(QStringLiteral("https://") + host() + QStringLiteral("/auth/oauth/v2/token"));
    OAuth().Payload = true;
}

QString TBoletoW_Santander_API::host() const
{
    return FBoletoWS.Host(WebService().Ambiente == TTipoAmbienteWS::tawsSandBox ? QStringLiteral("santander.api.sandbox")
                                                                                : QStringLiteral("santander.api.producao"));
}

void TBoletoW_Santander_API::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + GerarTokenAutenticacao();
}

void TBoletoW_Santander_API::DefinirContentType() { FPContentType = QStringLiteral("application/json"); }

QString TBoletoW_Santander_API::GerarTokenAutenticacao()
{
    OAuth().Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Santander_API::DefinirParamOAuth()
{
    const TVIRuCedenteWS& ws = FBoleto->Cedente().CedenteWS;
    FParamsOAuth = QStringLiteral("grant_type=client_credentials&client_id=") + ws.ClientID + QStringLiteral("&client_secret=")
        + ws.ClientSecret;
}

void TBoletoW_Santander_API::GerarHeader()
{
    ClearHeaderParams();
    AddHeaderParam(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate, compress"));
    DefinirContentType();
    if (FTitulo)
        FPIdentificador = QStringLiteral("X-Application-Key: ") + FBoleto->Cedente().CedenteWS.ClientID;
}

void TBoletoW_Santander_API::DefinirURL()
{
    const TVIRuCedente& c = FBoleto->Cedente();
    const QString base = QStringLiteral("https://") + host() + QStringLiteral("/collection_bill_management/v2");
    if (Operacao() == TOperacao::tpConsultaDetalhe) {
        QString nn = FTitulo ? FTitulo->NossoNumero() : QString();
        if (WebService().Ambiente == TTipoAmbienteWS::tawsSandBox) {
            while (nn.size() > 1 && nn.startsWith(u'0'))
                nn.remove(0, 1);
            nn = nn.leftJustified(8, u'0', true);
        }
        QString consulta;
        if (c.CedenteWS.IndicadorPix)
            consulta = u'/' + c.Convenio + u'.' + nn + QStringLiteral("?tipoConsulta=bankslip");
        else if (WebService().Filtro().indicadorSituacao == TVIRuIndicadorSituacaoBoleto::isbBaixado)
            consulta = u'/' + c.Convenio + u'.' + nn + QStringLiteral("?tipoConsulta=settlement");
        else
            consulta = QStringLiteral("?beneficiaryCode=") + c.Convenio + QStringLiteral("&bankNumber=") + nn;
        FPURL = base + QStringLiteral("/bills") + consulta;
    } else {
        FPURL = base + QStringLiteral("/workspaces/") + c.CedenteWS.KeyUser + QStringLiteral("/bank_slips");
    }
}

JsonObjeto TBoletoW_Santander_API::desconto(bool isento) const
{
    const TVIRuTitulo& t = *FTitulo;
    QString valores[3];
    JsonObjeto d;
    if (t.DataDesconto.isValid()) {
        const std::pair<Currency, TVIRuTipoDesconto> faixas[] = {
            {t.ValorDesconto, t.TipoDesconto}, {t.ValorDesconto2, t.TipoDesconto2}, {t.ValorDesconto3, t.TipoDesconto3}};
        for (int i = 0; i < 3; ++i)
            valores[i] = isento || faixas[i].second == TVIRuTipoDesconto::tdNaoConcederDesconto ? QStringLiteral("0.00")
                                                                                               : SantanderWS::valor(faixas[i].first);
        QString tipo = QStringLiteral("ISENTO");
        if (!isento) {
            using D = TVIRuTipoDesconto;
            switch (t.TipoDesconto) {
            case D::tdNaoConcederDesconto: tipo = QStringLiteral("ISENTO"); break;
            case D::tdValorFixoAteDataInformada: tipo = QStringLiteral("VALOR_DATA_FIXA"); break;
            case D::tdValorAntecipacaoDiaCorrido: tipo = QStringLiteral("VALOR_DIA_CORRIDO"); break;
            case D::tdValorAntecipacaoDiaUtil: tipo = QStringLiteral("VALOR_DIA_UTIL"); break;
            default: throw EVIRuBoletoWSException(QStringLiteral("Modalidade de desconto não permitida"));
            }
        }
        d.texto(QStringLiteral("type"), tipo)
            .objeto(QStringLiteral("discountOne"), JsonObjeto().texto(QStringLiteral("value"), valores[0])
                                                     .texto(QStringLiteral("limitDate"), SantanderWS::data(t.DataDesconto)));
    }
    if (t.DataDesconto2.isValid())
        d.objeto(QStringLiteral("discountTwo"), JsonObjeto().texto(QStringLiteral("value"), valores[1])
                                                    .texto(QStringLiteral("limitDate"), SantanderWS::data(t.DataDesconto2)));
    if (t.DataDesconto3.isValid())
        d.objeto(QStringLiteral("discountThree"), JsonObjeto().texto(QStringLiteral("value"), valores[2])
                                                      .texto(QStringLiteral("limitDate"), SantanderWS::data(t.DataDesconto3)));
    return d;
}

QString TBoletoW_Santander_API::incluir() const
{
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    if (t.PercentualMulta > Currency() && t.MultaValorFixo)
        throw EVIRuBoletoWSException(QStringLiteral("Permitido multa apenas como percentual!"));
    if (t.CodigoMoraJuros != TVIRuCodigoJuros::cjTaxaMensal && t.CodigoMoraJuros != TVIRuCodigoJuros::cjIsento)
        throw EVIRuBoletoWSException(QStringLiteral("Permitido apenas taxa mensal de juros"));
    const QDate hoje = QDate::currentDate();
    const TVIRuSacado& s = t.Sacado;
    const QString doc = BoletoWSUtil::Digitos(s.CNPJCPF);
    const QString cep = BoletoWSUtil::Digitos(s.CEP).rightJustified(8, u'0', true);
    JsonObjeto o;
    o.texto(QStringLiteral("nsuCode"), t.NossoNumero())
        .texto(QStringLiteral("environment"),
               WebService().Ambiente == TTipoAmbienteWS::tawsHomologacao ? QStringLiteral("TESTE") : QStringLiteral("PRODUCAO"))
        .texto(QStringLiteral("nsuDate"), SantanderWS::data(hoje))
        .texto(QStringLiteral("covenantCode"), c.Convenio)
        .texto(QStringLiteral("bankNumber"), t.NossoNumero())
        .texto(QStringLiteral("clientNumber"), t.NumeroDocumento)
        .texto(QStringLiteral("dueDate"), SantanderWS::data(t.Vencimento()))
        .texto(QStringLiteral("issueDate"), SantanderWS::data(hoje))
        .texto(QStringLiteral("nominalValue"), SantanderWS::valor(t.ValorDocumento()))
        .objeto(QStringLiteral("payer"), JsonObjeto()
                    .texto(QStringLiteral("name"), s.NomeSacado.left(40))
                    .texto(QStringLiteral("documentType"), SantanderWS::tipoDocumento(doc))
                    .texto(QStringLiteral("documentNumber"), doc)
                    .texto(QStringLiteral("address"), (s.Logradouro + u' ' + s.Numero).left(40).trimmed())
                    .texto(QStringLiteral("neighborhood"), s.Bairro.left(30))
                    .texto(QStringLiteral("city"), s.Cidade.left(20))
                    .texto(QStringLiteral("state"), s.UF)
                    .texto(QStringLiteral("zipCode"), cep.left(5) + u'-' + cep.right(3)));
    const QString docA = BoletoWSUtil::Digitos(s.SacadoAvalista.CNPJCPF);
    if (!docA.isEmpty())
        o.objeto(QStringLiteral("beneficiary"), JsonObjeto()
                     .texto(QStringLiteral("name"), s.SacadoAvalista.NomeAvalista)
                     .texto(QStringLiteral("documentType"), SantanderWS::tipoDocumento(docA))
                     .texto(QStringLiteral("documentNumber"), docA));
    static const std::pair<const char*, const char*> kEspecies[] = {
        {"DM", "DUPLICATA_MERCANTIL"}, {"NP", "NOTA_PROMISSORIA"}, {"NS", "DUPLICATA_SERVICO"}, {"REC", "RECIBO"}};
    QString especie = QStringLiteral("OUTROS");
    for (const auto& [sigla, nome] : kEspecies)
        if (t.EspecieDoc.compare(QLatin1String(sigla), Qt::CaseInsensitive) == 0)
            especie = QLatin1String(nome);
    o.texto(QStringLiteral("documentKind"), especie);
    if (t.ValorDesconto > Currency())
        o.objeto(QStringLiteral("discount"), desconto(false));
    if (t.PercentualMulta > Currency())
        o.texto(QStringLiteral("finePercentage"), SantanderWS::valor(t.PercentualMulta))
            .texto(QStringLiteral("fineQuantityDays"),
                   t.DataMulta.isValid() ? QString::number(qAbs(t.Vencimento().daysTo(t.DataMulta))) : QStringLiteral("0"));
    else
        o.texto(QStringLiteral("finePercentage"), QStringLiteral("0.00")).texto(QStringLiteral("fineQuantityDays"), QStringLiteral("0"));
    o.texto(QStringLiteral("interestPercentage"), SantanderWS::valor(t.ValorMoraJuros));
    if (t.ValorAbatimento > Currency())
        o.texto(QStringLiteral("deductionValue"), SantanderWS::valor(t.ValorAbatimento));
    if (t.DiasDeProtesto() != 0)
        o.texto(QStringLiteral("protestType"),
                t.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis ? QStringLiteral("DIAS_UTEIS") : QStringLiteral("DIAS_CORRIDOS"))
            .texto(QStringLiteral("protestQuantityDays"), QString::number(t.DiasDeProtesto()));
    else
        o.texto(QStringLiteral("protestType"), QStringLiteral("SEM_PROTESTO"));
    if (t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento())
        o.texto(QStringLiteral("writeOffQuantityDays"), QString::number(t.Vencimento().daysTo(t.DataBaixa)));
    o.texto(QStringLiteral("paymentType"), QStringLiteral("REGISTRO"));
    static const char* const kChaves[] = {"", "EMAIL", "CPF", "CNPJ", "CELULAR", "EVP"};
    if (c.PIX.TipoChavePIX != TVIRuPIXTipoChave::tchNenhuma)
        o.objeto(QStringLiteral("key"), JsonObjeto()
                     .texto(QStringLiteral("type"), QLatin1String(kChaves[int(c.PIX.TipoChavePIX)]))
                     .texto(QStringLiteral("dictKey"), c.PIX.Chave));
    const QString txId = FTitulo->QrCode().txId;
    if (!txId.isEmpty())
        o.texto(QStringLiteral("txId"), txId);
    if (!t.Mensagem.isEmpty()) {
        JsonArray linhas;
        for (const QString& linha : t.Mensagem)
            linhas.texto(linha);
        o.array(QStringLiteral("messages"), linhas);
    }
    return o.json();
}

QString TBoletoW_Santander_API::alterar() const
{
    const TVIRuTitulo& t = *FTitulo;
    JsonObjeto o;
    o.texto(QStringLiteral("covenantCode"), FBoleto->Cedente().Convenio).texto(QStringLiteral("bankNumber"), t.NossoNumero());
    using O = TVIRuTipoOcorrencia;
    switch (t.OcorrenciaOriginal.Tipo) {
    case O::toRemessaConcederAbatimento: o.texto(QStringLiteral("deductionValue"), SantanderWS::valor(t.ValorAbatimento)); break;
    case O::toRemessaCancelarAbatimento: o.texto(QStringLiteral("deductionValue"), QStringLiteral("0.00")); break;
    case O::toRemessaConcederDesconto:
    case O::toRemessaAlterarDesconto: o.objeto(QStringLiteral("discount"), desconto(false)); break;
    case O::toRemessaNaoConcederDesconto: o.objeto(QStringLiteral("discount"), desconto(true)); break;
    case O::toRemessaAlterarVencimento: o.texto(QStringLiteral("dueDate"), SantanderWS::data(t.Vencimento())); break;
    case O::toRemessaProtestar: o.texto(QStringLiteral("operation"), QStringLiteral("PROTESTAR")); break;
    case O::toRemessaSustarProtesto: o.texto(QStringLiteral("operation"), QStringLiteral("BAIXAR")); break;
    case O::toRemessaCancelarInstrucaoProtesto: o.texto(QStringLiteral("operation"), QStringLiteral("CANCELAR_PROTESTO")); break;
    case O::toRemessaDispensarJuros: o.texto(QStringLiteral("interestPercentage"), QStringLiteral("0.00")); break;
    case O::toRemessaAlterarSeuNumero: o.texto(QStringLiteral("clientNumber"), t.NumeroDocumento); break;
    case O::toRemessaAlterarNumeroDiasProtesto:
        o.texto(QStringLiteral("protestQuatilyDays"), QString::number(t.DiasDeProtesto()));
        break;
    case O::toRemessaAlterarMulta:
        if (t.PercentualMulta > Currency()) {
            if (t.MultaValorFixo)
                throw EVIRuBoletoWSException(QStringLiteral("Permitido multa apenas como percentual!"));
            o.texto(QStringLiteral("finePercentage"), SantanderWS::valor(t.PercentualMulta))
                .texto(QStringLiteral("FineDate"), SantanderWS::data(t.DataMulta));
        }
        break;
    case O::toRemessaDispensarMulta: o.texto(QStringLiteral("finePercentage"), QStringLiteral("0.00")); break;
    default: break;
    }
    return o.json();
}

void TBoletoW_Santander_API::GerarDados()
{
    FPDadosMsg.clear();
    if (!FTitulo) {
        if (Operacao() == TOperacao::tpConsulta)
            throw EVIRuBoletoWSException(NomeClasse() + MsgMetodoNaoImplementado(QStringLiteral("LerListaRetorno")));
        return;
    }
    const TVIRuCedente& c = FBoleto->Cedente();
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        FPDadosMsg = incluir();
        break;
    case TOperacao::tpAltera:
        FMetodoHTTP = TMetodoHTTP::htPATCH;
        FPDadosMsg = alterar();
        break;
    case TOperacao::tpBaixa:
        FMetodoHTTP = TMetodoHTTP::htPATCH;
        FPDadosMsg = JsonObjeto()
                         .texto(QStringLiteral("covenantCode"), c.Convenio)
                         .texto(QStringLiteral("bankNumber"), FTitulo->NossoNumero())
                         .texto(QStringLiteral("operation"), QStringLiteral("BAIXAR"))
                         .json();
        break;
    case TOperacao::tpConsultaDetalhe:
        FMetodoHTTP = TMetodoHTTP::htGET;
        break;
    default:
        OperacaoNaoImplementada();
    }
}

// A detail query of a PIX slip asks the slip and the bank-slip forms; an answer that says the
// slip was settled or written off asks (or sends) once more in the settlement form. The
// answers go to the reader as one array.
bool TBoletoW_Santander_API::Enviar()
{
    TVIRuCedente& c = FBoleto->Cedente();
    TVIRuBoletoWSFiltroConsulta& filtro = WebService().Filtro();
    bool resultado = TBoletoWSREST::Enviar();
    const QString a1 = FRetornoWS;
    QString a2, a3;
    if (c.CedenteWS.IndicadorPix && Operacao() == TOperacao::tpConsultaDetalhe) {
        SantanderWS::Restaurar r{c.CedenteWS.IndicadorPix, filtro.indicadorSituacao, true};
        c.CedenteWS.IndicadorPix = false;
        filtro.indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbNenhum;
        TBoletoWSREST::Enviar();
        a2 = u',' + FRetornoWS;
    }
    const QString maiusculas = a1.toUpper();
    if (maiusculas.contains(QLatin1String("LIQUIDADO")) || maiusculas.contains(QLatin1String("BAIXADO"))) {
        SantanderWS::Restaurar r{c.CedenteWS.IndicadorPix, filtro.indicadorSituacao, c.CedenteWS.IndicadorPix};
        c.CedenteWS.IndicadorPix = false;
        filtro.indicadorSituacao = TVIRuIndicadorSituacaoBoleto::isbBaixado;
        resultado = TBoletoWSREST::Enviar();
        a3 = u',' + FRetornoWS;
    }
    // nothing came back at all: the reader sees an empty answer, not an empty array
    FRetornoWS = QString(a1 + a2 + a3).remove(u',').trimmed().isEmpty() ? QString() : QStringLiteral("[ ") + a1 + a2 + a3 + QStringLiteral("  ]");
    return resultado;
}

namespace SantanderWS {

QDate dataIso(const QJsonObject& o, const char* chave)
{
    return LeitorJson::Data(o, QLatin1String(chave), QStringLiteral("yyyy-MM-dd"));
}

QString codigoBarras(const QJsonObject& o)
{
    return o.contains(QLatin1String("barCode")) ? LeitorJson::Texto(o, QStringLiteral("barCode"))
                                                : LeitorJson::Texto(o, QStringLiteral("barcode"));
}

}  // namespace SantanderWS

bool TRetornoEnvio_Santander_API::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using namespace LeitorJson;
    r.JSONEnvio = FEnvWS;
    r.HTTPResultCode = FHTTPResultCode;
    r.Header.Operacao = Operacao();
    if (FRetWS.isEmpty()) {
        static const std::pair<int, const char*> kSemCorpo[] = {
            {401, "Não autorizado/Autenticado"},
            {403, "Não Autorizado"},
            {404, "Informação não encontrada"},
            {406, "O recurso de destino não possui uma representação atual que seria aceitável"},
            {500, "Erro de Servidor, Aplicação está fora"},
            {501, "O servidor não oferece suporte à funcionalidade necessária para atender à solicitação"}};
        for (const auto& [codigo, texto] : kSemCorpo)
            if (codigo == FHTTPResultCode)
                Rejeitar(r, QString::number(codigo), {}, QString::fromUtf8(texto), QStringLiteral("%1 - %2").arg(codigo).arg(QString::fromUtf8(texto)));
        return true;
    }
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(FRetWS.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray()) {
        // not the API's JSON (a gateway page, say): the title's rejection with its text
        Rejeitar(r, QString::number(FHTTPResultCode), {}, FRetWSOriginal.left(1000));
        return false;
    }
    const QJsonArray itens = doc.array();
    r.JSON = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    if (itens.isEmpty())
        return FHTTPResultCode > 299 || (Operacao() != TOperacao::tpInclui && Operacao() != TOperacao::tpConsultaDetalhe);
    const QJsonObject i0 = itens.at(0).toObject();
    TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
    TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
    if (FHTTPResultCode > 299) {
        const QJsonArray erros = i0.value(QLatin1String("_errors")).toArray();
        if (!erros.isEmpty()) {
            r.CodRetorno = Texto(i0, QStringLiteral("_errorCode"));
            r.MsgRetorno = Texto(i0, QStringLiteral("_message"));
            for (const QJsonValue& v : erros) {
                const QJsonObject e = v.toObject();
                Rejeitar(r, Texto(e, QStringLiteral("_code")), {}, Texto(e, QStringLiteral("_message"))).Campo = Texto(e, QStringLiteral("_field"));
            }
        }
        return true;
    }
    if (Operacao() == TOperacao::tpInclui && (FHTTPResultCode == 200 || FHTTPResultCode == 201)) {
        id.CodBarras = t.CodBarras = SantanderWS::codigoBarras(i0);
        id.LinhaDig = t.LinhaDig = Texto(i0, QStringLiteral("digitableLine"));
        id.NossoNum = t.NossoNumero = Texto(i0, QStringLiteral("bankNumber"));
        t.Vencimento = SantanderWS::dataIso(i0, "dueDate");
        t.SeuNumero = Texto(i0, QStringLiteral("clientNumber"));
        t.DataProcessamento = SantanderWS::dataIso(i0, "entryDate");
        t.DataDocumento = SantanderWS::dataIso(i0, "issueDate");
        t.ValorDocumento = BoletoWSUtil::MoedaDeTexto(Texto(i0, QStringLiteral("nominalValue")));
        t.EMV = Texto(i0, QStringLiteral("qrCodePix"));
        t.UrlPix = Texto(i0, QStringLiteral("qrCodeUrl"));
        t.TxId = Texto(i0, QStringLiteral("txId"));
        const QJsonObject p = i0.value(QLatin1String("payer")).toObject();
        t.Sacado.CNPJCPF = Texto(p, QStringLiteral("documentNumber"));
        t.Sacado.NomeSacado = Texto(p, QStringLiteral("name"));
        t.Sacado.Logradouro = Texto(p, QStringLiteral("address"));
        t.Sacado.Bairro = Texto(p, QStringLiteral("neighborhood"));
        t.Sacado.Cidade = Texto(p, QStringLiteral("city"));
        t.Sacado.UF = Texto(p, QStringLiteral("state"));
        t.Sacado.CEP = Texto(p, QStringLiteral("zipCode"));
        const QJsonObject b = i0.value(QLatin1String("beneficiary")).toObject();
        t.SacadoAvalista.CNPJCPF = Texto(b, QStringLiteral("documentNumber"));
        t.SacadoAvalista.NomeAvalista = Texto(b, QStringLiteral("name"));
    } else if (Operacao() == TOperacao::tpConsultaDetalhe && FHTTPResultCode == 200) {
        const qsizetype n = itens.size();
        t.NossoNumero = Texto(i0, QStringLiteral("bankNumber"));
        t.SeuNumero = Texto(i0, QStringLiteral("clientNumber"));
        t.Vencimento = SantanderWS::dataIso(i0, "dueDate");
        t.DataDocumento = SantanderWS::dataIso(i0, "issueDate");
        t.ValorDocumento = Moeda(i0, QStringLiteral("nominalValue"));
        t.EstadoTituloCobranca = Texto(i0, QStringLiteral("status"));
        const bool pix = i0.contains(QLatin1String("bankSlipData"));
        if (pix) {
            const QJsonObject s = i0.value(QLatin1String("bankSlipData")).toObject();
            t.DataProcessamento = SantanderWS::dataIso(s, "processingDate");
            t.DataRegistro = SantanderWS::dataIso(s, "entryDate");
            t.DiasDeProtesto = int(Inteiro(s, QStringLiteral("protestQuantityDays")));
            t.QtdeParcelas = int(Inteiro(s, QStringLiteral("parcelsQuantity")));
            t.QtdePagamentoParcial = int(Inteiro(s, QStringLiteral("paidParcelsQuantity")));
            t.ValorRecebido = Moeda(s, QStringLiteral("amountReceived"));
            t.ValorMoraJuros = Moeda(s, QStringLiteral("interestPercentage"));
            t.LinhaDig = Texto(s, QStringLiteral("digitableLine"));
            t.CodBarras = SantanderWS::codigoBarras(s);
            const QJsonObject p = i0.value(QLatin1String("payerData")).toObject();
            t.Sacado.CNPJCPF = Texto(p, QStringLiteral("payerDocumentNumber"));
            t.Sacado.NomeSacado = Texto(p, QStringLiteral("payerName"));
            t.Sacado.Logradouro = Texto(p, QStringLiteral("payerAddress"));
            t.Sacado.Bairro = Texto(p, QStringLiteral("payerNeighborhood"));
            t.Sacado.Cidade = Texto(p, QStringLiteral("payerCounty"));
            t.Sacado.UF = Texto(p, QStringLiteral("payerStateAbbreviation"));
            t.Sacado.CEP = Texto(p, QStringLiteral("payerZipCode"));
            if (i0.contains(QLatin1String("qrCodeData")))
                t.EMV = Texto(i0.value(QLatin1String("qrCodeData")).toObject(), QStringLiteral("qrCode"));
        }
        const QJsonObject v = itens.at(pix && n >= 2 ? 1 : 0).toObject();
        if (t.CodigoEstadoTituloCobranca.isEmpty())
            t.CodigoEstadoTituloCobranca = Texto(v, QStringLiteral("statusComplement"));
        t.ValorDesconto = Moeda(v, QStringLiteral("discountValue"));
        t.ValorPago = Moeda(v, QStringLiteral("paidValue"));
        t.ValorMoraJuros = Moeda(v, QStringLiteral("interestValue"));
        t.ValorAbatimento = Moeda(v, QStringLiteral("deductionValue"));
        const qsizetype indice = pix ? (n >= 3 ? 2 : 1) : (n >= 2 ? 1 : 0);
        if (indice >= n)
            return false;
        const QJsonObject l = itens.at(indice).toObject();
        const QJsonArray liquidacao = l.value(QLatin1String("settlementData")).toArray();
        if (!liquidacao.isEmpty()) {
            const QJsonObject s = liquidacao.first().toObject();
            if (!t.DataCredito.isValid())
                t.DataCredito = SantanderWS::dataIso(s, "settlementCreditDate");
            if (!t.DataMovimento.isValid())
                t.DataMovimento = SantanderWS::dataIso(s, "settlementDate");
            if (!t.DataBaixa.isValid())
                t.DataBaixa = SantanderWS::dataIso(s, "settlementDate");
            t.ValorPago = Moeda(s, QStringLiteral("settlementCreditedValue"));
            if (t.CodigoEstadoTituloCobranca.isEmpty())
                t.CodigoEstadoTituloCobranca = Texto(s, QStringLiteral("settlementDescription"));
            if (t.EstadoTituloCobranca.isEmpty())
                t.EstadoTituloCobranca = Texto(s, QStringLiteral("status"));
            t.ValorTarifa = Moeda(s, QStringLiteral("settlementDutyValue"));
        }
        const QJsonArray baixa = l.value(QLatin1String("writeOffData")).toArray();
        if (!baixa.isEmpty()) {
            const QJsonObject b = baixa.first().toObject();
            if (!t.DataBaixa.isValid())
                t.DataBaixa = SantanderWS::dataIso(b, "writeOffDate");
            if (t.ValorPago == Currency())
                t.ValorPago = Moeda(b, QStringLiteral("writeOffValue"));
            if (t.CodigoEstadoTituloCobranca.isEmpty())
                t.CodigoEstadoTituloCobranca = Texto(b, QStringLiteral("writeOffDescription"));
        }
    }
    return true;
}
