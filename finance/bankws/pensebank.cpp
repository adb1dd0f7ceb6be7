#include "finance/bankws/pensebank.h"

#include "finance/bankws/jsonordenado.h"
#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <iterator>

using namespace BoletoWSUtil;

namespace PenseBankWS {

const QString kDataBR = QStringLiteral("dd/MM/yyyy");

int especie(const QString& sigla)
{
    static const char* const kSiglas[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR",
                                          "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC"};
    for (int i = 0; i < int(std::size(kSiglas)); ++i)
        if (sigla == QLatin1String(kSiglas[i]))
            return i + 1;
    return sigla.trimmed().toInt();
}

// Upper case, and only blanks, "-", ".", digits, A to Z and the accented capitals the bank takes.
QString campoBeneficiario(const QString& texto)
{
    static const QString aceitos = QStringLiteral(" -.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ");
    QString s;
    for (const QChar c : texto.toUpper())
        if (aceitos.contains(c))
            s += c;
    return s.left(30).trimmed();
}

QString maiusculasAZ(QString s)
{
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return s;
}

// The bank's own key for the slip may be longer than the printed number.
QString ultimos10(const QString& s) { return s.size() > 10 ? s.right(10) : s; }

QString textoErro(const QString& resposta)
{
    const QString t = resposta.trimmed();
    return t.left(5) == QLatin1String("ERRO:") ? t.mid(5).trimmed() : resposta;
}

void rejeicoes(TVIRuBoletoRetornoWS& r, const QJsonObject& o, int status, bool comStatusCode)
{
    using LeitorJson::Texto;
    const QString mensagem = o.value(QLatin1String("message")).isString() ? o.value(QLatin1String("message")).toString() : QString();
    if (!mensagem.isEmpty()) {
        TRetornoEnvioREST::Rejeitar(r, QString::number(status), {}, mensagem);
        return;
    }
    const QJsonArray erros = o.value(QLatin1String("erros")).toArray();
    for (const QJsonValue& v : erros)
        TRetornoEnvioREST::Rejeitar(r, Texto(v.toObject(), QStringLiteral("codigo")), {}, Texto(v.toObject(), QStringLiteral("mensagem")));
    if (!erros.isEmpty())
        return;
    bool ultimoVazio = true;
    for (const QJsonValue& v : o.value(QLatin1String("errors")).toArray()) {
        const QString codigo = Texto(v.toObject(), QStringLiteral("code")), texto = Texto(v.toObject(), QStringLiteral("message"));
        TRetornoEnvioREST::Rejeitar(r, codigo, {}, texto);
        ultimoVazio = codigo.isEmpty() && texto.isEmpty();
    }
    if (comStatusCode && ultimoVazio)
        TRetornoEnvioREST::Rejeitar(r, Texto(o, QStringLiteral("statusCode")), {}, Texto(o, QStringLiteral("error")));
}

}  // namespace PenseBankWS


TBoletoW_PenseBank_API::TBoletoW_PenseBank_API(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/json");
}

// A fixed bearer value: the beneficiary's client identifier; no token is asked.
QString TBoletoW_PenseBank_API::GerarTokenAutenticacao() { return OAuth().ClientID(); }

void TBoletoW_PenseBank_API::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + GerarTokenAutenticacao();
}

void TBoletoW_PenseBank_API::DefinirContentType() { FPContentType = QStringLiteral("application/json"); }

void TBoletoW_PenseBank_API::DefinirURL()
{
    QString url = QStringLiteral("https://")
        + FBoletoWS.Host(WebService().Ambiente == TTipoAmbienteWS::tawsProducao ? QStringLiteral("pensebank.producao")
                                                                                : QStringLiteral("pensebank.sandbox"));
    using O = TVIRuTipoOcorrencia;
    switch (Operacao()) {
    case TOperacao::tpInclui: url += QStringLiteral("/Boleto"); break;
    case TOperacao::tpAltera: {
        const O tipo = FTitulo ? FTitulo->OcorrenciaOriginal.Tipo : O::toRemessaRegistrar;
        if (tipo == O::toRemessaAlterarVencimento)
            url += QStringLiteral("/BoletoProrrogacao");
        else if (tipo == O::toRemessaProtestar)
            url += QStringLiteral("/BoletoProtesto");
        else if (tipo == O::toRemessaNegativacaoSerasa || tipo == O::toRemessaExcluirNegativacaoSerasaBaixar
                 || tipo == O::toRemessaPedidoNegativacao || tipo == O::toRemessaExcluirNegativacaoBaixar)
            url += QStringLiteral("/BoletoNegativacao");
        break;
    }
    case TOperacao::tpBaixa: url += QStringLiteral("/BoletoBaixa"); break;
    case TOperacao::tpConsulta: url += QStringLiteral("/BoletoConsulta"); break;
    case TOperacao::tpConsultaDetalhe: url += QStringLiteral("/BoletoConsultaLista"); break;
    case TOperacao::tpCancelar: url += QStringLiteral("/BoletoCancelamento"); break;
    default: break;
    }
    FPURL = url;
}

