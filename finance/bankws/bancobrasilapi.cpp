#include "finance/bankws/bancobrasilapi.h"

#include "finance/bankws/jsonordenado.h"
#include "finance/bankws/oauth.h"
#include "finance/bankws/leitorjson.h"
#include "finance/bankws/utilws.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <iterator>

using namespace BoletoWSUtil;

namespace {

enum class Corpo { nenhum, registro, alteracao, convenio };

// What each operation of the API is: method, path after "/boletos", body and query extras.
struct OperacaoBB {
    TOperacao operacao;
    TMetodoHTTP metodo;
    bool numeroNoCaminho;
    const char* sufixo;
    Corpo corpo;
    bool convenioNaQuery;
    bool filtro;
};

constexpr OperacaoBB kOperacoes[] = {
    {TOperacao::tpInclui, TMetodoHTTP::htPOST, false, "", Corpo::registro, false, false},
    {TOperacao::tpAltera, TMetodoHTTP::htPATCH, true, "", Corpo::alteracao, false, false},
    {TOperacao::tpBaixa, TMetodoHTTP::htPOST, true, "/baixar", Corpo::convenio, false, false},
    {TOperacao::tpConsulta, TMetodoHTTP::htGET, false, "", Corpo::nenhum, false, true},
    {TOperacao::tpConsultaDetalhe, TMetodoHTTP::htGET, true, "", Corpo::nenhum, true, false},
    {TOperacao::tpPIXCriar, TMetodoHTTP::htPOST, true, "/gerar-pix", Corpo::convenio, false, false},
    {TOperacao::tpPIXCancelar, TMetodoHTTP::htPOST, true, "/cancelar-pix", Corpo::convenio, false, false},
    {TOperacao::tpPIXConsultar, TMetodoHTTP::htGET, true, "/pix", Corpo::nenhum, true, false},
};

const OperacaoBB* operacaoBB(TOperacao op)
{
    for (const OperacaoBB& o : kOperacoes)
        if (o.operacao == op)
            return &o;
    return nullptr;
}

const QString kDataBB = QStringLiteral("dd.MM.yyyy");

int codigoTipoTitulo(const QString& especie)
{
    static const char* const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI",
                                            "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP",
                                            "ME", "PC"};
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (especie == QLatin1String(kEspecies[i]))
            return i + 1;
    return especie.toInt();
}

bool permitidoCampoUtilizacao(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'-' || u == u'.' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
        || (u >= 192 && u <= 197) || (u >= 200 && u <= 207) || (u >= 210 && u <= 214) || (u >= 217 && u <= 220);
}

QString maiusculasAZ(QString s)
{
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return s;
}

int tipoMoraBB(TVIRuTitulo& t)
{
    QString codigo = t.CodigoMora();
    if (codigo.isEmpty()) {
        switch (t.CodigoMoraJuros) {
        case TVIRuCodigoJuros::cjValorDia: codigo = QStringLiteral("1"); break;
        case TVIRuCodigoJuros::cjTaxaMensal: codigo = QStringLiteral("2"); break;
        case TVIRuCodigoJuros::cjIsento: codigo = QStringLiteral("3"); break;
        default: break;
        }
        try {
            t.setCodigoMora(codigo);
        } catch (const EVIRuBoleto&) {
            // the bank class refuses the code on the title; the request still carries it
        }
    }
    bool ok = false;
    const int tipo = codigo.toInt(&ok);
    return ok ? tipo : 3;
}

JsonObjeto desconto(const QDate& data, TVIRuTipoDesconto tipo, Currency valor)
{
    JsonObjeto o;
    o.inteiro(QStringLiteral("tipo"), int(tipo)).texto(QStringLiteral("dataExpiracao"), Data(data, kDataBB));
    if (tipo == TVIRuTipoDesconto::tdValorFixoAteDataInformada)
        o.numero(QStringLiteral("valor"), valor);
    else if (tipo == TVIRuTipoDesconto::tdPercentualAteDataInformada)
        o.numero(QStringLiteral("porcentagem"), valor);
    return o;
}

int tipoInscricao(const QString& documento) { return Digitos(documento).size() == 11 ? 1 : 2; }

}  // namespace

TBoletoW_BancoBrasil_API::TBoletoW_BancoBrasil_API(TBoletoWS& boletoWS, TVIRuBoleto& boleto)
    : TBoletoWSREST(boletoWS, boleto)
{
    FPAccept = QStringLiteral("application/json");
    const bool homologacao = OAuth().Ambiente() == TTipoAmbienteWS::tawsHomologacao;
    OAuth().setURL(QStringLiteral("https://") + boletoWS.Host(homologacao ? QStringLiteral("bb.oauth.sandbox")
                                                                          : QStringLiteral("bb.oauth.producao"))
                   + QStringLiteral("/oauth/token"));
    OAuth().Payload = OAuth().Ambiente() != TTipoAmbienteWS::tawsProducao;
}

void TBoletoW_BancoBrasil_API::DefinirAuthorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + GerarTokenAutenticacao();
}

void TBoletoW_BancoBrasil_API::DefinirContentType() { FPContentType = QStringLiteral("application/json"); }

void TBoletoW_BancoBrasil_API::GerarHeader()
{
    ClearHeaderParams();
    DefinirContentType();
    if (FTitulo)
        FPKeyUser.clear();
    if (!FBoleto->KeySoftwareHouse.isEmpty())
        AddHeaderParam(QStringLiteral("x-bb-portal-devx-cnpj-parceiro"), FBoleto->KeySoftwareHouse);
}

