#include "finance/bankws/sicredi.h"

#include "finance/bankws/jsonordenado.h"
#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QJsonArray>
#include <array>
#include <QJsonDocument>

using namespace BoletoWSUtil;

namespace SicrediWS {

const QString kIso = QStringLiteral("yyyy-MM-dd");

QString tipoPessoa(const QString& digitos, const char* fisica, const char* juridica)
{
    return QLatin1String(digitos.size() == 11 ? fisica : juridica);
}

// A discount goes to the bank only with a real date, a value and no daily advance discount.
bool descontoValido(const TVIRuTitulo& t, const QDate& data, Currency valor)
{
    return data > QDate(2000, 1, 1) && valor > Currency() && t.ValorDescontoAntDia == Currency();
}

struct Desconto { QDate data; Currency valor; };

std::array<Desconto, 3> descontos(const TVIRuTitulo& t)
{
    return {{{t.DataDesconto, t.ValorDesconto}, {t.DataDesconto2, t.ValorDesconto2}, {t.DataDesconto3, t.ValorDesconto3}}};
}

QString horaIso(const QString& texto)
{
    if (texto.size() < 19)
        return {};
    return QStringLiteral("%1:%2:%3").arg(texto.mid(11, 2), texto.mid(14, 2), texto.mid(17, 2));
}

void rejeicoesV2(TVIRuBoletoRetornoWS& r, const QJsonObject& o, int status, const QString& chaveCodigo)
{
    using namespace LeitorJson;
    if (status <= 399)
        return;
    if (!Texto(o, QStringLiteral("error")).isEmpty())
        TRetornoEnvioREST::Rejeitar(r, Texto(o, chaveCodigo), Texto(o, QStringLiteral("error")), Texto(o, QStringLiteral("message")));
    for (const QJsonValue& v : o.value(QLatin1String("erros")).toArray())
        TRetornoEnvioREST::Rejeitar(r, Texto(v.toObject(), QStringLiteral("status")), {}, Texto(v.toObject(), QStringLiteral("message")));
}

}  // namespace SicrediWS


// ---- API v2 ----

TBoletoW_Sicredi_APIV2::TBoletoW_Sicredi_APIV2(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/json");
    const bool producao = OAuth().Ambiente() == TTipoAmbienteWS::tawsProducao;
    OAuth().setURL(QStringLiteral("https://") + boletoWS.Host(QStringLiteral("sicredi.api"))
                   + (producao ? QString() : QStringLiteral("/sb")) + QStringLiteral("/auth/openapi/token"));
    OAuth().Payload = true;
}

QString TBoletoW_Sicredi_APIV2::nossoNumero() const
{
    return FTitulo ? Digitos(FBoleto->Banco().MontarCampoNossoNumero(*FTitulo)) : QString();
}

void TBoletoW_Sicredi_APIV2::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + GerarTokenAutenticacao();
}

void TBoletoW_Sicredi_APIV2::DefinirContentType()
{
    FPContentType = Operacao() == TOperacao::tpConsulta ? QStringLiteral("application/x-www-form-urlencoded")
                                                        : QStringLiteral("application/json; charset=utf-8");
}

QString TBoletoW_Sicredi_APIV2::GerarTokenAutenticacao()
{
    TOAuth& o = OAuth();
    o.ClearHeaderParams();
    o.setContentType(QStringLiteral("application/x-www-form-urlencoded"));
    o.Payload = true;
    o.AuthorizationType = TpAuthorizationType::atNoAuth;
    o.AddHeaderParam(QStringLiteral("context"), QStringLiteral("COBRANCA"));
    o.AddHeaderParam(QStringLiteral("x-api-key"), FBoleto->Cedente().CedenteWS.KeyUser);
    return TBoletoWSREST::GerarTokenAutenticacao();
}

void TBoletoW_Sicredi_APIV2::DefinirParamOAuth()
{
    FParamsOAuth = QStringLiteral("username=%1&password=%2&scope=%3&grant_type=password")
                       .arg(OAuth().ClientID(), OAuth().ClientSecret(), OAuth().Scope());
}

