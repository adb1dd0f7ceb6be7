// Sales re-pricing, consignment and pre-sale simulator operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;

// Old empty simulations of the store go; open simulations whose reservation outlived the
// minutes of store parameter 319 are cancelled and give their reserved stock back.
const char* const kOp87 = R"(
execute block (p_loja integer = :LOJA, p_usuario integer = :USUARIO, p_nota varchar(400) = :NOTA)
as
declare variable cpl_valor323 numeric(15,2);
declare variable sim_numero integer;
declare variable loj_codigo integer;
declare variable pro_codigo varchar(14);
declare variable sim_aguardafabrica varchar(1);
declare variable ism_qtde numeric(15,2);
begin
    select coalesce(max(cpl_valor), 0) from config_perfil_lojas
    where loj_codigo = :p_loja and pfl_codigo = 323
    into :cpl_valor323;
    if (cpl_valor323 > 0) then
        delete from simulador s
        where s.loj_codigo = :p_loja
          and (current_date - s.sim_data) >= :cpl_valor323
          and not exists (select 1 from itenssim i where i.sim_numero = s.sim_numero);

    for select s.sim_numero, i.loj_codigo, i.pro_codigo, s.sim_aguardafabrica, sum(i.ism_qtde)
        from simulador s
        join itenssim i on i.sim_numero = s.sim_numero
        join config_perfil_lojas c on c.loj_codigo = i.loj_codigo and c.pfl_codigo = 319 and c.cpl_perfil = 'S'
        where s.sit_codigo = 1 and s.sim_aguardafabrica = 'N'
          and datediff(minute from s.sim_datahoraabertura to current_timestamp) >= coalesce(c.cpl_valor, 0)
        group by 1, 2, 3, 4
        into :sim_numero, :loj_codigo, :pro_codigo, :sim_aguardafabrica, :ism_qtde
    do
    begin
        if (sim_aguardafabrica = 'N' and ism_qtde > 0) then
            update estoque set est_reserva = coalesce(est_reserva, 0) - :ism_qtde
            where loj_codigo = :loj_codigo and pro_codigo = :pro_codigo;
        update simulador set sim_databaixa = current_date, sim_datacanc = current_date,
            sim_horacanc = current_time, sit_codigo = 3, usu_codigo = :p_usuario, sim_obs = :p_nota
        where sim_numero = :sim_numero and sit_codigo = 1;
    end
end)";

}  // namespace

void addSimulatorOperations(OperationCatalogue& c)
{
    c.add({.code = 87,
           .sql = QString::fromUtf8(kOp87),
           .bindings = {{"LOJA", &P::IdLoja1}, {"USUARIO", &P::IdUsuario}, {"NOTA", &P::Condicao}},
           .silent = true});
}
