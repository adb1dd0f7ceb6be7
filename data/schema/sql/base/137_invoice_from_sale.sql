-- The invoice of a sales document, written by the database for the NF-e form, which then looks
-- it up by VEN_NUMERO, completes its taxes and sends it. One procedure does the work; the named
-- ones are the entries the operations call.
--
-- An invoice covers the document's lines of the issuing store (lines without a store belong to
-- the document's store): sold lines ("V") for a sale, returned or exchanged lines ("D", "T") for
-- a return, which comes in as an entry with purpose 4. The CFOP depends on whether the customer
-- is in the issuing store's state. With apportionment the document's net total is spread over
-- the lines by their gross values, to the cent, so the invoice adds up to what the customer paid.
-- A second unsent invoice of the same document and store is refused.

--@ exception E_NF_VENDA
create exception e_nf_venda 'Nota fiscal do DAV não gerada.'

--@ procedure G_NF_DA_VENDA
create or alter procedure g_nf_da_venda (
    p_venda integer, p_usuario integer, p_loja integer, p_cfop_uf integer, p_cfop_fora integer,
    p_devolucao varchar(1), p_rateio varchar(1))
as
declare variable cli_codigo integer;
declare variable loja_venda integer;
declare variable naf_cfop integer;
declare variable numero_nf integer;
declare variable ntf_numero integer;
declare variable tipo varchar(1);
declare variable liquido_venda numeric(18,2);
declare variable bruto_venda numeric(18,2);
declare variable bruto_nota numeric(18,2);
declare variable alvo numeric(18,2);
declare variable soma numeric(18,2);
declare variable ultimo integer;
begin
    tipo = iif(p_devolucao = 'S', 'E', 'S');
    select v.cli_codigo, v.loj_codigo, iif(c.cli_uf = l.loj_uf, :p_cfop_uf, :p_cfop_fora),
        coalesce(v.ven_totalliquido, 0)
    from vendas v
    join lojas l on l.loj_codigo = :p_loja
    left join clientes c on c.cli_codigo = v.cli_codigo
    where v.ven_numero = :p_venda
    into :cli_codigo, :loja_venda, :naf_cfop, :liquido_venda;
    if (row_count = 0) then
        exception e_nf_venda 'DAV ' || coalesce(p_venda, 0) || ' ou loja ' || coalesce(p_loja, 0) || ' não cadastrado.';
    if (not exists (select 1 from itensven i
                    where i.ven_numero = :p_venda and coalesce(i.loj_codigo, :loja_venda) = :p_loja
                      and (i.ivd_operacao = 'V' and :p_devolucao <> 'S'
                           or i.ivd_operacao in ('D', 'T') and :p_devolucao = 'S'))) then
        exception e_nf_venda 'DAV ' || p_venda || ' sem itens da loja ' || p_loja || ' para a nota fiscal.';
    if (exists (select 1 from notasfiscais n
                where n.ven_numero = :p_venda and n.loj_codigo = :p_loja and n.ntf_tipo = :tipo
                  and n.ntf_emitida = 'N' and n.sit_codigo = 1)) then
        exception e_nf_venda 'Já existe nota fiscal não emitida do DAV ' || p_venda || ' na loja ' || p_loja || '.';

    execute procedure g_numero_nf_loja(:p_loja) returning_values :numero_nf;
    ntf_numero = gen_id(gen_numerontf, 1);
    insert into notasfiscais (ntf_numero, ntf_notafiscal, cli_codigo, sit_codigo, loj_codigo, naf_cfop, ntf_tipo,
        ntf_finalidade, ntf_data, ntf_dataemissaonf, ntf_databaixa, ntf_dataalteracao, ntf_hora, ntf_vricms,
        ntf_vricmssubst, ntf_vrfretenf, ntf_vripi, ntf_vrbasecalc, ntf_vrbasecalcsubst, ntf_total, ntf_quantidade,
        ntf_volumes, ntf_liquido, ntf_totaldesc, ntf_percdesc, ntf_vrseguro, ntf_vrii, org_codigo, ntf_emitida,
        tra_codigo, usu_codigo, ntf_especie, ntf_prazo, ntf_serie, ven_numero, ntf_obs)
    select :ntf_numero, :numero_nf, :cli_codigo, 1, :p_loja, :naf_cfop, :tipo,
        iif(:p_devolucao = 'S', 4, 1), current_date, current_date, current_date, current_date, current_time, 0,
        0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 'N',
        1, :p_usuario, '2', '0', '1', :p_venda, v.ven_obs
    from vendas v where v.ven_numero = :p_venda;

    insert into itensntf (inf_numero, ntf_numero, inf_item, pro_codigo, inf_qtde, inf_preco, inf_total, inf_valordesc,
        inf_percdesc, inf_liquido, naf_cfop, icm_codigo, pis_codigo, cof_codigo, ipi_codigo, cnr_codigo, cis_codigo,
        inf_percicms, inf_percipi, inf_perc_red_icms, inf_vrbc, inf_vricms, inf_vrseguro, inf_vrii, inf_vrfrete,
        inf_vroutras, inf_prccompra, inf_prccusto)
    select gen_id(gen_numeroinf, 1), :ntf_numero, row_number() over (order by i.ivd_numero), i.pro_codigo,
        i.ivd_qtde, coalesce(i.ivd_preco, iif(coalesce(i.ivd_qtde, 0) = 0, 0, i.ivd_total / i.ivd_qtde)),
        coalesce(i.ivd_total, 0), coalesce(i.ivd_desconto, 0), coalesce(i.ivd_percdesc, 0),
        coalesce(i.ivd_liquido, i.ivd_total), :naf_cfop, n.icm_codigo, n.pis_codigo, n.cof_codigo, n.ipi_codigo,
        n.cnr_codigo, e.cis_codigo, 0, 0, 0, 0, 0, 0, 0, 0,
        0, iif(p.pro_prccomprafiscal > 0, p.pro_prccomprafiscal, p.pro_prccompra),
        iif(p.pro_custofiscal > 0, p.pro_custofiscal, p.pro_prccusto)
    from itensven i
    left join produtos p on p.pro_codigo = i.pro_codigo
    left join naturezasfiscais n on n.naf_cfop = :naf_cfop
    left join estoque e on e.pro_codigo = i.pro_codigo and e.loj_codigo = :p_loja
    where i.ven_numero = :p_venda and coalesce(i.loj_codigo, :loja_venda) = :p_loja
      and (i.ivd_operacao = 'V' and :p_devolucao <> 'S' or i.ivd_operacao in ('D', 'T') and :p_devolucao = 'S');

    if (p_rateio = 'S') then
    begin
        select coalesce(sum(ivd_total), 0) from itensven where ven_numero = :p_venda and ivd_operacao = 'V'
        into :bruto_venda;
        select coalesce(sum(inf_total), 0), max(inf_numero) from itensntf where ntf_numero = :ntf_numero
        into :bruto_nota, :ultimo;
        if (bruto_venda > 0) then
        begin
            update itensntf set
                inf_liquido = cast(inf_total * :liquido_venda / :bruto_venda as numeric(18,2)),
                inf_valordesc = inf_total - cast(inf_total * :liquido_venda / :bruto_venda as numeric(18,2))
            where ntf_numero = :ntf_numero;
            alvo = cast(:bruto_nota * :liquido_venda / :bruto_venda as numeric(18,2));
            select sum(inf_liquido) from itensntf where ntf_numero = :ntf_numero into :soma;
            update itensntf set inf_liquido = inf_liquido + (:alvo - :soma),
                inf_valordesc = inf_valordesc - (:alvo - :soma)
            where ntf_numero = :ntf_numero and inf_numero = :ultimo;
            update itensntf set inf_percdesc = iif(inf_total = 0, 0, cast(inf_valordesc * 100 / inf_total as numeric(15,2)))
            where ntf_numero = :ntf_numero;
        end
    end

    update notasfiscais n set
        n.ntf_total = (select coalesce(sum(i.inf_total), 0) from itensntf i where i.ntf_numero = n.ntf_numero),
        n.ntf_totaldesc = (select coalesce(sum(i.inf_valordesc), 0) from itensntf i where i.ntf_numero = n.ntf_numero),
        n.ntf_liquido = (select coalesce(sum(i.inf_liquido), 0) from itensntf i where i.ntf_numero = n.ntf_numero),
        n.ntf_quantidade = (select coalesce(sum(i.inf_qtde), 0) from itensntf i where i.ntf_numero = n.ntf_numero)
    where n.ntf_numero = :ntf_numero;
