#include "finance/bankws/sicoob.h"

#include "finance/bankws/jsonordenado.h"
#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

using namespace BoletoWSUtil;

namespace SicoobWS {

qint64 inteiro(const QString& texto, const char* campo, const QString& classe)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EVIRuBoletoWSException(classe + QStringLiteral(" %1 \"%2\" não é um número. ").arg(QLatin1String(campo), texto));
    return n;
}

// Every "." and "," a separator, the last one the decimal point; 0 when it is no number.
Currency decimalTolerante(QString texto)
{
    texto = texto.trimmed();
    const qsizetype ultimo = qMax(texto.lastIndexOf(u'.'), texto.lastIndexOf(u','));
    QString s;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'.' || c == u',') {
            if (i == ultimo)
                s += u'.';
        } else {
            s += c;
        }
    }
    return Currency::parse(s).value_or(Currency());
}

}  // namespace SicoobWS

TBoletoW_Sicoob::TBoletoW_Sicoob(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/json");
    OAuth().setURL(QStringLiteral("https://") + boletoWS.Host(QStringLiteral("sicoob.auth"))
                   + QStringLiteral("/auth/realms/cooperado/protocol/openid-connect/token"));
    OAuth().Payload = true;
}

QString TBoletoW_Sicoob::DataHora(const QDate& data)
{
    if (!data.isValid())
        return {};
    const QDateTime meiaNoite(data, QTime(0, 0));
    const int offset = meiaNoite.offsetFromUtc();
    const int absoluto = qAbs(offset);
    return data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00")
        + (offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + QStringLiteral("%1:%2").arg(absoluto / 3600, 2, 10, QLatin1Char('0')).arg((absoluto % 3600) / 60, 2, 10, QLatin1Char('0'));
}

bool TBoletoW_Sicoob::producao() const { return WebService().Ambiente == TTipoAmbienteWS::tawsProducao; }

QString TBoletoW_Sicoob::GerarRemessa()
{
    CarregarCertificadosSSL();
    return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_Sicoob::Enviar()
{
    CarregarCertificadosSSL();
    return TBoletoWSREST::Enviar();
}

void TBoletoW_Sicoob::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ")
        + (producao() ? GerarTokenAutenticacao() : FBoletoWS.TokenSandboxSicoob);
}

void TBoletoW_Sicoob::DefinirContentType() { FPContentType = QStringLiteral("application/json"); }

QString TBoletoW_Sicoob::GerarTokenAutenticacao()
{
    OAuth().Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Sicoob::DefinirParamOAuth()
{
    const TVIRuCedenteWS& ws = FBoleto->Cedente().CedenteWS;
    FParamsOAuth = QStringLiteral("client_id=%1&scope=%2&grant_type=client_credentials").arg(ws.ClientID, ws.Scope);
    OAuth().ExigirClientSecret = false;
}

void TBoletoW_Sicoob::GerarHeader()
{
    ClearHeaderParams();
    DefinirContentType();
    FPKeyUser.clear();
    const QString id = FBoleto->Cedente().CedenteWS.ClientID;
    if (!id.isEmpty())
        AddHeaderParam(QStringLiteral("client_id"), id);
}

QString TBoletoW_Sicoob::nossoNumeroCampo() const { return Digitos(FBoleto->Banco().MontarCampoNossoNumero(*FTitulo)); }

void TBoletoW_Sicoob::DefinirURL()
{
    const QString base = producao()
        ? QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("sicoob.api")) + QStringLiteral("/cobranca-bancaria/v2")
        : QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("sicoob.sandbox")) + QStringLiteral("/sicoob/sandbox/cobranca-bancaria/v2");
    using O = TVIRuTipoOcorrencia;
    switch (Operacao()) {
    case TOperacao::tpInclui: FPURL = base + QStringLiteral("/boletos"); break;
    case TOperacao::tpBaixa: FPURL = base + QStringLiteral("/boletos/baixa"); break;
    case TOperacao::tpAltera: {
        static const std::pair<O, const char*> kCaminhos[] = {
            {O::toRemessaBaixar, "/boletos/baixa"},
            {O::toRemessaAlterarSeuNumero, "/boletos/seu-numero"},
            {O::toRemessaConcederDesconto, "/boletos/descontos"},
            {O::toRemessaAlterarDesconto, "/boletos/descontos"},
            {O::toRemessaAlterarVencimento, "/boletos/prorrogacoes/data-vencimento"},
            {O::toRemessaProtestar, "/boletos/protestos"},
            {O::toRemessaSustarProtesto, "/boletos/protestos"},
            {O::toRemessaCobrarJurosMora, "/boletos/encargos/juros-mora"},
            {O::toRemessaAlterarJurosMora, "/boletos/encargos/juros-mora"},
            {O::toRemessaAlterarMulta, "/boletos/encargos/multas"},
            {O::toRemessaAlterarValorAbatimento, "/boletos/abatimentos"},
            {O::toRemessaAlterarEspecieTitulo, "/boletos/especie-documento"},
            {O::toRemessaExcluirNegativacaoSerasaBaixar, "/boletos/negativacoes"},
            {O::toRemessaPedidoNegativacao, "/boletos/negativacoes"},
            {O::toRemessaExcluirNegativacaoBaixar, "/boletos/negativacoes"}};
        FPURL = base;
        for (const auto& [tipo, caminho] : kCaminhos)
            if (FTitulo && tipo == FTitulo->OcorrenciaOriginal.Tipo)
                FPURL = base + QLatin1String(caminho);
        break;
    }
    case TOperacao::tpConsultaDetalhe: {
        QString numero = FTitulo ? Digitos(FTitulo->NossoNumero()) + FBoleto->Banco().CalcularDigitoVerificador(*FTitulo) : QString();
        while (numero.size() > 1 && numero.startsWith(u'0'))
            numero.remove(0, 1);
        FPURL = base + QStringLiteral("/boletos?numeroContrato=") + Digitos(FBoleto->Cedente().CodigoCedente)
            + QStringLiteral("&modalidade=1&nossoNumero=") + numero;
        break;
    }
    default: FPURL = base; break;
    }
}