void TBoletoW_PenseBank_API::GerarHeader()
{
    DefinirContentType();
    // The key goes in the body ("cnpjSh"); as a header line it goes only when it is one.
    static const QRegularExpression linha(QStringLiteral("^[A-Za-z0-9!#$%&'*+.^_`|~-]+:[^\\r\\n]*$"));
    const QString chave = FBoleto->Cedente().CedenteWS.KeyUser;
    if (FTitulo)
        FPKeyUser = linha.match(chave).hasMatch() ? chave : QString();
}

QString TBoletoW_PenseBank_API::incluir() const
{
    const TVIRuTitulo& t = *FTitulo;
    const TVIRuCedenteWS& w = FBoleto->Cedente().CedenteWS;
    const TVIRuSacado& s = t.Sacado;
    const QString cep = Digitos(s.CEP);
    if (cep.isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" CEP do pagador \"%1\" sem números. ").arg(s.CEP));
    JsonObjeto o;
    o.texto(QStringLiteral("idexterno"), t.SeuNumero)
        .texto(QStringLiteral("dataEmissao"), Data(t.DataDocumento, PenseBankWS::kDataBR))
        .texto(QStringLiteral("dataVencimento"), Data(t.Vencimento(), PenseBankWS::kDataBR))
        .numero(QStringLiteral("valorOriginal"), t.ValorDocumento())
        .numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento);
    if (t.DataProtesto().isValid())
        o.inteiro(QStringLiteral("quantidadeDiasProtesto"), DiasEntre(t.Vencimento(), t.DataProtesto()));
    if (t.DiasDeNegativacao() > 0)
        o.inteiro(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao())
            .inteiro(QStringLiteral("orgaoNegativador"), t.OrgaoNegativador.trimmed().toLongLong());
    const bool limite = t.DataLimitePagto.isValid();
    o.texto(QStringLiteral("indicadorAceiteTituloVencido"), limite ? QStringLiteral("S") : QStringLiteral("N"))
        .inteiro(QStringLiteral("numeroDiasLimiteRecebimento"), limite ? DiasEntre(t.Vencimento(), t.DataLimitePagto) : 0)
        .texto(QStringLiteral("codigoAceite"), t.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"))
        .inteiro(QStringLiteral("codigoTipoTitulo"), PenseBankWS::especie(t.EspecieDoc))
        .texto(QStringLiteral("descricaoTipoTitulo"), t.EspecieDoc);
    if (t.TipoPagamento == TTipo_Pagamento::tpAceita_Qualquer_Valor)
        o.texto(QStringLiteral("indicadorPermissaoRecebimentoParcial"), QStringLiteral("S"));
    o.texto(QStringLiteral("campoUtilizacaoBeneficiario"), PenseBankWS::campoBeneficiario(t.NumeroDocumento))
        .texto(QStringLiteral("numeroTituloBeneficiario"),
               PenseBankWS::maiusculasAZ(t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero).trimmed().left(15))
        .texto(QStringLiteral("mensagemBloquetoOcorrencia"), PenseBankWS::maiusculasAZ(t.Mensagem.join(QStringLiteral("\r\n")).trimmed().left(105)));

    JsonObjeto desconto;
    if (t.DataDesconto.isValid()) {
        desconto.inteiro(QStringLiteral("tipo"), int(t.TipoDesconto))
            .texto(QStringLiteral("dataExpiracao"), Data(t.DataDesconto, QStringLiteral("dd.MM.yyyy")));
        if (t.TipoDesconto == TVIRuTipoDesconto::tdValorFixoAteDataInformada)
            desconto.numero(QStringLiteral("valor"), t.ValorDesconto);
        else if (t.TipoDesconto == TVIRuTipoDesconto::tdPercentualAteDataInformada)
            desconto.numero(QStringLiteral("porcentagem"), t.ValorDesconto);
    }
    o.objeto(QStringLiteral("desconto"), desconto);
    JsonObjeto juros;
    if (t.ValorMoraJuros > Currency()) {
        bool ok = false;
        int tipo = t.CodigoMora().trimmed().toInt(&ok);
        if (!ok)
            tipo = 3;
        juros.inteiro(QStringLiteral("tipo"), tipo);
        if (tipo == 1)
            juros.numero(QStringLiteral("valor"), t.ValorMoraJuros);
        else if (tipo == 2)
            juros.numero(QStringLiteral("porcentagem"), t.ValorMoraJuros);
    }
    o.objeto(QStringLiteral("jurosMora"), juros);
    JsonObjeto multa;
    if (t.DataMulta.isValid()) {
        const int tipo = t.PercentualMulta > Currency() ? (t.MultaValorFixo ? 1 : 2) : 3;
        multa.inteiro(QStringLiteral("tipo"), tipo);
        if (tipo != 3)
            multa.texto(QStringLiteral("data"), Data(t.DataMulta, QStringLiteral("dd.MM.yyyy")))
                .numero(tipo == 1 ? QStringLiteral("valor") : QStringLiteral("porcentagem"), t.PercentualMulta);
    }
    o.objeto(QStringLiteral("multa"), multa);
    const QString doc = Digitos(s.CNPJCPF);
    o.objeto(QStringLiteral("pagador"), JsonObjeto()
                 .inteiro(QStringLiteral("tipoInscricao"), doc.size() == 11 ? 1 : 2)
                 .texto(QStringLiteral("numeroInscricao"), doc)
                 .texto(QStringLiteral("nome"), s.NomeSacado)
                 .texto(QStringLiteral("endereco"), s.Logradouro + u' ' + s.Numero)
                 .inteiro(QStringLiteral("cep"), DigitosComoInteiro(cep))
                 .texto(QStringLiteral("cidade"), s.Cidade)
                 .texto(QStringLiteral("bairro"), s.Bairro)
                 .texto(QStringLiteral("uf"), s.UF)
                 .texto(QStringLiteral("telefone"), s.Fone)
                 .texto(QStringLiteral("email"), s.Email));
    JsonObjeto final_;
    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty())
        final_.inteiro(QStringLiteral("tipoInscricao"), Digitos(a.CNPJCPF).size() == 11 ? 1 : 2)
            .inteiro(QStringLiteral("numeroInscricao"), DigitosComoInteiro(a.CNPJCPF))
            .texto(QStringLiteral("nome"), a.NomeAvalista);
    o.objeto(QStringLiteral("beneficiarioFinal"), final_)
        .texto(QStringLiteral("cnpjSh"), w.KeyUser)
        .logico(QStringLiteral("pix"), w.IndicadorPix)
        .logico(QStringLiteral("emailGeracao"), w.IndicadorEmail)
        .logico(QStringLiteral("sms"), w.IndicadorSMS)
        .logico(QStringLiteral("fatura"), false);
    return o.json();
}

