// Production-order operations of the second library: the consumption an order loads from its
// product's technical sheet, the documents its finished production posts, and the employees'
// input stock rows.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

// 22: one consumption row per input of the sheet: (quantity + loss % of it) × quantity to make,
// at six places, priced at the input's fiscal purchase price. Computed without dropping a digit
// before the final rounding.
const char* const kCargaConsumo = R"(
execute block (p_ordem integer = :NUMERO, p_produto varchar(14) = :PRODUTO, p_qtd numeric(18,2) = :QTD)
as
begin
    insert into ordensproducaoitens (opi_numero, orp_numero, pro_codigo, opi_qtde, opi_preco, opi_total)
    select gen_id(gen_numeroopi, 1), :p_ordem, x.pft_codigo, x.qtde, x.preco, cast(x.qtde * x.preco as numeric(18,6))
    from (select f.pft_codigo,
              cast(cast(f.fct_quant * (100 + coalesce(f.fct_perda, 0)) / 100.00 as numeric(18,8)) * :p_qtd as numeric(18,6)) qtde,
              p.pro_prccomprafiscal preco
          from produtosfichatecnica f
          join produtos p on p.pro_codigo = f.pft_codigo
          where f.pro_codigo = :p_produto) x
    order by x.pft_codigo;
end)";

// The exit, entry and purchase documents of an order's production share the order's store, the
// logged user, today's dates and the store's own customer and supplier records (1 when unset).
// 24: the inputs leave on a fiscal exit, the product enters on a fiscal entry and, by store
// parameter 103, on a purchase document too.
const char* const kProducaoAcabada = R"(
execute block (p_ordem integer = :NUMERO, p_loja integer = :LOJA, p_produto varchar(14) = :PRODUTO,
    p_qtd numeric(18,2) = :QTD, p_cfop_ent integer = :CFOPENT, p_cfop_sai integer = :CFOPSAI,
    p_usuario integer = :USUARIOLOGADO)
as
declare variable perfil103 varchar(2);
declare variable sda_numero integer;
declare variable eta_numero integer;
declare variable com_numero integer;
declare variable preco numeric(18,4);
begin
    select cpl_perfil from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 103 into :perfil103;
    select pro_prccomprafiscal from produtos where pro_codigo = :p_produto into :preco;

    sda_numero = gen_id(gen_numerosda, 1);
    insert into saidas_apoio (sda_numero, sda_tipomov, sit_codigo, loj_codigo, usu_codigo, sda_data, sda_databaixa,
        sda_dataemissaonf, sda_hora, cli_codigo, naf_cfop)
    select :sda_numero, '2', 1, o.loj_codigo, :p_usuario, current_date, current_date, current_date, current_time,
        coalesce(l.cli_codigo, 1), :p_cfop_sai
    from ordensproducao o left join lojas l on l.loj_codigo = o.loj_codigo where o.orp_numero = :p_ordem;
    insert into itens_sda (sda_numero, isa_numero, pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, isa_qtde,
        isa_preco, isa_total, isa_liquido)
    select :sda_numero, gen_id(gen_numeroisa, 1), pro_codigo, :p_cfop_sai, 41, 49, 49, cast(opi_qtde as numeric(18,4)),
        cast(opi_preco as numeric(18,4)), cast(opi_total as numeric(18,2)), cast(opi_total as numeric(18,2))
    from ordensproducaoitens where orp_numero = :p_ordem order by opi_numero;
    update saidas_apoio set sit_codigo = 2 where sda_numero = :sda_numero;

    eta_numero = gen_id(gen_numeroeta, 1);
    insert into entradas_apoio (eta_numero, eta_tipomov, sit_codigo, loj_codigo, usu_codigo, eta_data, eta_databaixa,
        eta_dataemissaonf, eta_hora, cre_codigo, naf_cfop)
    select :eta_numero, '2', 1, o.loj_codigo, :p_usuario, current_date, current_date, current_date, current_time,
        coalesce(l.cre_codigo, 1), :p_cfop_ent
    from ordensproducao o left join lojas l on l.loj_codigo = o.loj_codigo where o.orp_numero = :p_ordem;
    insert into itens_eta (eta_numero, ita_numero, pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, ita_qtde,
        ita_preco, ita_total, ita_liquido)
    values (:eta_numero, gen_id(gen_numeroita, 1), :p_produto, :p_cfop_ent, 41, 98, 98, :p_qtd, :preco,
        :p_qtd * :preco, :p_qtd * :preco);
    update entradas_apoio set sit_codigo = 2 where eta_numero = :eta_numero;

    if (perfil103 in ('S', 'P', 'L')) then
    begin
        com_numero = gen_id(gen_numerocom, 1);
        insert into compras (com_numero, com_tipo, com_tipocompra, sit_codigo, loj_codigo, usu_codigo, com_data,
            com_databaixa, com_dataemissaonf, com_hora, cre_codigo, naf_cfop)
        select :com_numero, 'A', '8', 2, o.loj_codigo, :p_usuario, current_date, current_date, current_date,
            current_time, coalesce(l.cre_codigo, 1), :p_cfop_ent
        from ordensproducao o left join lojas l on l.loj_codigo = o.loj_codigo where o.orp_numero = :p_ordem;
        insert into itenscom (com_numero, icp_numero, pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, icp_qtde,
            icp_preco, icp_total, icp_liquido)
        values (:com_numero, gen_id(gen_numeroicp, 1), :p_produto, :p_cfop_ent, 41, 98, 98, :p_qtd,
            coalesce(:preco, 0), :p_qtd * coalesce(:preco, 0), :p_qtd * coalesce(:preco, 0));
        update ordensproducao set sda_numero = :sda_numero, eta_numero = :eta_numero, com_numero = :com_numero
        where orp_numero = :p_ordem;
    end
    else
        update ordensproducao set sda_numero = :sda_numero, eta_numero = :eta_numero where orp_numero = :p_ordem;