namespace SicoobWS {

// The contract and its modality (1 when it is no number), first keys of every body.
JsonObjeto contrato(const TVIRuCedente& c)
{
    bool ok = false;
    qint64 modalidade = c.Modalidade.trimmed().toLongLong(&ok);
    if (!ok)
        modalidade = 1;
    JsonObjeto o;
    o.inteiro(QStringLiteral("numeroContrato"), c.CodigoCedente.trimmed().toLongLong()).inteiro(QStringLiteral("modalidade"), modalidade);
    return o;
}

void descontos(JsonObjeto& o, const TVIRuTitulo& t)
{
    using D = TVIRuTipoDesconto;
    if (t.TipoDesconto == D::tdNaoConcederDesconto) {
        o.inteiro(QStringLiteral("tipoDesconto"), 0);
        return;
    }
    if (t.TipoDesconto != D::tdCancelamentoDesconto)
        o.inteiro(QStringLiteral("tipoDesconto"), int(t.TipoDesconto))
            .texto(QStringLiteral("dataPrimeiroDesconto"), TBoletoW_Sicoob::DataHora(t.DataDesconto))
            .numero(QStringLiteral("valorPrimeiroDesconto"), t.ValorDesconto);
    if (t.DataDesconto2.isValid())
        o.texto(QStringLiteral("dataSegundoDesconto"), TBoletoW_Sicoob::DataHora(t.DataDesconto2))
            .numero(QStringLiteral("valorSegundoDesconto"), t.ValorDesconto2);
    if (t.DataDesconto3.isValid())
        o.texto(QStringLiteral("dataTerceiroDesconto"), TBoletoW_Sicoob::DataHora(t.DataDesconto3))
            .numero(QStringLiteral("valorTerceiroDesconto"), t.ValorDesconto3);
}

void juros(JsonObjeto& o, TVIRuTitulo& t)
{
    if (t.CodigoMora().isEmpty()) {
        const QString codigo = t.CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia ? QStringLiteral("1")
            : t.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal ? QStringLiteral("2") : QStringLiteral("3");
        try {
            t.setCodigoMora(codigo);
        } catch (const EVIRuBoleto&) {
            // a code the bank class does not list stays out of the title
        }
    }
    const int tipo = t.CodigoMora().trimmed().toInt();
    if (tipo == 0 || tipo == 3)
        o.inteiro(QStringLiteral("tipoJurosMora"), 3).inteiro(QStringLiteral("valorJurosMora"), 0);
    else if (tipo == 1 || tipo == 2)
        o.inteiro(QStringLiteral("tipoJurosMora"), tipo)
            .texto(QStringLiteral("dataJurosMora"), TBoletoW_Sicoob::DataHora(t.DataMoraJuros))
            .numero(QStringLiteral("valorJurosMora"), t.ValorMoraJuros);
}

void multa(JsonObjeto& o, const TVIRuTitulo& t)
{
    if (t.PercentualMulta > Currency())
        o.inteiro(QStringLiteral("tipoMulta"), t.MultaValorFixo ? 1 : 2)
            .texto(QStringLiteral("dataMulta"), TBoletoW_Sicoob::DataHora(t.DataMulta.isValid() ? t.DataMulta : t.DataMoraJuros))
            .numero(QStringLiteral("valorMulta"), t.PercentualMulta);
    else
        o.inteiro(QStringLiteral("tipoMulta"), 0).inteiro(QStringLiteral("valorMulta"), 0);
}

}  // namespace SicoobWS

