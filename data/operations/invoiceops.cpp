// Invoice operations of the NF-e forms: invoices of sales, future-delivery and delivery invoices,
// transfers between stores, exchange returns, invoice copies and instalment splits.
#include "data/operations/families.h"
#include "data/operations/invoiceblock.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"
#include "data/operations/procedurecall.h"

namespace {
using P = TGerarProcedimentosBD;

// Invoice line columns every generated line writes, after the tax codes of its fiscal operation.
const char* const kColunasItem =
    "inf_numero, ntf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_valordesc, inf_percdesc, "
    "inf_liquido, naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, cnr_codigo, cis_codigo, inf_percicms, "
    "inf_percipi, inf_perc_red_icms, inf_vrbc, inf_vricms, inf_vrseguro, inf_vrii, inf_sit_trib, inf_prccompra, "
    "inf_prccusto";
// The purchase and cost prices a line keeps: the fiscal ones when set.
const char* const kPrecosCompraCusto =
    "iif(p.pro_prccomprafiscal > 0, p.pro_prccomprafiscal, p.pro_prccompra), "
    "iif(p.pro_custofiscal > 0, p.pro_custofiscal, p.pro_prccusto)";

// The simple-billing invoice (future delivery) of a sale that has none; returns its number. A
// sale already invoiced, or unknown, returns no row and draws no number.
QString faturamentoSimples()
{
    return QStringLiteral(R"(
execute block (p_venda integer = :VENDA, p_usuario integer = :USUARIO)
returns (id integer)
as
declare variable numero_nf integer;
declare variable ntf_numero integer;
declare variable loj_codigo integer;
declare variable naf_cfop integer;
declare variable qtd integer;
begin
    id = 0;
    qtd = 0;
    select coalesce(v.ntf_numero, 0), v.loj_codigo, iif(c.cli_uf = l.loj_uf, 5922, 6922)
    from vendas v join clientes c on c.cli_codigo = v.cli_codigo join lojas l on l.loj_codigo = v.loj_codigo
    where v.ven_numero = :p_venda
    into :qtd, :loj_codigo, :naf_cfop;
    if (qtd <> 0 or loj_codigo is null) then
        exit;
%1%2
    insert into itensntf (%3)
    select gen_id(gen_numeroinf, 1), :ntf_numero, row_number() over (order by i.ivd_numero), i.pro_codigo, i.ivd_qtde,
        i.ivd_preco, i.ivd_total, i.ivd_desconto, i.ivd_percdesc, i.ivd_liquido, :naf_cfop, n.icm_codigo, n.pis_codigo,
        n.cof_codigo, n.ipi_codigo, n.cnr_codigo, e.cis_codigo, 0,
        0, 0, 0, null, 0, 0, n.naf_imposto, %4
    from itensven i
    join produtos p on p.pro_codigo = i.pro_codigo
    join naturezasfiscais n on n.naf_cfop = :naf_cfop
    left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :loj_codigo
    where i.ven_numero = :p_venda and i.ivd_operacao = 'V';
    update vendas set ntf_numero = :ntf_numero, ven_nofisco = :numero_nf where ven_numero = :p_venda;
    id = ntf_numero;
    suspend;
end)")
        .arg(numerarNota(),
             cabecalhoNota("cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_prazo, ntf_icmssn, ven_numero, ntf_obs",
                           "v.cli_codigo, v.loj_codigo, :naf_cfop, 'S', '0', iif(l.loj_crt = '2', 'S', 'N'), "
                           "v.ven_numero, v.ven_obs",
                           "from vendas v join lojas l on l.loj_codigo = v.loj_codigo where v.ven_numero = :p_venda"),
             QLatin1String(kColunasItem), QLatin1String(kPrecosCompraCusto));
}

// The delivery invoice that follows a sale's simple-billing invoice: -1 when any of the sale's
// goods is in a delivery lot, 0 when there is no simple-billing invoice or the delivery invoice
// exists, else the new invoice's number.
QString notaDeEntrega()
{
    return QStringLiteral(R"(
execute block (p_nota integer = :NOTA, p_usuario integer = :USUARIO)
returns (id integer)
as
declare variable loj_codigo integer;
declare variable numero_nf integer;
declare variable naf_cfop integer;
declare variable ntf_numero integer;
declare variable ven_numero integer;
declare variable ntf_numerofat integer;
declare variable ntf_numeroent integer;
begin
    id = 0;
    ven_numero = 0;
    ntf_numerofat = 0;
    ntf_numeroent = 0;
    select coalesce(n.ven_numero, 0), n.loj_codigo, iif(c.cli_uf = l.loj_uf, 5117, 6117)
    from notasfiscais n join clientes c on c.cli_codigo = n.cli_codigo join lojas l on l.loj_codigo = n.loj_codigo
    where n.ntf_numero = :p_nota
    into :ven_numero, :loj_codigo, :naf_cfop;
    if (exists (select 1 from itensven where ven_numero = :ven_numero and ivd_loteentrega > 0)) then
        id = -1;
    if (id = 0) then
    begin
        select coalesce(ntf_numero, 0), coalesce(ntf_numeroent, 0) from vendas where ven_numero = :ven_numero
        into :ntf_numerofat, :ntf_numeroent;
        if (ntf_numerofat > 0 and ntf_numeroent = 0) then
        begin
%1%2
            insert into itensntf (%3)
            select gen_id(gen_numeroinf, 1), :ntf_numero, row_number() over (order by i.inf_item, i.inf_numero),
                i.pro_codigo, i.inf_qtde, i.inf_preco, i.inf_total, i.inf_valordesc, i.inf_percdesc, i.inf_liquido,
                :naf_cfop, n.icm_codigo, n.pis_codigo, n.cof_codigo, n.ipi_codigo, n.cnr_codigo, e.cis_codigo,
                coalesce(t.tei_percentual, 0), 0, 0,
                iif(coalesce(t.tei_percentual, 0) > 0, i.inf_liquido, 0),
                i.inf_liquido * coalesce(t.tei_percentual, 0) / 100, 0, 0, coalesce(n.naf_imposto, '0'), %4
            from itensntf i
            join produtos p on p.pro_codigo = i.pro_codigo
            left join naturezasfiscais n on n.naf_cfop = :naf_cfop
            left join tributacaoestadualicms t on t.tei_codigo = n.naf_imposto
            left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :loj_codigo
            where i.ntf_numero = :p_nota;
            update vendas set ntf_numeroent = :ntf_numero, ven_nocoo = :numero_nf where ven_numero = :ven_numero;
            id = ntf_numero;
        end
    end
    suspend;
end)")
        .arg(numerarNota(),
             cabecalhoNota("cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_prazo, ntf_icmssn, ven_numero, ntf_obs, "
                           "ntf_numerontf",
                           "n.cli_codigo, n.loj_codigo, :naf_cfop, 'S', '0', iif(l.loj_crt = '2', 'S', 'N'), "
                           "n.ven_numero, n.ntf_obs, n.ntf_numero",
                           "from notasfiscais n join lojas l on l.loj_codigo = n.loj_codigo where n.ntf_numero = :p_nota"),
             QLatin1String(kColunasItem), QLatin1String(kPrecosCompraCusto));
}

// One transfer invoice (CFOP 5409) from store IdLoja2 to the customer record of store IdLoja1 for
// the sold lines of the listed sales, one line per product at its purchase price. With
// `somenteDaLoja` only the lines of the issuing store count.
QString notaDeTransferencia(bool somenteDaLoja)
{
    return QStringLiteral(R"(
execute block (p_loja1 integer = :LOJA1, p_loja2 integer = :LOJA2, p_usuario integer = :USUARIO{VENDAS:decl})
as
declare variable numero_nf integer;
declare variable ntf_numero integer;
declare variable loj_codigo integer;
declare variable cli_codigo integer;
declare variable ntf_lotenfe integer;
begin
    ntf_lotenfe = gen_id(gen_lotenfe, 1);
    select cli_codigo from lojas where loj_codigo = :p_loja1 into :cli_codigo;
    select loj_codigo from lojas where loj_codigo = :p_loja2 into :loj_codigo;
%1%2
    insert into itensntf (inf_numero, ntf_numero, pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo,
        ipi_codigo, cnr_codigo, cis_codigo, inf_percicms, inf_preco, inf_qtde, inf_total, inf_liquido, inf_vrbc,
        inf_vricms)
    select gen_id(gen_numeroinf, 1), :ntf_numero, g.pro_codigo, g.naf_cfop, g.icm_codigo, g.pis_codigo, g.cof_codigo,
        g.ipi_codigo, g.cnr_codigo, g.cis_codigo, g.taxa, g.pro_prccompra, g.qtde, g.total, g.total, g.base,
        g.icms
    from (select i.pro_codigo, n.naf_cfop, n.icm_codigo, n.pis_codigo, n.cof_codigo, n.ipi_codigo, n.cnr_codigo,
              e.cis_codigo, coalesce(t.tei_percentual, 0) taxa, p.pro_prccompra, sum(i.ivd_qtde) qtde,
              sum(i.ivd_qtde * p.pro_prccompra) total,
              sum(i.ivd_qtde * iif(coalesce(t.tei_percentual, 0) > 0, p.pro_prccompra, 0)) base,
              sum(i.ivd_qtde * coalesce(p.pro_prccompra, 0)) * coalesce(t.tei_percentual, 0) / 100 icms
          from itensven i
          join produtos p on p.pro_codigo = i.pro_codigo
          join naturezasfiscais n on n.naf_cfop = 5409
          left join tributacaoestadualicms t on t.tei_codigo = n.naf_imposto
          left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :p_loja2
          where i.ven_numero in ({VENDAS}) and i.ivd_operacao = 'V'%3
          group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
          order by 1) g;
    update vendas set ntf_numerotra = :ntf_numero where ven_numero in ({VENDAS});
end)")
        .arg(numerarNota(),
             cabecalhoNota("cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_prazo, ntf_icmssn, ntf_obs, ntf_numlotenf",
                           ":cli_codigo, :loj_codigo, 5409, 'S', '0', 'S', "
                           "'REF. LOTE NÚM: ' || :ntf_lotenfe || ' - ' || :p_loja1, :ntf_lotenfe",
                           "from rdb$database"),
             somenteDaLoja ? QStringLiteral(" and i.loj_codigo = :p_loja2") : QString());
}

// The return invoice (entry, purpose 4) of an exchange document's returned lines, referring to
// the origin sale's NF-e; CFOP 1202 when the origin sale had a delivery invoice, else 12022.
QString notaDeDevolucao()
{
    return QStringLiteral(R"(
execute block (p_doc integer = :DOC, p_origem integer = :ORIGEM, p_chave varchar(100) = :CHAVE,
    p_usuario integer = :USUARIO)
returns (id integer)
as
declare variable numero_nf integer;
declare variable ntf_numero integer;
declare variable loj_codigo integer;
declare variable naf_cfop integer;
declare variable ntf_numeroent integer;
begin
    ntf_numeroent = 0;
    select coalesce(ntf_numeroent, 0) from vendas where ven_numero = :p_origem into :ntf_numeroent;
    naf_cfop = iif(ntf_numeroent > 0, 1202, 12022);
    select loj_codigo from vendas where ven_numero = :p_doc into :loj_codigo;
%1%2
    insert into itensntf (%3)
    select gen_id(gen_numeroinf, 1), :ntf_numero, row_number() over (order by i.ivd_numero), i.pro_codigo, i.ivd_qtde,
        i.ivd_preco, i.ivd_total, i.ivd_desconto, i.ivd_percdesc, i.ivd_liquido, :naf_cfop, n.icm_codigo, n.pis_codigo,
        n.cof_codigo, n.ipi_codigo, n.cnr_codigo, e.cis_codigo, coalesce(t.tei_percentual, 0),
        0, 0, iif(coalesce(t.tei_percentual, 0) > 0, i.ivd_liquido, 0),
        iif(coalesce(t.tei_percentual, 0) > 0, i.ivd_liquido * t.tei_percentual / 100, 0), 0, 0, n.naf_imposto, %4
    from itensven i
    join produtos p on p.pro_codigo = i.pro_codigo
    join naturezasfiscais n on n.naf_cfop = :naf_cfop
    left join tributacaoestadualicms t on t.tei_codigo = n.naf_imposto
    left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :loj_codigo
    where i.ven_numero = :p_doc and i.ivd_operacao in ('D', 'T');
    update vendas set ntf_numerodev = :ntf_numero where ven_numero = :p_origem;
    id = ntf_numero;
    suspend;
end)")
        .arg(numerarNota(),
             cabecalhoNota("cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_prazo, ntf_icmssn, ven_numero, ntf_obs, "
                           "ntf_finalidade, ntf_numdocref, ntf_mod_ref",
                           "v.cli_codigo, v.loj_codigo, :naf_cfop, 'E', '0', iif(l.loj_crt = '2', 'S', 'N'), "
                           "v.ven_numero, v.ven_obs, 4, :p_chave, '55'",
                           "from vendas v join lojas l on l.loj_codigo = v.loj_codigo where v.ven_numero = :p_doc"),
             QLatin1String(kColunasItem), QLatin1String(kPrecosCompraCusto));
}

// The transfer invoice of the goods returned in an exchange, from store IdLoja1 to store IdLoja2,
// under the issuing store's transfer CFOP (parameter 219, 5152 when it has none).
QString transferenciaDaDevolucao()
{
    return QStringLiteral(R"(
execute block (p_loja1 integer = :LOJA1, p_loja2 integer = :LOJA2, p_doc integer = :DOC, p_origem integer = :ORIGEM,
    p_usuario integer = :USUARIO)
returns (id integer)
as
declare variable numero_nf integer;
declare variable ntf_numero integer;
declare variable loj_codigo integer;
declare variable cli_codigo integer;
declare variable cpl_valor219 integer;
begin
    select loj_codigo from lojas where loj_codigo = :p_loja1 into :loj_codigo;
    select cli_codigo from lojas where loj_codigo = :p_loja2 into :cli_codigo;
    select cast(cpl_valor as integer) from config_perfil_lojas where loj_codigo = :loj_codigo and pfl_codigo = 219
    into :cpl_valor219;
    cpl_valor219 = coalesce(cpl_valor219, 5152);
%1%2
    insert into itensntf (inf_numero, ntf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_liquido,
        naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, cnr_codigo, cis_codigo, inf_percicms, inf_vrbc,
        inf_vricms)
    select gen_id(gen_numeroinf, 1), :ntf_numero, row_number() over (order by i.ivd_numero), i.pro_codigo, i.ivd_qtde,
        p.pro_prccompra, i.ivd_qtde * p.pro_prccompra, i.ivd_qtde * p.pro_prccompra,
        :cpl_valor219, n.icm_codigo, n.pis_codigo, n.cof_codigo, n.ipi_codigo, n.cnr_codigo, e.cis_codigo,
        coalesce(t.tei_percentual, 0), iif(coalesce(t.tei_percentual, 0) > 0, i.ivd_qtde * p.pro_prccompra, 0),
        iif(coalesce(t.tei_percentual, 0) > 0, i.ivd_qtde * coalesce(p.pro_prccompra, 0) * t.tei_percentual / 100, 0)
    from itensven i
    join produtos p on p.pro_codigo = i.pro_codigo
    join naturezasfiscais n on n.naf_cfop = :cpl_valor219
    left join tributacaoestadualicms t on t.tei_codigo = n.naf_imposto
    left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :p_loja1
    where i.ven_numero = :p_doc and i.ivd_operacao in ('D', 'T');
    update vendas set ntf_numerotrt = :ntf_numero where ven_numero = :p_origem;
    id = ntf_numero;
    suspend;
end)")
        .arg(numerarNota(),
             cabecalhoNota("cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_prazo, ntf_icmssn, ntf_obs",
                           ":cli_codigo, :loj_codigo, :cpl_valor219, 'S', '0', 'S', "
                           "'REF. DAV DE DEVOLUÇÃO-' || :p_doc",
                           "from rdb$database"));
}

// A copy of an invoice and its lines under a new internal number and the given printed number.
const char* const kCopiaNota = R"(
execute block (p_nota integer = :NOTA, p_impresso integer = :IMPRESSO, p_usuario integer = :USUARIO)
as
declare variable numeroint integer;
begin
    numeroint = gen_id(gen_numerontf, 1);
    insert into notasfiscais (ntf_numero, ntf_notafiscal, sit_codigo, usu_codigo, ntf_data, ntf_dataemissaonf,
        ntf_databaixa, ntf_dataalteracao, ntf_hora, ntf_vricms, ntf_vricmssubst, ntf_vrfretenf, ntf_vripi,
        ntf_vrbasecalc, ntf_vrbasecalcsubst, ntf_total, ntf_quantidade, ntf_liquido, ntf_percdesc, ntf_totaldesc,
        ntf_vrseguro, ntf_vrii, cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_obs, ntf_especie, ntf_prazo,
        org_codigo, ntf_produto, ntf_serie, ntf_volumes, tra_codigo, ntf_marca, ntf_embalagem, ntf_icmssn)
    select :numeroint, :p_impresso, 1, :p_usuario, current_date, current_date,
        current_date, current_date, current_time, 0.00, 0.00, 0.00, 0.00,
        0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00,
        0.00, 0.00, cli_codigo, loj_codigo, naf_cfop, ntf_tipo, ntf_obs, ntf_especie, ntf_prazo,
        org_codigo, ntf_produto, ntf_serie, ntf_volumes, tra_codigo, ntf_marca, ntf_embalagem, ntf_icmssn
    from notasfiscais where ntf_numero = :p_nota;
    insert into itensntf (ntf_numero, inf_numero, pro_codigo, inf_qtde, inf_preco, inf_percipi, inf_percicms,
        inf_perc_red_icms, inf_total, inf_liquido, inf_valordesc, inf_percdesc, naf_cfop, icm_codigo, pis_codigo,
        cof_codigo, inf_vrbc, inf_vrbcipi, inf_vrbcst, inf_vricmsst, inf_vrfrete, cnr_codigo, inf_vrseguro, inf_vrii,
        inf_sit_trib, inf_item, ipi_codigo, cis_codigo, inf_vricmsuf_dest, inf_vricmsuf_rem, inf_vrbcfcp,
        inf_percfcp, inf_vrfcp, inf_vrbcfcpst, inf_percfcpst, inf_vrfcpst)
    select :numeroint, gen_id(gen_numeroinf, 1), pro_codigo, inf_qtde, inf_preco, inf_percipi, inf_percicms,
        inf_perc_red_icms, inf_total, inf_liquido, inf_valordesc, inf_percdesc, naf_cfop, icm_codigo, pis_codigo,
        cof_codigo, inf_vrbc, inf_vrbcipi, inf_vrbcst, inf_vricmsst, inf_vrfrete, cnr_codigo, inf_vrseguro, inf_vrii,
        inf_sit_trib, inf_item, ipi_codigo, cis_codigo, inf_vricmsuf_dest, inf_vricmsuf_rem, inf_vrbcfcp,
        inf_percfcp, inf_vrfcp, inf_vrbcfcpst, inf_percfcpst, inf_vrfcpst
    from itensntf where ntf_numero = :p_nota
    order by inf_numero;
end)";