QString TBoletoW_Sicredi_APIV2::consulta() const
{
    const TVIRuBoletoWSFiltroConsulta& f = WebService().Filtro();
    const QString codigo = FBoleto->Cedente().CodigoCedente;
    if (Operacao() == TOperacao::tpConsulta && f.indicadorSituacao != TVIRuIndicadorSituacaoBoleto::isbBaixado)
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Informar somente situação baixados. "));
    if (codigo.isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Obrigatório informar o codigoCedente. "));
    QStringList itens{QStringLiteral("codigoBeneficiario=%1").arg(codigo)};
    if (Operacao() == TOperacao::tpConsulta) {
        itens.append(QStringLiteral("dia=%1").arg(Data(f.dataMovimento.DataInicio, QStringLiteral("dd/MM/yyyy"))));
        if (f.indiceContinuidade > 0)
            itens.append(QStringLiteral("pagina=%1").arg(f.indiceContinuidade));
    } else {
        itens.append(QStringLiteral("nossoNumero=%1").arg(nossoNumero()));
    }
    return itens.join(u'&');
}

void TBoletoW_Sicredi_APIV2::DefinirURL()
{
    const bool producao = WebService().Ambiente == TTipoAmbienteWS::tawsProducao;
    const QString base = QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("sicredi.api"))
        + (producao ? QString() : QStringLiteral("/sb")) + QStringLiteral("/cobranca/boleto/v1");
    const QString boleto = base + QStringLiteral("/boletos/") + nossoNumero();
    using O = TVIRuTipoOcorrencia;
    using C = TVIRuComplementoOcorrenciaOutrosDados;
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FPURL = base + QStringLiteral("/boletos");
        break;
    case TOperacao::tpAltera: {
        const TVIRuOcorrencia& oc = FTitulo->OcorrenciaOriginal;
        if (oc.Tipo == O::toRemessaConcederAbatimento)
            FPURL = boleto + QStringLiteral("/conceder-abatimento");
        else if (oc.Tipo == O::toRemessaAlterarVencimento)
            FPURL = boleto + QStringLiteral("/data-vencimento");
        else if (oc.Tipo != O::toRemessaAlterarOutrosDados)
            throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Não Implementado DefinirURL/Operação/tpAltera para ocorrência %1")
                                                            .arg(int(oc.Tipo)));
        else if (oc.ComplementoOutrosDados == C::TCompDesconto)
            FPURL = boleto + QStringLiteral("/desconto");
        else if (oc.ComplementoOutrosDados == C::TCompJurosDia)
            FPURL = boleto + QStringLiteral("/juros");
        else if (oc.ComplementoOutrosDados == C::TCompDataLimiteDesconto)
            FPURL = boleto + QStringLiteral("/data-desconto");
        else
            throw EVIRuBoletoWSException(
                NomeClasse() + QStringLiteral(" Não Implementado DefinirURL/Operação/tpAltera para ocorrência 31 - Complemento - %1")
                                   .arg(int(oc.ComplementoOutrosDados)));
        break;
    }
    case TOperacao::tpBaixa:
        FPURL = boleto + QStringLiteral("/baixa");
        break;
    case TOperacao::tpConsulta:
        FPURL = base + QStringLiteral("/boletos/liquidados/dia?") + consulta();
        break;
    case TOperacao::tpConsultaDetalhe:
        FPURL = base + QStringLiteral("/boletos?") + consulta();
        break;
    default:
        FPURL = base;
        break;
    }
}

void TBoletoW_Sicredi_APIV2::GerarHeader()
{
    const TVIRuCedente& c = FBoleto->Cedente();
    if (c.AgenciaDigito.size() != 2)
        throw EVIRuBoleto(QStringLiteral("Agência necessidade de dois digitos!"));
    DefinirContentType();
    FPKeyUser = QStringLiteral("x-api-key: %1").arg(c.CedenteWS.KeyUser);
    ClearHeaderParams();
    AddHeaderParam(QStringLiteral("posto"), c.AgenciaDigito);
    AddHeaderParam(QStringLiteral("cooperativa"), Digitos(c.Agencia()));
    if (Operacao() == TOperacao::tpAltera || Operacao() == TOperacao::tpBaixa)
        AddHeaderParam(QStringLiteral("codigoBeneficiario"), c.CodigoCedente);
}

