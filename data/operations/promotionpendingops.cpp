// Promotion, stock transfer and pending-items operations.
#include "data/operations/families.h"
#include "data/operations/operationcatalogue.h"

namespace {
using P = TGerarProcedimentosBD;
using T = ResultColumn::Type;

// The right of the form that moves a whole stock: checked here as well as at the form.
constexpr int kDireitoTransferenciaFisico = 8;

const char* const kOp132 = R"(
execute block (p_nud integer = :NUMERO, p_loja integer = :LOJA, p_inicio date = :DATA1, p_fim date = :DATA2)
as
declare variable pro_codigo varchar(14);
begin
    for select e.pro_codigo from estoque e
        where e.loj_codigo = :p_loja and e.est_dtinipromocao >= :p_inicio and e.est_dtfinpromocao <= :p_fim
          and not exists (select 1 from numeros_descontoitens n
                          where n.nud_numero = :p_nud and n.pro_codigo = e.pro_codigo)
        into :pro_codigo
    do
        insert into numeros_descontoitens (ndi_numero, nud_numero, pro_codigo)
        values (gen_id(gen_numerondi, 1), :p_nud, :pro_codigo);
end)";

const char* const kOp138 = R"(
execute block (p_origem integer = :LOJA1, p_destino integer = :LOJA2, p_usuario integer = :USUARIO, p_data date = :DATA1)
as
declare variable tra_numero integer;
begin
    tra_numero = gen_id(gen_numerotra, 1);
    insert into transferencias (tra_numero, loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_data, tra_hora,
                                tra_dataalteracao, tra_obs1, tra_tipo, tra_cfop)
    values (:tra_numero, :p_origem, :p_destino, 2, :p_usuario, :p_data, current_time,
            current_date, 'TRANSFERENCIA FEITA AUTOMATICA', 'A', 5152);
    insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total)
    select :tra_numero, gen_id(gen_numeroitr, 1), e.pro_codigo, e.est_atual, coalesce(p.pro_prccompra, 0),
           cast(e.est_atual * coalesce(p.pro_prccompra, 0) as numeric(15,2))
    from estoque e
    join produtos p on p.pro_codigo = e.pro_codigo
    where e.loj_codigo = :p_origem and coalesce(e.est_atual, 0) > 0;
end)";

const char* const kOp139 = R"(
execute block (p_regra integer = :NUMERO, p_loja integer = :LOJA)
as
declare variable rpr_numero integer;
begin
    rpr_numero = gen_id(gen_numerorpr, 1);
    insert into regras_promocoes (rpr_numero, rpr_data, rpr_hora, rpr_descricao, loj_codigo, usu_codigo,
                                  rpr_inicioval, rpr_fimval, rpr_situacao)
    select :rpr_numero, rpr_data, rpr_hora, rpr_descricao, :p_loja, usu_codigo, rpr_inicioval, rpr_fimval, rpr_situacao
    from regras_promocoes where rpr_numero = :p_regra;
    insert into regras_promocoesitens (rpr_numero, rpi_numero, set_codigo, lin_codigo, sec_codigo, gru_codigo,
                                       pro_codigo, rpi_desconto, rpi_compara, rpi_tipodesconto)
    select :rpr_numero, gen_id(gen_numerorpi, 1), set_codigo, lin_codigo, sec_codigo, gru_codigo,
           pro_codigo, rpi_desconto, rpi_compara, rpi_tipodesconto
    from regras_promocoesitens where rpr_numero = :p_regra;
end)";