// An invoice instalment replaced by `qtd` instalments `dias` days apart, the first on its due
// date or, when that has passed, `dias` days from today; the last one takes what rounding left,
// so they add up to the amount. An instalment the invoice does not have is left alone.
const char* const kParcelasNota = R"(
execute block (p_nota integer = :NOTA, p_parcela integer = :PARCELA, p_forma integer = :FORMA, p_qtd integer = :QTD,
    p_dias integer = :DIAS, p_data date = :DATA, p_valor numeric(15,2) = :VALOR)
as
declare variable contador integer;
declare variable vencimento date;
declare variable ultima integer;
declare variable total numeric(15,2);
declare variable parte numeric(15,2);
begin
    if (not exists (select 1 from financeirontf where ntf_numero = :p_nota and fnf_numero = :p_parcela)) then
        exit;
    contador = 0;
    vencimento = iif(p_data > current_date, p_data, current_date + coalesce(p_dias, 0));
    total = 0;
    parte = cast(p_valor / p_qtd as numeric(15,2));
    delete from financeirontf where ntf_numero = :p_nota and fnf_numero = :p_parcela;
    while (contador < p_qtd) do
    begin
        ultima = gen_id(gen_numerofnf, 1);
        insert into financeirontf (ntf_numero, fnf_numero, fpg_codigo, plp_codigo, fnf_dtvenc, fnf_valor)
        values (:p_nota, :ultima, :p_forma, 1, maxvalue(coalesce(:p_data, :vencimento), :vencimento), :parte);
        contador = contador + 1;
        vencimento = vencimento + coalesce(p_dias, 0);
        total = total + parte;
    end
    if (total > 0 and total <> p_valor) then
        update financeirontf set fnf_valor = fnf_valor + (:p_valor - :total)
        where ntf_numero = :p_nota and fnf_numero = :ultima;
