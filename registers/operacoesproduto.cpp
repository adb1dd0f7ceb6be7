#include "registers/operacoesproduto.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/usererror.h"
#include "core/validation.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "registers/calculospreco.h"
#include "registers/dmpr.h"

#include <QTime>
#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<QString> codigoNovoProduto(const QString& modo, qint64 valor, const QString& codigoXml)
{
    if (modo != u"0"_s && modo != u"1"_s && modo != u"2"_s)
        return std::nullopt;
    if (modo == u"0"_s)
        return QString::number(valor);
    const bool digitos = !codigoXml.isEmpty()
        && std::all_of(codigoXml.begin(), codigoXml.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitos)
        return codigoXml;
    const int largura = modo == u"1"_s ? 6 : 9;
    if (valor < 0 || QString::number(valor).size() > largura)
        throw UserError(u"Numeração de produtos esgotada para o formato de código da loja: o número %1 não cabe em %2 dígitos."_s
                            .arg(valor)
                            .arg(largura));
    const QString base = (modo == u"1"_s ? u"6"_s : u"689"_s) + ZerosEsquerda(valor, largura);
    const int digito = modo == u"1"_s ? DigitoEAN8(base) : DigitoEAN13(base);
    return base + QString::number(digito);
}

namespace {

int inteiro(const Dataset& d, const char* campo) { return d.fieldByName(QLatin1String(campo)).asInteger(); }
QString texto(const Dataset& d, const char* campo) { return d.fieldByName(QLatin1String(campo)).asString().trimmed(); }

bool cfopSubstituicao(int cfop)
{
    static const QList<int> c{5401, 5402, 5403, 5405, 5656, 6401, 6402, 6403, 6404, 6656};
    return c.contains(cfop);
}
bool cstSubstituicao(int cst)
{
    static const QList<int> c{10, 30, 60, 70, 201, 202, 203, 500};
    return c.contains(cst);
}
bool cstSubstituicaoCobrada(int cst)
{
    static const QList<int> c{30, 60, 70, 203, 500};
    return c.contains(cst);
}
bool entradaTributada(int cst) { return (cst >= 1 && cst <= 47) || cst == 49; }

}  // namespace

const QList<RegraFiscal>& regrasFiscaisEstoque()
{
    using D = RegraFiscal::Direito;
    static const QList<RegraFiscal> regras{
        {[](const Dataset& e) { int c = inteiro(e, "COF_CODIGO"); return c >= 4 && c <= 9 && inteiro(e, "CNR_CODIGO") == 0; },
         u"Para essa CST de PIS/COFINS é necessário o informar o código da natureza da receita"_s, D::SegueComAviso,
         u"CNR_CODIGO"_s},
        {[](const Dataset& e) { return inteiro(e, "COF_CODIGO") != inteiro(e, "PIS_CODIGO"); },
         u"CST DE PIS e COFINS devem ser iguais (na saída)."_s, D::SegueComAviso, u"COF_CODIGO"_s},
        {[](const Dataset& e) { return inteiro(e, "COF_CODIGOENT") != inteiro(e, "PIS_CODIGOENT"); },
         u"CST DE PIS e COFINS devem ser iguais (na entrada)."_s, D::SegueComAviso, u"COF_CODIGOENT"_s},
        {[](const Dataset& e) { return inteiro(e, "NAF_CFOPENT") > 5000; }, u"CFOP de Entrada inválido"_s, D::Nenhum,
         u"NAF_CFOPENT"_s},
        {[](const Dataset& e) { return inteiro(e, "NAF_CFOP") < 5000; }, u"CFOP de Saída inválido"_s, D::Nenhum,
         u"NAF_CFOP"_s},
        {[](const Dataset& e) { return inteiro(e, "NAF_CFOPENT") < 5000 && entradaTributada(inteiro(e, "PIS_CODIGOENT")); },
         u"CST DE PIS inválido para o CFOP de Entrada"_s, D::Nenhum, u"PIS_CODIGOENT"_s},
        {[](const Dataset& e) { return inteiro(e, "NAF_CFOPENT") < 5000 && entradaTributada(inteiro(e, "COF_CODIGOENT")); },
         u"CST DE COFINS inválida para o CFOP de Entrada"_s, D::Nenhum, u"COF_CODIGOENT"_s},
        {[](const Dataset& e) {
             int c = inteiro(e, "PIS_CODIGO");
             return inteiro(e, "NAF_CFOP") > 5000 && c >= 50 && c <= 97;
         },
         u"CST DE PIS inválido para o CFOP de Saída"_s, D::Nenhum, u"PIS_CODIGO"_s},
        {[](const Dataset& e) {
             int c = inteiro(e, "COF_CODIGO");
             return inteiro(e, "NAF_CFOP") > 5000 && c >= 50 && c <= 97;
         },
         u"CST DE COFINS inválido para o CFOP de Saída"_s, D::Nenhum, u"COF_CODIGO"_s},
        // Substitution exit CFOPs: the CST must be one of substitution; with the right the two
        // ICMS rules after it are skipped.
        {[](const Dataset& e) { return cfopSubstituicao(inteiro(e, "NAF_CFOP")) && !cstSubstituicao(inteiro(e, "ICM_CODIGO")); },
         u"CST de ICMS/CSOSN inválida para o CFOP de Saída"_s, D::SegueCalado, u"ICM_CODIGO"_s, 3},
        {[](const Dataset& e) {
             return cfopSubstituicao(inteiro(e, "NAF_CFOP")) && cstSubstituicaoCobrada(inteiro(e, "ICM_CODIGO"))
                 && texto(e, "PRO_IMPOSTO") != u"S"_s;
         },
         u"Situação Fiscal Inválida para "_s, D::SegueCalado, u"PRO_IMPOSTO"_s},
        // Any other exit CFOP: with the right the situation rule after it is skipped.
        {[](const Dataset& e) {
             return !cfopSubstituicao(inteiro(e, "NAF_CFOP")) && cstSubstituicaoCobrada(inteiro(e, "ICM_CODIGO"));
         },
         u"CST de ICMS/CSOSN inválida para o CFOP de saída"_s, D::SegueCalado, u"ICM_CODIGO"_s, 1},
        {[](const Dataset& e) {
             return !cfopSubstituicao(inteiro(e, "NAF_CFOP")) && !cstSubstituicaoCobrada(inteiro(e, "ICM_CODIGO"))
                 && texto(e, "PRO_IMPOSTO") == u"S"_s;
         },
         u"Situação Fiscal Inválida para o CFOP"_s, D::Nenhum, u"PRO_IMPOSTO"_s},
    };
    return regras;
}

