// Purchase and fiscal-entry operations: one document turned into another inside the database.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/procedurecall.h"

namespace {
using P = TGerarProcedimentosBD;

// The fiscal entry of a settled purchase; a purchase already carried over, or not settled, is
// left alone.
const char* const kEntradaDaCompra = R"(
execute block (p_compra integer = :NUMERO, p_loja integer = :LOJA)
as
declare variable numero_eta integer;
declare variable gerou varchar(1);
declare variable sit_codigo integer;
begin
    select coalesce(com_gerou_apoio, 'N'), sit_codigo from compras where com_numero = :p_compra
    into :gerou, :sit_codigo;
    if (gerou is distinct from 'N' or sit_codigo is distinct from 2) then
        exit;
    numero_eta = gen_id(gen_numeroeta, 1);
    insert into entradas_apoio (eta_numero, cre_codigo, usu_codigo, fun_codigo, sit_codigo, loj_codigo, eta_data,
        eta_hora, eta_dataalteracao, eta_dataemissaonf, eta_databaixa, eta_numeronf, eta_serie, eta_obs1,
        eta_especie, eta_chave, eta_prazo, eta_vricms, eta_vrfretenf, eta_vripi, eta_vrbasecalc, eta_vrtotalnf,
        eta_vricmssubst, eta_vrbasecalcsubst, eta_vrdesconto, eta_vroutrasdesp, eta_vrseguro, csd_codigo,
        eta_vricmsantecipado, eta_vrfcpst, eta_vrii, mun_orig_cte, mun_dest_cte, naf_cfop, eta_total,
        eta_quantidade, eta_tipo, eta_tipofrete, eta_tipomov)
    select :numero_eta, cre_codigo, usu_codigo, fun_codigo, 2, :p_loja, com_data,
        current_time, current_date, com_dataemissaonf, com_databaixa, com_numeronf, com_serie, com_obs1,
        com_especie, com_chave, com_prazo, coalesce(com_vricms, 0), coalesce(com_vrfretenf, 0),
        coalesce(com_vripi, 0), coalesce(com_vrbasecalc, 0), coalesce(com_vrtotalnf, 0),
        coalesce(com_vricmssubst, 0), coalesce(com_vrbasecalcsubst, 0), coalesce(com_vrdesconto, 0),
        coalesce(com_vroutrasdesp, 0), coalesce(com_vrseguro, 0), coalesce(csd_codigo, 0),
        com_vricmsantecipado, com_vrfcpst, com_vrii, mun_orig_cte, mun_dest_cte,
        iif(naf_cfop > 0, naf_cfop, 2102), 0, 0, iif(com_tipocompra is distinct from '2', '1', '2'),
        com_tipofrete, '1'
    from compras where com_numero = :p_compra;
    insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total, naf_cfop, icm_codigo,
        pis_codigo, cof_codigo, ipi_codigo, ita_tiporecolhimento_ext, ita_deduzdesoneracao, ita_percfrete,
        ita_indtot, ita_percicms, ita_percipi, ita_perc_red_icms, ita_vlrseguro, ita_vlrfrete, ita_vlrdesconto,
        ita_vlroutras, ita_vlrbcicms, ita_vlricms, ita_vlripi, ita_vlrtotal, ita_vlrbcicmssubst, ita_vlricmssubst,
        ita_vlrbcipi, ita_liquido, ita_vlrindtot, ita_vlricmsdeson, ita_vlrcustoaquisicao_ext,
        ita_percagregacaost, ita_bcicmsst_ext, ita_aliqicmsst_ext, ita_vlrdebpresumido_ext,
        ita_vlrcredorigem_ext, ita_vlrfcpst, ita_vlrii, ita_vlricmsst_ext, ita_vlricmsstjarecolhido_ext)
    select :numero_eta, gen_id(gen_numeroita, 1), pro_codigo, icp_qtde, icp_preco, icp_total,
        iif(naf_cfop > 0, naf_cfop, 2102), coalesce(icm_codigo, 0), coalesce(pis_codigo, 1), coalesce(cof_codigo, 1),
        ipi_codigo, icp_tiporecolhimento_ext, icp_deduzdesoneracao, coalesce(icp_percfretefiscal, 0),
        coalesce(icp_indtot, 'S'), coalesce(icp_percicms, 0), coalesce(icp_percipi, 0),
        coalesce(icp_perc_red_icms, 0), coalesce(icp_vlrseguro, 0), coalesce(icp_vlrfrete, 0),
        coalesce(icp_vlrdesconto, 0), coalesce(icp_vlroutras, 0), coalesce(icp_vlrbcicms, 0),
        coalesce(icp_vlricms, 0), coalesce(icp_vlripi, 0), coalesce(icp_vlrtotal, 0),
        coalesce(icp_vlrbcicmssubst, 0), coalesce(icp_vlricmssubst, 0), coalesce(icp_vlrbcipi, 0),
        coalesce(icp_liquido, 0), coalesce(icp_vlrindtot, 0), coalesce(icp_vlricmsdeson, 0),
        coalesce(icp_vlrcustoaquisicao_ext, 0), coalesce(icp_percagregacaost, 0), coalesce(icp_bcicmsst_ext, 0),
        coalesce(icp_aliqicmsst_ext, 0), coalesce(icp_vlrdebpresumido_ext, 0), coalesce(icp_vlrcredorigem_ext, 0),
        coalesce(icp_vlrfcpst, 0), coalesce(icp_vlrii, 0), coalesce(icp_vlricmsst_ext, 0),
        coalesce(icp_vlricmsstjarecolhido_ext, 0)
    from itenscom where com_numero = :p_compra;
    update compras set eta_numero = :numero_eta, com_gerou_apoio = 'S' where com_numero = :p_compra;