QString TBoletoW_PenseBank_API::consulta() const
{
    const TVIRuTitulo& t = *FTitulo;
    const QString externo = t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero;
    const QString nn = t.NossoNumero();
    const int maximo = FBoleto->Banco().CalcularTamMaximoNossoNumero(t.Carteira(), nn, FBoleto->Cedente().Convenio);
    if (!externo.isEmpty() && (nn.isEmpty() || nn == QLatin1String("0") || nn.rightJustified(maximo, u'0') == nn))
        return JsonObjeto().texto(QStringLiteral("idexterno"), externo).json();
    return JsonObjeto()
        .texto(QStringLiteral("idboleto"), externo)
        .texto(QStringLiteral("numeroTituloCliente"), FBoleto->Banco().MontarCampoNossoNumero(t))
        .json();
}

void TBoletoW_PenseBank_API::GerarDados()
{
    using O = TVIRuTipoOcorrencia;
    const auto identificacao = [this] {
        return JsonObjeto()
            .texto(QStringLiteral("idboleto"), FTitulo->NumeroDocumento)
            .texto(QStringLiteral("numeroTituloCliente"), FBoleto->Banco().MontarCampoNossoNumero(*FTitulo));
    };
    FPDadosMsg.clear();
    switch (Operacao()) {
    case TOperacao::tpInclui:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        if (FTitulo)
            FPDadosMsg = incluir();
        break;
    case TOperacao::tpAltera: {
        FMetodoHTTP = TMetodoHTTP::htPOST;
        if (!FTitulo)
            break;
        const TVIRuTitulo& t = *FTitulo;
        JsonObjeto o;
        switch (t.OcorrenciaOriginal.Tipo) {
        case O::toRemessaAlterarVencimento:
            if (t.Vencimento().isValid())
                o.texto(QStringLiteral("idboleto"), t.NumeroDocumento)
                    .texto(QStringLiteral("dataVencimento"), Data(t.Vencimento(), PenseBankWS::kDataBR))
                    .texto(QStringLiteral("numeroTituloCliente"), FBoleto->Banco().MontarCampoNossoNumero(t));
            break;
        case O::toRemessaProtestar:
            if (t.DiasDeProtesto() > 0)
                o = identificacao().inteiro(QStringLiteral("quantidadeDiasProtesto"), t.DiasDeProtesto());
            break;
        case O::toRemessaNegativacaoSerasa:
            o = identificacao().inteiro(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao()).inteiro(QStringLiteral("tipoNegativacao"), 2);
            break;
        case O::toRemessaPedidoNegativacao:
            o = identificacao().inteiro(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao()).inteiro(QStringLiteral("tipoNegativacao"), 1);
            break;
        case O::toRemessaExcluirNegativacaoBaixar:
            o = identificacao().inteiro(QStringLiteral("tipoNegativacao"), 3);
            break;
        case O::toRemessaExcluirNegativacaoSerasaBaixar:
            o = identificacao().inteiro(QStringLiteral("tipoNegativacao"), 4);
            break;
        default:
            break;
        }
        FPDadosMsg = o.json();
        break;
    }
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar:
        FMetodoHTTP = TMetodoHTTP::htPOST;
        if (FTitulo)
            FPDadosMsg = identificacao().json();
        break;
    case TOperacao::tpConsulta:
        FMetodoHTTP = TMetodoHTTP::htGET;
        if (FTitulo)
            FPDadosMsg = consulta();
        break;
    case TOperacao::tpConsultaDetalhe:
        FMetodoHTTP = TMetodoHTTP::htGET;
        break;
    default:
        OperacaoNaoImplementada();
    }
}