void TBoletoW_BancoBrasil_API::GerarDados()
{
    FPDadosMsg.clear();
    const OperacaoBB* op = operacaoBB(Operacao());
    if (!op)
        OperacaoNaoImplementada();
    FMetodoHTTP = op->metodo;
    switch (op->corpo) {
    case Corpo::registro:
        if (FTitulo)
            FPDadosMsg = corpoRegistro(*FTitulo).json();
        break;
    case Corpo::alteracao:
        if (FTitulo)
            FPDadosMsg = corpoAlteracao(*FTitulo).json();
        break;
    case Corpo::convenio:
        FPDadosMsg = corpoConvenio().json();
        break;
    case Corpo::nenhum:
        break;
    }
}

void TBoletoW_BancoBrasil_API::DefinirURL()
{
    const bool producao = WebService().Ambiente == TTipoAmbienteWS::tawsProducao;
    const OperacaoBB* op = operacaoBB(Operacao());
    if (!op)
        OperacaoNaoImplementada();
    const QString numero = FTitulo ? FBoleto->Banco().MontarCampoNossoNumero(*FTitulo) : QString();
    QString url = QStringLiteral("https://")
        + FBoletoWS.Host(producao ? QStringLiteral("bb.api.producao") : QStringLiteral("bb.api.homologacao"))
        + QStringLiteral("/cobrancas/v2/boletos");
    if (op->numeroNoCaminho)
        url += u'/' + numero;
    url += QLatin1String(op->sufixo);
    url += QStringLiteral("?gw-dev-app-key=") + FBoleto->Cedente().CedenteWS.KeyUser;
    if (op->convenioNaQuery)
        url += QStringLiteral("&numeroConvenio=") + Digitos(FBoleto->Cedente().Convenio);
    if (op->filtro)
        url += u'&' + filtroConsulta();
    FPURL = url;
}

QString TBoletoW_BancoBrasil_API::filtroConsulta() const
{
    const TVIRuBoletoWSFiltroConsulta& f = WebService().Filtro();
    const TVIRuCedente& c = FBoleto->Cedente();
    if (f.indicadorSituacao == TVIRuIndicadorSituacaoBoleto::isbNenhum)
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Obrigatório informar o indicadorSituacao diferente de isbNenhum. "));
    if (c.Agencia().isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Obrigatório informar o agenciaBeneficiario. "));
    if (c.Conta().isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" Obrigatório informar o contaBeneficiario. "));
    QStringList p;
    const auto par = [&p](const QString& nome, const QString& valor) { p.append(nome + u'=' + valor); };
    par(QStringLiteral("indicadorSituacao"),
        f.indicadorSituacao == TVIRuIndicadorSituacaoBoleto::isbBaixado ? QStringLiteral("B") : QStringLiteral("A"));
    if (f.contaCaucao > 0)
        par(QStringLiteral("contaCaucao"), QString::number(f.contaCaucao));
    par(QStringLiteral("agenciaBeneficiario"), Digitos(c.Agencia()));
    par(QStringLiteral("contaBeneficiario"), Digitos(c.Conta()));
    if (f.carteira > 0)
        par(QStringLiteral("carteiraConvenio"), QString::number(f.carteira));
    if (f.carteiraVariacao > 0)
        par(QStringLiteral("variacaoCarteiraConvenio"), QString::number(f.carteiraVariacao));
    if (f.modalidadeCobranca > 0)
        par(QStringLiteral("modalidadeCobranca"), QString::number(f.modalidadeCobranca));
    const QString doc = Digitos(f.cnpjCpfPagador);
    if (doc.size() == 14) {
        par(QStringLiteral("cnpjPagador"), doc.left(12));
        par(QStringLiteral("digitoCNPJPagador"), doc.right(2));
    } else if (doc.size() == 11) {
        par(QStringLiteral("cpfPagador"), doc.left(9));
        par(QStringLiteral("digitoCPFPagador"), doc.right(2));
    }
    const auto periodo = [&](const TVIRuDataPeriodo& d, const QString& nome) {
        if (d.DataInicio.isValid())
            par(QStringLiteral("dataInicio") + nome, Data(d.DataInicio, kDataBB));
        if (d.DataFinal.isValid())
            par(QStringLiteral("dataFim") + nome, Data(d.DataFinal, kDataBB));
    };
    periodo(f.dataVencimento, QStringLiteral("Vencimento"));
    periodo(f.dataRegistro, QStringLiteral("Registro"));
    periodo(f.dataMovimento, QStringLiteral("Movimento"));
    if (f.codigoEstadoTituloCobranca > 0)
        par(QStringLiteral("codigoEstadoTituloCobranca"), QString::number(f.codigoEstadoTituloCobranca));
    if (f.boletoVencido != TVIRuIndicadorBoletoVencido::ibvNenhum)
        par(QStringLiteral("boletoVencido"),
            f.boletoVencido == TVIRuIndicadorBoletoVencido::ibvSim ? QStringLiteral("S") : QStringLiteral("N"));
    if (f.indiceContinuidade > 0)
        par(QStringLiteral("indice"), QString::number(f.indiceContinuidade));
    return p.join(u'&');
}

JsonObjeto TBoletoW_BancoBrasil_API::corpoConvenio() const
{
    JsonObjeto o;
    o.inteiro(QStringLiteral("numeroConvenio"), DigitosComoInteiro(FBoleto->Cedente().Convenio));
    return o;
}