ResultadoFiscal verificaFiscalEstoque(const Dataset& esto, bool direito297)
{
    const auto& regras = regrasFiscaisEstoque();
    for (int i = 0; i < regras.size(); ++i) {
        const RegraFiscal& r = regras[i];
        if (!r.falha(esto))
            continue;
        using D = RegraFiscal::Direito;
        if (r.direito297 == D::SegueComAviso)
            MostraMensagem(r.mensagem);
        if (direito297 && r.direito297 != D::Nenhum) {
            i += r.pulaSeguintes;
            continue;
        }
        if (r.direito297 != D::SegueComAviso)
            MostraMensagem(r.mensagem);
        return {false, r.mensagem, r.campo};
    }
    return {};
}

PrecosMarkup calculaMarkup(const QString& configuracao, const EntradaMarkup& e)
{
    using namespace precos;
    PrecosMarkup r;
    const Currency p = e.compra;
    if (configuracao == u"8"_s) {
        const Currency b1 = p + percentual4(p, e.ipi);
        const Currency b2 = b1 + percentual4(b1, e.icms);
        r.custo = b2 + percentual4(b2, e.frete);
        const Currency t = e.pis + e.cofins + e.csll + e.irpj;
        auto preco = [&](Currency markup) -> std::optional<Currency> {
            const Currency divisor = Currency(1) - divide4(markup + t, Currency(100));
            if (divisor <= Currency())
                return std::nullopt;
            return divide4(r.custo, divisor);
        };
        const auto p1 = preco(e.mAVista);
        const auto p2 = preco(e.mAPrazo);
        if (!p1 || !p2) {
            r.erro = u"Markup somado aos impostos (PIS, COFINS, CSLL e IRPJ) deve ficar abaixo de 100%. Nenhum preço calculado."_s;
            return r;
        }
        r.preco1 = *p1;
        r.preco2 = *p2;
        r.calculado = true;
        return r;
    }
    if (configuracao == u"12"_s || configuracao == u"-1"_s) {
        r.custo = p + percentual4(p, e.icms) + percentual4(p, e.frete) + percentual4(p, e.ipi);
        auto preco = [&](Currency markup) {
            const Currency v = r.custo + percentual4(r.custo, markup);
            return v + percentual4(v, e.superSimples);
        };
        r.preco1 = preco(e.mAVista);
        r.preco2 = preco(e.mAPrazo);
        r.calculado = true;
    }
    return r;
}

OperacoesProduto::OperacoesProduto(Tdmpr& dm, SqlConnection& con, SessaoProduto sessao)
    : m_dm(dm), m_con(con), m_sessao(std::move(sessao))
{
}

Dataset& OperacoesProduto::prod() { return m_dm.cdsProd(); }
Dataset& OperacoesProduto::esto() { return m_dm.registros().registro(u"Prod"_s).detail(u"Esto"_s); }

bool executaEmTransacao(SqlConnection& con, const QString& sql, const std::function<void(Statement&)>& liga,
                        QString* erro)
{
    try {
        IniciaTransacaoGlobal(con);
        Statement q(*con.transaction(), sql);
        liga(q);
        q.execute();
        con.commit();
        return true;
    } catch (const DbError& e) {
        con.rollback();
        if (erro)
            *erro = e.message();
        return false;
    }
}

// One statement of the form: `sucesso` said, or the database's message.
bool OperacoesProduto::executaPrecos(const QString& sql, const std::function<void(Statement&)>& liga,
                                    const QString& sucesso)
{
    QString erro;
    if (!executaEmTransacao(m_con, sql, liga, &erro)) {
        MostraMensagem(u"ATENÇÃO: Preços não efetivados no banco de dados."_s + erro);
        return false;
    }
    MostraMensagem(sucesso);
    return true;
}

bool OperacoesProduto::reabre(const QString& codigo)
{
    return AbreCdsParamTexto(prod(), codigo, u"PRO_CODIGO"_s);
}

