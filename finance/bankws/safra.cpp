#include "finance/bankws/safra.h"

#include "finance/bankws/jsonordenado.h"
#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace BoletoWSUtil;

namespace SafraWS {

// The gateway takes a date that is not set as the day zero of its calendar.
QString data(const QDate& d)
{
    return (d.isValid() ? d : QDate(1899, 12, 30)).toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace SafraWS


TBoletoW_Safra::TBoletoW_Safra(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/json");
    FPIdentificador = QStringLiteral("Safra-Correlation-ID: ") + boletoWS.CorrelacaoSafra;
    OAuth().setURL(QStringLiteral("https://") + host() + QStringLiteral("/gateway/v1/oauth2/token"));
}

QString TBoletoW_Safra::host() const
{
    return FBoletoWS.Host(WebService().Ambiente == TTipoAmbienteWS::tawsProducao ? QStringLiteral("safra.producao")
                                                                                 : QStringLiteral("safra.homologacao"));
}

void TBoletoW_Safra::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + GerarTokenAutenticacao();
}

void TBoletoW_Safra::DefinirContentType() { FPContentType = QStringLiteral("application/json"); }

QString TBoletoW_Safra::GerarTokenAutenticacao()
{
    OAuth().Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Safra::DefinirParamOAuth()
{
    CarregarCertificadosSSL();
    const TVIRuCedenteWS& ws = FBoleto->Cedente().CedenteWS;
    FParamsOAuth = QStringLiteral("client_id=%1&username=%2&password=%3&refresh_token=&grant_type=password")
                       .arg(ws.ClientID, ws.KeyUser, ws.ClientSecret);
}

void TBoletoW_Safra::DefinirURL()
{
    const QString base = QStringLiteral("https://") + host() + QStringLiteral("/gateway/cobrancas/v1");
    if (Operacao() == TOperacao::tpInclui) {
        FPURL = base + QStringLiteral("/boletos");
    } else if (Operacao() == TOperacao::tpConsulta) {
        const bool producao = WebService().Ambiente == TTipoAmbienteWS::tawsProducao;
        const TVIRuCedente& c = FBoleto->Cedente();
        QStringList itens{QStringLiteral("agencia=") + (producao ? c.Agencia() : QString()),
                          QStringLiteral("conta=") + (producao ? c.Conta() : QString())};
        if (FTitulo && !FTitulo->NossoNumero().isEmpty())
            itens.append(QStringLiteral("numero=") + FTitulo->NossoNumero());
        if (FTitulo && !FTitulo->SeuNumero.isEmpty())
            itens.append(QStringLiteral("numeroCliente=") + FTitulo->SeuNumero);
        FPURL = base + QStringLiteral("/boletos?") + itens.join(u'&');
    } else {
        FPURL = base;
    }
}

void TBoletoW_Safra::GerarHeader()
{
    DefinirContentType();
    if (FTitulo)
        FPKeyUser.clear();
}

void TBoletoW_Safra::GerarDados()
{
    DefinirURL();
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        if (FTitulo)
            FPDadosMsg = incluir();
        break;
    case TOperacao::tpConsulta:
        FMetodoHTTP = TMetodoHTTP::htGET;
        FPDadosMsg.clear();
        break;
    default:
        OperacaoNaoImplementada();
    }
}

QString TBoletoW_Safra::incluir() const
{
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    bool contaOk = false;
    const qint64 conta = c.Conta().trimmed().toLongLong(&contaOk);
    if (!contaOk)
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Conta \"%1\" não é um número. ").arg(c.Conta()));
    JsonObjeto doc;
    doc.texto(QStringLiteral("numero"), Digitos(FBoleto->Banco().MontarCampoNossoNumero(t)).left(15))
        .texto(QStringLiteral("numeroCliente"), t.SeuNumero.left(10))
        .inteiro(QStringLiteral("diasDevolucao"), 90)
        .texto(QStringLiteral("especie"), QStringLiteral("01"))
        .texto(QStringLiteral("dataVencimento"), SafraWS::data(t.Vencimento()))
        .numero(QStringLiteral("valor"), t.ValorDocumento())
        .inteiro(QStringLiteral("codigoMoeda"), 9)
        .inteiro(QStringLiteral("quantidadeDiasProtesto"), t.DiasDeProtesto())
        .texto(QStringLiteral("campoLivre"), QString())
        .inteiro(QStringLiteral("fidc"), 0)
        .texto(QStringLiteral("danfe"), QString())
        .numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento);
    if (t.ValorDesconto + t.ValorDesconto2 + t.ValorDesconto3 > Currency()) {
        JsonObjeto d;
        const std::pair<QDate, Currency> descontos[] = {
            {t.DataDesconto, t.ValorDesconto}, {t.DataDesconto2, t.ValorDesconto2}, {t.DataDesconto3, t.ValorDesconto3}};
        const char* sufixos[] = {"", "2", "3"};
        for (int i = 0; i < 3; ++i)
            if (descontos[i].first.isValid())
                d.texto(QStringLiteral("data") + QLatin1String(sufixos[i]), SafraWS::data(descontos[i].first))
                    .numero(QStringLiteral("valor") + QLatin1String(sufixos[i]), ArredondarABNT(descontos[i].second));
        d.inteiro(QStringLiteral("tipoDesconto"), 1);
        doc.objeto(QStringLiteral("desconto"), d);
    }
    if (t.PercentualMulta + t.ValorMoraJuros > Currency()) {
        JsonObjeto m;
        if (t.PercentualMulta > Currency()) {
            Currency taxa = t.PercentualMulta;
            if (t.MultaValorFixo) {
                // a fixed fine goes as its rate on the slip's value, exact to the cent
                const qint64 valor = t.ValorDocumento().raw();
                if (valor <= 0)
                    throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Multa em valor fixo exige o valor do documento. "));
                qint64 centesimos = t.PercentualMulta.raw() * 10000 / valor;
                const qint64 resto = t.PercentualMulta.raw() * 10000 % valor;
                if (2 * resto > valor || (2 * resto == valor && centesimos % 2 != 0))
                    ++centesimos;
                taxa = Currency::fromRaw(centesimos * 100);
            }
            m.texto(QStringLiteral("dataMulta"), SafraWS::data(t.DataMulta)).numero(QStringLiteral("taxaMulta"), taxa);
        }
        m.texto(QStringLiteral("dataJuros"), SafraWS::data(t.DataMoraJuros)).numero(QStringLiteral("taxaJuros"), t.ValorMoraJuros);
        doc.objeto(QStringLiteral("multa"), m);
    }
    const TVIRuSacado& s = t.Sacado;
    const QString documento = Digitos(s.CNPJCPF);
    doc.objeto(QStringLiteral("pagador"), JsonObjeto()
                   .texto(QStringLiteral("nome"), s.NomeSacado.left(40))
                   .texto(QStringLiteral("tipoPessoa"), documento.size() == 11 ? QStringLiteral("F") : QStringLiteral("J"))
                   .texto(QStringLiteral("numeroDocumento"), documento)
                   .texto(QStringLiteral("email"), s.Email.left(50))
                   .objeto(QStringLiteral("endereco"), JsonObjeto()
                               .texto(QStringLiteral("logradouro"), s.Logradouro.left(40) + QStringLiteral(", ") + s.Numero
                                                                        + QStringLiteral(", ") + s.Complemento)
                               .texto(QStringLiteral("bairro"), s.Bairro.left(10))
                               .texto(QStringLiteral("cidade"), s.Cidade.left(15))
                               .texto(QStringLiteral("uf"), s.UF)
                               .texto(QStringLiteral("cep"), Digitos(s.CEP))));
    doc.objeto(QStringLiteral("mensagem"), JsonObjeto().inteiro(QStringLiteral("posicao"), 1).texto(QStringLiteral("mensagem"), QString()));
    return JsonObjeto()
        .texto(QStringLiteral("agencia"), c.Agencia())
        .texto(QStringLiteral("conta"), QString::number(conta) + c.ContaDigito)
        .objeto(QStringLiteral("Documento"), doc)
        .json();
}