JsonObjeto TBoletoW_BancoBrasil_API::corpoRegistro(TVIRuTitulo& t) const
{
    const TVIRuCedente& c = FBoleto->Cedente();
    const TVIRuSacado& s = t.Sacado;
    if (Digitos(s.CNPJCPF).isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" CPF/CNPJ do pagador não informado. "));
    if (Digitos(s.CEP).isEmpty())
        throw EVIRuBoletoWSException(NomeClasse() + QStringLiteral(" CEP do pagador não informado. "));
    JsonObjeto o;
    o.inteiro(QStringLiteral("numeroConvenio"), DigitosComoInteiro(c.Convenio))
        .inteiro(QStringLiteral("numeroCarteira"), DigitosComoInteiro(t.Carteira()))
        .inteiro(QStringLiteral("numeroVariacaoCarteira"), DigitosComoInteiro(c.Modalidade))
        .inteiro(QStringLiteral("codigoModalidade"), c.CaracTitulo == TVIRuCaracTitulo::tcVinculada ? 4 : 1)
        .texto(QStringLiteral("dataEmissao"), Data(t.DataDocumento, kDataBB))
        .texto(QStringLiteral("dataVencimento"), Data(t.Vencimento(), kDataBB))
        .numero(QStringLiteral("valorOriginal"), t.ValorDocumento())
        .numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento)
        .inteiro(QStringLiteral("quantidadeDiasProtesto"),
                 t.DataProtesto().isValid() ? DiasEntre(t.Vencimento(), t.DataProtesto()) : 0);
    if (t.DataLimitePagto.isValid())
        o.texto(QStringLiteral("indicadorAceiteTituloVencido"), QStringLiteral("S"))
            .inteiro(QStringLiteral("numeroDiasLimiteRecebimento"), DiasEntre(t.Vencimento(), t.DataLimitePagto));
    o.texto(QStringLiteral("codigoAceite"), t.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"))
        .inteiro(QStringLiteral("codigoTipoTitulo"), codigoTipoTitulo(t.EspecieDoc))
        .texto(QStringLiteral("descricaoTipoTitulo"), t.EspecieDoc);
    if (t.TipoPagamento == TTipo_Pagamento::tpAceita_Qualquer_Valor)
        o.texto(QStringLiteral("indicadorPermissaoRecebimentoParcial"), QStringLiteral("S"));
    QString campo;
    for (QChar ch : t.NumeroDocumento.toUpper())
        if (permitidoCampoUtilizacao(ch))
            campo += ch;
    const QString seuNumero = t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero;
    o.texto(QStringLiteral("campoUtilizacaoBeneficiario"), campo.left(30).trimmed())
        .texto(QStringLiteral("numeroTituloBeneficiario"), maiusculasAZ(seuNumero).trimmed().left(15))
        .texto(QStringLiteral("numeroTituloCliente"), FBoleto->Banco().MontarCampoNossoNumero(t))
        .texto(QStringLiteral("mensagemBloquetoOcorrencia"),
               maiusculasAZ(t.Mensagem.join(QStringLiteral("\r\n")).trimmed().left(30)));
    if (t.DataDesconto.isValid())
        o.objeto(QStringLiteral("desconto"), desconto(t.DataDesconto, t.TipoDesconto, t.ValorDesconto));
    if (t.DataDesconto2.isValid())
        o.objeto(QStringLiteral("segundoDesconto"), desconto(t.DataDesconto2, t.TipoDesconto2, t.ValorDesconto2));
    if (t.DataDesconto3.isValid())
        o.objeto(QStringLiteral("terceiroDesconto"), desconto(t.DataDesconto3, t.TipoDesconto3, t.ValorDesconto3));
    if (t.ValorMoraJuros > Currency()) {
        const int tipo = tipoMoraBB(t);
        JsonObjeto juros;
        juros.inteiro(QStringLiteral("tipo"), tipo);
        if (tipo == 1)
            juros.numero(QStringLiteral("valor"), t.ValorMoraJuros);
        else if (tipo == 2)
            juros.numero(QStringLiteral("porcentagem"), t.ValorMoraJuros);
        o.objeto(QStringLiteral("jurosMora"), juros);
    }
    if (t.DataMulta.isValid()) {
        const int tipo = t.PercentualMulta > Currency() ? (t.MultaValorFixo ? 1 : 2) : 0;
        JsonObjeto multa;
        multa.inteiro(QStringLiteral("tipo"), tipo);
        if (tipo != 0)
            multa.texto(QStringLiteral("data"), Data(t.DataMulta, kDataBB));
        if (tipo == 1)
            multa.numero(QStringLiteral("valor"), t.PercentualMulta);
        else if (tipo == 2)
            multa.numero(QStringLiteral("porcentagem"), t.PercentualMulta);
        o.objeto(QStringLiteral("multa"), multa);
    }
    JsonObjeto pagador;
    pagador.inteiro(QStringLiteral("tipoInscricao"), tipoInscricao(s.CNPJCPF))
        .inteiro(QStringLiteral("numeroInscricao"), DigitosComoInteiro(s.CNPJCPF))
        .texto(QStringLiteral("nome"), s.NomeSacado)
        .texto(QStringLiteral("endereco"), s.Logradouro + u' ' + s.Numero)
        .inteiro(QStringLiteral("cep"), DigitosComoInteiro(s.CEP))
        .texto(QStringLiteral("cidade"), s.Cidade)
        .texto(QStringLiteral("bairro"), s.Bairro)
        .texto(QStringLiteral("uf"), s.UF);
    o.objeto(QStringLiteral("pagador"), pagador);
    const TVIRuSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        JsonObjeto final;
        final.inteiro(QStringLiteral("tipoInscricao"), tipoInscricao(a.CNPJCPF))
            .inteiro(QStringLiteral("numeroInscricao"), DigitosComoInteiro(a.CNPJCPF))
            .texto(QStringLiteral("nome"), a.NomeAvalista);
        o.objeto(QStringLiteral("beneficiarioFinal"), final);
    }
    if (t.DiasDeNegativacao() > 0)
        o.inteiro(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao())
            .inteiro(QStringLiteral("orgaoNegativador"), t.OrgaoNegativador.toInt());
    o.texto(QStringLiteral("indicadorPix"), c.CedenteWS.IndicadorPix ? QStringLiteral("S") : QStringLiteral("N"));
    return o;
}

