#include "finance/bankws/itau.h"

#include "finance/bankws/jsonordenado.h"
#include "finance/bankws/leitorjson.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/utilws.h"

#include <QJsonArray>

#include <iterator>
#include <utility>

using namespace BoletoWSUtil;

namespace {

const QString kDataItau = QStringLiteral("yyyy-MM-dd");

QString percentual(Currency valor)   // value x 100,000 in 12 digits (exact: four places x 10)
{
    return QString::number(valor.raw() * 10).rightJustified(12, u'0');
}

QString especieItau(const QString& especie)
{
    static const std::pair<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
        {"LC", "09"}, {"DS", "08"}, {"ND", "13"}, {"PS", "17"}, {"BP", "18"}};
    for (const auto& [sigla, codigo] : kEspecies)
        if (especie.compare(QLatin1String(sigla), Qt::CaseInsensitive) == 0)
            return QLatin1String(codigo);
    return QStringLiteral("99");
}

JsonObjeto descontoItau(TVIRuTipoDesconto tipo, const QDate& data, Currency valor)
{
    JsonObjeto o;
    o.inteiro(QStringLiteral("tipo_desconto"), int(tipo));
    if (data.isValid()) {
        o.texto(QStringLiteral("data_desconto"), Data(data, kDataItau));
        using D = TVIRuTipoDesconto;
        if (tipo == D::tdValorFixoAteDataInformada || tipo == D::tdValorAntecipacaoDiaCorrido
            || tipo == D::tdValorAntecipacaoDiaUtil)
            o.texto(QStringLiteral("valor_desconto"), Centavos(valor, 17));
        else
            o.texto(QStringLiteral("percentual_desconto"), percentual(valor));
    }
    return o;
}

void instrucao(JsonObjeto& o, const QString& texto, int n)
{
    if (texto.isEmpty())
        return;
    const QString t = texto.trimmed();
    o.texto(QStringLiteral("instrucao_cobranca_%1").arg(n), texto.left(2).trimmed());
    if (t.size() > 2)
        o.texto(QStringLiteral("quantidade_dias_%1").arg(n), t.mid(2, 2));
}

}  // namespace

TBoletoW_Itau::TBoletoW_Itau(TBoletoWS& boletoWS, TVIRuBoleto& boleto) : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/vnd.itau");
    OAuth().setURL(QStringLiteral("https://") + boletoWS.Host(QStringLiteral("itau.oauth"))
                   + QStringLiteral("/identity/connect/token"));
    OAuth().Payload = true;
}

void TBoletoW_Itau::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("access_token: ") + GerarTokenAutenticacao();
}

void TBoletoW_Itau::DefinirContentType() { FPContentType.clear(); }

void TBoletoW_Itau::DefinirURL()
{
    FPURL = QStringLiteral("https://") + FBoletoWS.Host(QStringLiteral("itau.gerador"))
        + QStringLiteral("/router-gateway-app/public/codigo_barras/registro");
}

void TBoletoW_Itau::GerarHeader()
{
    FPContentType.clear();
    FPKeyUser = QStringLiteral("itau-chave: ") + FBoleto->Cedente().CedenteWS.KeyUser;
    if (FTitulo)
        FPIdentificador = QStringLiteral("identificador: ") + Digitos(FBoleto->Cedente().CNPJCPF());
}