namespace {

void poe(Dataset& d, const QString& campo, const QVariant& valor)
{
    if (Field* f = d.findField(campo))
        f->setValue(valor);
}
// A default the field's check refuses (a unit of the hand-over not registered) is said and left
// empty for the user, instead of losing the new product.
void poeInicial(Dataset& d, const QString& campo, const QVariant& valor)
{
    try {
        poe(d, campo, valor);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
    }
}
void poeVarios(Dataset& d, std::initializer_list<const char*> campos, const QVariant& valor)
{
    for (const char* c : campos)
        poe(d, QLatin1String(c), valor);
}

}  // namespace

bool OperacoesProduto::novo(qint64 gerador)
{
    std::optional<QString> codigo;
    try {
        codigo = codigoNovoProduto(m_sessao.perfil(52), gerador, m_dm.ProdutoViaXml ? m_dm.xCodigo.trimmed() : QString());
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
    Dataset& p = prod();
    if (p.active()) {
        p.cancel();
        p.cancelUpdates();
    }
    IncluiRegistroCds(p, u"PRO_CODIGO"_s);
    poe(p, u"PRO_CODIGOCONTABIL"_s, gerador);
    poe(p, u"USU_CODIGO"_s, m_sessao.usuario);
    if (codigo)
        poe(p, u"PRO_CODIGO"_s, *codigo);
    valoresNovos(p);

    // The segment: the user's own, or asked of a user of segment "9".
    QString segmento = m_sessao.segmento.trimmed();
    if (segmento == u"9"_s) {
        const auto resposta = PedeTexto(u"Segmento"_s, u"Informe o Segmento do Produto (1,2,3,4..): "_s, u"1"_s);
        if (!resposta)
            return true;
        QString digitos;
        for (QChar c : *resposta)
            if (c.isDigit())
                digitos += c;
        if (digitos.isEmpty()) {
            MostraMensagem(u"Segmento Inválido"_s);
            digitos = u"1"_s;
        }
        segmento = digitos;
    }
    poe(p, u"PRO_SEGMENTO"_s, segmento.isEmpty() ? u"1"_s : segmento);

    if (m_dm.xNcm.trimmed().isEmpty()) {
        const Currency genero = m_sessao.valor(216);
        if (genero > Currency())
            poeInicial(p, u"GEN_CODIGO"_s, genero.toString().section(u'.', 0, 0).toInt());
    } else {
        bool ok = false;
        const int g = m_dm.xNcm.trimmed().left(2).toInt(&ok);
        poeInicial(p, u"GEN_CODIGO"_s, ok ? g : 1);
    }
    return true;
}

void OperacoesProduto::valoresNovos(Dataset& p)
{
    const bool xml = m_dm.ProdutoViaXml;
    if (xml) {
        poeInicial(p, u"ICA_CODIGO"_s, m_dm.xCodigoIca);
        if (m_dm.xCodigoFor > 0)  // none: left for the user, as without the hand-over
            poeInicial(p, u"CRE_CODIGO"_s, m_dm.xCodigoFor);
        poeInicial(p, u"PRO_REF"_s, m_dm.xRef.left(30));
        poeInicial(p, u"PRO_UNIDADE"_s, m_dm.xUnd.left(2));
        poeInicial(p, u"PRO_DESCRICAO"_s, m_dm.xDescricao.left(60));
        poeInicial(p, u"PRO_DESCFISCAL"_s, m_dm.xDescricao.left(60));
        poeVarios(p, {"PRO_PRCCOMPRA", "PRO_PRCCOMPRAFISCAL", "PRO_PRCCOMPRAANT"}, QVariant::fromValue(m_dm.xVlrUnitCompra));
        poeInicial(p, u"PRO_PRCCUSTO"_s, QVariant::fromValue(m_dm.xVlrUnitCusto));
        poeInicial(p, u"PRO_NCM"_s, m_dm.xNcm.left(8));
        poeInicial(p, u"PRO_UNIDCOMPRA"_s,
            QVariant::fromValue(m_dm.xUnidCompra > Currency() ? m_dm.xUnidCompra : Currency(1)));
        poeVarios(p, {"PRO_PESOKG", "PRO_GORDURAALTA", "PRO_ACUCARALTO", "PRO_SODIOALTO"}, 0);
        poeInicial(p, u"PRO_METRAGEM"_s, 1);
    } else {
        poeInicial(p, u"ICA_CODIGO"_s, 0);
        poeInicial(p, u"PRO_UNIDADE"_s, u"UN"_s);
        poeVarios(p, {"PRO_PRCCOMPRA", "PRO_PRCCOMPRAFISCAL", "PRO_PRCCOMPRAANT", "PRO_PRCCUSTO"}, 0);
        poeInicial(p, u"PRO_UNIDCOMPRA"_s, 1);
    }
    poeInicial(p, u"PRO_TIPO"_s, u"P"_s);
    poeVarios(p, {"PRO_USOCONTINUO", "PRO_MONTAGEM", "PRO_TABELA", "PRO_ATIVOCOMPRAR", "PRO_COTACAO"}, u"S"_s);
    poeInicial(p, u"PRO_SITUACAO"_s, u"A"_s);
    poeVarios(p, {"PRO_NS", "PRO_GRADE", "PRO_GTIN", "PRO_SKU", "PRO_PRECOESCALONADO", "PRO_KIT",
                  "PRO_AF_ATRELAVENDAFORNEC", "PRO_AGUARDAFABRICA", "PRO_GARANTIAESTENDIDA", "PRO_BALANCA",
                  "PRO_FRACIONADO", "PRO_USOPROLONGADO"},
              u"N"_s);
    poeInicial(p, u"PRO_UNIDMEDIDA"_s, u"1"_s);
    poeInicial(p, u"PRO_IND_ORIG_CRED"_s, u"0"_s);
    poeInicial(p, u"PRO_ROTATIVIDADE"_s, u"M"_s);
    poeInicial(p, u"PRO_TIPOITEM"_s, u"00"_s);
    poeInicial(p, u"PRO_IAT"_s, u"A"_s);
    poeInicial(p, u"PRO_IPPT"_s, u"T"_s);
    poeInicial(p, u"PRO_MOBILE"_s, m_sessao.perfil(389) == u"S"_s ? u"S"_s : u"N"_s);
    poeInicial(p, u"PRO_ECOMMERCE"_s, m_sessao.perfil(399) == u"S"_s ? u"S"_s : u"N"_s);
    QString estoque = m_sessao.temPerfil(375) ? m_sessao.perfil(375) : m_sessao.loja(u"LOJ_ESTOQUEAPOIO"_s).toString();
    if (!m_sessao.temPerfil(375) && estoque != u"P"_s && estoque != u"N"_s)
        estoque = u"P"_s;
    poeInicial(p, u"PRO_ESTOQUE"_s, estoque);
    poeVarios(p, {"PRO_DATACADASTRO", "PRO_DATAALTERACAO"}, m_sessao.dataServidor);
    poeInicial(p, u"PRO_HORA"_s, QTime::currentTime());
    poeInicial(p, u"USU_CODIGO"_s, m_sessao.usuario);
    poeInicial(p, u"PRO_PRAZOGARANTIA"_s, 12);
    poeVarios(p, {"PRO_EMBALAGEM", "PRO_VOLUMES", "PRO_ETIQ", "PRO_UNIDBAIXA"}, 1);
    poeVarios(p, {"PRO_NAT_BC_CRED", "PRO_QTDPONTOSPORVALOR"}, 0);
    const QVariant st = m_sessao.loja(u"LOJ_PERCICMSST"_s);
    poeInicial(p, u"PRO_PERCICMSSTCOMPRAII"_s, st.isNull() ? QVariant(0) : st);
    poeVarios(p,
              {"PRO_IPI", "PRO_ICMSST", "PRO_FRETEFISCAL", "PRO_ICMS", "PRO_CUSTOFISCAL", "PRO_FRETEAVULSO", "PRO_ICMSANT",
               "PRO_REDUCAOICMS", "PRO_REDUCAOICMS2", "PRO_REDUCAOICMS3", "PRO_REDUCAOICMS4", "PRO_REDUCAOICMS_EXTRA",
               "PRO_VRMONTAGEM", "PRO_VRENTREGA", "PRO_CREDITOICMS", "PRO_MPRECO3", "PRO_MPRECO4", "PRO_MPRECO5",
               "PRO_MPRECO6", "PRO_MPRECO7", "PRO_MPRECO8", "PRO_MPRECO9", "PRO_MPRECO10", "PRO_MPRECO11", "PRO_MPRECO12",
               "PRO_PERCJUROS", "PRO_VLRJUROS", "PRO_PERCINADIMPLENCIA", "PRO_VLRINADIMPLENCIA", "PRO_PERCCARGAEFETIVA",
               "PRO_PERCIMPOSTOS", "PRO_VLRIMPOSTOS", "PRO_PESO", "PRO_PESOLIQUIDO", "PRO_PERCPAUTAST", "PRO_ADREMICMS",
               "PRO_QTDUNIDADEMEDIDA", "PRO_PERCAGREGACAOSUBST", "PRO_VLRFRETEFISCALCOMPRA", "PRO_DESCONTOCOMPRA",
               "PRO_SEGUROCOMPRA", "PRO_VLRSEGUROCOMPRA", "PRO_OUTRASDESPCOMPRA", "PRO_VLROUTRASDESPCOMPRA",
               "PRO_VLRDESCONTOCOMPRA", "PRO_VLRIPICOMPRA", "PRO_VLRFRETEAVULSOCOMPRA", "PRO_PERCMONTAGEM",
               "PRO_PERCENTREGA", "PRO_VLRPISCOFINSCOMPRA", "PRO_VLRPRODUCAO", "PRO_PERCDESONFOLHAVENDA",
               "PRO_VLRDESONFOLHAVENDA", "PRO_PRCCOMPRAMONTAGEM", "PRO_PRCCOMPRAENTREGA", "PRO_VLRDIFICMSCOMPRA",
               "PRO_VLRIPIVENDA", "PRO_PERCIPIVENDA", "PRO_VLRICMSVENDA", "PRO_VLRPISCOFINSVENDA", "PRO_VLRMONTAGEMVENDA",
               "PRO_VLRENTREGAVENDA", "PRO_VLRCOMISSAOVENDA", "PRO_VLRCUSTOFINANCEIROVENDA", "PRO_VLRIRPJVENDA",
               "PRO_VLRCSLLVENDA", "PRO_VLRSUPERSIMPLESVENDA", "PRO_VLRSEGUROVENDA", "PRO_PERCPISCOFINSCOMPRA",
               "PRO_PERCICMSVENDA", "PRO_PERCPISCOFINSVENDA", "PRO_PERCCOMISSAOVENDA", "PRO_PERCSEGUROVENDA",
               "PRO_PERCCUSTOFINANCEIROVENDA", "PRO_PERCDESPADMVENDA", "PRO_VLRDESPADMVENDA", "PRO_PERCDESPVARVENDA",
               "PRO_VLRDESPVARVENDA", "PRO_PERCIRPJVENDA", "PRO_PERCCSLLVENDA", "PRO_ICMSSTENT_INTERNA",
               "PRO_PERCSUPERSIMPLESVENDA", "PRO_MARKUPMULTIPLICADOR", "PRO_VLRLUCROPRECO1", "PRO_PRCCOMPRABRUTO",
               "PRO_PERCDEVOLUCAOVENDA", "PRO_VLRDEVOLUCAOVENDA", "PRO_PERCPROPAGANDA", "PRO_VLRPROPAGANDA",
               "PRO_PERCPREMIACAO", "PRO_VLRPREMIACAO", "PRO_PERCOUTROSCUSTOS", "PRO_VLROUTROSCUSTOS",
               "PRO_VLRICMSSTCOMPRA", "PRO_PERCICMSSTCOMPRA", "PRO_VLRCREDITOICMSFRETE"},
              0);
}

bool OperacoesProduto::grava(bool inclusao)
{
    Dataset& p = prod();
    if (!VerificaCamposObrigatorios(p))
        return false;
    if (texto(p, "PRO_TIPO") != u"S"_s) {
        const QString ncm = texto(p, "PRO_NCM");
        if (ncm.size() != 8) {
            MostraMensagem(u"NCM deve conter 8 caracteres."_s);
            return false;
        }
        if (ncm.left(2) != ZerosEsquerda(inteiro(p, "GEN_CODIGO"), 2)) {
            MostraMensagem(u"Código do Gênero diferente dos 2(dois) primeiros caracteres do NCM "_s);
            return false;
        }
    }
    if (inteiro(p, "ICA_CODIGO") >= 9) {
        MostraMensagem(u"Valor Tabela de Origem de Mercadorias Inválida.Valores válidos [0..8]"_s);
        return false;
    }

    QString falhaSimilares;
    QString falha;
    ResultadoGravacao resultado;
    bool gravado = false;
    try {
        IniciaTransacaoGlobal(m_con);
        if (!inclusao && !m_dm.cdsPros().isEmpty()
            && PerguntaConfirmacao(u"Atualiza preço de compra dos similares ?"_s) == MsgAnswer::Sim) {
            try {
                Statement q(*m_con.transaction(),
                            u"update produtos pro set pro.pro_prccompra = :compra, pro.pro_prccusto = :custo, "
                            u"pro.pro_prccomprafiscal = :comprafiscal, pro.pro_custofiscal = :custofiscal "
                            u"where pro.pro_codigo in (select prs.prs_codigo from prod_similares prs where prs.pro_codigo = :codigo)"_s);
                auto r2 = [&](const char* c) { return DbValue(precos::r2(Decimal(p.fieldByName(QLatin1String(c)).asCurrency()))); };
                q.bind(u"COMPRA"_s, r2("PRO_PRCCOMPRA"));
                q.bind(u"CUSTO"_s, r2("PRO_PRCCUSTO"));
                q.bind(u"COMPRAFISCAL"_s, r2("PRO_PRCCOMPRAFISCAL"));
                q.bind(u"CUSTOFISCAL"_s, r2("PRO_CUSTOFISCAL"));
                q.bind(u"CODIGO"_s, DbValue(texto(p, "PRO_CODIGO")));
                q.execute();
            } catch (const DbError& e) {
                falhaSimilares = e.message();
            }
        }
        if (p.state() != Dataset::State::Browse)
            p.post();
        resultado = m_dm.registros().aplicaProduto();
        if (resultado.erros == 0 && falhaSimilares.isEmpty() && resultado.markupOk) {
            m_con.commit();
            gravado = true;
        }
    } catch (const UserError& e) {
        falha = e.fullText();
    }
    if (gravado) {
        const QString codigo = texto(p, "PRO_CODIGO");
        m_dm.xCodigoPro = codigo;
        m_dm.ProdutoXmlGravado = true;
        reabre(codigo);
        return true;
    }
    m_con.rollback();
    p.cancel();
    p.cancelUpdates();
    if (!falhaSimilares.isEmpty())
        MostraMensagem(u"Problemas na Atualização dos Produtos Similares. "_s + falhaSimilares);
    else if (!resultado.markupOk)
        MostraMensagem(u"Problemas na Atualização de Marcação. "_s + resultado.mensagemMarkup);
    else
        MostraMensagem(falha.isEmpty() ? u"Transação não realizada no banco de dados."_s
                                       : u"Transação não realizada no banco de dados."_s + falha);
    return false;
}

bool OperacoesProduto::gravaEstoque(Currency precoAtual)
{
    campoFalha.clear();
    Dataset& e = esto();
    const ResultadoFiscal fiscal = verificaFiscalEstoque(e, m_sessao.direito(297));
    if (!fiscal.ok) {
        campoFalha = fiscal.campo;
        return false;
    }
    Currency soma;
    for (int i = 1; i <= 12; ++i)
        soma += e.fieldByName(u"PRO_PRECO%1"_s.arg(i)).asCurrency();
    if (soma > Currency(999999999)) {
        MostraMensagem(u"Preço Inválido."_s);
        campoFalha = u"PRO_PRECO1"_s;
        return false;
    }
    const bool copia = m_sessao.direito(272);
    Dataset& p = prod();
    const Currency preco1 = e.fieldByName(u"PRO_PRECO1"_s).asCurrency();
    if (precoAtual > Currency() && preco1 != precoAtual) {
        if (p.state() == Dataset::State::Browse)
            p.edit();
        poe(p, u"PRO_DATAALTERACAO"_s, m_sessao.dataServidor);
        poe(p, u"USU_CODIGO"_s, m_sessao.usuario);
        poe(p, u"PRO_HORA"_s, QTime::currentTime());
        poe(e, u"EST_DTALTERACAO"_s, m_sessao.dataServidor);
        poe(e, u"USU_CODIGO"_s, m_sessao.usuario);
    }
    try {
        e.post();
        if (p.state() != Dataset::State::Browse)
            p.post();
        if (m_dm.registros().aplicaProduto().erros > 0)
            throw UserError(u"Transação não efetivada no banco de dados !"_s);
    } catch (const UserError&) {
        e.cancel();
        p.cancel();
        p.cancelUpdates();
        return false;
    }
    if (!copia)
        return true;
    if (PerguntaConfirmacao(u"Atualiza preço para as outras lojas?"_s) != MsgAnswer::Sim)
        return true;
    return copiaPrecos(precoAtual);
}

QString OperacoesProduto::sqlCopiaPrecos(bool primeiraVez)
{
    QStringList sets{u"est.est_dtalteracaoqtd = current_timestamp"_s};
    for (int i = 1; i <= 12; ++i)
        sets << u"est.pro_preco%1 = :preco%1"_s.arg(i);
    sets << u"est.pro_precominimo = :precominimo"_s;
    for (int i = 1; i <= 12; ++i)
        sets << u"est.pro_desconto%1 = :desconto%1"_s.arg(i);
    sets << u"est.pro_comissao = :comissao"_s;
    for (int i = 1; i <= 12; ++i)
        sets << u"est.pro_comissao%1 = :comissao%1"_s.arg(i);
    for (int i = 1; i <= 12; ++i)
        sets << u"est.pro_precop%1 = :precop%1"_s.arg(i);
    sets << u"est.pro_cobdesejada = :cobdesejada"_s;
    for (int i = 1; i <= 12; ++i)
        sets << u"est.est_qtdini%1 = :qtdini%1"_s.arg(i) << u"est.est_qtdfin%1 = :qtdfin%1"_s.arg(i);
    if (primeiraVez) {
        for (int i = 1; i <= 12; ++i)
            sets << u"est.pro_percdesc%1 = :percdesc%1"_s.arg(i);
        const QString p284 = u"(select cpl.cpl_perfil from config_perfil_lojas cpl where cpl.loj_codigo = est.loj_codigo "
                             u"and cpl.pfl_codigo = 284) = 'S'"_s;
        sets << u"est.est_minimo = iif(%1, :minimo, est.est_minimo)"_s.arg(p284)
             << u"est.est_maximo = iif(%1, :maximo, est.est_maximo)"_s.arg(p284);
    } else {
        sets << u"est.est_minimo = iif(coalesce(est.est_minimo, 0) = 0, :minimo, est.est_minimo)"_s
             << u"est.est_maximo = iif(coalesce(est.est_maximo, 0) = 0, :maximo, est.est_maximo)"_s
             << u"est.pro_percipi = :percipi"_s;
    }
    sets << u"est.est_minimoreserva = iif(coalesce(est.est_minimoreserva, 0) = 0, :minimoreserva, est.est_minimoreserva)"_s
         << u"est.est_dtinipromocao = :dtinipromocao"_s << u"est.est_dtfinpromocao = :dtfinpromocao"_s
         << u"est.est_dtalteracao = (case when est.pro_preco1 <> :preco1 then current_date when est.pro_preco2 <> :preco2 "
            u"then current_date when est.pro_preco3 <> :preco3 then current_date when est.pro_preco4 <> :preco4 then "
            u"current_date else est.est_dtalteracao end)"_s;
    const QString perfil = u"exists(select * from config_perfil_lojas cpl where cpl.loj_codigo = est.loj_codigo and "
                           u"cpl.cpl_perfil = 'S' and cpl.pfl_codigo = %1)"_s;
    QString onde = u"( est.pro_codigo = :codigo and est.loj_codigo <> :loja and "_s + perfil.arg(222);
    if (!primeiraVez)
        onde += u" and "_s + perfil.arg(411);
    onde += u" ) or ( est.pro_codigo in ( select distinct( r.pro_codigo) from ( select prs.prs_codigo pro_codigo from "
            u"prod_similares prs where prs.pro_codigo = :codigo) r ) )"_s;
    return u"update estoque est set "_s + sets.join(u", "_s) + u" where "_s + onde;
}

bool OperacoesProduto::copiaPrecos(Currency precoAtual)
{
    Dataset& p = prod();
    Dataset& e = esto();
    const QString codigo = texto(p, "PRO_CODIGO");
    const int loja = inteiro(e, "LOJ_CODIGO");
    // The product's sale ICMS from the row's fiscal situation, when it has none.
    const Field* icmsVenda = p.findField(u"PRO_PERCICMSVENDA"_s);
    if (icmsVenda && icmsVenda->asCurrency() == Currency()) {
        Dataset& sitt = m_dm.registros().lista(u"cdsSitt"_s);
        const QVariant perc = sitt.lookup(u"STT_CODIGO"_s, {texto(e, "PRO_IMPOSTO")}, u"STT_PERC"_s);
        if (!perc.isNull() && !texto(e, "PRO_IMPOSTO").isEmpty()) {
            try {
                p.edit();
                poe(p, u"PRO_PERCICMSVENDA"_s, perc);
                p.post();
                if (m_dm.registros().aplicaProduto().erros > 0)
                    p.cancelUpdates();
            } catch (const UserError&) {
                p.cancel();
                p.cancelUpdates();
            }
            e.locate(u"LOJ_CODIGO"_s, {loja});
        }
    }
    const bool primeira = precoAtual == Currency();
    const bool ok = executaPrecos(sqlCopiaPrecos(primeira), [&](Statement& q) {
        auto v2 = [&](const QString& campo) {
            const Field& f = e.fieldByName(campo);
            if (f.isNull())
                return DbValue();
            return DbValue(precos::r2(Decimal(f.asCurrency())));
        };
        for (int i = 1; i <= 12; ++i) {
            const QString n = QString::number(i);
            q.bind(u"PRECO"_s + n, v2(u"PRO_PRECO"_s + n));
            q.bind(u"DESCONTO"_s + n, v2(u"PRO_DESCONTO"_s + n));
            q.bind(u"COMISSAO"_s + n, v2(u"PRO_COMISSAO"_s + n));
            q.bind(u"PRECOP"_s + n, v2(u"PRO_PRECOP"_s + n));
            q.bind(u"QTDINI"_s + n, v2(u"EST_QTDINI"_s + n));
            q.bind(u"QTDFIN"_s + n, v2(u"EST_QTDFIN"_s + n));
            if (primeira)
                q.bind(u"PERCDESC"_s + n, v2(u"PRO_PERCDESC"_s + n));
        }
        q.bind(u"PRECOMINIMO"_s, v2(u"PRO_PRECOMINIMO"_s));
        q.bind(u"COMISSAO"_s, v2(u"PRO_COMISSAO"_s));
        q.bind(u"COBDESEJADA"_s, v2(u"PRO_COBDESEJADA"_s));
        q.bind(u"MINIMO"_s, v2(u"EST_MINIMO"_s));
        q.bind(u"MAXIMO"_s, v2(u"EST_MAXIMO"_s));
        q.bind(u"MINIMORESERVA"_s, v2(u"EST_MINIMORESERVA"_s));
        if (!primeira)
            q.bind(u"PERCIPI"_s, v2(u"PRO_PERCIPI"_s));
        auto data = [&](const char* campo) {
            const QDate d = e.fieldByName(QLatin1String(campo)).asDate();
            return d.isValid() ? DbValue(QVariant(d)) : DbValue();
        };
        q.bind(u"DTINIPROMOCAO"_s, data("EST_DTINIPROMOCAO"));
        q.bind(u"DTFINPROMOCAO"_s, data("EST_DTFINPROMOCAO"));
        q.bind(u"CODIGO"_s, DbValue(codigo));
        q.bind(u"LOJA"_s, DbValue(loja));
    }, u"Preços atualizado com sucesso!"_s);
    if (ok)
        reabre(codigo);
    return ok;
}

bool OperacoesProduto::copiaFiscal()
{
    if (PerguntaConfirmacao(u"Atualiza as configurações fiscais para as outras lojas?"_s) != MsgAnswer::Sim)
        return false;
    Dataset& e = esto();
    const QString codigo = texto(prod(), "PRO_CODIGO");
    const bool ok = executaPrecos(
                    u"update estoque est set est.cof_codigoent = iif(:cofent = 0, 70, :cofent), "
                    u"est.pis_codigoent = iif(:pisent = 0, 70, :pisent), est.cof_codigo = iif(:cof = 0, 07, :cof), "
                    u"est.pis_codigo = iif(:pis = 0, 07, :pis), est.ipi_cod_ent = :ipient, "
                    u"est.ipi_cod_sai = iif(:ipisai = 0, 53, :ipisai), est.cnr_codigo = iif(:cnr = 0, null, :cnr), "
                    u"est.icm_codigo = :icm, est.naf_cfop = iif(:cfop = 0, 5102, :cfop), "
                    u"est.naf_cfopent = iif(:cfopent = 0, 1102, :cfopent), est.pro_imposto = :imposto, "
                    u"est.cis_codigo = iif(:cest = 0, null, :cest), est.cap_codigo = iif(:cap = '', null, :cap), "
                    u"est.pro_aliqaux = iif(:aliqaux = 0, null, :aliqaux) "
                    u"where est.pro_codigo = :codigo and est.loj_codigo <> :loja"_s, [&](Statement& q) {
        auto num = [&](const char* c) { return DbValue(qint64(inteiro(e, c))); };
        q.bind(u"COFENT"_s, num("COF_CODIGOENT"));
        q.bind(u"PISENT"_s, num("PIS_CODIGOENT"));
        q.bind(u"COF"_s, num("COF_CODIGO"));
        q.bind(u"PIS"_s, num("PIS_CODIGO"));
        q.bind(u"IPIENT"_s, e.fieldByName(u"IPI_COD_ENT"_s).isNull() ? DbValue() : num("IPI_COD_ENT"));
        q.bind(u"IPISAI"_s, num("IPI_COD_SAI"));
        q.bind(u"CNR"_s, num("CNR_CODIGO"));
        q.bind(u"ICM"_s, e.fieldByName(u"ICM_CODIGO"_s).isNull() ? DbValue() : num("ICM_CODIGO"));
        q.bind(u"CFOP"_s, num("NAF_CFOP"));
        q.bind(u"CFOPENT"_s, num("NAF_CFOPENT"));
        q.bind(u"IMPOSTO"_s, DbValue(texto(e, "PRO_IMPOSTO")));
        q.bind(u"CEST"_s, num("CIS_CODIGO"));
        q.bind(u"CAP"_s, DbValue(texto(e, "CAP_CODIGO")));
        q.bind(u"ALIQAUX"_s, DbValue(precos::r2(Decimal(e.fieldByName(u"PRO_ALIQAUX"_s).asCurrency()))));
        q.bind(u"CODIGO"_s, DbValue(codigo));
        q.bind(u"LOJA"_s, num("LOJ_CODIGO"));
    }, u"Configuração Fiscal Atualizada com sucesso!"_s);
    if (ok)
        reabre(codigo);
    return ok;
}

bool OperacoesProduto::carregaFiscalGrupo()
{
    Dataset& e = esto();
    if (e.state() != Dataset::State::Edit)
        return false;
    QVariantMap g;
    withTransaction(m_con, [&](Transaction& tx) {
        Statement q(tx, u"SELECT COF_CODIGOENT, PIS_CODIGOENT, PIS_CODIGO, COF_CODIGO, CNR_CODIGO, NAF_CFOPENT, NAF_CFOP, "
                        u"GRU_PERCIPI, GRU_PERCMVA, GRU_PERCICMSST_ATACADISTA, GRU_PERCICMSST_VAREJISTA, GRU_IMPOSTO "
                        u"FROM GRUPOSPRO WHERE GRU_CODIGO = :GRUPO"_s);
        q.bind(u"GRUPO"_s, DbValue(qint64(inteiro(prod(), "GRU_CODIGO"))));
        q.execute();
        if (q.fetch())
            for (int i = 0; i < q.columnCount(); ++i)
                g.insert(q.column(i).alias, q.value(i));
    });
    if (g.isEmpty())
        return false;
    for (const char* c : {"COF_CODIGOENT", "PIS_CODIGOENT", "PIS_CODIGO", "COF_CODIGO", "NAF_CFOPENT", "NAF_CFOP"})
        poe(e, QLatin1String(c), g.value(QLatin1String(c)));
    if (g.value(u"CNR_CODIGO"_s).toLongLong() > 0)
        poe(e, u"CNR_CODIGO"_s, g.value(u"CNR_CODIGO"_s));
    poe(e, u"PRO_PERCIPI"_s, g.value(u"GRU_PERCIPI"_s));
    poe(e, u"PRO_PERCMVA"_s, g.value(u"GRU_PERCMVA"_s));
    poe(e, u"PRO_PERCICMSST_ATACADISTA"_s, g.value(u"GRU_PERCICMSST_ATACADISTA"_s));
    poe(e, u"PRO_PERCICMSST_VAREJISTA"_s, g.value(u"GRU_PERCICMSST_VAREJISTA"_s));
    poe(e, u"PRO_IMPOSTO"_s, g.value(u"GRU_IMPOSTO"_s));
    return true;
}

bool OperacoesProduto::gravaMarkup(Currency preco1, Currency preco2)
{
    Dataset& p = prod();
    if (m_sessao.perfil(74) == u"12"_s)
        poe(p, u"PRO_PRCCUSTO"_s, p.fieldByName(u"PRO_CUSTOFISCAL"_s).value());
    try {
        if (p.state() != Dataset::State::Browse)
            p.post();
        ResultadoGravacao r = m_dm.registros().aplicaProduto();
        if (r.erros > 0)
            throw UserError(u"Transação não efetivada no banco de dados !"_s);
    } catch (const UserError& e) {
        p.cancel();
        p.cancelUpdates();
        MostraMensagem(e.fullText());
        return false;
    }
    if (PerguntaConfirmacao(u"Atualiza Preços de Venda ?"_s) != MsgAnswer::Sim || preco1 <= Currency())
        return true;
    const QString codigo = texto(p, "PRO_CODIGO");
    const QVariant loja = esto().active() && esto().hasCurrent() ? esto().fieldByName(u"LOJ_CODIGO"_s).value() : QVariant();
    const bool ok = executaPrecos(u"update estoque set pro_preco1 = :preco1, pro_preco2 = :preco2, "
                                  u"est_dtalteracao = :data where pro_codigo = :codigo"_s, [&](Statement& q) {
        q.bind(u"PRECO1"_s, DbValue(precos::r2(Decimal(preco1))));
        q.bind(u"PRECO2"_s, DbValue(precos::r2(Decimal(preco2))));
        q.bind(u"DATA"_s, DbValue(QVariant(QDate::currentDate())));
        q.bind(u"CODIGO"_s, DbValue(codigo));
    }, u"Preços atualizado com sucesso!"_s);
    if (!ok)
        return false;
    reabre(codigo);
    if (!loja.isNull())
        esto().locate(u"LOJ_CODIGO"_s, {loja});
    return true;
}