JsonObjeto TBoletoW_BancoBrasil_API::corpoAlteracao(const TVIRuTitulo& t) const
{
    using O = TVIRuTipoOcorrencia;
    JsonObjeto o = corpoConvenio();
    const auto indicador = [&o](const char* nome) { o.texto(QLatin1String(nome), QStringLiteral("S")); };
    const Currency zero;
    struct Desc { const char* ordem; QDate data; TVIRuTipoDesconto tipo; Currency valor; };
    const Desc descontos[] = {{"Primeiro", t.DataDesconto, t.TipoDesconto, t.ValorDesconto},
                              {"Segundo", t.DataDesconto2, t.TipoDesconto2, t.ValorDesconto2},
                              {"Terceiro", t.DataDesconto3, t.TipoDesconto3, t.ValorDesconto3}};
    const bool algumDesconto = !t.ValorDesconto.isZero() || !t.ValorDesconto2.isZero() || !t.ValorDesconto3.isZero();
    switch (t.OcorrenciaOriginal.Tipo) {
    case O::toRemessaConcederAbatimento:
        indicador("indicadorIncluirAbatimento");
        if (t.ValorAbatimento > zero)
            o.objeto(QStringLiteral("abatimento"), JsonObjeto().numero(QStringLiteral("valorAbatimento"), t.ValorAbatimento));
        break;
    case O::toRemessaCancelarAbatimento:
    case O::toRemessaAlterarValorAbatimento:
        indicador("indicadorAlterarAbatimento");
        if (t.ValorAbatimento > zero)
            o.objeto(QStringLiteral("alteracaoAbatimento"),
                     JsonObjeto().numero(QStringLiteral("novoValorAbatimento"), t.ValorAbatimento));
        break;
    case O::toRemessaConcederDesconto:
    case O::toRemessaAlterarDesconto: {
        const bool novo = t.OcorrenciaOriginal.Tipo == O::toRemessaAlterarDesconto;
        indicador(novo ? "indicadorAlterarDesconto" : "indicadorAtribuirDesconto");
        if (!algumDesconto)
            break;
        JsonObjeto d;
        for (const Desc& k : descontos) {
            if (!(k.valor > zero))
                continue;
            const QString ordem = QLatin1String(k.ordem);
            d.inteiro(QStringLiteral("tipo") + ordem + QStringLiteral("Desconto"), int(k.tipo));
            if (k.tipo == TVIRuTipoDesconto::tdValorFixoAteDataInformada)
                d.numero((novo ? QStringLiteral("novoValor") : QStringLiteral("valor")) + ordem + QStringLiteral("Desconto"), k.valor);
            else if (k.tipo == TVIRuTipoDesconto::tdPercentualAteDataInformada)
                d.numero((novo ? QStringLiteral("novoPercentual") : QStringLiteral("percentual")) + ordem
                             + QStringLiteral("Desconto"), k.valor);
            d.texto((novo ? QStringLiteral("novaDataLimite") : QStringLiteral("data")) + ordem + QStringLiteral("Desconto"),
                    Data(k.data, kDataBB));
        }
        o.objeto(novo ? QStringLiteral("alteracaoDesconto") : QStringLiteral("desconto"), d);
        break;
    }
    case O::toRemessaAlterarVencimento:
        indicador("indicadorNovaDataVencimento");
        if (t.Vencimento().isValid())
            o.objeto(QStringLiteral("alteracaoData"),
                     JsonObjeto().texto(QStringLiteral("novaDataVencimento"), Data(t.Vencimento(), kDataBB)));
        break;
    case O::toRemessaProtestar:
        indicador("indicadorProtestar");
        if (t.DiasDeProtesto() > 0)
            o.objeto(QStringLiteral("protesto"), JsonObjeto().inteiro(QStringLiteral("quantidadeDiasProtesto"), t.DiasDeProtesto()));
        break;
    case O::toRemessaSustarProtesto: indicador("indicadorSustacaoProtesto"); break;
    case O::toRemessaCancelarInstrucaoProtesto: indicador("indicadorCancelarProtesto"); break;
    case O::toRemessaDispensarJuros: indicador("indicadorDispensarJuros"); break;
    case O::toRemessaDispensarMulta: indicador("indicadorDispensarMulta"); break;
    case O::toRemessaAlterarNomeEnderecoSacado:
        indicador("indicadorAlterarEnderecoPagador");
        o.objeto(QStringLiteral("alteracaoEndereco"), JsonObjeto()
                     .texto(QStringLiteral("enderecoPagador"), t.Sacado.Logradouro)
                     .texto(QStringLiteral("bairroPagador"), t.Sacado.Bairro)
                     .texto(QStringLiteral("cidadePagador"), t.Sacado.Cidade)
                     .texto(QStringLiteral("UFPagador"), t.Sacado.UF)
                     .texto(QStringLiteral("CEPPagador"), t.Sacado.CEP));
        break;
    case O::toRemessaAlterarSeuNumero:
        indicador("indicadorAlterarSeuNumero");
        if (!t.SeuNumero.isEmpty())
            o.objeto(QStringLiteral("alteracaoSeuNumero"), JsonObjeto().texto(QStringLiteral("codigoSeuNumero"), t.SeuNumero));
        break;
    case O::toRemessaCobrarJurosMora:
        indicador("indicadorCobrarJuros");
        if (t.ValorMoraJuros > zero) {
            bool ok = false;
            int tipo = t.CodigoMora().toInt(&ok);
            if (!ok)
                tipo = 3;
            JsonObjeto j;
            j.inteiro(QStringLiteral("tipoJuros"), tipo);
            if (tipo == 1)
                j.numero(QStringLiteral("valorJuros"), t.ValorMoraJuros);
            else if (tipo == 2)
                j.numero(QStringLiteral("taxaJuros"), t.ValorMoraJuros);
            o.objeto(QStringLiteral("juros"), j);
        }
        break;
    case O::toRemessaAlterarMulta:
        indicador("indicadorCobrarMulta");
        if (t.DataMulta.isValid()) {
            const int tipo = t.PercentualMulta > zero ? (t.MultaValorFixo ? 1 : 2) : 3;
            JsonObjeto m;
            m.inteiro(QStringLiteral("tipoMulta"), tipo).texto(QStringLiteral("dataInicioMulta"), Data(t.DataMulta, kDataBB));
            if (tipo == 1)
                m.numero(QStringLiteral("valorMulta"), t.PercentualMulta);
            else if (tipo == 2)
                m.numero(QStringLiteral("taxaMulta"), t.PercentualMulta);
            o.objeto(QStringLiteral("multa"), m);
        }
        break;
    case O::toRemessaNaoConcederDesconto:
        indicador("indicadorAlterarDataDesconto");
        if (t.DataDesconto.isValid() || t.DataDesconto2.isValid() || t.DataDesconto3.isValid()) {
            JsonObjeto d;
            for (const Desc& k : descontos)
                if (k.data.isValid())
                    d.texto(QStringLiteral("novaDataLimite") + QLatin1String(k.ordem) + QStringLiteral("Desconto"),
                            Data(k.data, kDataBB));
            o.objeto(QStringLiteral("alteracaoDataDesconto"), d);
        }
        break;
    case O::toRemessaAlterarPrazoLimiteRecebimento: {
        indicador("indicadorAlterarPrazoBoletoVencido");
        const int dias = std::abs(DiasEntre(t.Vencimento(), t.DataLimitePagto));
        if (dias >= 1)
            o.objeto(QStringLiteral("alteracaoPrazo"), JsonObjeto().inteiro(QStringLiteral("quantidadeDiasAceite"), dias));
        break;
    }
    case O::toRemessaNegativacaoSemProtesto:
        indicador("indicadorNegativar");
        if (t.DiasDeNegativacao() > 0)
            o.objeto(QStringLiteral("negativacao"), JsonObjeto()
                         .inteiro(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao())
                         .inteiro(QStringLiteral("tipoNegativacao"), 1));
        break;
    case O::toRemessaAlteracaoValorNominal:
        indicador("indicadorNovoValorNominal");
        if (!t.ValorDocumento().isZero()) {
            JsonObjeto v;
            if (t.ValorDocumento() > zero)
                v.numero(QStringLiteral("novoValorNominal"), t.ValorDocumento());
            o.objeto(QStringLiteral("alteracaoValor"), v);
        }
        break;
    default:
        break;
    }
    return o;
}