QString TBoletoW_Sicredi_APIV2::incluir() const
{
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    static const std::pair<const char*, const char*> kEspecies[] = {
        {"DMI", "DUPLICATA_MERCANTIL_INDICACAO"}, {"DR", "DUPLICATA_RURAL"}, {"NP", "NOTA_PROMISSORIA"},
        {"NR", "NOTA_PROMISSORIA_RURAL"}, {"NS", "NOTA_SEGUROS"}, {"RC", "RECIBO"}, {"LC", "LETRA_CAMBIO"},
        {"ND", "NOTA_DEBITO"}, {"DSI", "DUPLICATA_SERVICO_INDICACAO"}, {"OS", "OUTROS"}, {"O", "BOLETO_PROPOSTA"},
        {"P", "CARTAO_CREDITO"}};
    QString especie = QStringLiteral("DUPLICATA_MERCANTIL_INDICACAO");
    for (const auto& [sigla, nome] : kEspecies)
        if (t.EspecieDoc == QLatin1String(sigla))
            especie = QLatin1String(nome);
    JsonObjeto o;
    o.texto(QStringLiteral("tipoCobranca"), c.CedenteWS.IndicadorPix ? QStringLiteral("HIBRIDO") : QStringLiteral("NORMAL"))
        .texto(QStringLiteral("codigoBeneficiario"), c.CodigoCedente)
        .texto(QStringLiteral("especieDocumento"), especie)
        .texto(QStringLiteral("nossoNumero"), nossoNumero())
        .texto(QStringLiteral("seuNumero"), t.SeuNumero)
        .texto(QStringLiteral("dataVencimento"), Data(t.Vencimento(), SicrediWS::kIso));
    if (t.DataProtesto().isValid())
        o.inteiro(QStringLiteral("diasProtestoAuto"), DiasEntre(t.Vencimento(), t.DataProtesto()));
    if (t.DiasDeNegativacao() > 0)
        o.inteiro(QStringLiteral("diasNegativacaoAuto"), t.DiasDeNegativacao());
    o.numero(QStringLiteral("valor"), t.ValorDocumento());
    bool tipoEscrito = false;
    int n = 0;
    for (const SicrediWS::Desconto& d : SicrediWS::descontos(t)) {
        ++n;
        if (!SicrediWS::descontoValido(t, d.data, d.valor))
            continue;
        if (!tipoEscrito) {
            using D = TVIRuTipoDesconto;
            const bool percentual = t.TipoDesconto == D::tdPercentualAteDataInformada
                || t.TipoDesconto == D::tdPercentualSobreValorNominalDiaCorrido
                || t.TipoDesconto == D::tdPercentualSobreValorNominalDiaUtil;
            o.texto(QStringLiteral("tipoDesconto"), percentual ? QStringLiteral("PERCENTUAL") : QStringLiteral("VALOR"));
            tipoEscrito = true;
        }
        o.numero(QStringLiteral("valorDesconto%1").arg(n), d.valor).texto(QStringLiteral("dataDesconto%1").arg(n), Data(d.data, SicrediWS::kIso));
    }
    if (t.ValorDescontoAntDia > Currency())
        o.numero(QStringLiteral("descontoAtencipado"), t.ValorDescontoAntDia);
    if (t.ValorMoraJuros > Currency())
        o.texto(QStringLiteral("tipoJuros"), t.CodigoMora() == QLatin1String("B") ? QStringLiteral("PERCENTUAL") : QStringLiteral("VALOR"))
            .numero(QStringLiteral("juros"), t.ValorMoraJuros);
    if (t.PercentualMulta > Currency())
        o.numero(QStringLiteral("multa"), t.PercentualMulta);

    const TVIRuSacado& s = t.Sacado;
    const QString doc = Digitos(s.CNPJCPF);
    JsonObjeto pagador;
    pagador.texto(QStringLiteral("tipoPessoa"), SicrediWS::tipoPessoa(doc, "PESSOA_FISICA", "PESSOA_JURIDICA"))
        .texto(QStringLiteral("documento"), doc)
        .texto(QStringLiteral("nome"), s.NomeSacado)
        .texto(QStringLiteral("endereco"), s.Logradouro + u' ' + s.Numero)
        .texto(QStringLiteral("cidade"), s.Cidade)
        .texto(QStringLiteral("uf"), s.UF)
        .texto(QStringLiteral("cep"), Digitos(s.CEP));
    if (!s.Fone.isEmpty())
        pagador.texto(QStringLiteral("telefone"), s.Fone);
    if (!s.Email.isEmpty())
        pagador.texto(QStringLiteral("email"), s.Email);
    o.objeto(QStringLiteral("pagador"), pagador);

    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        const QString docA = Digitos(a.CNPJCPF);
        JsonObjeto final_;
        final_.texto(QStringLiteral("tipoPessoa"), SicrediWS::tipoPessoa(docA, "PESSOA_FISICA", "PESSOA_JURIDICA"))
            .texto(QStringLiteral("documento"), docA)
            .texto(QStringLiteral("nome"), a.NomeAvalista);
        const std::pair<const char*, QString> opcionais[] = {
            {"logradouro", a.Logradouro}, {"complemento", a.Complemento}, {"numeroEndereco", a.Numero},
            {"cidade", a.Cidade}, {"uf", a.UF}, {"cep", Digitos(a.CEP)}, {"telefone", a.Fone}, {"email", a.Email}};
        for (const auto& [chave, valor] : opcionais)
            if (!valor.isEmpty())
                final_.texto(QLatin1String(chave), valor);
        o.objeto(QStringLiteral("beneficiarioFinal"), final_);
    }
    if (!t.Mensagem.join(u'\n').trimmed().isEmpty()) {
        JsonArray linhas;
        for (const QString& linha : t.Mensagem.mid(0, 4))
            linhas.texto(linha.trimmed().left(80));
        o.array(QStringLiteral("mensagens"), linhas);
    }
    if (!t.Informativo.join(u'\n').isEmpty()) {
        JsonArray linhas;
        for (const QString& linha : t.Informativo.mid(0, 5))
            linhas.texto(linha.left(80));
        o.array(QStringLiteral("informativos"), linhas);
    }
    return o.json();
}

void TBoletoW_Sicredi_APIV2::GerarDados()
{
    if (Operacao() == TOperacao::tpConsulta || Operacao() == TOperacao::tpConsultaDetalhe) {
        consulta();   // its checks refuse before the token is asked
        FMetodoHTTP = TMetodoHTTP::htGET;
        FPDadosMsg.clear();
        return;
    }
    if (!FTitulo)
        return;
    const TVIRuTitulo& t = *FTitulo;
    using O = TVIRuTipoOcorrencia;
    using C = TVIRuComplementoOcorrenciaOutrosDados;
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        FPDadosMsg = incluir();
        break;
    case TOperacao::tpAltera: {
        FMetodoHTTP = TMetodoHTTP::htPATCH;
        const TVIRuOcorrencia& oc = t.OcorrenciaOriginal;
        JsonObjeto o;
        if (oc.Tipo == O::toRemessaConcederAbatimento) {
            o.numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento);
        } else if (oc.Tipo == O::toRemessaAlterarVencimento) {
            o.texto(QStringLiteral("dataVencimento"), Data(t.Vencimento(), SicrediWS::kIso));
        } else if (oc.Tipo != O::toRemessaAlterarOutrosDados) {
            throw EVIRuBoletoWSException(NomeClasse() + MsgOperacaoNaoImplementada(TOperacao::tpAltera).replace(
                OperacaoToStr(TOperacao::tpAltera),
                QStringLiteral(" RequisicaoAltera/Operação/tpAltera para ocorrência %1").arg(int(oc.Tipo))));
        } else if (oc.ComplementoOutrosDados == C::TCompJurosDia) {
            o.numero(QStringLiteral("valorOuPercentual"), t.ValorMoraJuros);
        } else if (oc.ComplementoOutrosDados == C::TCompDesconto || oc.ComplementoOutrosDados == C::TCompDataLimiteDesconto) {
            const bool datas = oc.ComplementoOutrosDados == C::TCompDataLimiteDesconto;
            int n = 0;
            for (const SicrediWS::Desconto& d : SicrediWS::descontos(t)) {
                ++n;
                if (!SicrediWS::descontoValido(t, d.data, d.valor))
                    continue;
                if (datas)
                    o.texto(QStringLiteral("data%1").arg(n), Data(d.data, SicrediWS::kIso));
                else
                    o.numero(QStringLiteral("valorDesconto%1").arg(n), d.valor);
            }
            if (o.vazio())
                throw EVIRuBoletoWSException(
                    NomeClasse()
                    + (datas ? QStringLiteral(" Para requisições de alteração de data desconto é necessário informar ao menos um dos campo de data desconto!")
                             : QStringLiteral("Para requisições de alteração de desconto é necessário informar ao menos um dos campo de desconto!")));
        } else {
            throw EVIRuBoletoWSException(NomeClasse() + MsgOperacaoNaoImplementada(TOperacao::tpAltera).replace(
                OperacaoToStr(TOperacao::tpAltera),
                QStringLiteral("  RequisicaoAltera/Operação/tpAltera para ocorrência 31 - Complemento - %1")
                    .arg(int(oc.ComplementoOutrosDados))));
        }
        FPDadosMsg = o.json();
        break;
    }
    case TOperacao::tpBaixa:
        FMetodoHTTP = TMetodoHTTP::htPATCH;
        FPDadosMsg = QStringLiteral("{}");
        break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
        break;
    default:
        OperacaoNaoImplementada();
    }
}