end)";

// Item total: value plus insurance, freight, IPI, substituted ICMS and other costs, less discount.
const char* const kTotaisItensCompra =
    "update itenscom set icp_vlrtotal = (coalesce(icp_total, 0) + coalesce(icp_vlrseguro, 0) "
    "+ coalesce(icp_vlrfrete, 0) + coalesce(icp_vlripi, 0) + coalesce(icp_vlricmssubst, 0) "
    "+ coalesce(icp_vlroutras, 0)) - coalesce(icp_vlrdesconto, 0) where com_numero = :NUMERO";
const char* const kTotaisItensEntrada =
    "update itens_eta set ita_vlrtotal = (coalesce(ita_total, 0) + coalesce(ita_vlrseguro, 0) "
    "+ coalesce(ita_vlrfrete, 0) + coalesce(ita_vlripi, 0) + coalesce(ita_vlricmssubst, 0) "
    "+ coalesce(ita_vlroutras, 0)) - coalesce(ita_vlrdesconto, 0) where eta_numero = :NUMERO";

// What is still due on open purchase orders, summed over every store's orders.
const char* const kQuantidadePedida =
    "update estoque e set e.est_pedido = coalesce((select sum(coalesce(i.itp_qtde, 0) - coalesce(i.itp_qtdeent, 0)) "
    "from itensped i join pedidos p on p.ped_numero = i.ped_numero "
    "where i.pro_codigo = e.pro_codigo and p.sit_codigo = 1), 0)";