// ---- answer reader ----

namespace {

using namespace LeitorJson;

const QString kDataRet = QStringLiteral("dd.MM.yyyy");

QString estadoTitulo(qint64 codigo)
{
    static const QHash<int, const char*> kEstados = {
        {1, "NORMAL"}, {2, "MOVIMENTO CARTORIO"}, {3, "EM CARTORIO"}, {4, "TITULO COM OCORRENCIA DE CARTORIO"},
        {5, "PROTESTADO ELETRONICO"}, {6, "LIQUIDADO"}, {7, "BAIXADO"}, {8, "TITULO COM PENDENCIA DE CARTORIO"},
        {9, "TITULO PROTESTADO MANUAL"}, {10, "TITULO BAIXADO/PAGO EM CARTORIO"}, {11, "TITULO LIQUIDADO/PROTESTADO"},
        {12, "TITULO LIQUID/PGCRTO"}, {13, "TITULO PROTESTADO AGUARDANDO BAIXA"}, {14, "TITULO EM LIQUIDACAO"},
        {15, "TITULO AGENDADO"}, {16, "TITULO CREDITADO"}, {17, "PAGO EM CHEQUE - AGUARD.LIQUIDACAO"},
        {18, "PAGO PARCIALMENTE"}, {19, "PAGO PARCIALMENTE CREDITADO"}, {21, "TITULO AGENDADO COMPE"},
        {80, "EM PROCESSAMENTO (ESTADO TRANSITÓRIO"}};
    const char* texto = kEstados.value(int(codigo), nullptr);
    return texto ? QString::fromUtf8(texto) : QString();
}

QString tipoBaixa(qint64 codigo)
{
    static const QHash<int, const char*> kBaixas = {
        {1, "BAIXADO POR SOLICITACAO"}, {2, "ENTREGA FRANCO PAGAMENTO"}, {9, "COMANDADA BANCO"},
        {10, "COMANDADA CLIENTE - ARQUIVO"}, {11, "COMANDADA CLIENTE - ON-LINE"}, {12, "DECURSO PRAZO - CLIENTE"},
        {13, "DECURSO PRAZO - BANCO"}, {15, "PROTESTADO"}, {31, "LIQUIDADO ANTERIORMENTE"},
        {32, "HABILITADO EM PROCESSO"}, {35, "TRANSFERIDO PARA PERDAS"}, {51, "REGISTRADO INDEVIDAMENTE"},
        {90, "BAIXA AUTOMATICA"}};
    const char* texto = kBaixas.value(int(codigo), nullptr);
    return texto ? QString::fromUtf8(texto) : QString();
}

void qrCode(TVIRuBoletoTituloRet& t, const QJsonObject& o)
{
    const QJsonObject qr = o.value(QLatin1String("qrCode")).toObject();
    t.UrlPix = Texto(qr, QStringLiteral("url"));
    t.TxId = Texto(qr, QStringLiteral("txId"));
    t.EMV = Texto(qr, QStringLiteral("emv"));
}

void copiarIds(TVIRuBoletoDadosRet& d)
{
    d.TituloRet.CodBarras = d.IDBoleto.CodBarras;
    d.TituloRet.LinhaDig = d.IDBoleto.LinhaDig;
    d.TituloRet.NossoNumero = d.IDBoleto.NossoNum;
}

}  // namespace