QString TBoletoW_Sicoob::incluir()
{
    TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    const QString campo = nossoNumeroCampo();
    JsonObjeto o = SicoobWS::contrato(c);
    o.inteiro(QStringLiteral("numeroContaCorrente"), SicoobWS::inteiro(c.Conta() + c.ContaDigito, "Conta", NomeClasse()))
        .texto(QStringLiteral("especieDocumento"), t.EspecieDoc)
        .texto(QStringLiteral("dataEmissao"), DataHora(t.DataDocumento));
    if (SicoobWS::inteiro(t.NossoNumero(), "Nosso número", NomeClasse()) > 0)
        o.inteiro(QStringLiteral("nossoNumero"), campo.toLongLong());
    o.texto(QStringLiteral("seuNumero"), !t.NumeroDocumento.isEmpty() ? t.NumeroDocumento : !t.SeuNumero.isEmpty() ? t.SeuNumero : campo)
        .texto(QStringLiteral("identificacaoBoletoEmpresa"), !t.SeuNumero.isEmpty() ? t.SeuNumero : campo);
    const int emissao = c.ResponEmissao == TVIRuResponEmissao::tbBancoEmite ? 1 : 2;
    o.inteiro(QStringLiteral("identificacaoEmissaoBoleto"), emissao)
        .inteiro(QStringLiteral("identificacaoDistribuicaoBoleto"), emissao)
        .numero(QStringLiteral("valor"), t.ValorDocumento())
        .texto(QStringLiteral("dataVencimento"), DataHora(t.Vencimento()));
    if (t.DataLimitePagto.isValid())
        o.texto(QStringLiteral("dataLimitePagamento"), DataHora(t.DataLimitePagto));
    o.inteiro(QStringLiteral("numeroParcela"), t.Parcela() < 1 ? 1 : t.Parcela())
        .logico(QStringLiteral("aceite"), t.Aceite == TVIRuAceiteTitulo::atSim);
    if (t.DataProtesto().isValid())
        o.inteiro(QStringLiteral("codigoProtesto"), t.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis ? 2 : 1)
            .inteiro(QStringLiteral("numeroDiasProtesto"), DiasEntre(t.Vencimento(), t.DataProtesto()));
    if (t.DiasDeNegativacao() > 0)
        o.inteiro(QStringLiteral("codigoNegativacao"), 2).inteiro(QStringLiteral("numeroDiasNegativacao"), t.DiasDeNegativacao());
    SicoobWS::descontos(o, t);
    if (t.ValorAbatimento != Currency())
        o.numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento);
    SicoobWS::juros(o, t);
    SicoobWS::multa(o, t);
    const TVIRuSacado& s = t.Sacado;
    JsonObjeto pagador;
    pagador.texto(QStringLiteral("numeroCpfCnpj"), Digitos(s.CNPJCPF))
        .texto(QStringLiteral("nome"), s.NomeSacado)
        .texto(QStringLiteral("endereco"), s.Logradouro + u' ' + s.Numero)
        .texto(QStringLiteral("bairro"), s.Bairro)
        .texto(QStringLiteral("cidade"), s.Cidade)
        .texto(QStringLiteral("cep"), Digitos(s.CEP))
        .texto(QStringLiteral("uf"), s.UF);
    if (!s.Email.isEmpty())
        pagador.array(QStringLiteral("email"), JsonArray().texto(s.Email));
    o.objeto(QStringLiteral("pagador"), pagador);
    if (!s.SacadoAvalista.CNPJCPF.isEmpty())
        o.objeto(QStringLiteral("beneficiarioFinal"), JsonObjeto()
                     .texto(QStringLiteral("nome"), s.SacadoAvalista.NomeAvalista)
                     .texto(QStringLiteral("numeroCpfCnpj"), Digitos(s.SacadoAvalista.CNPJCPF)));
    if (!t.Instrucao1.isEmpty()) {
        JsonArray mensagens;
        for (const QString* i : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3, &t.Instrucao4, &t.Instrucao5})
            if (!i->isEmpty())
                mensagens.texto(*i);
        o.objeto(QStringLiteral("mensagensInstrucao"), JsonObjeto().inteiro(QStringLiteral("tipoInstrucao"), 1).array(QStringLiteral("mensagens"), mensagens));
    }
    o.logico(QStringLiteral("gerarPdf"), false).inteiro(QStringLiteral("codigoCadastrarPIX"), c.CedenteWS.IndicadorPix ? 1 : 0);
    return o.json();
}