bool TRetornoEnvio_Sicredi_APIV2::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using namespace LeitorJson;
    r.JSONEnvio = FEnvWS;
    r.HTTPResultCode = FHTTPResultCode;
    r.Header.Operacao = Operacao();
    if (FRetWS.isEmpty()) {
        TRetornoEnvioREST::RejeitarSemCorpo(r, FHTTPResultCode, QStringLiteral("SICREDI"), QStringLiteral("Sicredi"));
        return true;
    }
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    SicrediWS::rejeicoesV2(r, o, FHTTPResultCode, QStringLiteral("status"));
    TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
    TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
    const TOperacao op = Operacao();
    if (op == TOperacao::tpAltera || op == TOperacao::tpConsultaDetalhe) {
        id.CodBarras = t.CodBarras = Texto(o, QStringLiteral("codigoBarras"));
        id.LinhaDig = t.LinhaDig = Texto(o, QStringLiteral("linhaDigitavel"));
        t.Carteira = Texto(o, QStringLiteral("carteira"));
        t.SeuNumero = Texto(o, QStringLiteral("seuNumero"));
        id.NossoNum = t.NossoNumero = Texto(o, QStringLiteral("nossoNumero"));
        const QJsonObject p = o.value(QLatin1String("pagador")).toObject();
        t.Sacado.NomeSacado = Texto(p, QStringLiteral("nome"));
        t.Sacado.CNPJCPF = Texto(p, QStringLiteral("documento"));
        t.DataRegistro = DataAnoMesDia(Texto(o, QStringLiteral("dataEmissao")));
        t.Vencimento = DataAnoMesDia(Texto(o, QStringLiteral("dataVencimento")));
        t.DataBaixa = DataAnoMesDia(Texto(o, QStringLiteral("dataPagamento")));
        t.HoraBaixa = SicrediWS::horaIso(Texto(o, QStringLiteral("dataPagamento")));
        t.ValorDocumento = Moeda(o, QStringLiteral("valorNominal"));
        t.EstadoTituloCobranca = Texto(o, QStringLiteral("situacao")).toUpper();
        const QString& e = t.EstadoTituloCobranca;
        if (e.contains(QLatin1String("EM CARTEIRA")) || e.contains(QLatin1String("VENCIDO")))
            t.CodigoEstadoTituloCobranca = QStringLiteral("1");
        if (e.contains(QLatin1String("BAIXADO POR SOLICITACAO"))) {
            t.CodigoEstadoTituloCobranca = QStringLiteral("7");
            t.DataBaixa = DataAnoMesDia(Texto(o, QStringLiteral("dataBaixa")));
            t.HoraBaixa = SicrediWS::horaIso(Texto(o, QStringLiteral("dataBaixa")));
        }
        if (e.contains(QLatin1String("LIQUIDADO")))
            t.CodigoEstadoTituloCobranca = QStringLiteral("6");
        t.PercentualMulta = Moeda(o, QStringLiteral("valorMulta"));
        t.ValorAbatimento = Moeda(o, QStringLiteral("abatimento"));
        t.ValorMoraJuros = Moeda(o, QStringLiteral("juros"));
        t.DiasDeProtesto = int(Inteiro(o, QStringLiteral("diasProtesto")));
        t.TxId = Texto(o, QStringLiteral("txId"));
        t.EMV = Texto(o, QStringLiteral("codigoQrCode"));
        if (t.CodigoEstadoTituloCobranca == QLatin1String("6")) {
            const QJsonObject l = o.value(QLatin1String("dadosLiquidacao")).toObject();
            t.ValorPago = Moeda(l, QStringLiteral("valor"));
            t.ValorMoraJuros = Moeda(l, QStringLiteral("juros"));
            t.ValorAbatimento = Moeda(l, QStringLiteral("abatimento"));
            t.DataBaixa = DataAnoMesDia(Texto(l, QStringLiteral("data")));
            t.HoraBaixa = SicrediWS::horaIso(Texto(l, QStringLiteral("data")));
            t.ValorDesconto = Moeda(l, QStringLiteral("desconto"));
            t.ValorMulta = Moeda(l, QStringLiteral("multa"));
        }
        const QJsonArray descontos = o.value(QLatin1String("descontos")).toArray();
        Currency* valores[] = {&t.ValorDesconto, &t.ValorDesconto2, &t.ValorDesconto3};
        QDate* datas[] = {&t.DataDesconto, &t.DataDesconto2, &t.DataDesconto3};
        for (qsizetype i = 0; i < qMin<qsizetype>(3, descontos.size()); ++i) {
            const QJsonObject d = descontos.at(i).toObject();
            *valores[i] = Moeda(d, QStringLiteral("valorDesconto"));
            *datas[i] = DataAnoMesDia(Texto(d, QStringLiteral("dataLimite")));
        }
    } else if (op == TOperacao::tpBaixa) {
        t.CodigoEstadoTituloCobranca = Texto(o, QStringLiteral("statusComando"));
        id.IDBoleto = Texto(o, QStringLiteral("transactionId"));
        t.EstadoTituloCobranca = Texto(o, QStringLiteral("tipoMensagem"));
    }
    if (!r.ListaRejeicao.empty())
        return true;
    if (op == TOperacao::tpInclui) {
        id.CodBarras = t.CodBarras = Texto(o, QStringLiteral("codigoBarras"));
        id.LinhaDig = t.LinhaDig = Texto(o, QStringLiteral("linhaDigitavel"));
        id.NossoNum = t.NossoNumero = Texto(o, QStringLiteral("nossoNumero"));
        t.UrlPix.clear();
        t.TxId = Texto(o, QStringLiteral("txid"));
        t.EMV = Texto(o, QStringLiteral("qrCode"));
    } else if (op == TOperacao::tpBaixa) {
        t.NossoNumero = Texto(o, QStringLiteral("nossoNumero"));
        const QString movimento = Texto(o, QStringLiteral("dataMovimento"));
        t.DataBaixa = QDate::fromString(movimento.left(10), QStringLiteral("dd/MM/yyyy"));
        t.HoraBaixa = SicrediWS::horaIso(movimento);
    } else if (op == TOperacao::tpAltera) {
        t.NossoNumero = Texto(o, QStringLiteral("nossoNumero"));
        t.DataMovimento = DataAnoMesDia(Texto(o, QStringLiteral("dataMovimento")));
    }
    return true;
}