// What waits for the store: ten kinds, each its own loop, in this order.
const char* const kOp142 = R"(
execute block (p_loja integer = :LOJA)
returns (tabela varchar(40), loja varchar(10), numero integer, data date, hora time, obs varchar(400))
as
begin
    tabela = 'SOLICITAÇÕES';
    for select s.sol_numero, s.sol_data, s.sol_hora, s.sol_obs_origem, l.loj_nomeabr
        from solicitacoes s join lojas l on l.loj_codigo = s.loj_codigoo
        where s.loj_codigod = :p_loja and s.sit_codigo = 1
        into :numero, :data, :hora, :obs, :loja do suspend;

    tabela = 'TRANSFÊRENCIAS';
    for select t.tra_numero, t.tra_data, t.tra_hora, t.tra_obs1, l.loj_nomeabr
        from transferencias t join lojas l on l.loj_codigo = t.loj_codigoo
        where t.loj_codigod = :p_loja and t.sit_codigo = 1
        into :numero, :data, :hora, :obs, :loja do suspend;

    tabela = 'PED. ASSISTÊNCIAS';
    for select p.pas_numero, p.pas_dataprevisao, p.pas_hora, a.ass_fantasia, l.loj_nomeabr
        from ped_assistencias p
        join assistencias a on a.ass_codigo = p.ass_codigo
        join lojas l on l.loj_codigo = p.loj_codigo
        where p.loj_codigo = :p_loja and p.sit_codigo = 1 and p.pas_dataprevisao < current_date
        into :numero, :data, :hora, :obs, :loja do suspend;
    for select p.pas_numero, p.pas_dataprevisaocliente, p.pas_hora, c.cli_nome, l.loj_nomeabr
        from ped_assistencias p
        join clientes c on c.cli_codigo = p.cli_codigo
        join lojas l on l.loj_codigo = p.loj_codigo
        where p.loj_codigo = :p_loja and p.sit_codigo = 1 and p.pas_dataprevisaocliente < current_date
        into :numero, :data, :hora, :obs, :loja do suspend;

    tabela = 'CUPOM FISCAL';
    obs = 'CFe PENDENTE';
    for select s.sda_numero, s.sda_data, s.sda_hora, l.loj_nomeabr
        from saidas_apoio s join lojas l on l.loj_codigo = s.loj_codigo
        where s.loj_codigo = :p_loja and s.sit_codigo = 1 and s.sda_data <= current_date - 1
        into :numero, :data, :hora, :loja do suspend;

    tabela = 'NOTA FISCAL';
    obs = 'NFe PENDENTE';
    for select n.ntf_numero, n.ntf_data, n.ntf_hora, l.loj_nomeabr
        from notasfiscais n join lojas l on l.loj_codigo = n.loj_codigo
        where n.loj_codigo = :p_loja and n.sit_codigo = 1 and n.ntf_data <= current_date - 1
        into :numero, :data, :hora, :loja do suspend;

    tabela = 'O.S.';
    obs = 'O.S. PENDENTE';
    for select v.ven_numero, v.ven_data, v.ven_hora, l.loj_nomeabr
        from vendas v join lojas l on l.loj_codigo = v.loj_codigo
        where v.loj_codigo = :p_loja and v.sit_codigo = 1 and v.ven_data <= current_date - 1
          and v.ven_tipo in ('O', 'G', 'X', 'A', 'R')
        into :numero, :data, :hora, :loja do suspend;

    tabela = 'LOT. ALMOX.';
    obs = 'EMPRESTIMO PENDENTE';
    for select a.lta_numero, a.lta_data, a.lta_hora, l.loj_nomeabr
        from lotacao_almox a
        join lojas l on l.loj_codigo = a.loj_codigo
        left join funcionarios f on f.fun_codigo = a.fun_codigo
        where a.loj_codigo = :p_loja and a.sit_codigo = 1 and a.lta_dataprazoentrega <= current_date
        into :numero, :data, :hora, :loja do suspend;

    tabela = 'AGENDA COMPROMISSOS';
    for select g.agc_numero, g.agc_dataagendada, g.agc_horaagendada, g.agc_historico, l.loj_nomeabr
        from agendacompromissos g join lojas l on l.loj_codigo = g.loj_codigo
        where g.loj_codigo = :p_loja and g.agc_situacao = 'P' and g.agc_dataagendada = current_date
        into :numero, :data, :hora, :obs, :loja do suspend;

    tabela = 'CUPONS EM CONTIGÊNCIAS';
    for select s.sda_numero, s.sda_data, s.sda_hora, c.cli_nome, l.loj_nomeabr
        from saidas_apoio s
        join clientes c on c.cli_codigo = s.cli_codigo
        join lojas l on l.loj_codigo = s.loj_codigo
        where s.loj_codigo = :p_loja and s.sit_codigo = 2 and s.sda_formaemissao = '2'
        into :numero, :data, :hora, :obs, :loja do suspend;
end)";

}  // namespace

void addPromotionTransferPendingOperations(OperationCatalogue& c)
{
    c.add({.code = 132,
           .sql = QString::fromUtf8(kOp132),
           .bindings = {{"NUMERO", &P::IdNumero}, {"LOJA", &P::IdLoja1}, {"DATA1", &P::Data1}, {"DATA2", &P::Data2}}});
    c.add({.code = 138,
           .sql = QString::fromUtf8(kOp138),
           .bindings = {{"LOJA1", &P::IdLoja1}, {"LOJA2", &P::IdLoja2}, {"USUARIO", &P::IdUsuario}, {"DATA1", &P::Data1}},
           .right = kDireitoTransferenciaFisico});
    c.add({.code = 139,
           .sql = QString::fromUtf8(kOp139),
           .bindings = {{"NUMERO", &P::IdNumero}, {"LOJA", &P::IdLoja1}}});
    c.add({.code = 142,
           .sql = QString::fromUtf8(kOp142),
           .bindings = {{"LOJA", &P::IdLoja1}},
           .silent = true,
           .result = OperationDef::Result::Dataset,
           .dataset = QStringLiteral("cdsPndc"),
           .columns = {{"TABELA", "PED_OPERACAO", T::Text},
                       {"NUMERO", "PED_NUMERO", T::Integer},
                       {"LOJA", "PED_LOJA", T::Text},
                       {"DATA", "PED_DATA", T::Date},
                       {"HORA", "PED_HORA", T::Time},
                       {"OBS", "PED_OBS", T::Text}}});
}