void TBoletoW_Itau::GerarDados()
{
    if (!FTitulo)
        return;
    if (Operacao() != TOperacao::tpInclui)
        OperacaoNaoImplementada();
    TVIRuTitulo& t = *FTitulo;
    const TVIRuCedente& c = FBoleto->Cedente();
    bool carteiraOk = false;
    const int carteira = t.Carteira().trimmed().toInt(&carteiraOk);
    if (!carteiraOk)
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Carteira \"%1\" não é um número. ").arg(t.Carteira()));

    JsonObjeto o;
    o.inteiro(QStringLiteral("tipo_ambiente"), WebService().Ambiente == TTipoAmbienteWS::tawsProducao ? 2 : 1)
        .inteiro(QStringLiteral("tipo_registro"), 1)
        .inteiro(QStringLiteral("tipo_cobranca"), 1)
        .texto(QStringLiteral("tipo_produto"), QStringLiteral("00006"))
        .texto(QStringLiteral("subproduto"), QStringLiteral("00008"))
        .objeto(QStringLiteral("beneficiario"), JsonObjeto()
                    .texto(QStringLiteral("cpf_cnpj_beneficiario"), Digitos(c.CNPJCPF()))
                    .texto(QStringLiteral("agencia_beneficiario"), c.Agencia())
                    .texto(QStringLiteral("conta_beneficiario"), c.Conta().rightJustified(7, u'0').left(7))
                    .texto(QStringLiteral("digito_verificador_conta_beneficiario"), c.ContaDigito));
    if (!t.Liquidacao.Agencia.isEmpty())
        o.objeto(QStringLiteral("debito"), JsonObjeto()
                     .texto(QStringLiteral("agencia_debito"), t.Liquidacao.Agencia)
                     .texto(QStringLiteral("conta_debito"), QString())
                     .texto(QStringLiteral("digito_verificador_conta_debito"), QString()));
    o.texto(QStringLiteral("identificador_titulo_empresa"), t.NumeroDocumento)
        .texto(QStringLiteral("uso_banco"), QString())
        .texto(QStringLiteral("titulo_aceite"), QStringLiteral("S"));

    const TVIRuSacado& s = t.Sacado;
    JsonObjeto pagador;
    pagador.texto(QStringLiteral("cpf_cnpj_pagador"), Digitos(s.CNPJCPF))
        .texto(QStringLiteral("nome_pagador"), s.NomeSacado.left(30))
        .texto(QStringLiteral("logradouro_pagador"), (s.Logradouro + u' ' + s.Numero).left(40).trimmed())
        .texto(QStringLiteral("bairro_pagador"), s.Bairro.left(15))
        .texto(QStringLiteral("cidade_pagador"), s.Cidade.left(20))
        .texto(QStringLiteral("uf_pagador"), s.UF)
        .texto(QStringLiteral("cep_pagador"), Digitos(s.CEP).rightJustified(8, u'0').left(8));
    if (!s.Email.isEmpty())
        pagador.array(QStringLiteral("grupo_email_pagador"),
                      JsonArray().objeto(JsonObjeto().texto(QStringLiteral("email_pagador"), s.Email)));
    o.objeto(QStringLiteral("pagador"), pagador);
    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty())
        o.objeto(QStringLiteral("sacador_avalista"), JsonObjeto()
                     .texto(QStringLiteral("cpf_cnpj_sacador_avalista"), a.CNPJCPF)
                     .texto(QStringLiteral("nome_sacador_avalista"), a.NomeAvalista)
                     .texto(QStringLiteral("logradouro_sacador_avalista"), a.Logradouro)
                     .texto(QStringLiteral("bairro_sacador_avalista"), a.Bairro)
                     .texto(QStringLiteral("cidade_sacador_avalista"), a.Cidade)
                     .texto(QStringLiteral("uf_sacador_avalista"), a.UF)
                     .texto(QStringLiteral("cep_sacador_avalista"), a.CEP));
    o.inteiro(QStringLiteral("tipo_carteira_titulo"), carteira)
        .objeto(QStringLiteral("moeda"), JsonObjeto().texto(QStringLiteral("codigo_moeda_cnab"), QStringLiteral("09")))
        .texto(QStringLiteral("nosso_numero"), t.NossoNumero())
        .texto(QStringLiteral("digito_verificador_nosso_numero"), FBoleto->Banco().CalcularDigitoVerificador(t))
        .texto(QStringLiteral("data_vencimento"), Data(t.Vencimento(), kDataItau))
        .texto(QStringLiteral("valor_cobrado"), Centavos(t.ValorDocumento(), 17))
        .texto(QStringLiteral("seu_numero"), t.SeuNumero)
        .texto(QStringLiteral("especie"), especieItau(t.EspecieDoc))
        .texto(QStringLiteral("data_emissao"), Data(t.DataDocumento, kDataItau));
    if (t.DataLimitePagto.isValid())
        o.texto(QStringLiteral("data_limite_pagamento"), Data(t.DataLimitePagto, kDataItau));
    const bool parcial = t.TipoPagamento != TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
    o.inteiro(QStringLiteral("tipo_pagamento"), 3).logico(QStringLiteral("indicador_pagamento_parcial"), parcial);
    if (parcial)
        o.inteiro(QStringLiteral("quantidade_pagamento_parcial"), t.QtdePagamentoParcial);
    if (t.QtdeParcelas > 0)
        o.inteiro(QStringLiteral("quantidade_parcelas"), t.QtdeParcelas);
    instrucao(o, t.Instrucao1, 1);
    instrucao(o, t.Instrucao2, 2);
    instrucao(o, t.Instrucao3, 3);
    if (t.ValorAbatimento > Currency())
        o.texto(QStringLiteral("valor_abatimento"), Centavos(t.ValorAbatimento, 17));

    QString mora = t.CodigoMora();
    if (mora.isEmpty()) {
        switch (t.CodigoMoraJuros) {
        case TVIRuCodigoJuros::cjValorDia: mora = QStringLiteral("1"); break;
        case TVIRuCodigoJuros::cjTaxaMensal: mora = QStringLiteral("3"); break;
        case TVIRuCodigoJuros::cjIsento: mora = QStringLiteral("5"); break;
        case TVIRuCodigoJuros::cjTaxaDiaria: mora = QStringLiteral("2"); break;
        default: break;
        }
        try {
            t.setCodigoMora(mora);
        } catch (const EVIRuBoleto&) {
            // a code the bank class does not list stays out of the title; the request carries it
        }
    }
    bool moraOk = false;
    int tipoJuros = mora.toInt(&moraOk);
    if (!moraOk)
        tipoJuros = 5;
    JsonObjeto juros;
    juros.inteiro(QStringLiteral("tipo_juros"), tipoJuros);
    if (tipoJuros != 5 && t.DataMoraJuros.isValid()) {
        juros.texto(QStringLiteral("data_juros"), Data(t.DataMoraJuros, kDataItau));
        if (tipoJuros == 1 || tipoJuros == 6)
            juros.texto(QStringLiteral("valor_juros"), Centavos(t.ValorMoraJuros, 17));
        else
            juros.texto(QStringLiteral("percentual_juros"), percentual(t.ValorMoraJuros));
    }
    o.objeto(QStringLiteral("juros"), juros);

    const bool comMulta = t.PercentualMulta > Currency();
    JsonObjeto multa;
    multa.inteiro(QStringLiteral("tipo_multa"), comMulta ? (t.MultaValorFixo ? 1 : 2) : 3);
    if (t.DataMulta.isValid()) {
        multa.texto(QStringLiteral("data_multa"), Data(t.DataMulta, kDataItau));
        if (t.MultaValorFixo)
            multa.texto(QStringLiteral("valor_multa"), Centavos(t.PercentualMulta, 17));
        else
            multa.texto(QStringLiteral("percentual_multa"), percentual(t.PercentualMulta));
    }
    o.objeto(QStringLiteral("multa"), multa);

    JsonArray descontos;
    descontos.objeto(descontoItau(t.TipoDesconto, t.DataDesconto, t.ValorDesconto));
    if (t.ValorDesconto2 > Currency())
        descontos.objeto(descontoItau(t.TipoDesconto2, t.DataDesconto2, t.ValorDesconto2));
    o.array(QStringLiteral("grupo_desconto"), descontos);

    JsonObjeto divergente;
    divergente.texto(QStringLiteral("tipo_autorizacao_recebimento"), QString::number(int(t.TipoPagamento) + 1));
    if (t.TipoPagamento == TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo
        || t.TipoPagamento == TTipo_Pagamento::tpSomente_Valor_Minimo) {
        const bool valores = t.ValorMinPagamento > Currency() && t.ValorMaxPagamento > Currency();
        divergente.texto(QStringLiteral("tipo_valor_percentual_recebimento"), valores ? QStringLiteral("V") : QStringLiteral("P"))
            .texto(QStringLiteral("valor_minimo_recebimento"), Centavos(t.ValorMinPagamento, 17))
            .texto(QStringLiteral("percentual_minimo_recebimento"), percentual(t.PercentualMinPagamento))
            .texto(QStringLiteral("valor_maximo_recebimento"), Centavos(t.ValorMaxPagamento, 17))
            .texto(QStringLiteral("percentual_maximo_recebimento"), percentual(t.PercentualMaxPagamento));
    }
    o.objeto(QStringLiteral("recebimento_divergente"), divergente);
    FPDadosMsg = o.json();
}