bool TRetornoEnvio_Safra::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using namespace LeitorJson;
    r.JSONEnvio = FEnvWS;
    r.HTTPResultCode = FHTTPResultCode;
    if (FRetWS.isEmpty())
        return true;
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    switch (FHTTPResultCode) {
    case 400:
    case 415:
        for (const QJsonValue& v : o.value(QLatin1String("violacoes")).toArray()) {
            const QJsonObject x = v.toObject();
            Rejeitar(r, Texto(x, QStringLiteral("codigo")), Texto(x, QStringLiteral("parametro")),
                     Texto(x, QStringLiteral("razao")) + QStringLiteral(" de ") + Texto(x, QStringLiteral("propriedade"))
                         + QStringLiteral(" Valor :") + Texto(x, QStringLiteral("valor")));
        }
        break;
    case 404:
        if (!Texto(o, QStringLiteral("codigo")).isEmpty())
            Rejeitar(r, Texto(o, QStringLiteral("codigo")), Texto(o, QStringLiteral("parametro")), Texto(o, QStringLiteral("mensagem")));
        break;
    case 422:
        if (!Texto(o, QStringLiteral("code")).isEmpty())
            Rejeitar(r, Texto(o, QStringLiteral("code")), {}, Texto(o, QStringLiteral("message")));
        break;
    default:
        break;
    }
    if (r.ListaRejeicao.empty() && Operacao() == TOperacao::tpInclui && o.value(QLatin1String("data")).isObject()) {
        const QJsonObject d = o.value(QLatin1String("data")).toObject();
        TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
        TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
        id.CodBarras = Texto(d, QStringLiteral("codigoBarras"));
        id.NossoNum = Texto(d, QStringLiteral("numero"));
        t.SeuNumero = Texto(d, QStringLiteral("numeroCliente"));
        t.CodBarras = id.CodBarras;
        t.LinhaDig = id.LinhaDig;
        t.NossoNumero = id.NossoNum;
    }
    return true;
}