QString TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(const QString& numero)
{
    if (numero.size() != 20)
        return {};
    QString s = numero.mid(10);
    while (s.size() > 1 && s.startsWith(u'0'))
        s.remove(0, 1);
    return s;
}

bool TRetornoEnvio_BancoBrasil_API::LerRetorno(TVIRuBoletoRetornoWS& r)
{
    r.HTTPResultCode = FHTTPResultCode;
    r.JSONEnvio = FEnvWS;
    r.Header.Operacao = Operacao();
    if (FVIRuTitulo)
        r.DadosRet.IDBoleto.NossoNum = FVIRuTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeitarSemCorpo(r, FHTTPResultCode, QStringLiteral("BB"), QStringLiteral("Banco do Brasil"));
        return true;
    }
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    if (FHTTPResultCode > 399) {
        const QJsonArray erros = o.value(QLatin1String("erros")).toArray();
        for (const QJsonValue& v : erros) {
            const QJsonObject e = v.toObject();
            TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
            const QString codigo = Texto(e, QStringLiteral("codigo")), mensagem = Texto(e, QStringLiteral("mensagem")),
                          ocorrencia = Texto(e, QStringLiteral("ocorrencia"));
            if (!codigo.isEmpty() || !mensagem.isEmpty() || !ocorrencia.isEmpty()) {
                j.Codigo = codigo;
                j.Versao = Texto(e, QStringLiteral("versao"));
                j.Mensagem = mensagem;
                j.Ocorrencia = ocorrencia;
            } else {
                j.Codigo = Texto(e, QStringLiteral("codigoMensagem"));
                j.Versao = Texto(e, QStringLiteral("versaoMensagem"));
                j.Mensagem = Texto(e, QStringLiteral("textoMensagem"));
            }
        }
        if (erros.isEmpty() && !Texto(o, QStringLiteral("error")).isEmpty()) {
            TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
            j.Codigo = Texto(o, QStringLiteral("statusCode"));
            j.Versao = Texto(o, QStringLiteral("error"));
            j.Mensagem = Texto(o, QStringLiteral("message"));
        }
        if (o.value(QLatin1String("errors")).isArray()) {
            QStringList mensagens;
            for (const QJsonValue& v : o.value(QLatin1String("errors")).toArray()) {
                const QJsonObject e = v.toObject();
                TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
                j.Codigo = Texto(e, QStringLiteral("code"));
                j.Mensagem = Texto(e, QStringLiteral("message"));
                mensagens.append(j.Mensagem);
            }
            r.MsgRetorno = mensagens.join(QStringLiteral(", "));
        }
        // An error status whose body names no error is still a refusal.
        if (r.ListaRejeicao.empty())
            Rejeitar(r, QString::number(FHTTPResultCode), {}, r.JSON.left(1000));
    }
    if (!r.ListaRejeicao.empty())
        return true;

    TVIRuBoletoDadosRet& d = r.DadosRet;
    TVIRuBoletoTituloRet& t = d.TituloRet;
    switch (Operacao()) {
    case TOperacao::tpInclui:
        d.IDBoleto.CodBarras = Texto(o, QStringLiteral("codigoBarraNumerico"));
        d.IDBoleto.LinhaDig = Texto(o, QStringLiteral("linhaDigitavel"));
        d.IDBoleto.NossoNum = Texto(o, QStringLiteral("numero"));
        if (d.IDBoleto.NossoNum.isEmpty() && FVIRuTitulo)
            d.IDBoleto.NossoNum = FVIRuTitulo->NossoNumero();
        copiarIds(d);
        t.Carteira = Texto(o, QStringLiteral("numeroCarteira"));
        t.Modalidade = int(Inteiro(o, QStringLiteral("numeroVariacaoCarteira")));
        t.CodigoCliente = Texto(o, QStringLiteral("codigoCliente"));
        t.Contrato = Texto(o, QStringLiteral("numeroContratoCobranca"));
        t.NossoNumeroCorrespondente = TrataNossoNumero(Texto(o, QStringLiteral("numero")));
        qrCode(t, o);
        break;
    case TOperacao::tpAltera:
        t.Contrato = Texto(o, QStringLiteral("numeroContratoCobranca"));
        d.Comprovante.Data = Data(o, QStringLiteral("dataAtualizacao"), kDataRet);
        d.Comprovante.Hora = Texto(o, QStringLiteral("horarioAtualizacao"));
        break;
    case TOperacao::tpBaixa:
        t.Contrato = Texto(o, QStringLiteral("numeroContratoCobranca"));
        t.DataBaixa = Data(o, QStringLiteral("dataBaixa"), kDataRet);
        t.HoraBaixa = Texto(o, QStringLiteral("horarioBaixa"));
        break;
    case TOperacao::tpPIXCriar:
    case TOperacao::tpPIXCancelar:
        qrCode(t, o);
        break;
    case TOperacao::tpPIXConsultar:
        d.IDBoleto.NossoNum = Texto(o, QStringLiteral("id"));
        t.NossoNumero = d.IDBoleto.NossoNum;
        t.ValorDocumento = Moeda(o, QStringLiteral("valorOriginalTituloCobranca"));
        t.DataRegistro = Data(o, QStringLiteral("dataRegistroTituloCobranca"), kDataRet);
        qrCode(t, o);
        break;
    case TOperacao::tpConsultaDetalhe: {
        d.IDBoleto.CodBarras = Texto(o, QStringLiteral("textoCodigoBarrasTituloCobranca"));
        d.IDBoleto.LinhaDig = Texto(o, QStringLiteral("codigoLinhaDigitavel"));
        d.IDBoleto.NossoNum = Texto(o, QStringLiteral("id"));
        if (d.IDBoleto.NossoNum.isEmpty() && !d.IDBoleto.LinhaDig.isEmpty())
            d.IDBoleto.NossoNum = QStringLiteral("000") + d.IDBoleto.LinhaDig.mid(11, 7) + d.IDBoleto.LinhaDig.mid(19, 10);
        copiarIds(d);
        t.NossoNumeroCorrespondente = TrataNossoNumero(Texto(o, QStringLiteral("id")));
        t.Carteira = Texto(o, QStringLiteral("numeroCarteiraCobranca"));
        t.Modalidade = int(Inteiro(o, QStringLiteral("numeroVariacaoCarteiraCobranca")));
        t.Contrato = Texto(o, QStringLiteral("numeroContratoCobranca"));
        t.SeuNumero = Texto(o, QStringLiteral("numeroTituloCedenteCobranca"));
        t.NumeroDocumento = Texto(o, QStringLiteral("textoCampoUtilizacaoCedente"));
        t.DataRegistro = Data(o, QStringLiteral("dataRegistroTituloCobranca"), kDataRet);
        t.DataMovimento = t.DataRegistro;
        t.Vencimento = Data(o, QStringLiteral("dataVencimentoTituloCobranca"), kDataRet);
        t.ValorDocumento = Moeda(o, QStringLiteral("valorOriginalTituloCobranca"));
        const qint64 estado = Inteiro(o, QStringLiteral("codigoEstadoTituloCobranca"));
        t.CodigoEstadoTituloCobranca = Texto(o, QStringLiteral("codigoEstadoTituloCobranca"));
        if (!estadoTitulo(estado).isEmpty())
            t.EstadoTituloCobranca = estadoTitulo(estado);
        t.CodigoCanalTituloCobranca = Texto(o, QStringLiteral("codigoCanalPagamento"));
        t.DataDocumento = Data(o, QStringLiteral("dataEmissaoTituloCobranca"), kDataRet);
        t.DataCredito = Data(o, QStringLiteral("dataCreditoLiquidacao"), kDataRet);
        t.DataBaixa = Data(o, QStringLiteral("dataRecebimentoTitulo"), kDataRet);
        t.DataDesconto = Data(o, QStringLiteral("dataDescontoTitulo"), kDataRet);
        t.DataDesconto2 = Data(o, QStringLiteral("dataSegundoDescontoTitulo"), kDataRet);
        t.DataDesconto3 = Data(o, QStringLiteral("dataTerceiroDescontoTitulo"), kDataRet);
        t.DataMulta = Data(o, QStringLiteral("dataMultaTitulo"), kDataRet);
        t.DataProtesto = Data(o, QStringLiteral("dataProtestoTituloCobranca"), kDataRet);
        t.ValorAtual = Moeda(o, QStringLiteral("valorAtualTituloCobranca"));
        t.ValorPago = Moeda(o, QStringLiteral("valorPagoSacado"));
        t.ValorRecebido = Moeda(o, QStringLiteral("valorCreditoCedente"));
        t.ValorMoraJuros = Moeda(o, QStringLiteral("valorJuroMoraRecebido"));
        t.ValorDesconto = Moeda(o, QStringLiteral("valorDescontoUtilizado"));
        t.ValorOutrosCreditos = Moeda(o, QStringLiteral("valorOutroRecebido"));
        t.ValorIOF = Moeda(o, QStringLiteral("valorImpostoSobreOprFinanceirasRecebidoTitulo"));
        t.ValorAbatimento = Moeda(o, QStringLiteral("valorAbatimentoTotal"));
        t.valorAbatimentoTituloCobranca = Moeda(o, QStringLiteral("valorAbatimentoTituloCobranca"));
        t.MultaValorFixo = true;
        t.PercentualMulta = Moeda(o, QStringLiteral("valorMultaRecebido"));
        const QString baixa = tipoBaixa(Inteiro(o, QStringLiteral("codigoTipoBaixaTitulo")));
        if (!baixa.isEmpty())
            t.EstadoTituloCobranca = baixa;
        t.CodigoOcorrenciaCartorio = QString::number(Inteiro(o, QStringLiteral("codigoOcorrenciaCartorio")));
        t.Sacado.NomeSacado = Texto(o, QStringLiteral("nomeSacadoCobranca"));
        t.Sacado.Logradouro = Texto(o, QStringLiteral("textoEnderecoSacadoCobranca"));
        t.Sacado.Bairro = Texto(o, QStringLiteral("nomeBairroSacadoCobranca"));
        t.Sacado.Cidade = Texto(o, QStringLiteral("nomeMunicipioSacadoCobranca"));
        break;
    }
    default:
        break;
    }
    return true;
}