bool TRetornoEnvio_PenseBank_API::RetornoEnvio(int indice)
{
    if (FVIRuBoleto.ListadeBoletos().empty())
        return LerListaRetorno();
    FVIRuTitulo = FVIRuBoleto.ListadeBoletos().at(size_t(indice)).get();
    const bool resultado = LerRetorno(FVIRuTitulo->RetornoWeb());
    FVIRuTitulo->QrCode();
    return resultado;
}

bool TRetornoEnvio_PenseBank_API::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using namespace LeitorJson;
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    if (FRetWS.isEmpty())
        return true;
    const QString texto = PenseBankWS::textoErro(FRetWS);
    QJsonObject o;
    if (!LerObjeto(r, texto, o))
        return false;
    r.MsgRetorno = MascararSegredos(texto);
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    if (FHTTPResultCode >= 400)
        PenseBankWS::rejeicoes(r, o, FHTTPResultCode, true);
    if (!r.ListaRejeicao.empty())
        return true;
    const QJsonObject m = o.value(QLatin1String("message")).toObject();
    TVIRuBoletoIDBoleto& id = r.DadosRet.IDBoleto;
    TVIRuBoletoTituloRet& t = r.DadosRet.TituloRet;
    switch (Operacao()) {
    case TOperacao::tpInclui:
        id.CodBarras = Texto(m, QStringLiteral("codigoBarraNumerico"));
        id.LinhaDig = Texto(m, QStringLiteral("linhaDigitavel"));
        id.NossoNum = PenseBankWS::ultimos10(Texto(m, QStringLiteral("numeroTituloCliente")));
        id.IDBoleto = QString::number(Inteiro(m, QStringLiteral("idboleto")));
        id.URL = Texto(m, QStringLiteral("url_boleto"));
        id.URLPDF = Texto(m, QStringLiteral("url_pdf"));
        t.TxId = Texto(m, QStringLiteral("pixHash"));
        t.EMV = Texto(m, QStringLiteral("pixQrCode"));
        t.CodBarras = id.CodBarras;
        t.LinhaDig = id.LinhaDig;
        t.NossoNumero = id.NossoNum;
        t.SeuNumero = Texto(m, QStringLiteral("idexterno"));
        break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe: {
        id.IDBoleto = QString::number(Inteiro(m, QStringLiteral("idboleto")));
        id.CodBarras = Texto(m, QStringLiteral("codigoBarraNumerico"));
        id.LinhaDig = Texto(m, QStringLiteral("codigoLinhaDigitavel"));
        id.NossoNum = PenseBankWS::ultimos10(Texto(m, QStringLiteral("numeroTituloCliente")));
        t.NumeroDocumento = Texto(m, QStringLiteral("numeroTituloBeneficiario"));
        t.EstadoTituloCobranca = Texto(m, QStringLiteral("situacaoEstadoTituloCobranca"));
        t.ValorPago = Moeda(m, QStringLiteral("valorPagoSacado"));
        t.ValorMoraJuros = Moeda(m, QStringLiteral("valorJuroMoraRecebido"));
        t.CodigoMulta = TVIRuCodigoMulta::cmPercentual;
        t.DataMulta = Data(m, QStringLiteral("dataMultaTitulo"), PenseBankWS::kDataBR);
        t.ValorMulta = Moeda(m, QStringLiteral("valorMultaRecebido"));
        t.PercentualMulta = Moeda(m, QStringLiteral("percentualMultaTitulo"));
        t.ValorDesconto = Moeda(m, QStringLiteral("valorDescontoUtilizado"));
        t.DataBaixa = Data(m, QStringLiteral("dataRecebimentoTitulo"), PenseBankWS::kDataBR);
        id.URL = Texto(m, QStringLiteral("url_boleto"));
        t.TxId = Texto(m, QStringLiteral("pix_hash"));
        t.SeuNumero = Texto(m, QStringLiteral("idExterno"));
        r.indicadorContinuidade = false;
        t.CodBarras = id.CodBarras;
        t.LinhaDig = id.LinhaDig;
        t.NossoNumero = id.NossoNum;
        t.Vencimento = Data(m, QStringLiteral("dataVencimentoTituloCobranca"), PenseBankWS::kDataBR);
        if (!t.Vencimento.isValid())
            return false;
        t.ValorDocumento = t.ValorAtual = Moeda(m, QStringLiteral("valorOriginalTituloCobranca"));
        break;
    }
    default:
        break;
    }
    return true;
}