end)";

BuiltStatement parcelasNota(const P& p, const OperationEnvironment&)
{
    if (p.IdLote < 1)
        throw OperationRefused(QStringLiteral("Informe ao menos uma parcela."));
    return QString::fromUtf8(kParcelasNota);
}

// The list must name sales: an empty one would write an invoice with no lines.
std::function<BuiltStatement(const P&, const OperationEnvironment&)> comVendas(QString sql)
{
    return [sql = std::move(sql)](const P& p, const OperationEnvironment&) -> BuiltStatement {
        const QList<int> vendas = parseIntegerList(p.Condicao);
        if (vendas.isEmpty())
            throw OperationRefused(QStringLiteral("Lista de números vazia."));
        if (vendas.size() > OperationBinding::kListaMaxima)
            throw OperationRefused(QStringLiteral("Selecione no máximo %1 vendas por nota.").arg(OperationBinding::kListaMaxima));
        return sql;
    };
}

BuiltStatement selecaoNfe(const P& p, const OperationEnvironment&)
{
    if (p.Situacao != QLatin1String("S") && p.Situacao != QLatin1String("N"))
        throw OperationRefused(QStringLiteral("Situação de seleção inválida: \"%1\".").arg(p.Situacao));
    return QStringLiteral("update vendas set ven_selnfe = :SITUACAO where ven_numero in ({VENDAS})");
}

}  // namespace

void addInvoiceOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    const OperationBinding loja{"LOJA", &P::IdLoja1};
    const OperationBinding vendas = OperationBinding::listOf("VENDAS", &P::Condicao);

    c.add(procedureCall(46, "gerar_nf_da_venda51", {numero, usuario, loja}));
    c.add(procedureCall(47, "g_nf_vendadedevolucao51", {numero, usuario, loja}));
    c.add({.code = 71,
           .sql = QString::fromUtf8(kCopiaNota),
           .bindings = {{"NOTA", &P::IdNumero}, {"IMPRESSO", &P::IdNumero2}, usuario}});
    c.add({.code = 86,
           .sql = faturamentoSimples(),
           .bindings = {{"VENDA", &P::IdNumero}, usuario},
           .silent = true,
           .result = OperationDef::Result::CodigoRetorno});
    c.add({.code = 90,
           .sql = notaDeEntrega(),
           .bindings = {{"NOTA", &P::IdNumero}, usuario},
           .silent = true,
           .result = OperationDef::Result::CodigoRetorno});
    c.add({.code = 91,
           .bindings = {{"LOJA1", &P::IdLoja1}, {"LOJA2", &P::IdLoja2}, usuario, vendas},
           .silent = true,
           .build = comVendas(notaDeTransferencia(false))});
    c.add({.code = 93,
           .bindings = {{"SITUACAO", &P::Situacao}, OperationBinding::requiredListOf("VENDAS", &P::Condicao)},
           .silent = true,
           .build = selecaoNfe});
    c.add({.code = 100,
           .sql = notaDeDevolucao(),
           .bindings = {{"DOC", &P::IdNumero}, {"ORIGEM", &P::IdNumero2}, {"CHAVE", &P::NumDoc}, usuario},
           .silent = true,
           .result = OperationDef::Result::CodigoRetorno});
    c.add({.code = 101,
           .sql = transferenciaDaDevolucao(),
           .bindings = {{"LOJA1", &P::IdLoja1}, {"LOJA2", &P::IdLoja2}, {"DOC", &P::IdNumero},
                        {"ORIGEM", &P::IdNumero2}, usuario},
           .silent = true,
           .result = OperationDef::Result::CodigoRetorno});
    c.add({.code = 140,
           .bindings = {{"NOTA", &P::IdNumero}, {"PARCELA", &P::IdNumero2}, {"FORMA", &P::IdFormaPag},
                        {"QTD", &P::IdLote}, {"DIAS", &P::Parcela}, {"DATA", &P::Data1}, {"VALOR", &P::Valor}},
           .build = parcelasNota});
    OperationDef silenciosa = procedureCall(141, "gerar_nf_da_venda51", {numero, usuario, loja});
    silenciosa.silent = true;
    c.add(std::move(silenciosa));
    c.add(procedureCall(150, "gerar_nf_da_venda512", {numero, usuario, loja, {"LOJA2", &P::IdLoja2}}));
    c.add({.code = 190,
           .bindings = {{"LOJA1", &P::IdLoja1}, {"LOJA2", &P::IdLoja2}, usuario, vendas},
           .build = comVendas(notaDeTransferencia(true))});
}
