-- The transfer of a stock request (operation 11): one transfer from the request's origin to its
-- destination with every item of the request, at the quantity served when there is one. A
-- request has one transfer: a second call is refused rather than sending the goods twice.

--@ exception E_TRANSFERENCIA_GERADA
create exception e_transferencia_gerada 'Transferência já gerada'

--@ procedure G_DA_TRANSF_SOLICITACAO
create or alter procedure g_da_transf_solicitacao (sol_numero integer, usu_codigo integer)
as
declare variable tra_numero integer;
begin
    if (exists (select 1 from transferencias t where t.sol_numero = :sol_numero)) then
        exception e_transferencia_gerada;
    if (not exists (select 1 from solicitacoes s where s.sol_numero = :sol_numero)) then
        exit;
    tra_numero = gen_id(gen_numerotra, 1);
    insert into transferencias (tra_numero, loj_codigoo, loj_codigod, sit_codigo, usu_codigo, tra_tipo, tra_data,
        tra_dataalteracao, tra_hora, tra_vricms, tra_vripi, tra_vrbasecalc, tra_vrtotalnf, tra_cfop, tra_gerou_apoio,
        tra_gerou_nf, sol_numero)
    select :tra_numero, s.loj_codigoo, s.loj_codigod, 1, :usu_codigo, 'F', current_date, current_date, current_time,
        0, 0, 0, 0, 5152, 'N', 'N', :sol_numero
    from solicitacoes s where s.sol_numero = :sol_numero;
    insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total, itr_percicms, itr_percipi,
        itr_perc_red_icms)
    select :tra_numero, gen_id(gen_numeroitr, 1), i.pro_codigo,
        iif(coalesce(i.its_qtdeatend, 0) > 0, i.its_qtdeatend, i.its_qtde), coalesce(i.its_preco, 0),
        iif(coalesce(i.its_qtdeatend, 0) > 0, i.its_qtdeatend, i.its_qtde) * coalesce(i.its_preco, 0), 0, 0, 0
    from itenssol i join produtos p on p.pro_codigo = i.pro_codigo
    where i.sol_numero = :sol_numero;
end