bool TRetornoEnvio_BancoBrasil_API::LerListaRetorno()
{
    TVIRuBoletoRetornoWS& r = NovoRegistroLista();
    if (FVIRuTitulo)
        r.DadosRet.IDBoleto.NossoNum = FVIRuTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeitarSemCorpo(r, FHTTPResultCode, QStringLiteral("BB"), QStringLiteral("Banco do Brasil"));
        return true;
    }
    QJsonObject o;
    if (!LerObjeto(r, FRetWS, o))
        return false;
    r.JSON = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    for (const QJsonValue& v : o.value(QLatin1String("erros")).toArray()) {
        const QJsonObject e = v.toObject();
        TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
        j.Codigo = Texto(e, QStringLiteral("codigoMensagem"));
        j.Versao = Texto(e, QStringLiteral("versaoMensagem"));
        j.Mensagem = Texto(e, QStringLiteral("textoMensagem"));
        j.Ocorrencia = Texto(e, QStringLiteral("codigoRetorno"));
    }
    if (!Texto(o, QStringLiteral("error")).isEmpty()) {
        TVIRuBoletoRejeicao& j = r.CriarRejeicaoLista();
        j.Codigo = Texto(o, QStringLiteral("statusCode"));
        j.Versao = Texto(o, QStringLiteral("error"));
        j.Mensagem = Texto(o, QStringLiteral("message"));
    }
    if (FHTTPResultCode > 399 && r.ListaRejeicao.empty())
        Rejeitar(r, QString::number(FHTTPResultCode), {}, r.JSON.left(1000));
    if (!r.ListaRejeicao.empty())
        return true;
    const QJsonArray boletos = o.value(QLatin1String("boletos")).toArray();
    for (qsizetype i = 0; i < boletos.size(); ++i) {
        TVIRuBoletoRetornoWS& rr = i == 0 ? r : FVIRuBoleto.CriarRetornoWebNaLista();
        const QJsonObject b = boletos.at(i).toObject();
        rr.indicadorContinuidade = Texto(o, QStringLiteral("indicadorContinuidade")) == QLatin1String("S");
        rr.proximoIndice = int(Inteiro(o, QStringLiteral("proximoIndice")));
        TVIRuBoletoDadosRet& d = rr.DadosRet;
        TVIRuBoletoTituloRet& t = d.TituloRet;
        d.IDBoleto.CodBarras.clear();
        d.IDBoleto.LinhaDig.clear();
        d.IDBoleto.NossoNum = Texto(b, QStringLiteral("numeroBoletoBB"));
        if (d.IDBoleto.NossoNum.isEmpty() && FVIRuTitulo)
            d.IDBoleto.NossoNum = FVIRuTitulo->NossoNumero();
        copiarIds(d);
        t.NossoNumeroCorrespondente = TrataNossoNumero(d.IDBoleto.NossoNum);
        t.Vencimento = Data(b, QStringLiteral("dataVencimento"), kDataRet);
        t.ValorDocumento = Moeda(b, QStringLiteral("valorOriginal"));
        t.Carteira = BoletoWSUtil::Digitos(Texto(b, QStringLiteral("carteiraConvenio")));
        t.Modalidade = int(Inteiro(b, QStringLiteral("variacaoCarteiraConvenio")));
        t.CodigoEstadoTituloCobranca = BoletoWSUtil::Digitos(Texto(b, QStringLiteral("codigoEstadoTituloCobranca")));
        t.EstadoTituloCobranca = Texto(b, QStringLiteral("estadoTituloCobranca"));
        t.Contrato = Texto(b, QStringLiteral("contrato"));
        t.DataRegistro = Data(b, QStringLiteral("dataRegistro"), kDataRet);
        t.DataMovimento = Data(b, QStringLiteral("dataMovimento"), kDataRet);
        t.DataCredito = Data(b, QStringLiteral("dataCredito"), kDataRet);
        t.DataBaixa = Data(b, QStringLiteral("dataRecebimentoTitulo"), kDataRet);
        t.DataDesconto = Data(b, QStringLiteral("dataDescontoTitulo"), kDataRet);
        t.DataDesconto2 = Data(b, QStringLiteral("dataSegundoDescontoTitulo"), kDataRet);
        t.DataDesconto3 = Data(b, QStringLiteral("dataTerceiroDescontoTitulo"), kDataRet);
        t.DataMulta = Data(b, QStringLiteral("dataMultaTitulo"), kDataRet);
        t.DataProtesto = Data(b, QStringLiteral("dataProtestoTituloCobranca"), kDataRet);
        t.ValorAtual = Moeda(b, QStringLiteral("valorAtual"));
        t.ValorPago = Moeda(b, QStringLiteral("valorPago"));
    }
    return true;
}