end)";

// 66: the inputs leave on a purchase document of kind "2" (CFOP 5101) at the consumption's values.
const char* const kSaidaInsumos = R"(
execute block (p_ordem integer = :NUMERO, p_usuario integer = :USUARIOLOGADO)
as
declare variable com_numero integer;
begin
    com_numero = gen_id(gen_numerocom, 1);
    insert into compras (com_numero, com_tipo, com_tipocompra, sit_codigo, loj_codigo, usu_codigo, com_data,
        com_databaixa, com_dataemissaonf, com_hora, cre_codigo, naf_cfop)
    select :com_numero, 'A', '2', 2, o.loj_codigo, :p_usuario, current_date, current_date, current_date,
        current_time, coalesce(l.cre_codigo, 1), 5101
    from ordensproducao o left join lojas l on l.loj_codigo = o.loj_codigo where o.orp_numero = :p_ordem;
    insert into itenscom (com_numero, icp_numero, pro_codigo, naf_cfop, icm_codigo, pis_codigo, cof_codigo, icp_qtde,
        icp_preco, icp_total, icp_liquido)
    select :com_numero, gen_id(gen_numeroicp, 1), pro_codigo, 5101, 41, 98, 98, opi_qtde, opi_preco, opi_total,
        opi_total
    from ordensproducaoitens where orp_numero = :p_ordem order by opi_numero;
    update ordensproducao set com_numero2 = :com_numero where orp_numero = :p_ordem;
end)";

// 48: every active employee gets a zero stock row of every active input he lacks.
const char* const kEstoqueInsumosFuncionarios = R"(
insert into estoqueinsumosfuncionarios (fun_codigo, ins_codigo, est_atual)
select f.fun_codigo, i.ins_codigo, 0
from insumos i cross join funcionarios f
where i.ins_situacao = 'A' and f.fun_situacao = 'A' and i.ins_codigo > 0 and f.fun_codigo > 0
  and not exists (select 1 from estoqueinsumosfuncionarios x where x.fun_codigo = f.fun_codigo and x.ins_codigo = i.ins_codigo))";

BuiltStatement comUsuarioLogado(const char* sql, const OperationEnvironment& env)
{
    BuiltStatement s(QString::fromUtf8(sql));
    s.values.append({QStringLiteral("USUARIOLOGADO"), env.usuarioLogado ? env.usuarioLogado() : 0});
    return s;
}

}  // namespace

void addProductionOrderOperations(OperationCatalogue& c)
{
    c.add({.code = 22,
           .sql = QString::fromUtf8(kCargaConsumo),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("PRODUTO"), &P::IdProduto},
                        {QStringLiteral("QTD"), &P::Qtd}}});
    c.add({.code = 23,
           .sql = QStringLiteral("delete from ordensproducaoitens where orp_numero = :NUMERO"),
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}}});
    c.add({.code = 24,
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}, {QStringLiteral("LOJA"), &P::IdLoja1},
                        {QStringLiteral("PRODUTO"), &P::IdProduto}, {QStringLiteral("QTD"), &P::Qtd},
                        {QStringLiteral("CFOPENT"), &P::IdNumero2}, {QStringLiteral("CFOPSAI"), &P::IdNumero3}},
           .build = [](const P&, const OperationEnvironment& env) { return comUsuarioLogado(kProducaoAcabada, env); }});
    c.add({.code = 66,
           .bindings = {{QStringLiteral("NUMERO"), &P::IdNumero}},
           .build = [](const P&, const OperationEnvironment& env) { return comUsuarioLogado(kSaidaInsumos, env); }});
    c.add({.code = 48, .sql = QString::fromUtf8(kEstoqueInsumosFuncionarios), .silent = true});
}
