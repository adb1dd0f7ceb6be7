-- Purchase and fiscal-entry documents the database writes from an invoice: the purchase of an
-- entry invoice, the purchase return of a return invoice and the fiscal entry of an entry invoice.
-- The supplier is the active one registered under the CNPJ/CPF of the invoice's customer (the
-- lowest code); the invoice keeps the document it gave, and a second run is refused.

--@ column NOTASFISCAIS.ETA_NUMERO
alter table notasfiscais add eta_numero integer

-- The purchase made from the invoice (its COM_NUMERO is the purchase an invoice was made from).
--@ column NOTASFISCAIS.COM_NUMEROGERADA
alter table notasfiscais add com_numerogerada integer

-- The supplier of an invoice's customer, refused when there is none.
--@ procedure G_FORNECEDOR_DA_NF
create or alter procedure g_fornecedor_da_nf (p_nota integer)
returns (cre_codigo integer)
as
begin
    select first 1 f.cre_codigo
    from notasfiscais n
    join clientes c on c.cli_codigo = n.cli_codigo
    join credores f on f.cre_cnpj = c.cli_cpf_cnpj and f.cre_situacao = 'A'
    where n.ntf_numero = :p_nota
    order by f.cre_codigo
    into :cre_codigo;
    if (cre_codigo is null) then
        exception e_nf_documento 'Cliente da nota fiscal ' || coalesce(p_nota, 0) || ' sem fornecedor ativo com o mesmo CNPJ/CPF.';
    suspend;
end

-- A settled purchase of kind p_tipocompra in store p_loja with the invoice's lines, linked to the
-- invoice; refused for an unknown invoice, one of the other type, or one already carried over.
--@ procedure G_COMPRA_DA_NF
create or alter procedure g_compra_da_nf (p_nota integer, p_usuario integer, p_loja integer, p_tipo varchar(1),
    p_tipocompra varchar(1))
as
declare variable tipo varchar(1);
declare variable com_numero integer;
declare variable cre_codigo integer;
begin
    select ntf_tipo, com_numerogerada from notasfiscais where ntf_numero = :p_nota into :tipo, :com_numero;
    if (row_count = 0) then
        exception e_nf_documento 'Nota fiscal ' || coalesce(p_nota, 0) || ' não cadastrada.';
    if (tipo is distinct from p_tipo) then
        exception e_nf_documento 'Nota fiscal ' || p_nota || ' não é de ' || trim(iif(p_tipo = 'E', 'entrada', 'saída')) || '.';
    if (coalesce(com_numero, 0) > 0) then
        exception e_nf_documento 'Compra já gerada da nota fiscal ' || p_nota || ': ' || com_numero || '.';
    if (not exists (select 1 from lojas where loj_codigo = :p_loja)) then
        exception e_nf_documento 'Loja ' || coalesce(p_loja, 0) || ' não cadastrada.';
    select cre_codigo from g_fornecedor_da_nf(:p_nota) into :cre_codigo;

    com_numero = gen_id(gen_numerocom, 1);
    insert into compras (com_numero, com_numeronf, cre_codigo, sit_codigo, loj_codigo, naf_cfop, usu_codigo, com_data,
        com_dataalteracao, com_databaixa, com_dataemissaonf, com_hora, com_tipo, com_tipocompra, com_especie, com_prazo,
        com_chave, com_serie, com_quantidade, com_total, com_vrdesconto, com_vrbasecalc, com_vricms, com_vripi,
        com_vrbasecalcsubst, com_vricmssubst, com_vrfretenf, com_vrseguro, com_vroutrasdesp, com_vrtotalnf, com_gerou_apoio)
    select :com_numero, ntf_notafiscal, :cre_codigo, 2, :p_loja, naf_cfop, :p_usuario, current_date,
        current_date, current_date, ntf_data, current_time, 'A', :p_tipocompra, ntf_especie, ntf_prazo,
        ntf_chave, ntf_serie, coalesce(ntf_quantidade, 0), coalesce(ntf_total, 0), coalesce(ntf_totaldesc, 0),
        coalesce(ntf_vrbasecalc, 0), coalesce(ntf_vricms, 0), coalesce(ntf_vripi, 0), coalesce(ntf_vrbasecalcsubst, 0),
        coalesce(ntf_vricmssubst, 0), coalesce(ntf_vrfretenf, 0), coalesce(ntf_vrseguro, 0), coalesce(ntf_vroutras, 0),
        coalesce(ntf_total, 0) + coalesce(ntf_vripi, 0) + coalesce(ntf_vricmssubst, 0) + coalesce(ntf_vrfretenf, 0)
            - coalesce(ntf_totaldesc, 0), 'N'
    from notasfiscais where ntf_numero = :p_nota;
    insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total, naf_cfop, icm_codigo,
        pis_codigo, cof_codigo, ipi_codigo, icp_percicms, icp_percipi, icp_perc_red_icms, icp_vlrdesconto, icp_vlrfrete,
        icp_vlrseguro, icp_vlroutras, icp_vlrbcicms, icp_vlricms, icp_vlrbcipi, icp_liquido, icp_vlrtotal)
    select :com_numero, gen_id(gen_numeroicp, 1), pro_codigo, inf_qtde, inf_preco, inf_total, naf_cfop, icm_codigo,
        pis_codigo, cof_codigo, ipi_codigo, coalesce(inf_percicms, 0), coalesce(inf_percipi, 0),
        coalesce(inf_perc_red_icms, 0), coalesce(inf_valordesc, 0), coalesce(inf_vrfrete, 0), coalesce(inf_vrseguro, 0),
        coalesce(inf_vroutras, 0), coalesce(inf_vrbc, 0), coalesce(inf_vricms, 0), coalesce(inf_vrbcipi, 0), inf_liquido,
        coalesce(inf_liquido, 0) + coalesce(inf_vrfrete, 0) + coalesce(inf_vrseguro, 0) + coalesce(inf_vroutras, 0)
    from itensntf where ntf_numero = :p_nota
    order by inf_item, inf_numero;
    update notasfiscais set com_numerogerada = :com_numero where ntf_numero = :p_nota;
