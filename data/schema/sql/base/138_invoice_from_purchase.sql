-- Invoices the database writes from purchase documents, for the NF-e form to complete and send.
-- G_NF_CABECALHO writes the unsent header every such invoice shares (number from the store's
-- series, zero totals until the lines are in); G_NF_ITENS copies a document's lines into it and sums them. The named
-- procedures are the entries the operations call.

--@ column NOTASFISCAIS.COM_NUMERO
alter table notasfiscais add com_numero integer

--@ exception E_NF_DOCUMENTO
create exception e_nf_documento 'Nota fiscal do documento não gerada.'

--@ procedure G_NF_CABECALHO
create or alter procedure g_nf_cabecalho (
    p_loja integer, p_cliente integer, p_cfop integer, p_tipo varchar(1), p_finalidade integer,
    p_usuario integer)
returns (ntf_numero integer)
as
declare variable numero_nf integer;
begin
    execute procedure g_numero_nf_loja(:p_loja) returning_values :numero_nf;
    ntf_numero = gen_id(gen_numerontf, 1);
    insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, sit_codigo, loj_codigo, naf_cfop, ntf_tipo,
        ntf_finalidade, ntf_data, ntf_dataemissaonf, ntf_databaixa, ntf_dataalteracao, ntf_hora, ntf_vricms,
        ntf_vricmssubst, ntf_vrfretenf, ntf_vripi, ntf_vrbasecalc, ntf_vrbasecalcsubst, ntf_total, ntf_quantidade,
        ntf_volumes, ntf_liquido, ntf_totaldesc, ntf_percdesc, ntf_vrseguro, ntf_vrii, org_codigo, ntf_emitida,
        tra_codigo, usu_codigo, ntf_especie, ntf_prazo, ntf_serie)
    values (:ntf_numero, :numero_nf, :p_cliente, 1, :p_loja, :p_cfop, :p_tipo,
        :p_finalidade, current_date, current_date, current_date, current_date, current_time, 0,
        0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 'N',
        1, :p_usuario, '2', '0', '1');
    suspend;
end

-- The lines of a purchase ("C"), a fiscal entry ("E"), a transfer ("T"), a used or damaged
-- goods movement ("U") or the weighed lines of a weighing ticket ("P"), in line order.
--@ procedure G_ITENS_DOCUMENTO
create or alter procedure g_itens_documento (p_tipo varchar(1), p_numero integer)
returns (item integer, pro_codigo varchar(14), qtde numeric(15,4), preco numeric(18,4), total numeric(15,2))
as
begin
    if (p_tipo = 'C') then
        for select icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total from itenscom
            where com_numero = :p_numero order by icp_numero
            into :item, :pro_codigo, :qtde, :preco, :total do suspend;
    else if (p_tipo = 'E') then
        for select ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total from itens_eta
            where eta_numero = :p_numero order by ita_numero
            into :item, :pro_codigo, :qtde, :preco, :total do suspend;
    else if (p_tipo = 'T') then
        for select itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total from itenstra
            where tra_numero = :p_numero order by itr_numero
            into :item, :pro_codigo, :qtde, :preco, :total do suspend;
    else if (p_tipo = 'U') then
        for select iua_numero, pro_codigo, iua_qtde, iua_preco, iua_total from itens_eua
            where eua_numero = :p_numero order by iua_numero
            into :item, :pro_codigo, :qtde, :preco, :total do suspend;
    else if (p_tipo = 'P') then
        -- The ticket's weight columns are added by a later file, so the statement is compiled at run time.
        for execute statement ('select ipe_numero, pro_codigo, ipe_pesoliquido, ipe_preco, ipe_total from entradaspesagemitens '
                || 'where epe_numero = ? and ipe_pesoliquido > 0 order by ipe_numero') (:p_numero)
            into :item, :pro_codigo, :qtde, :preco, :total do suspend;
end

-- Copies a document's lines into invoice p_ntf under one CFOP, with the fiscal operation's tax
-- codes and the product's purchase and cost prices, and sums them into the header.
--@ procedure G_NF_ITENS
create or alter procedure g_nf_itens (p_ntf integer, p_tipo varchar(1), p_numero integer, p_cfop integer,
    p_loja integer)