end

-- The invoice of a sale.
--@ procedure GERAR_NF_DA_VENDA51
create or alter procedure gerar_nf_da_venda51 (p_venda integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja, 5102, 6102, 'N', 'N');
end

-- The invoice of the lines of a sale that another store (p_loja_itens) supplies, issued by it.
--@ procedure GERAR_NF_DA_VENDA512
create or alter procedure gerar_nf_da_venda512 (p_venda integer, p_usuario integer, p_loja integer,
    p_loja_itens integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja_itens, 5102, 6102, 'N', 'N');
end

-- The invoice of a sale of goods under tax substitution.
--@ procedure GERAR_NF_DA_VENDA51ST
create or alter procedure gerar_nf_da_venda51st (p_venda integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja, 5405, 6404, 'N', 'N');
end

-- The invoice of a sale for a store in the "P" situation, and for the others when the user
-- does not apportion: both at the lines' own values.
--@ procedure GERAR_NF_DA_VENDA51POSITIVO
create or alter procedure gerar_nf_da_venda51positivo (p_venda integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja, 5102, 6102, 'N', 'N');
end

--@ procedure GERAR_NF_DA_VENDA51NEGATIVO
create or alter procedure gerar_nf_da_venda51negativo (p_venda integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja, 5102, 6102, 'N', 'N');
end

-- The invoice of a sale with the document's net total apportioned over its lines.
--@ procedure GERAR_NF_DA_VENDA51RATEIO
create or alter procedure gerar_nf_da_venda51rateio (p_venda integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja, 5102, 6102, 'N', 'S');
end

-- The entry invoice (purpose 4) of the returned and exchanged lines of a return document.
--@ procedure G_NF_VENDADEDEVOLUCAO51
create or alter procedure g_nf_vendadedevolucao51 (p_venda integer, p_usuario integer, p_loja integer)
as
begin
    execute procedure g_nf_da_venda(:p_venda, :p_usuario, :p_loja, 1202, 2202, 'S', 'N');
end