bool TRetornoEnvio_Sicredi_APIV2::LerListaRetorno()
{
    using namespace LeitorJson;
    TVIRuBoletoRetornoWS& r = NovoRegistroLista();
    if (FRetWS.isEmpty()) {
        if (FHTTPResultCode == 400)
            TRetornoEnvioREST::Rejeitar(r, QStringLiteral("400"), {}, FMsg);
        TRetornoEnvioREST::RejeitarSemCorpo(r, FHTTPResultCode, QStringLiteral("SICREDI"), QStringLiteral("Sicredi"));
        return true;
    }
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    SicrediWS::rejeicoesV2(r, o, FHTTPResultCode, QStringLiteral("code"));
    if (!r.ListaRejeicao.empty())
        return true;
    r.indicadorContinuidade = o.value(QLatin1String("hasNext")).toBool();
    const QJsonArray itens = o.value(QLatin1String("items")).toArray();
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const QJsonObject item = itens.at(i).toObject();
        TVIRuBoletoRetornoWS& rr = i == 0 ? r : FVIRuBoleto.CriarRetornoWebNaLista();
        TVIRuBoletoIDBoleto& id = rr.DadosRet.IDBoleto;
        TVIRuBoletoTituloRet& t = rr.DadosRet.TituloRet;
        id.CodBarras.clear();
        id.LinhaDig.clear();
        id.NossoNum = Texto(item, QStringLiteral("nossoNumero"));
        t.CodBarras = id.CodBarras;
        t.LinhaDig = id.LinhaDig;
        t.NossoNumero = id.NossoNum;
        const QString pagamento = Texto(item, QStringLiteral("dataPagamento"));
        t.DataBaixa = t.DataCredito = DataAnoMesDia(pagamento);
        t.HoraBaixa = SicrediWS::horaIso(pagamento);
        t.SeuNumero = Texto(item, QStringLiteral("seuNumero"));
        t.ValorAtual = t.ValorDocumento = Moeda(item, QStringLiteral("valor"));
        t.ValorRecebido = t.ValorPago = Moeda(item, QStringLiteral("valorLiquidado"));
        t.ValorMoraJuros = Moeda(item, QStringLiteral("jurosLiquido"));
        t.ValorDesconto = Moeda(item, QStringLiteral("descontoLiquido"));
        t.ValorOutrosCreditos = Moeda(item, QStringLiteral("multaLiquida"));
        t.ValorAbatimento = Moeda(item, QStringLiteral("abatimentoLiquido"));
        t.Mensagem = Texto(item, QStringLiteral("tipoLiquidacao")).split(u'\n', Qt::SkipEmptyParts);
    }
    return true;
}

// ---- e-commerce API ----

TBoletoW_Sicredi_APIECOMM::TBoletoW_Sicredi_APIECOMM(TBoletoWS& boletoWS, TVIRuBoleto& boleto)
    : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/json");
    OAuth().setURL(base() + QStringLiteral("/autenticacao"));
    OAuth().Payload = OAuth().Ambiente() != TTipoAmbienteWS::tawsProducao;
}

QString TBoletoW_Sicredi_APIECOMM::base() const
{
    return QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("sicredi.ecomm"))
        + QStringLiteral("/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto");
}