as
begin
    insert into itensntf (inf_numero, ntf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_valordesc,
        inf_percdesc, inf_liquido, naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, cnr_codigo, cis_codigo,
        inf_percicms, inf_percipi, inf_perc_red_icms, inf_vrbc, inf_vricms, inf_vrseguro, inf_vrii, inf_vrfrete,
        inf_vroutras, inf_prccompra, inf_prccusto)
    select gen_id(gen_numeroinf, 1), :p_ntf, row_number() over (order by d.item), d.pro_codigo,
        d.qtde, coalesce(d.preco, iif(coalesce(d.qtde, 0) = 0, 0, d.total / d.qtde)),
        coalesce(d.total, 0), 0, 0, coalesce(d.total, 0), :p_cfop, n.icm_codigo, n.pis_codigo,
        n.cof_codigo, n.ipi_codigo, n.cnr_codigo, e.cis_codigo, 0, 0, 0, 0, 0, 0, 0, 0,
        0, iif(p.pro_prccomprafiscal > 0, p.pro_prccomprafiscal, p.pro_prccompra),
        iif(p.pro_custofiscal > 0, p.pro_custofiscal, p.pro_prccusto)
    from g_itens_documento(:p_tipo, :p_numero) d
    left join produtos p on p.pro_codigo = d.pro_codigo
    left join naturezasfiscais n on n.naf_cfop = :p_cfop
    left join estoque e on e.pro_codigo = d.pro_codigo and e.loj_codigo = :p_loja;

    update notasfiscais n set
        n.ntf_total = (select coalesce(sum(i.inf_total), 0) from itensntf i where i.ntf_numero = n.ntf_numero),
        n.ntf_totaldesc = (select coalesce(sum(i.inf_valordesc), 0) from itensntf i where i.ntf_numero = n.ntf_numero),
        n.ntf_liquido = (select coalesce(sum(i.inf_liquido), 0) from itensntf i where i.ntf_numero = n.ntf_numero),
        n.ntf_quantidade = (select coalesce(sum(i.inf_qtde), 0) from itensntf i where i.ntf_numero = n.ntf_numero)
    where n.ntf_numero = :p_ntf;
end

-- The exit invoice of a purchase: the goods go back to the supplier, who is invoiced as the
-- customer registered under the same CNPJ/CPF (purpose 4, CFOP 5202 in the store's state, 6202
-- outside). One purchase has at most one exit invoice.
--@ procedure G_NF_DE_NF_COMPRA51
create or alter procedure g_nf_de_nf_compra51 (p_compra integer, p_usuario integer, p_loja integer)
as
declare variable cli_codigo integer;
declare variable naf_cfop integer;
declare variable ntf_numero integer;
begin
    if (not exists (select 1 from compras where com_numero = :p_compra)) then
        exception e_nf_documento 'Compra ' || coalesce(p_compra, 0) || ' não cadastrada.';
    if (not exists (select 1 from lojas where loj_codigo = :p_loja)) then
        exception e_nf_documento 'Loja ' || coalesce(p_loja, 0) || ' não cadastrada.';
    if (exists (select 1 from notasfiscais where com_numero = :p_compra and ntf_tipo = 'S')) then
        exception e_nf_documento 'Já existe nota fiscal de saída da compra ' || p_compra || '.';
    if (not exists (select 1 from itenscom where com_numero = :p_compra)) then
        exception e_nf_documento 'Compra ' || p_compra || ' sem itens para a nota fiscal.';
    select first 1 c.cli_codigo, iif(c.cli_uf = l.loj_uf, 5202, 6202)
    from compras m
    join credores f on f.cre_codigo = m.cre_codigo
    join clientes c on c.cli_cpf_cnpj = f.cre_cnpj
    join lojas l on l.loj_codigo = :p_loja
    where m.com_numero = :p_compra
    order by c.cli_codigo
    into :cli_codigo, :naf_cfop;
    if (row_count = 0) then
        exception e_nf_documento 'Fornecedor da compra ' || p_compra || ' sem cadastro de cliente com o mesmo CNPJ/CPF.';

    select ntf_numero from g_nf_cabecalho(:p_loja, :cli_codigo, :naf_cfop, 'S', 4, :p_usuario) into :ntf_numero;
    update notasfiscais set com_numero = :p_compra where ntf_numero = :ntf_numero;

    execute procedure g_nf_itens(:ntf_numero, 'C', :p_compra, :naf_cfop, :p_loja);

