-- The fiscal exit of a fiscal transfer and the invoice of a used or damaged goods movement.

-- The settled fiscal exit of a fiscal transfer from store p_loja to the customer registered for the
-- destination store, under the transfer's CFOP (else 5152 within the state, 6152 across), with
-- the transfer's lines. The transfer is then marked as having its exit, and a marked one refused.
--@ procedure GERAR_FS_DA_TRANSF51
create or alter procedure gerar_fs_da_transf51 (p_transf integer, p_loja integer, p_usuario integer)
as
declare variable gerou varchar(1);
declare variable tipo varchar(1);
declare variable cli_codigo integer;
declare variable naf_cfop integer;
declare variable sda_numero integer;
begin
    select coalesce(tra_gerou_apoio, 'N'), tra_tipo from transferencias where tra_numero = :p_transf into :gerou, :tipo;
    if (row_count = 0) then
        exception e_nf_documento 'Transferência ' || coalesce(p_transf, 0) || ' não cadastrada.';
    if (tipo is distinct from 'F') then
        exception e_nf_documento 'TIPO deve ser fiscal.';
    if (gerou <> 'N') then
        exception e_nf_documento 'Fisco de saída já gerado da transferência ' || p_transf || '.';
    select d.cli_codigo, coalesce(nullif(t.tra_cfop, 0), iif(o.loj_uf = d.loj_uf, 5152, 6152))
    from transferencias t, lojas o, lojas d
    where t.tra_numero = :p_transf and o.loj_codigo = :p_loja and d.loj_codigo = t.loj_codigod
    into :cli_codigo, :naf_cfop;
    if (row_count = 0) then
        exception e_nf_documento 'Loja ' || coalesce(p_loja, 0) || ' ou loja de destino da transferência não cadastrada.';
    if (cli_codigo is null) then
        exception e_nf_documento 'Loja de destino sem cliente cadastrado para o fisco de saída.';

    sda_numero = gen_id(gen_numerosda, 1);
    insert into saidas_apoio (sda_numero, loj_codigo, cli_codigo, sit_codigo, naf_cfop, usu_codigo, sda_data, sda_hora,
        sda_databaixa, sda_dataalteracao, sda_dataemissaonf, sda_tipomov, sda_total, sda_desconto, sda_liquido,
        sda_quantidade, sda_obs)
    select :sda_numero, :p_loja, :cli_codigo, 2, :naf_cfop, :p_usuario, current_date, current_time,
        current_date, current_date, current_date, '1', coalesce(sum(itr_total), 0), 0, coalesce(sum(itr_total), 0),
        coalesce(sum(itr_qtde), 0), 'TRANSFERÊNCIA ' || :p_transf
    from itenstra where tra_numero = :p_transf;
    insert into itens_sda (sda_numero, isa_numero, isa_item, pro_codigo, isa_qtde, isa_preco, isa_total, isa_desconto,
        isa_liquido, isa_percicms, naf_cfop)
    select :sda_numero, gen_id(gen_numeroisa, 1), row_number() over (order by itr_numero), pro_codigo, itr_qtde,
        itr_preco, itr_total, 0, itr_total, coalesce(itr_percicms, 0), :naf_cfop
    from itenstra where tra_numero = :p_transf
    order by itr_numero;
    update transferencias set tra_gerou_apoio = 'S' where tra_numero = :p_transf;
end

-- The invoice of a used or damaged goods movement, issued by store p_loja: an exit (CFOP 5949)
-- or an entry (1949) by the movement, to the customer registered under its supplier's CNPJ/CPF,
-- else the store's own customer record. The movement keeps its invoice; a cancelled movement
-- (situation 3) or one with an invoice is refused.
--@ procedure GERAR_NF_DA_AVARIA51
create or alter procedure gerar_nf_da_avaria51 (p_mov integer, p_usuario integer, p_loja integer)
as
declare variable sit_codigo integer;
declare variable nota integer;
declare variable tipomov varchar(1);
declare variable cli_codigo integer;
declare variable naf_cfop integer;
declare variable ntf_numero integer;
begin
    select sit_codigo, ntf_numero, eua_tipomov from entradas_ua where eua_numero = :p_mov into :sit_codigo, :nota, :tipomov;
    if (row_count = 0) then
        exception e_nf_documento 'Movimento ' || coalesce(p_mov, 0) || ' não cadastrado.';
    if (sit_codigo = 3) then
        exception e_nf_documento 'Movimento ' || p_mov || ' cancelado.';
    if (coalesce(nota, 0) > 0) then
        exception e_nf_documento 'Nota Fiscal já gerada.';
    select first 1 c.cli_codigo from entradas_ua m
    join credores f on f.cre_codigo = m.cre_codigo
    join clientes c on c.cli_cpf_cnpj = f.cre_cnpj
    where m.eua_numero = :p_mov
    order by c.cli_codigo
    into :cli_codigo;
    if (cli_codigo is null) then
        select cli_codigo from lojas where loj_codigo = :p_loja into :cli_codigo;
    if (cli_codigo is null) then
        exception e_nf_documento 'Movimento ' || p_mov || ' sem cliente para a nota fiscal.';
    naf_cfop = iif(tipomov = 'E', 1949, 5949);

    select ntf_numero from g_nf_cabecalho(:p_loja, :cli_codigo, :naf_cfop, iif(:tipomov = 'E', 'E', 'S'), 1, :p_usuario)
    into :ntf_numero;
    execute procedure g_nf_itens(:ntf_numero, 'U', :p_mov, :naf_cfop, :p_loja);
    update entradas_ua set ntf_numero = :ntf_numero where eua_numero = :p_mov;
end