bool TRetornoEnvio_Safra::LerListaRetorno()
{
    using namespace LeitorJson;
    TVIRuBoletoRetornoWS& r = NovoRegistroLista();
    if (FRetWS.isEmpty())
        return true;
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    if ((FHTTPResultCode == 400 || FHTTPResultCode == 404) && !Texto(o, QStringLiteral("codigo")).isEmpty())
        Rejeitar(r, Texto(o, QStringLiteral("codigo")), Texto(o, QStringLiteral("parametro")), Texto(o, QStringLiteral("mensagem")));
    if (!r.ListaRejeicao.empty())
        return true;
    const QJsonArray itens = o.value(QLatin1String("content")).toArray();
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const QJsonObject c = itens.at(i).toObject();
        TVIRuBoletoRetornoWS& rr = i == 0 ? r : FVIRuBoleto.CriarRetornoWebNaLista();
        TVIRuBoletoIDBoleto& id = rr.DadosRet.IDBoleto;
        TVIRuBoletoTituloRet& t = rr.DadosRet.TituloRet;
        id.CodBarras = t.CodBarras = Texto(c, QStringLiteral("codigoBarras"));
        id.LinhaDig = t.LinhaDig = Texto(c, QStringLiteral("linhaDigitavel"));
        id.NossoNum = t.NossoNumero = Texto(c, QStringLiteral("nossoNumero"));
        rr.indicadorContinuidade = false;
        t.Vencimento = DataAnoMesDia(Texto(c, QStringLiteral("dataVencimento")));
        t.ValorDocumento = t.ValorAtual = Moeda(c, QStringLiteral("valorNominal"));
        t.ValorPago = Moeda(c, QStringLiteral("valorTotalRecebimento"));
        t.ValorMoraJuros = Moeda(c.value(QLatin1String("mora")).toObject(), QStringLiteral("valor"));
        t.PercentualMulta = Moeda(c.value(QLatin1String("multa")).toObject(), QStringLiteral("taxa"));
        t.SeuNumero = Texto(c, QStringLiteral("seuNumero"));
        t.DataRegistro = DataAnoMesDia(Texto(c, QStringLiteral("dataEmissao")));
        t.EstadoTituloCobranca = Texto(c, QStringLiteral("situacao"));
        t.DataMovimento = t.DataCredito = DataAnoMesDia(Texto(c, QStringLiteral("dataHoraSituacao")));
        const QJsonObject p = c.value(QLatin1String("pagador")).toObject();
        t.Sacado.NomeSacado = Texto(p, QStringLiteral("nome"));
        t.Sacado.Cidade = Texto(p, QStringLiteral("cidade"));
        t.Sacado.UF = Texto(p, QStringLiteral("uf"));
        t.Sacado.Bairro = Texto(p, QStringLiteral("bairro"));
        t.Sacado.CEP = Texto(p, QStringLiteral("cep"));
        t.Sacado.Numero = Texto(p, QStringLiteral("numero"));
        t.Sacado.Logradouro = Texto(p, QStringLiteral("logradouro"));
        t.Sacado.CNPJCPF = Texto(p, QStringLiteral("cpfCnpj"));
        const QString& s = t.EstadoTituloCobranca;
        if (s == QLatin1String("CANCELADO") || s == QLatin1String("EXPIRADO") || s == QLatin1String("PAGO")) {
            t.ValorPago = t.ValorDocumento;
            t.DataBaixa = t.DataMovimento;
        }
    }
    return true;
}