end

-- The purchase (physical entry, kind "1") of an entry invoice.
--@ procedure GERAR_NF_COMPRA51
create or alter procedure gerar_nf_compra51 (p_nota integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_compra_da_nf(:p_nota, :p_usuario, :p_loja, 'E', '1');
end

-- The purchase return (kind "2") of a return invoice sending goods back to the supplier.
--@ procedure GERAR_NF_COMPRADEVOLUCAO51
create or alter procedure gerar_nf_compradevolucao51 (p_nota integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_compra_da_nf(:p_nota, :p_usuario, :p_loja, 'S', '2');
end

-- The settled fiscal entry of an entry invoice, with its lines, linked to the invoice.
--@ procedure GERAR_NF_ENTRADA51
create or alter procedure gerar_nf_entrada51 (p_nota integer, p_usuario integer, p_loja integer)
as
declare variable tipo varchar(1);
declare variable eta_numero integer;
declare variable cre_codigo integer;
begin
    select ntf_tipo, eta_numero from notasfiscais where ntf_numero = :p_nota into :tipo, :eta_numero;
    if (row_count = 0) then
        exception e_nf_documento 'Nota fiscal ' || coalesce(p_nota, 0) || ' não cadastrada.';
    if (tipo is distinct from 'E') then
        exception e_nf_documento 'Nota fiscal ' || p_nota || ' não é de entrada.';
    if (coalesce(eta_numero, 0) > 0) then
        exception e_nf_documento 'Entrada já gerada da nota fiscal ' || p_nota || ': ' || eta_numero || '.';
    if (not exists (select 1 from lojas where loj_codigo = :p_loja)) then
        exception e_nf_documento 'Loja ' || coalesce(p_loja, 0) || ' não cadastrada.';
    select cre_codigo from g_fornecedor_da_nf(:p_nota) into :cre_codigo;

    eta_numero = gen_id(gen_numeroeta, 1);
    insert into entradas_apoio (eta_numero, eta_numeronf, cre_codigo, sit_codigo, loj_codigo, naf_cfop, usu_codigo,
        eta_data, eta_dataalteracao, eta_databaixa, eta_dataemissaonf, eta_hora, eta_tipo, eta_tipomov, eta_especie,
        eta_prazo, eta_chave, eta_serie, eta_quantidade, eta_total, eta_vrdesconto, eta_vrbasecalc, eta_vricms,
        eta_vripi, eta_vrbasecalcsubst, eta_vricmssubst, eta_vrfretenf, eta_vrseguro, eta_vroutrasdesp, eta_vrtotalnf,
        eta_gerou_nf)
    select :eta_numero, ntf_notafiscal, :cre_codigo, 2, :p_loja, naf_cfop, :p_usuario,
        current_date, current_date, current_date, ntf_data, current_time, '1', '1', ntf_especie,
        ntf_prazo, ntf_chave, ntf_serie, coalesce(ntf_quantidade, 0), coalesce(ntf_total, 0), coalesce(ntf_totaldesc, 0),
        coalesce(ntf_vrbasecalc, 0), coalesce(ntf_vricms, 0), coalesce(ntf_vripi, 0), coalesce(ntf_vrbasecalcsubst, 0),
        coalesce(ntf_vricmssubst, 0), coalesce(ntf_vrfretenf, 0), coalesce(ntf_vrseguro, 0), coalesce(ntf_vroutras, 0),
        coalesce(ntf_total, 0) + coalesce(ntf_vripi, 0) + coalesce(ntf_vricmssubst, 0) + coalesce(ntf_vrfretenf, 0)
            - coalesce(ntf_totaldesc, 0), 'N'
    from notasfiscais where ntf_numero = :p_nota;
    insert into itens_eta (eta_numero, ita_numero, pro_codigo, ita_qtde, ita_preco, ita_total, naf_cfop, icm_codigo,
        pis_codigo, cof_codigo, ipi_codigo, ita_percicms, ita_percipi, ita_perc_red_icms, ita_vlrdesconto, ita_vlrfrete,
        ita_vlrseguro, ita_vlroutras, ita_vlrbcicms, ita_vlricms, ita_vlrbcipi, ita_liquido, ita_vlrtotal)
    select :eta_numero, gen_id(gen_numeroita, 1), pro_codigo, inf_qtde, inf_preco, inf_total, naf_cfop, icm_codigo,
        pis_codigo, cof_codigo, ipi_codigo, coalesce(inf_percicms, 0), coalesce(inf_percipi, 0),
        coalesce(inf_perc_red_icms, 0), coalesce(inf_valordesc, 0), coalesce(inf_vrfrete, 0), coalesce(inf_vrseguro, 0),
        coalesce(inf_vroutras, 0), coalesce(inf_vrbc, 0), coalesce(inf_vricms, 0), coalesce(inf_vrbcipi, 0), inf_liquido,
        coalesce(inf_liquido, 0) + coalesce(inf_vrfrete, 0) + coalesce(inf_vrseguro, 0) + coalesce(inf_vroutras, 0)
    from itensntf where ntf_numero = :p_nota
    order by inf_item, inf_numero;
    update notasfiscais set eta_numero = :eta_numero where ntf_numero = :p_nota;
end