QString TBoletoW_Sicredi_APIECOMM::nossoNumero() const
{
    return FTitulo ? Digitos(FBoleto->Banco().MontarCampoNossoNumero(*FTitulo)) : QString();
}

void TBoletoW_Sicredi_APIECOMM::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("token: ") + GerarTokenAutenticacao();
}

void TBoletoW_Sicredi_APIECOMM::DefinirContentType() { FPContentType = QStringLiteral("application/json"); }

// One transaction key before every request: nothing is cached.
QString TBoletoW_Sicredi_APIECOMM::GerarTokenAutenticacao()
{
    CarregarCertificadosSSL();
    FHTTPSend.Cabecalhos = {QStringLiteral("token: ") + FBoleto->Cedente().CedenteWS.ClientID};
    FHTTPSend.ContentType = FPContentType;
    const QString url = base() + QStringLiteral("/autenticacao");
    DoLog(QStringLiteral("Autenticando Token... "), TNivelLog::logSimples);
    DoLog(QStringLiteral("URL: [POST] ") + url, TNivelLog::logSimples);
    const HttpResposta resposta = FHTTPSend.Executar(QStringLiteral("POST"), url, {});
    FHTTPSend.Cabecalhos.clear();
    if (resposta.erroTransporte != 0 && resposta.status == 0)
        throw EVIRuBoletoWSException(QStringLiteral("Falha de comunicação com o banco: ") + resposta.erroTexto);
    const QString texto = resposta.corpo.isEmpty() ? QString() : TextoResposta(resposta.corpo);
    DoLog(QStringLiteral("Body Resposta (payload):") + texto, TNivelLog::logParanoico);
    QJsonObject o;
    if (!LeitorJson::Objeto(texto, o))
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral("Erro ao gerar token de Autenticação: %1")
                                                        .arg(MascararSegredos(QStringLiteral("HTTP_Code=%1 %2").arg(resposta.status).arg(texto.left(1000)))));
    using LeitorJson::Texto;
    if (!Texto(o, QStringLiteral("codigo")).isEmpty())
        throw EVIRuBoletoWSException(
            NomeClasse() + QStringLiteral("Erro ao gerar token de Autenticação: %1")
                               .arg(MascararSegredos(QStringLiteral("Código: -") + Texto(o, QStringLiteral("codigo")) + u'\r'
                                                     + Texto(o, QStringLiteral("mensagem")) + u'\r' + QStringLiteral("Parametro: ")
                                                     + Texto(o, QStringLiteral("parametro")))));
    return Texto(o, QStringLiteral("chaveTransacao"));
}

void TBoletoW_Sicredi_APIECOMM::DefinirURL()
{
    const TVIRuCedente& c = FBoleto->Cedente();
    const QString consulta = base() + QStringLiteral("/consulta?agencia=") + c.Agencia() + QStringLiteral("&posto=")
        + c.AgenciaDigito + QStringLiteral("&cedente=") + c.CodigoCedente + u'&';
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FPURL = base() + QStringLiteral("/emissao");
        break;
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
        FPURL = base() + QStringLiteral("/comandoInstrucao");
        break;
    case TOperacao::tpConsulta: {
        const TVIRuBoletoWSFiltroConsulta& f = WebService().Filtro();
        if (c.Agencia().isEmpty())
            throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Obrigatório informar o agenciaBeneficiario. "));
        if (c.Conta().isEmpty())
            throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Obrigatório informar o contaBeneficiario. "));
        const QString fmt = QStringLiteral("dd/MM/yyyy");
        QStringList itens;
        const auto periodo = [&](const char* tipo, const TVIRuDataPeriodo& p) {
            itens << QStringLiteral("tipoData=") + QLatin1String(tipo) << QStringLiteral("dataInicio=") + Data(p.DataInicio, fmt)
                  << QStringLiteral("dataFim=") + Data(p.DataFinal, fmt);
        };
        if (f.indicadorSituacao == TVIRuIndicadorSituacaoBoleto::isbAberto) {
            if (f.dataVencimento.DataInicio.isValid())
                periodo("DATA_VENCIMENTO", f.dataVencimento);
            if (f.dataRegistro.DataInicio.isValid())
                periodo("DATA_EMISSAO", f.dataRegistro);
        } else if (f.indicadorSituacao == TVIRuIndicadorSituacaoBoleto::isbBaixado) {
            periodo("DATA_LIQUIDACAO", f.dataMovimento);
        }
        FPURL = consulta + itens.join(u'&');
        break;
    }
    case TOperacao::tpConsultaDetalhe:
        FPURL = consulta + QStringLiteral("nossoNumero=") + nossoNumero();
        break;
    default:
        FPURL = base();
        break;
    }
}

void TBoletoW_Sicredi_APIECOMM::GerarHeader()
{
    DefinirContentType();
    if (FTitulo)
        FPKeyUser.clear();
}