bool TRetornoEnvio_Itau::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    using namespace LeitorJson;
    if (FRetWS.isEmpty())
        return true;
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    QJsonObject o;
    if (!Objeto(FRetWS, o)) {
        // not the gateway's JSON (a proxy page, say): the title's rejection with its text
        TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
        j.Codigo = QString::number(FHTTPResultCode);
        j.Mensagem = MascararSegredos(FRetWS.left(1000));
        return false;
    }
    r.JSON = FRetWS;
    const QString codigo = Texto(o, QStringLiteral("codigo")), mensagem = Texto(o, QStringLiteral("mensagem"));
    if (!codigo.isEmpty() || !mensagem.isEmpty()) {
        r.CodRetorno = codigo;
        r.OriRetorno = mensagem;
        for (const QJsonValue& v : o.value(QLatin1String("detalhes")).toArray()) {
            const QJsonObject m = v.toObject().value(QLatin1String("mensagem")).toObject();
            TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
            j.Campo = Texto(m, QStringLiteral("campo"));
            j.Mensagem = Texto(m, QStringLiteral("mensagem"));
            j.Valor = Texto(m, QStringLiteral("valor"));
        }
        // a refusal without details still reaches the title with the gateway's text
        if (r.ListaRejeicao.empty()) {
            TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
            j.Codigo = codigo;
            j.Mensagem = mensagem;
        }
        return true;
    }
    if (FHTTPResultCode > 299) {
        TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
        j.Codigo = QString::number(FHTTPResultCode);
        j.Mensagem = MascararSegredos(FRetWS.left(1000));
        return true;
    }
    TVIRuBoletoDadosRet& d = r.DadosRet;
    TVIRuBoletoTituloRet& t = d.TituloRet;
    const QJsonObject p = o.value(QLatin1String("pagador")).toObject();
    t.Sacado.CNPJCPF = Texto(p, QStringLiteral("cpf_cnpj_pagador"));
    t.Sacado.NomeSacado = Texto(p, QStringLiteral("nome_razao_social_pagador"));
    t.Sacado.Logradouro = Texto(p, QStringLiteral("logradouro_pagador"));
    t.Sacado.Bairro = Texto(p, QStringLiteral("bairro_pagador"));
    t.Sacado.Cidade = Texto(p, QStringLiteral("cidade_pagador"));
    t.Sacado.UF = Texto(p, QStringLiteral("uf_pagador"));
    t.Sacado.CEP = Texto(p, QStringLiteral("cep_pagador"));
    const QJsonObject a = o.value(QLatin1String("sacador_avalista")).toObject();
    t.SacadoAvalista.CNPJCPF = Texto(a, QStringLiteral("cpf_cnpj_sacador_avalista"));
    t.SacadoAvalista.NomeAvalista = Texto(a, QStringLiteral("nome_razao_social_sacador_avalista"));
    d.IDBoleto.CodBarras = t.CodBarras = Texto(o, QStringLiteral("codigo_barras"));
    d.IDBoleto.LinhaDig = t.LinhaDig = Texto(o, QStringLiteral("numero_linha_digitavel"));
    d.IDBoleto.NossoNum = t.NossoNumero = Texto(o, QStringLiteral("nosso_numero"));
    t.Vencimento = Data(o, QStringLiteral("vencimento_titulo"), kDataItau);
    t.Carteira = Texto(o, QStringLiteral("tipo_carteira_titulo"));
    t.SeuNumero = Texto(o, QStringLiteral("seu_numero"));
    t.EspecieDoc = Texto(o, QStringLiteral("especie"));
    t.Mensagem.append(Texto(o, QStringLiteral("local_pagamento")));
    t.DataProcessamento = Data(o, QStringLiteral("data_processamento"), kDataItau);
    t.DataDocumento = Data(o, QStringLiteral("data_emissao"), kDataItau);
    t.UsoBanco = Texto(o, QStringLiteral("uso_banco"));
    t.ValorDocumento = Moeda(o, QStringLiteral("valor_titulo"));
    t.ValorDesconto = Moeda(o, QStringLiteral("valor_desconto"));
    t.ValorDespesaCobranca = Moeda(o, QStringLiteral("valor_outra_deducao"));
    t.ValorMoraJuros = Moeda(o, QStringLiteral("valor_juro_multa"));
    t.ValorOutrosCreditos = Moeda(o, QStringLiteral("valor_outro_acrescimo"));
    t.ValorPago = Moeda(o, QStringLiteral("valor_total_cobrado"));
    t.Informativo.append(Texto(o, QStringLiteral("texto_informacao_cliente_beneficiario")));
    r.MsgRetorno = Texto(o, QStringLiteral("codigo_mensagem_erro"));
    return true;
}