// A purchase from an exit invoice whose customer is an active supplier. Of several suppliers with
// that number the lowest code is taken, so the choice does not depend on the database's order.
const char* const kCompraDaNotaSaida = R"(
execute block (p_nota integer = :NUMERO, p_loja integer = :LOJA, p_usuario integer = :USUARIO)
as
declare variable com_numero integer;
declare variable cre_codigo integer;
declare variable cli_cpf_cnpj varchar(20);
begin
    select c.cli_cpf_cnpj from notasfiscais n join clientes c on c.cli_codigo = n.cli_codigo
    where n.ntf_numero = :p_nota
    into :cli_cpf_cnpj;
    select min(cre_codigo) from credores where cre_cnpj = :cli_cpf_cnpj and cre_situacao = 'A'
    into :cre_codigo;
    if (coalesce(cre_codigo, 0) <= 0) then
        exit;
    com_numero = gen_id(gen_numerocom, 1);
    insert into compras (com_numero, com_numeronf, cre_codigo, sit_codigo, loj_codigo, naf_cfop, usu_codigo,
        com_data, com_dataalteracao, com_dataemissaonf, com_hora, com_quantidade, com_total, com_vrdesconto,
        com_vroutrasdesp, com_vrseguro, com_tipo, com_tipocompra, com_especie, com_prazo, com_chave, com_serie,
        com_vrbasecalc, com_vricms, com_vripi, com_vrbasecalcsubst, com_vricmssubst, com_vrfretenf,
        com_vrtotalnf, com_tipofrete, com_gerou_apoio, eta_numero)
    select :com_numero, ntf_notafiscal, :cre_codigo, 2, :p_loja, naf_cfop, :p_usuario,
        current_date, current_date, ntf_data, current_time, 0, 0, 0,
        0, 0, 'A', '2', ntf_especie, ntf_prazo, ntf_chave, ntf_serie,
        coalesce(ntf_vrbasecalc, 0), coalesce(ntf_vricms, 0), coalesce(ntf_vripi, 0),
        coalesce(ntf_vrbasecalcsubst, 0), coalesce(ntf_vricmssubst, 0), coalesce(ntf_vrfretenf, 0),
        coalesce(ntf_total, 0) + coalesce(ntf_vripi, 0) + coalesce(ntf_vricmssubst, 0)
            + coalesce(ntf_vrfretenf, 0) - coalesce(ntf_totaldesc, 0), '9', 'S', ntf_numero
    from notasfiscais where ntf_numero = :p_nota;
    insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total, icm_codigo, pis_codigo,
        cof_codigo, naf_cfop, icp_percipi, icp_percicms, icp_perc_red_icms, icp_vlrseguro, icp_vlrfrete,
        icp_vlrdesconto, icp_vlroutras, icp_vlrbcicms, icp_vlrbcipi, icp_vlricms, icp_vlripi, icp_vlrtotal,
        icp_vlrbcicmssubst, icp_vlricmssubst, icp_liquido, ipi_codigo)
    select :com_numero, gen_id(gen_numeroicp, 1), i.pro_codigo, i.inf_qtde, i.inf_preco, i.inf_total, i.icm_codigo,
        i.pis_codigo, i.cof_codigo, i.naf_cfop, coalesce(i.inf_percipi, 0), coalesce(i.inf_percicms, 0),
        coalesce(i.inf_perc_red_icms, 0), coalesce(i.inf_vrseguro, 0), coalesce(i.inf_vrfrete, 0),
        coalesce(i.inf_valordesc, 0), coalesce(i.inf_vroutras, 0), coalesce(i.inf_vrbc, 0),
        coalesce(i.inf_vrbcipi, 0),
        coalesce(i.inf_vrbc, 0) * coalesce(i.inf_percicms, 0) / 100,
        coalesce(i.inf_vrbcipi, 0) * coalesce(i.inf_percipi, 0) / 100,
        coalesce(i.inf_liquido, 0) + coalesce(i.inf_vrseguro, 0) + coalesce(i.inf_vrfrete, 0)
            + coalesce(i.inf_vroutras, 0) + coalesce(i.inf_vrbcipi, 0) * coalesce(i.inf_percipi, 0) / 100
            + coalesce(i.inf_vrbcst, 0),
        i.inf_vrbcst, i.inf_vricmsst, i.inf_liquido, e.ipi_cod_ent
    from itensntf i
    join produtos p on p.pro_codigo = i.pro_codigo
    join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :p_loja
    where i.ntf_numero = :p_nota;
    update notasfiscais set ntf_gerouentrada = 'S' where ntf_numero = :p_nota;
end)";

}  // namespace

void addPurchaseOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    const OperationBinding usuario{"USUARIO", &P::IdUsuario};
    const OperationBinding loja{"LOJA", &P::IdLoja1};
    // The warehouse entry of a fiscal entry (type 1) or a purchase (type 2) for a department.
    c.add(procedureCall(1, "g_ent_almox_etacom",
                        {numero, usuario, {"DEPARTAMENTO", &P::IdDepartamento}, {"TIPO", &P::IdTipo}}));
    // The transfer invoice sending a fiscal entry's goods to the store IdLoja2.
    c.add(procedureCall(2, "gerar_nf_transf_eta51", {numero, usuario, loja, {"DESTINO", &P::IdLoja2}}));
    // The exit invoice of a purchase.
    c.add(procedureCall(3, "g_nf_de_nf_compra51", {numero, usuario, loja}));
    c.add({.code = 4, .sql = QString::fromUtf8(kEntradaDaCompra), .bindings = {numero, loja}});
    c.add({.code = 5, .sql = QString::fromUtf8(kTotaisItensCompra), .bindings = {numero}});
    c.add({.code = 6, .sql = QString::fromUtf8(kQuantidadePedida)});
    c.add({.code = 7, .sql = QString::fromUtf8(kTotaisItensEntrada), .bindings = {numero}});
    // The purchase return of a return invoice.
    c.add(procedureCall(8, "gerar_nf_compradevolucao51", {numero, usuario, loja}));
    // The fiscal entry of an entry invoice; the invoice form tells the user itself.
    OperationDef entrada = procedureCall(9, "gerar_nf_entrada51", {numero, usuario, loja});
    entrada.silent = true;
    c.add(std::move(entrada));
    // The purchase (physical entry) of an entry invoice.
    c.add(procedureCall(10, "gerar_nf_compra51", {numero, usuario, loja}));
    // The counterpart invoice of a fiscal entry for a customer (IdLoja2) and a sale value.
    c.add(procedureCall(17, "g_nf_contrapartida_eta",
                        {numero, loja, {"CLIENTE", &P::IdLoja2}, usuario, {"VALOR", &P::Valor}}));
    // The payables of a purchase order.
    c.add(procedureCall(18, "g_finped_contaspagar", {numero, usuario, {"STATUS", &P::Status}}));
    c.add({.code = 45, .sql = QString::fromUtf8(kCompraDaNotaSaida), .bindings = {numero, loja, usuario}});
}
