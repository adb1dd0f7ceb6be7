// Sales, delivery, call-centre and production follow-up operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"
#include "data/operations/operationrunner.h"

namespace {
using P = TGerarProcedimentosBD;

const char* const kTrocaMotorista = R"(
execute block (p_venda integer = :NUMERO, p_prestador integer = :PRESTADOR, p_lote integer = :LOTE)
as
begin
    update entregas set pre_codigo = :p_prestador where ven_numero = :p_venda;
    update vendas set ven_loteentrega = :p_lote where ven_numero = :p_venda;
end)";

// The first sale's pending deliveries are cancelled and it is marked "C" unless it is in a lot
// whose deliveries are all done; the second sale is marked "T".
const char* const kRetornoEntrega = R"(
execute block (p_cancelada integer = :NUMERO2, p_troca integer = :NUMERO)
as
declare variable lote integer;
begin
    lote = null;
    select ven_loteentrega from vendas where ven_numero = :p_cancelada into :lote;
    if (coalesce(lote, 0) = 0
        or exists (select 1 from entregas where ven_numero = :p_cancelada and sit_codigo = 1)) then
    begin
        update vendas set ven_retornoentrega = 'C' where ven_numero = :p_cancelada;
        update entregas set sit_codigo = 3, tbs_codigo = 6 where ven_numero = :p_cancelada and sit_codigo = 1;
    end
    else if (not exists (select 1 from entregas where ven_numero = :p_cancelada and sit_codigo = 2)) then
        update vendas set ven_retornoentrega = 'C' where ven_numero = :p_cancelada;
    update vendas set ven_retornoentrega = 'T' where ven_numero = :p_troca;
end)";

// The production follow-up of an existing sale, one item per product with the quantity the sale
// still holds (returned items netted out; a product wholly returned gets no item).
const char* const kAcompanhamentoProducao = R"(
execute block (p_venda integer = :NUMERO, p_usuario integer = :USUARIOLOGADO)
returns (id integer)
as
declare variable pro_codigo varchar(14);
declare variable qtde numeric(18,4);
declare variable item integer;
begin
    if (not exists (select 1 from vendas where ven_numero = :p_venda)) then
        exception e_venda_inexistente;
    id = gen_id(gen_numeroapp, 1);
    insert into acomp_producao (app_numero, sit_codigo, loj_codigo, usu_codigo, fun_codigo, fun_codigv, app_data, app_hora,
        app_obs, ven_numero, ven_data, app_dataentrega, cli_codigo)
    select :id, 1, loj_codigo, :p_usuario, fun_codigo, fun_codigo, current_date, current_time,
        ven_obs, ven_numero, ven_data, ven_dtprevisaoent, cli_codigo
    from vendas where ven_numero = :p_venda;
    item = 0;
    for select pro_codigo, sum(iif(ivd_operacao in ('D', 'T'), -ivd_qtde, ivd_qtde))
        from itensven where ven_numero = :p_venda
        group by pro_codigo
        order by pro_codigo
        into :pro_codigo, :qtde
    do
    begin
        if (qtde > 0) then
        begin
            item = item + 1;
            insert into itensapp (app_numero, iap_numero, pro_codigo, usu_codigo, iap_qtdeprevista)
            values (:id, :item, :pro_codigo, :p_usuario, :qtde);
        end
    end
    suspend;
end)";

}  // namespace

void addSalesDeliveryCallCentreOperations(OperationCatalogue& c)
{
    const OperationBinding numero{"NUMERO", &P::IdNumero};
    c.add({.code = 106,
           .sql = QString::fromUtf8(kTrocaMotorista),
           .bindings = {numero, {"PRESTADOR", &P::IdPrestador}, {"LOTE", &P::IdNumero2}}});
    c.add({.code = 107,
           .sql = QStringLiteral("update callcenter set cal_status = :SITUACAO, cal_databaixa = current_date, "
                                 "cal_horabaixa = current_time where cal_numero = :NUMERO"),
           .bindings = {{"SITUACAO", &P::Situacao}, numero}});
    c.add({.code = 109,
           .sql = QString::fromUtf8(kRetornoEntrega),
           .bindings = {{"NUMERO2", &P::IdNumero2}, numero}});
    // The item trigger takes the item's amounts off the document's totals.
    c.add({.code = 112,
           .sql = QStringLiteral("delete from itensven where ven_numero = :NUMERO and ivd_numero = :NUMERO2"),
           .bindings = {numero, {"NUMERO2", &P::IdNumero2}},
           .silent = true});
    // The follow-up is recorded in the name of the logged user.
    c.add({.code = 118,
           .bindings = {numero},
           .result = OperationDef::Result::CodigoRetorno,
           .build = [](const P&, const OperationEnvironment& env) {
               BuiltStatement s(QString::fromUtf8(kAcompanhamentoProducao));
               s.values.append({QStringLiteral("USUARIOLOGADO"), env.usuarioLogado ? env.usuarioLogado() : 0});
               return s;
           }});
}