end

-- The transfer invoice sending a fiscal entry's goods from its store to another store, invoiced
-- to the customer registered for the destination store (CFOP 5152 within the state, 6152 across).
-- The entry is then marked as having its invoice, and a marked entry is refused.
--@ procedure GERAR_NF_TRANSF_ETA51
create or alter procedure gerar_nf_transf_eta51 (p_entrada integer, p_usuario integer, p_loja integer,
    p_destino integer)
as
declare variable cli_codigo integer;
declare variable naf_cfop integer;
declare variable ntf_numero integer;
declare variable gerou varchar(1);
begin
    select coalesce(eta_gerou_nf, 'N') from entradas_apoio where eta_numero = :p_entrada into :gerou;
    if (row_count = 0) then
        exception e_nf_documento 'Entrada ' || coalesce(p_entrada, 0) || ' não cadastrada.';
    if (gerou <> 'N') then
        exception e_nf_documento 'Nota Fiscal já gerada.';
    if (p_destino is not distinct from p_loja) then
        exception e_nf_documento 'A loja de destino deve ser outra que a loja ' || coalesce(p_loja, 0) || '.';
    select d.cli_codigo, iif(o.loj_uf = d.loj_uf, 5152, 6152)
    from lojas o, lojas d
    where o.loj_codigo = :p_loja and d.loj_codigo = :p_destino
    into :cli_codigo, :naf_cfop;
    if (row_count = 0) then
        exception e_nf_documento 'Loja ' || coalesce(p_loja, 0) || ' ou loja de destino ' || coalesce(p_destino, 0) || ' não cadastrada.';
    if (cli_codigo is null) then
        exception e_nf_documento 'Loja de destino ' || p_destino || ' sem cliente cadastrado para a nota fiscal.';
    if (not exists (select 1 from itens_eta where eta_numero = :p_entrada)) then
        exception e_nf_documento 'Entrada ' || p_entrada || ' sem itens para a nota fiscal.';

    select ntf_numero from g_nf_cabecalho(:p_loja, :cli_codigo, :naf_cfop, 'S', 1, :p_usuario) into :ntf_numero;

    execute procedure g_nf_itens(:ntf_numero, 'E', :p_entrada, :naf_cfop, :p_loja);

    update entradas_apoio set eta_gerou_nf = 'S' where eta_numero = :p_entrada;
end

-- The invoice of a fiscal transfer, issued and kept by store p_loja (another than the destination)
-- to the customer registered for the destination store, under the transfer's CFOP or else 5152
-- within the state and 6152 across. The transfer is then marked as having its invoice.
--@ procedure GERAR_NOTAFISCAL51
create or alter procedure gerar_notafiscal51 (p_transf integer, p_loja integer, p_usuario integer)
as
declare variable cli_codigo integer;
declare variable naf_cfop integer;
declare variable ntf_numero integer;
declare variable destino integer;
declare variable gerou varchar(1);
declare variable tipo varchar(1);
begin
    select coalesce(tra_gerou_nf, 'N'), loj_codigod, tra_tipo from transferencias where tra_numero = :p_transf
    into :gerou, :destino, :tipo;
    if (row_count = 0) then
        exception e_nf_documento 'Transferência ' || coalesce(p_transf, 0) || ' não cadastrada.';
    if (tipo is distinct from 'F') then
        exception e_nf_documento 'TIPO deve ser fiscal.';
    if (gerou <> 'N') then
        exception e_nf_documento 'Nota Fiscal já gerada.';
    if (destino is not distinct from p_loja) then
        exception e_nf_documento 'A loja da nota fiscal deve ser outra que a loja de destino ' || coalesce(p_loja, 0) || '.';
    select d.cli_codigo, coalesce(t.tra_cfop, iif(o.loj_uf = d.loj_uf, 5152, 6152))
    from transferencias t, lojas o, lojas d
    where t.tra_numero = :p_transf and o.loj_codigo = :p_loja and d.loj_codigo = t.loj_codigod
    into :cli_codigo, :naf_cfop;
    if (row_count = 0) then
        exception e_nf_documento 'Loja ' || coalesce(p_loja, 0) || ' ou loja de destino ' || coalesce(destino, 0) || ' não cadastrada.';
    if (cli_codigo is null) then
        exception e_nf_documento 'Loja de destino ' || destino || ' sem cliente cadastrado para a nota fiscal.';
    if (not exists (select 1 from itenstra where tra_numero = :p_transf)) then
        exception e_nf_documento 'Transferência ' || p_transf || ' sem itens para a nota fiscal.';

    select ntf_numero from g_nf_cabecalho(:p_loja, :cli_codigo, :naf_cfop, 'S', 1, :p_usuario) into :ntf_numero;
    execute procedure g_nf_itens(:ntf_numero, 'T', :p_transf, :naf_cfop, :p_loja);
    update transferencias set tra_gerou_nf = 'S' where tra_numero = :p_transf;