void TBoletoW_Sicoob::GerarDados()
{
    if (!FTitulo)
        return;
    DefinirURL();
    TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    const QString campo = nossoNumeroCampo();
    JsonObjeto comum = SicoobWS::contrato(c);
    comum.inteiro(QStringLiteral("nossoNumero"), campo.toLongLong());
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        FPDadosMsg = u'[' + incluir() + u']';
        break;
    case TOperacao::tpAltera: {
        using O = TVIRuTipoOcorrencia;
        const QString seu = !t.SeuNumero.trimmed().isEmpty() ? t.SeuNumero.trimmed()
            : !t.NumeroDocumento.trimmed().isEmpty() ? t.NumeroDocumento.trimmed() : campo;
        FMetodoHTTP = TMetodoHTTP::htPATCH;
        switch (t.OcorrenciaOriginal.Tipo) {
        case O::toRemessaBaixar:
        case O::toRemessaAlterarSeuNumero: comum.texto(QStringLiteral("seuNumero"), seu); break;
        case O::toRemessaConcederDesconto:
        case O::toRemessaAlterarDesconto: SicoobWS::descontos(comum, t); break;
        case O::toRemessaAlterarVencimento:
            if (t.Vencimento().isValid())
                comum.texto(QStringLiteral("dataVencimento"), DataHora(t.Vencimento()));
            break;
        case O::toRemessaProtestar:
        case O::toRemessaPedidoNegativacao: FMetodoHTTP = TMetodoHTTP::htPOST; break;
        case O::toRemessaSustarProtesto:
        case O::toRemessaExcluirNegativacaoSerasaBaixar: FMetodoHTTP = TMetodoHTTP::htDELETE; break;
        case O::toRemessaCobrarJurosMora:
        case O::toRemessaAlterarJurosMora: SicoobWS::juros(comum, t); break;
        case O::toRemessaAlterarMulta: SicoobWS::multa(comum, t); break;
        case O::toRemessaAlterarValorAbatimento:
            if (t.ValorAbatimento != Currency())
                comum.numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento);
            break;
        case O::toRemessaAlterarEspecieTitulo:
            if (!t.EspecieDoc.isEmpty())
                comum.texto(QStringLiteral("especieDocumento"), t.EspecieDoc);
            break;
        default: break;
        }
        FPDadosMsg = u'[' + comum.json() + u']';
        break;
    }
    case TOperacao::tpBaixa:
        FMetodoHTTP = TMetodoHTTP::htPATCH;
        comum.texto(QStringLiteral("seuNumero"), !t.SeuNumero.isEmpty() ? t.SeuNumero : !t.NumeroDocumento.isEmpty() ? t.NumeroDocumento : campo);
        FPDadosMsg = u'[' + comum.json() + u']';
        break;
    case TOperacao::tpConsultaDetalhe:
        FMetodoHTTP = TMetodoHTTP::htGET;
        FPDadosMsg.clear();
        break;
    default:
        OperacaoNaoImplementada();
    }
}