void TBoletoW_Sicredi_APIECOMM::GerarDados()
{
    if (Operacao() == TOperacao::tpConsulta || Operacao() == TOperacao::tpConsultaDetalhe) {
        DefinirURL();   // its checks refuse before the transaction key is asked
        FMetodoHTTP = TMetodoHTTP::htGET;
        FPDadosMsg.clear();
        return;
    }
    if (!FTitulo)
        return;
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    JsonObjeto o;
    o.texto(QStringLiteral("agencia"), c.Agencia())
        .texto(QStringLiteral("posto"), c.AgenciaDigito)
        .texto(QStringLiteral("cedente"), c.CodigoCedente);
    switch (Operacao()) {
    case TOperacao::tpInclui: {
        FMetodoHTTP = TMetodoHTTP::htPOST;
        static const std::pair<const char*, const char*> kEspecies[] = {
            {"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"}, {"RC", "G"},
            {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}};
        QString especie = QStringLiteral("A");
        for (const auto& [sigla, letra] : kEspecies)
            if (t.EspecieDoc == QLatin1String(sigla))
                especie = QLatin1String(letra);
        o.texto(QStringLiteral("especieDocumento"), especie)
            .texto(QStringLiteral("dataVencimento"), Data(t.Vencimento(), fmt))
            .numero(QStringLiteral("valor"), t.ValorDocumento())
            .texto(QStringLiteral("mensagem"),
                   (t.Instrucao1 + u' ' + t.Instrucao2 + u' ' + t.Instrucao3).trimmed().left(165).toUpper())
            .numero(QStringLiteral("descontoAntecipado"), t.ValorAbatimento)
            .texto(QStringLiteral("tipoDesconto"),
                   t.TipoDesconto == TVIRuTipoDesconto::tdValorFixoAteDataInformada ? QStringLiteral("A") : QStringLiteral("B"));
        int n = 0;
        for (const SicrediWS::Desconto& d : SicrediWS::descontos(t)) {
            ++n;
            if (d.data.isValid())
                o.numero(QStringLiteral("valorDesconto%1").arg(n), d.valor).texto(QStringLiteral("dataDesconto%1").arg(n), Data(d.data, fmt));
        }
        o.texto(QStringLiteral("tipoJuros"), t.CodigoMora()).numero(QStringLiteral("juros"), t.ValorMoraJuros);
        if (t.PercentualMulta > Currency())
            o.numero(QStringLiteral("multas"), t.PercentualMulta);
        const TVIRuSacado& s = t.Sacado;
        const QString doc = Digitos(s.CNPJCPF);
        o.inteiro(QStringLiteral("tipoPessoa"), doc.size() == 11 ? 1 : 2)
            .texto(QStringLiteral("cpfCnpj"), doc)
            .texto(QStringLiteral("nome"), s.NomeSacado)
            .texto(QStringLiteral("endereco"), s.Logradouro + u' ' + s.Numero)
            .texto(QStringLiteral("cep"), Digitos(s.CEP))
            .texto(QStringLiteral("cidade"), s.Cidade)
            .texto(QStringLiteral("uf"), s.UF)
            .texto(QStringLiteral("telefone"), s.Fone.isEmpty() ? QStringLiteral("0") : s.Fone)
            .texto(QStringLiteral("email"), s.Email);
        if (!s.SacadoAvalista.CNPJCPF.isEmpty())
            o.texto(QStringLiteral("codigoSacadorAvalista"), QStringLiteral("000"));
        if (t.DiasDeNegativacao() > 0)
            o.inteiro(QStringLiteral("numDiasNegativacaoAuto"), t.DiasDeNegativacao());
        o.texto(QStringLiteral("seuNumero"), t.NossoNumero()).texto(QStringLiteral("nossoNumero"), nossoNumero());
        break;
    }
    case TOperacao::tpAltera: {
        FMetodoHTTP = TMetodoHTTP::htPOST;
        o.texto(QStringLiteral("nossoNumero"), nossoNumero());
        using O = TVIRuTipoOcorrencia;
        struct Instrucao { O tipo; const char* comando; const char* complemento; };
        static const Instrucao kInstrucoes[] = {
            {O::toRemessaConcederAbatimento, "CONCESSAO_ABATIMENTO", nullptr},
            {O::toRemessaCancelarAbatimento, "CANCELAMENTO_ABATIMENTO_CONCEDIDO", nullptr},
            {O::toRemessaConcederDesconto, "ALTERACAO_OUTROS_DADOS", "DESCONTO"},
            {O::toRemessaAlterarVencimento, "ALTERACAO_VENCIMENTO", nullptr},
            {O::toRemessaProtestar, "PEDIDO_PROTESTO", nullptr},
            {O::toRemessaSustarProtesto, "SUSTAR_PROTESTO_MANTER_CARTEIRA", nullptr},
            {O::toRemessaCancelarInstrucaoProtesto, "SUSTAR_PROTESTO_BAIXAR_TITULO", nullptr},
            {O::toRemessaAlterarSeuNumero, "ALTERACAO_SEU_NUMERO", nullptr},
            {O::toRemessaCobrarJurosMora, "ALTERACAO_OUTROS_DADOS", "JUROS_DIA"},
            {O::toRemessaAlterarDesconto, "ALTERACAO_OUTROS_DADOS", "DESCONTO"},
            {O::toRemessaNaoConcederDesconto, "ALTERACAO_OUTROS_DADOS", "DATA_LIMITE_CONCESSAO_DESCONTO"}};
        const O tipo = t.OcorrenciaOriginal.Tipo;
        for (const Instrucao& i : kInstrucoes) {
            if (i.tipo != tipo)
                continue;
            o.texto(QStringLiteral("instrucaoComando"), QLatin1String(i.comando));
            if (i.complemento)
                o.texto(QStringLiteral("complementoInstrucao"), QLatin1String(i.complemento));
            else
                o.nulo(QStringLiteral("complementoInstrucao"));
        }
        switch (tipo) {
        case O::toRemessaConcederAbatimento: o.numero(QStringLiteral("valor1"), t.ValorAbatimento); break;
        case O::toRemessaConcederDesconto:
        case O::toRemessaAlterarDesconto: o.numero(QStringLiteral("valor1"), t.ValorDesconto); break;
        case O::toRemessaAlterarVencimento:
            o.texto(QStringLiteral("tipoVencimento"), QStringLiteral("DATA_ESPECIFICA")).texto(QStringLiteral("data1"), Data(t.Vencimento(), fmt));
            break;
        case O::toRemessaAlterarSeuNumero: o.texto(QStringLiteral("seuNumero"), t.SeuNumero); break;
        case O::toRemessaCobrarJurosMora: o.numero(QStringLiteral("valor1"), t.ValorMoraJuros); break;
        case O::toRemessaNaoConcederDesconto: o.texto(QStringLiteral("data1"), Data(t.DataDesconto, QStringLiteral("dd.MM.yyyy"))); break;
        case O::toRemessaNegativacaoSemProtesto: o.texto(QStringLiteral("indicadorNegativar"), QStringLiteral("S")); break;
        default: break;
        }
        break;
    }
    case TOperacao::tpBaixa:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        o.texto(QStringLiteral("nossoNumero"), nossoNumero())
            .texto(QStringLiteral("instrucaoComando"), QStringLiteral("PEDIDO_BAIXA"))
            .nulo(QStringLiteral("complementoInstrucao"));
        break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
        FMetodoHTTP = TMetodoHTTP::htGET;
        FPDadosMsg.clear();
        return;
    default:
        OperacaoNaoImplementada();
    }
    FPDadosMsg = o.json();
}

