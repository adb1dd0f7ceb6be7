// Sale increase, customer from a sale, and stock request operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/procedurecall.h"

namespace {
using P = TGerarProcedimentosBD;

// The surcharge percentage spread over the sale's non-promotional items; with store parameter
// 249 "1" a shortfall against the amount goes onto one item. Each item keeps the percentage in its
// percentage column.
const char* const kAcrescimoVenda = R"(
execute block (p_venda integer = :NUMERO, p_loja integer = :LOJA, p_perc numeric(15,2) = :PERC, p_valor numeric(15,2) = :VALOR)
as
declare variable cpl_perfil249 varchar(2);
declare variable ven_totalacresc numeric(15,2);
declare variable ven_totalacrescdif numeric(15,2);
declare variable ivd_numero integer;
declare variable perc numeric(15,3);
begin
    perc = coalesce(p_perc, 0);
    update itensven set
        ivd_acrescimo = cast((cast(ivd_total as numeric(18,5)) * :perc) / 100.00 as numeric(18,2)),
        ivd_percacresc = :perc,
        ivd_liquido = ivd_total + cast((cast(ivd_total as numeric(18,5)) * :perc) / 100 as numeric(18,2))
    where ven_numero = :p_venda and coalesce(ivd_promocional, 0) = 0;
    select cpl_perfil from config_perfil_lojas where loj_codigo = :p_loja and pfl_codigo = 249 into :cpl_perfil249;
    if (coalesce(cpl_perfil249, '2') = '1') then
    begin
        select first 1 ivd_numero from itensven where ven_numero = :p_venda into :ivd_numero;
        select sum(coalesce(ivd_acrescimo, 0)) from itensven where ven_numero = :p_venda into :ven_totalacresc;
        ven_totalacrescdif = p_valor - ven_totalacresc;
        if (coalesce(ven_totalacrescdif, 0) > 0) then
            update itensven set ivd_liquido = ivd_total + coalesce(ivd_acrescimo, 0) + :ven_totalacrescdif,
                ivd_acrescimo = coalesce(ivd_acrescimo, 0) + :ven_totalacrescdif
            where ven_numero = :p_venda and ivd_numero = :ivd_numero;
    end
    select sum(coalesce(ivd_acrescimo, 0)) from itensven where ven_numero = :p_venda into :ven_totalacresc;
    update vendas set ven_totalacresc = :ven_totalacresc, ven_totalliquido = ven_totalbruto + :ven_totalacresc,
        ven_percacresc = :perc, fun_comissao = 0.00
    where ven_numero = :p_venda;
end)";

// The customer typed on a delivery sale becomes a customer record, once: a sale already linked
// to a registered customer (other than the walk-in one) is refused.
const char* const kClienteDaVenda = R"(
execute block (p_venda integer = :NUMERO)
as
declare variable codigocli integer;
begin
    if (exists (select 1 from vendas v join clientes c on c.cli_codigo = v.cli_codigo
                where v.ven_numero = :p_venda and v.cli_codigo > 1
                  and coalesce(c.cli_clientepadrao, 'N') <> 'S')) then
        exception e_venda_com_cliente;
    codigocli = gen_id(gen_codigocli, 1);
    insert into clientes (cli_codigo, cli_nome, cli_fantasia, cli_endereco, cli_numero, cli_compl_endereco, cli_cep,
        cli_bairro, mun_codigo, cli_email, cli_pontoref, cli_uf, cli_fone, cli_celular, cli_cpf_cnpj)
    select :codigocli, ven_nomecli, ven_fantcli, ven_endcli, ven_numcli, ven_complcli, ven_cepcli,
        ven_bairrocli, ven_muncli, ven_emailcli, ven_ptrefcli, ven_ufcli, ven_foncli, ven_celcli, ven_cpfcnpj
    from vendas where ven_numero = :p_venda;
    update vendas set cli_codigo = :codigocli where ven_numero = :p_venda;
end)";

// A request's items for one store pair become a transfer. Only the items written to it are
// flagged as transferred; items left out for want of stock stay pending.
const char* const kTransferenciaDaSolicitacao = R"(
execute block (p_sol integer = :NUMERO, p_origem integer = :ORIGEM, p_destino integer = :DESTINO, p_usuario integer = :USUARIO)
as
declare variable loj_estoqueatual varchar(1);
declare variable numero integer;
begin
    select loj_estoqueatual from lojas where loj_codigo = :p_origem into :loj_estoqueatual;
    numero = gen_id(gen_numerotra, 1);
    insert into transferencias (tra_numero, loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_tipo, tra_data,
        tra_dataalteracao, tra_hora, tra_vricms, tra_vripi, tra_vrbasecalc, tra_vrtotalnf, tra_cfop, tra_gerou_apoio,
        tra_gerou_nf, sol_numero)
    select :numero, :p_origem, :p_destino, 1, :p_usuario, 'F', current_date, current_date, current_time, 0, 0, 0, 0,
        5152, 'N', 'N', :p_sol
    from solicitacoes where sol_numero = :p_sol;
    update itenssol s set s.its_geroutransferencia = 'T'
    where s.sol_numero = :p_sol and s.loj_codo = :p_origem and s.loj_codd = :p_destino
      and s.its_geroutransferencia = 'N'
      and exists (select 1 from produtos p where p.pro_codigo = s.pro_codigo)
      and (:loj_estoqueatual = 'N'
           or exists (select 1 from estoque e where e.pro_codigo = s.pro_codigo and e.loj_codigo = :p_origem
                      and coalesce(e.est_atual, 0) > 0
                      and coalesce(e.est_atual, 0) >= iif(coalesce(s.its_qtdeatend, 0) > 0, s.its_qtdeatend, s.its_qtde)));
    insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total, itr_percicms, itr_percipi,
        itr_perc_red_icms, itr_serial, itr_item)
    select :numero, gen_id(gen_numeroitr, 1), s.pro_codigo,
        iif(coalesce(s.its_qtdeatend, 0) > 0, s.its_qtdeatend, s.its_qtde), s.its_preco,
        iif(coalesce(s.its_qtdeatend, 0) > 0, s.its_qtdeatend, s.its_qtde) * s.its_preco, 0, 0, 0, s.its_serial,
        iif(:loj_estoqueatual = 'N', s.its_item, null)
    from itenssol s
    where s.sol_numero = :p_sol and s.loj_codo = :p_origem and s.loj_codd = :p_destino
      and s.its_geroutransferencia = 'T';
    update itenssol set its_geroutransferencia = 'S'
    where sol_numero = :p_sol and loj_codo = :p_origem and loj_codd = :p_destino and its_geroutransferencia = 'T';
end)";

}  // namespace

void addSaleRequestOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    c.add({.code = 173,
           .sql = QString::fromUtf8(kAcrescimoVenda),
           .bindings = {numero, {"LOJA", &P::IdLoja1}, {"PERC", &P::Perc}, {"VALOR", &P::Valor}},
           .silent = true});
    c.add({.code = 176, .sql = QString::fromUtf8(kClienteDaVenda), .bindings = {numero}});
    // The warehouse exit of an input requisition.
    c.add(procedureCall(177, "g_saida_requisicao_almox", {numero, {"USUARIO", &P::IdUsuario}}));
    c.add({.code = 191,
           .sql = QString::fromUtf8(kTransferenciaDaSolicitacao),
           .bindings = {numero, {"ORIGEM", &P::IdNumero2}, {"DESTINO", &P::IdNumero3}, {"USUARIO", &P::IdUsuario}}});
}