bool TRetornoEnvio_Sicoob::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using namespace LeitorJson;
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    bool resultado = true;
    if (Operacao() == TOperacao::tpConsultaDetalhe && FHTTPResultCode == 204) {
        FHTTPResultCode = 400;
        Rejeitar(r, QStringLiteral("400"), {}, QStringLiteral("A requisição foi processada com êxito e não está retornando conteúdo."),
                 QStringLiteral("204"));
        resultado = false;
    }
    if (FRetWS.trimmed().isEmpty())
        return resultado;
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    const QJsonValue resultadoJson = o.value(QLatin1String("resultado"));
    for (const QJsonValue& v : resultadoJson.toArray()) {
        const QJsonObject status = v.toObject().value(QLatin1String("status")).toObject();
        if (Inteiro(status, QStringLiteral("codigo")) > 299)
            Rejeitar(r, Texto(status, QStringLiteral("codigo")), {}, Texto(status, QStringLiteral("mensagem")));
    }
    if (o.contains(QLatin1String("httpCode"))) {
        r.MsgRetorno = Texto(o, QStringLiteral("httpMessage")) + QStringLiteral(". ") + Texto(o, QStringLiteral("moreInformation"));
        Rejeitar(r, Texto(o, QStringLiteral("httpCode")), {}, r.MsgRetorno);
    }
    // the API's own messages: those of the answer's top level
    for (const QJsonValue& v : o.value(QLatin1String("mensagens")).toArray())
        Rejeitar(r, Texto(v.toObject(), QStringLiteral("codigo")), {}, Texto(v.toObject(), QStringLiteral("mensagem")));
    if (!r.ListaRejeicao.empty())
        return resultado;
    TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
    TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
    if (Operacao() == TOperacao::tpInclui) {
        const QJsonObject b = resultadoJson.toArray().at(0).toObject().value(QLatin1String("boleto")).toObject();
        id.CodBarras = t.CodBarras = Texto(b, QStringLiteral("codigoBarras"));
        id.LinhaDig = t.LinhaDig = Texto(b, QStringLiteral("linhaDigitavel"));
        id.NossoNum = t.NossoNumero = Texto(b, QStringLiteral("nossoNumero"));
        id.URLPDF = Texto(b, QStringLiteral("pdfBoleto"));
        t.Contrato = Texto(b, QStringLiteral("numeroContrato"));
        t.EMV = t.UrlPix = Texto(b, QStringLiteral("qrCode"));
        t.Vencimento = DataAnoMesDia(Texto(b, QStringLiteral("dataVencimento")));
        t.EspecieDoc = Texto(b, QStringLiteral("especieDocumento"));
        t.DataDocumento = DataAnoMesDia(Texto(b, QStringLiteral("dataEmissao")));
        t.ValorDocumento = Moeda(b, QStringLiteral("valor"));
        t.ValorDesconto = Moeda(b, QStringLiteral("valorPrimeiroDesconto"));
        t.NumeroDocumento = Texto(b, QStringLiteral("seuNumero"));
        t.SeuNumero = Texto(b, QStringLiteral("identificacaoBoletoEmpresa")).trimmed();
    } else if (Operacao() == TOperacao::tpConsultaDetalhe) {
        const QJsonObject d = resultadoJson.toObject();
        r.Header.setContaCorrente(Texto(d, QStringLiteral("numeroContaCorrente")));
        id.CodBarras = t.CodBarras = Texto(d, QStringLiteral("codigoBarras"));
        id.LinhaDig = t.LinhaDig = Texto(d, QStringLiteral("linhaDigitavel"));
        id.NossoNum = t.NossoNumero = Texto(d, QStringLiteral("nossoNumero"));
        r.indicadorContinuidade = false;
        t.ValorDocumento = Moeda(d, QStringLiteral("valor"));
        t.EspecieDoc = Texto(d, QStringLiteral("especieDocumento"));
        t.Contrato = Texto(d, QStringLiteral("numeroContrato"));
        switch (Inteiro(d, QStringLiteral("tipoMulta"))) {
        case 1:
        case 2:
            t.CodigoMulta = Inteiro(d, QStringLiteral("tipoMulta")) == 1 ? TVIRuCodigoMulta::cmValorFixo : TVIRuCodigoMulta::cmPercentual;
            t.MultaValorFixo = t.CodigoMulta == TVIRuCodigoMulta::cmValorFixo;
            t.PercentualMulta = Moeda(d, QStringLiteral("valorMulta"));
            t.DataMulta = DataAnoMesDia(Texto(d, QStringLiteral("dataMulta")));
            break;
        case 3:
            t.CodigoMulta = TVIRuCodigoMulta::cmIsento;
            t.PercentualMulta = Currency();
            break;
        default: break;
        }
        t.ValorMulta = t.PercentualMulta;
        switch (Inteiro(d, QStringLiteral("tipoJurosMora"))) {
        case 1:
        case 2:
            t.CodigoMoraJuros = Inteiro(d, QStringLiteral("tipoJurosMora")) == 1 ? TVIRuCodigoJuros::cjValorDia : TVIRuCodigoJuros::cjTaxaMensal;
            t.ValorMoraJuros = Moeda(d, QStringLiteral("valorJurosMora"));
            t.DataMoraJuros = DataAnoMesDia(Texto(d, QStringLiteral("dataJurosMora")));
            break;
        case 3:
            t.CodigoMoraJuros = TVIRuCodigoJuros::cjIsento;
            t.ValorMoraJuros = Moeda(d, QStringLiteral("valorJurosMora"));
            break;
        default: break;
        }
        t.NumeroDocumento = Texto(d, QStringLiteral("seuNumero"));
        t.SeuNumero = Texto(d, QStringLiteral("identificacaoBoletoEmpresa")).trimmed();
        t.DataRegistro = DataAnoMesDia(Texto(d, QStringLiteral("dataEmissao")));
        t.Vencimento = DataAnoMesDia(Texto(d, QStringLiteral("dataVencimento")));
        const QString situacao = Texto(d, QStringLiteral("situacaoBoleto"));
        t.EstadoTituloCobranca = situacao;
        const QString s = situacao.toUpper();
        if (s == QLatin1String("EM ABERTO"))
            t.CodigoEstadoTituloCobranca = QStringLiteral("1");
        else if (s == QLatin1String("BAIXADO") || s == QLatin1String("CANCELADO"))
            t.CodigoEstadoTituloCobranca = QStringLiteral("7");
        else if (s == QLatin1String("LIQUIDADO"))
            t.CodigoEstadoTituloCobranca = QStringLiteral("6");
        t.UrlPix = t.EMV = Texto(d, QStringLiteral("qrCode"));
        if (d.value(QLatin1String("pagador")).isObject()) {
            const QJsonObject p = d.value(QLatin1String("pagador")).toObject();
            t.Sacado.NomeSacado = Texto(p, QStringLiteral("nome"));
            t.Sacado.Cidade = Texto(p, QStringLiteral("cidade"));
            t.Sacado.UF = Texto(p, QStringLiteral("uf"));
            t.Sacado.Bairro = Texto(p, QStringLiteral("bairro"));
            t.Sacado.CEP = Texto(p, QStringLiteral("cep"));
            t.Sacado.Numero = Texto(p, QStringLiteral("numero"));
            t.Sacado.Logradouro = Texto(p, QStringLiteral("endereco"));
            t.Sacado.CNPJCPF = Texto(p, QStringLiteral("numeroCpfCnpj"));
        }
        // the history is read only for the case-sensitive "Liquidado" the API writes
        if (situacao == QLatin1String("Liquidado")) {
            for (const QJsonValue& v : d.value(QLatin1String("listaHistorico")).toArray()) {
                const QJsonObject h = v.toObject();
                if (Inteiro(h, QStringLiteral("tipoHistorico")) != 6)
                    continue;
                t.DataBaixa = DataAnoMesDia(Texto(h, QStringLiteral("dataHistorico")));
                t.ValorPago = Currency();
                const QString descricao = Texto(h, QStringLiteral("descricaoHistorico"));
                const qsizetype rs = descricao.indexOf(QLatin1String("R$"));
                if (rs >= 0)
                    t.ValorPago = SicoobWS::decimalTolerante(descricao.mid(rs + 2));
            }
        }
    }
    return resultado;
}