namespace SicrediWS {

// The e-commerce API refuses with an object; its queries answer with an array.
bool rejeicaoEcomm(TVIRuBoletoRetornoWS& r, const QJsonDocument& doc, int status)
{
    using LeitorJson::Texto;
    if ((status != 400 && status != 404) || !doc.isObject() || Texto(doc.object(), QStringLiteral("codigo")).isEmpty())
        return false;
    const QJsonObject o = doc.object();
    TRetornoEnvioREST::Rejeitar(r, Texto(o, QStringLiteral("codigo")), Texto(o, QStringLiteral("parametro")), Texto(o, QStringLiteral("mensagem")));
    return true;
}

void itemEcomm(TVIRuBoletoRetornoWS& r, const QJsonObject& item, bool comEmissao)
{
    using namespace LeitorJson;
    TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
    TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
    id.CodBarras.clear();
    id.LinhaDig.clear();
    id.NossoNum = Texto(item, QStringLiteral("nossoNumero"));
    r.indicadorContinuidade = false;
    t.CodBarras = id.CodBarras;
    t.LinhaDig = id.LinhaDig;
    t.NossoNumero = id.NossoNum;
    t.Vencimento = DataAnoMesDia(Texto(item, QStringLiteral("dataVencimento")));
    t.ValorDocumento = t.ValorAtual = Moeda(item, QStringLiteral("valor"));
    if (comEmissao)
        t.DataRegistro = DataAnoMesDia(Texto(item, QStringLiteral("dataemissao")));
    t.EstadoTituloCobranca = Texto(item, QStringLiteral("situacao"));
    t.SeuNumero = Texto(item, QStringLiteral("seuNumero"));
    if (t.EstadoTituloCobranca == QLatin1String("LIQUIDADO") || t.EstadoTituloCobranca == QLatin1String("BAIXADO POR SOLICITACAO")) {
        t.ValorPago = Moeda(item, QStringLiteral("valorLiquidado"));
        t.DataCredito = DataAnoMesDia(Texto(item, QStringLiteral("dataliquidacao")));
    }
}

}  // namespace SicrediWS

bool TRetornoEnvio_Sicredi_APIECOMM::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using LeitorJson::Texto;
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    if (FRetWS.isEmpty())
        return true;
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(FRetWS.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError) {
        TRetornoEnvioREST::Rejeitar(r, QString::number(FHTTPResultCode), {}, FRetWS.left(1000));
        return false;
    }
    r.JSON = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    if (SicrediWS::rejeicaoEcomm(r, doc, FHTTPResultCode))
        return true;
    if (Operacao() == TOperacao::tpInclui) {
        const QJsonObject o = doc.object();
        TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
        TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
        id.CodBarras = t.CodBarras = Texto(o, QStringLiteral("codigoBarra"));
        id.LinhaDig = t.LinhaDig = Texto(o, QStringLiteral("linhaDigitavel"));
        id.NossoNum = t.NossoNumero = Texto(o, QStringLiteral("nossoNumero"));
    } else if ((Operacao() == TOperacao::tpConsulta || Operacao() == TOperacao::tpConsultaDetalhe) && !doc.array().isEmpty()) {
        SicrediWS::itemEcomm(r, doc.array().first().toObject(), false);
    }
    return true;
}

bool TRetornoEnvio_Sicredi_APIECOMM::LerListaRetorno()
{
    TVIRuBoletoRetornoWS& r = NovoRegistroLista();
    if (FRetWS.isEmpty())
        return true;
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(FRetWS.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError) {
        TRetornoEnvioREST::Rejeitar(r, QString::number(FHTTPResultCode), {}, FRetWS.left(1000));
        return false;
    }
    r.JSON = FRetWS;
    if (SicrediWS::rejeicaoEcomm(r, doc, FHTTPResultCode))
        return true;
    const QJsonArray itens = doc.array();
    for (qsizetype i = 0; i < itens.size(); ++i)
        SicrediWS::itemEcomm(i == 0 ? r : FVIRuBoleto.CriarRetornoWebNaLista(), itens.at(i).toObject(), true);
    return true;
}