bool TRetornoEnvio_PenseBank_API::LerListaRetorno()
{
    using namespace LeitorJson;
    TVIRuBoletoRetornoWS& r = NovoRegistroLista();
    if (FRetWS.isEmpty()) {
        RejeitarSemCorpo(r, FHTTPResultCode, QStringLiteral("BB"), QStringLiteral("Banco"));
        return true;
    }
    r.JSON = FRetWS;
    const QString texto = PenseBankWS::textoErro(FRetWS);
    QJsonObject o;
    if (!LerObjeto(r, texto, o))
        return false;
    if (FHTTPResultCode >= 400 && FHTTPResultCode != 404)
        PenseBankWS::rejeicoes(r, o, FHTTPResultCode, false);
    if (!r.ListaRejeicao.empty())
        return true;
    const QJsonArray boletos = o.value(QLatin1String("boletos")).toArray();
    for (qsizetype i = 0; i < boletos.size(); ++i) {
        const QJsonObject b = boletos.at(i).toObject();
        TVIRuBoletoRetornoWS& rr = i == 0 ? r : FVIRuBoleto.CriarRetornoWebNaLista();
        TVIRuBoletoIDBoleto& id = rr.DadosRet.IDBoleto;
        TVIRuBoletoTituloRet& t = rr.DadosRet.TituloRet;
        id.IDBoleto = QString::number(Inteiro(b, QStringLiteral("idboleto")));
        id.CodBarras.clear();
        id.NossoNum.clear();
        id.LinhaDig = Texto(b, QStringLiteral("codigoLinhaDigitavel"));
        rr.indicadorContinuidade = false;
        t.CodBarras = id.CodBarras;
        t.LinhaDig = id.LinhaDig;
        t.NossoNumero = id.NossoNum;
        t.Vencimento = Data(b, QStringLiteral("dataVencimentoTituloCobranca"), PenseBankWS::kDataBR);
        if (!t.Vencimento.isValid())
            return false;
        t.ValorDocumento = t.ValorAtual = Moeda(b, QStringLiteral("valorOriginalTituloCobranca"));
        const QString situacao = Texto(b, QStringLiteral("situacaoEstadoTituloCobranca"));
        if (situacao == QLatin1String("LIQUIDADO") || situacao == QLatin1String("BAIXADO POR SOLICITACAO"))
            t.ValorPago = Moeda(b, QStringLiteral("valor"));
    }
    return true;
}