end

-- The counterpart invoice of a fiscal entry: the entry's goods sold to customer p_cliente for the
-- total p_valor, which is spread over the lines by their values, to the cent, the last line taking
-- the rounding (CFOP 5102 within the store's state, 6102 across). The entry is then marked as
-- having its invoice, and a marked entry is refused.
--@ procedure G_NF_CONTRAPARTIDA_ETA
create or alter procedure g_nf_contrapartida_eta (p_entrada integer, p_loja integer, p_cliente integer,
    p_usuario integer, p_valor numeric(18,2))
as
declare variable naf_cfop integer;
declare variable ntf_numero integer;
declare variable gerou varchar(1);
declare variable bruto numeric(18,2);
declare variable soma numeric(18,2);
declare variable ultimo integer;
begin
    select coalesce(eta_gerou_nf, 'N') from entradas_apoio where eta_numero = :p_entrada into :gerou;
    if (row_count = 0) then
        exception e_nf_documento 'Entrada ' || coalesce(p_entrada, 0) || ' não cadastrada.';
    if (gerou <> 'N') then
        exception e_nf_documento 'Nota Fiscal já gerada.';
    if (coalesce(p_valor, 0) <= 0) then
        exception e_nf_documento 'Informe o valor total da venda.';
    select iif(c.cli_uf = l.loj_uf, 5102, 6102) from clientes c, lojas l
    where c.cli_codigo = :p_cliente and l.loj_codigo = :p_loja
    into :naf_cfop;
    if (row_count = 0) then
        exception e_nf_documento 'Cliente ' || coalesce(p_cliente, 0) || ' ou loja ' || coalesce(p_loja, 0) || ' não cadastrado.';
    select coalesce(sum(ita_total), 0) from itens_eta where eta_numero = :p_entrada into :bruto;
    if (bruto <= 0) then
        exception e_nf_documento 'Entrada ' || p_entrada || ' sem itens com valor para a nota fiscal.';

    select ntf_numero from g_nf_cabecalho(:p_loja, :p_cliente, :naf_cfop, 'S', 1, :p_usuario) into :ntf_numero;
    execute procedure g_nf_itens(:ntf_numero, 'E', :p_entrada, :naf_cfop, :p_loja);

    update itensntf set inf_total = cast(inf_total * :p_valor / :bruto as numeric(18,2))
    where ntf_numero = :ntf_numero;
    select sum(inf_total), max(inf_numero) from itensntf where ntf_numero = :ntf_numero into :soma, :ultimo;
    update itensntf set inf_total = inf_total + (:p_valor - :soma) where ntf_numero = :ntf_numero and inf_numero = :ultimo;
    update itensntf set inf_liquido = inf_total,
        inf_preco = iif(coalesce(inf_qtde, 0) = 0, inf_total, cast(inf_total / inf_qtde as numeric(18,4)))
    where ntf_numero = :ntf_numero;
    update notasfiscais set ntf_total = :p_valor, ntf_liquido = :p_valor where ntf_numero = :ntf_numero;
    update entradas_apoio set eta_gerou_nf = 'S' where eta_numero = :p_entrada;
end
