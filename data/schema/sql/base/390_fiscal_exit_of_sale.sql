-- The fiscal exit of a sale: the exit's document, printer and totals, its payment lines' change,
-- status and financial mark, the exit the database writes from a DAV, and the repricing of a
-- saved proposal by a price table.

--@ column SAIDAS_APOIO.SDA_ACRESCIMO
alter table saidas_apoio add sda_acrescimo numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRIPI
alter table saidas_apoio add sda_vripi numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRTOTALNF
alter table saidas_apoio add sda_vrtotalnf numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRCANC
alter table saidas_apoio add sda_vrcanc numeric(15,2)

--@ column SAIDAS_APOIO.SDA_TROCO
alter table saidas_apoio add sda_troco numeric(15,2)

--@ column SAIDAS_APOIO.SDA_GEROUENTRADA
alter table saidas_apoio add sda_gerouentrada varchar(1)

--@ column SAIDAS_APOIO.SDA_ENVIO
alter table saidas_apoio add sda_envio integer

--@ column SAIDAS_APOIO.SDA_SERIE
alter table saidas_apoio add sda_serie varchar(3)

--@ column SAIDAS_APOIO.SDA_SUBSERIE
alter table saidas_apoio add sda_subserie varchar(1)

--@ column SAIDAS_APOIO.SDA_FORMULARIO
alter table saidas_apoio add sda_formulario integer

--@ column SAIDAS_APOIO.AID_CODIGO
alter table saidas_apoio add aid_codigo integer

--@ column SAIDAS_APOIO.ECF_CODIGO
alter table saidas_apoio add ecf_codigo integer

--@ column SAIDAS_APOIO.SDA_NOECF
alter table saidas_apoio add sda_noecf integer

--@ column SAIDAS_APOIO.SDA_NOCCF
alter table saidas_apoio add sda_noccf integer

--@ column SAIDAS_APOIO.SDA_NOCOOC
alter table saidas_apoio add sda_nocooc integer

--@ column SAIDAS_APOIO.SDA_NUMEROSESSAO
alter table saidas_apoio add sda_numerosessao integer

--@ column SAIDAS_APOIO.SDA_NUMEROSESSAOCANC
alter table saidas_apoio add sda_numerosessaocanc integer

--@ column FINANCEIROSDA.FIN_VALORTROCO
alter table financeirosda add fin_valortroco numeric(15,2)

--@ column FINANCEIROSDA.FIN_STATUS
alter table financeirosda add fin_status varchar(1)

--@ column FINANCEIROSDA.FIN_FINANCEIRO
alter table financeirosda add fin_financeiro varchar(1)

--@ exception E_FISCO_DA_VENDA
create exception e_fisco_da_venda 'Fisco da venda não pode ser gerado.'

-- The fiscal exit of a DAV: the exit row (customer, store, user, date, the DAV's totals), one item
-- per sold item with the tax codes of the store's nature (store parameter 217) and one payment
-- line per payment line of the DAV. A DAV that already has an exit, or none at all, is refused
-- and nothing is written.
--@ procedure GERAR_FISCO_DA_VENDA51
create or alter procedure gerar_fisco_da_venda51 (ven_numero integer, usu_codigo integer, loj_codigo integer)
returns (sda_numero integer)
as
declare variable cliente integer;
declare variable situacao integer;
declare variable vendedor integer;
declare variable bruto numeric(15,2);
declare variable desconto numeric(15,2);
declare variable percdesc numeric(15,2);
declare variable acrescimo numeric(15,2);
declare variable liquido numeric(15,2);
declare variable quant numeric(15,4);
declare variable cfop integer;
declare variable cfop_item integer;
declare variable nat_icm integer;
declare variable nat_pis integer;
declare variable nat_cof integer;
declare variable nat_calcula varchar(1);
declare variable nat_achada smallint;
declare variable produto varchar(14);
declare variable qtde numeric(15,4);
declare variable preco numeric(15,4);
declare variable total numeric(15,2);
declare variable idesc numeric(15,2);
declare variable ipercdesc numeric(15,2);
declare variable iacresc numeric(15,2);
declare variable iliquido numeric(15,2);
declare variable imposto varchar(3);
declare variable est_pis integer;
declare variable est_cof integer;
declare variable est_cnr integer;
declare variable est_cis integer;
declare variable reducao numeric(15,4);
declare variable compra numeric(18,4);
declare variable custo numeric(18,4);
declare variable pis integer;
declare variable cof integer;
declare variable cnr integer;
declare variable icm integer;
declare variable aliquota numeric(15,2);
declare variable red numeric(15,4);
declare variable seq integer;
declare variable n integer;
declare variable forma integer;
declare variable plano integer;
declare variable valor numeric(15,2);
begin
    if (exists(select 1 from saidas_apoio s where s.ven_numero = :ven_numero)) then
        exception e_fisco_da_venda 'No. desta VENDA já está lançado em outro fisco!!!';
    select v.cli_codigo, coalesce(v.sit_codigo, 1), v.fun_codigo, coalesce(v.ven_totalbruto, 0),
           coalesce(v.ven_totaldesc, 0), coalesce(v.ven_percdesc, 0), coalesce(v.ven_totalacresc, 0),
           coalesce(v.ven_totalliquido, 0), coalesce(v.ven_quant, 0)
    from vendas v where v.ven_numero = :ven_numero
    into :cliente, :situacao, :vendedor, :bruto, :desconto, :percdesc, :acrescimo, :liquido, :quant;
    if (cliente is null) then
        exception e_fisco_da_venda 'DAV ' || coalesce(cast(:ven_numero as varchar(12)), '') || ' não encontrado.';

    cfop = null;
    select cast(c.cpl_valor as integer) from config_perfil_lojas c
    where c.loj_codigo = :loj_codigo and c.pfl_codigo = 217 and c.cpl_valor > 0 into :cfop;
    nat_achada = 0;
    if (cfop is not null) then
        select 1, n.icm_codigo, n.pis_codigo, n.cof_codigo, coalesce(n.naf_calculaicms, 'S')
        from naturezasfiscais n where n.naf_cfop = :cfop
        into :nat_achada, :nat_icm, :nat_pis, :nat_cof, :nat_calcula;

    sda_numero = gen_id(gen_numerosda, 1);
    insert into saidas_apoio (sda_numero, loj_codigo, cli_codigo, sit_codigo, usu_codigo, fun_codigo, sda_data,
                              sda_hora, sda_total, sda_desconto, sda_percdesc, sda_acrescimo, sda_liquido,
                              sda_quantidade, ven_numero, naf_cfop, sda_tipomov, sda_sistema)
    values (:sda_numero, :loj_codigo, :cliente, :situacao, :usu_codigo, :vendedor, current_date, current_time,
            :bruto, :desconto, :percdesc, :acrescimo, :liquido, :quant, :ven_numero, :cfop, 'S', 'S');

    seq = 0;
    for select i.pro_codigo, coalesce(i.ivd_qtde, 0), coalesce(i.ivd_preco, 0), coalesce(i.ivd_total, 0),
               coalesce(i.ivd_desconto, 0), coalesce(i.ivd_percdesconto, 0), coalesce(i.ivd_acrescimo, 0),
               coalesce(i.ivd_liquido, 0), p.pro_reducaoicms, p.pro_prccompra, p.pro_prccusto
        from itensven i inner join produtos p on p.pro_codigo = i.pro_codigo
        where i.ven_numero = :ven_numero and coalesce(i.ivd_operacao, 'V') = 'V'
        order by i.ivd_numero
        into :produto, :qtde, :preco, :total, :idesc, :ipercdesc, :iacresc, :iliquido, :reducao, :compra, :custo
    do
    begin
        seq = seq + 1;
        imposto = null; est_pis = null; est_cof = null; est_cnr = null; est_cis = null;
        select e.pro_imposto, e.pis_codigo, e.cof_codigo, e.cnr_codigo, e.cis_codigo from estoque e
        where e.pro_codigo = :produto and e.loj_codigo = :loj_codigo
        into :imposto, :est_pis, :est_cof, :est_cnr, :est_cis;
        cfop_item = cfop; pis = null; cof = null; cnr = null; icm = null; aliquota = null; red = null;
        if (nat_achada = 1) then
        begin
            if (cfop in (5152, 5949, 5409, 5904)) then
            begin
                if (nat_pis > 0) then pis = nat_pis;
                if (nat_cof > 0) then cof = nat_cof;
            end
            else
            begin
                if (est_pis > 0) then pis = est_pis;
                if (est_cof > 0) then cof = est_cof;
            end
            icm = nat_icm;
            if (nat_calcula = 'N') then
            begin
                aliquota = 0; red = 0;
            end
            else
            begin
                aliquota = case trim(coalesce(imposto, ''))
                    when '0' then 18.00 when '1' then 17.00 when '2' then 25.00 when '3' then 7.00
                    when '4' then 12.00 when '5' then 27.00 when '6' then 7.37 when '7' then 5.60
                    when '8' then 8.80 when '9' then 4.00 when 'A' then 5.93 when 'B' then 9.32
                    when 'C' then 28.00 when 'D' then 19.00 when 'E' then 20.00 when 'F' then 21.00
                    when 'G' then 20.50 when 'H' then 22.00 when 'J' then 19.50 when 'L' then 6.22
                    when 'M' then 9.78 when 'O' then 7.78 when 'P' then 14.49
                    when 'I' then 0 when 'S' then 0 else null end;
                if (aliquota is not null) then
                    red = iif(trim(imposto) in ('I', 'S'), 0, reducao);
            end
            -- A tax-substitution product leaves under its own CFOP, with that nature's ICMS code.
            if (trim(coalesce(imposto, '')) = 'S') then
            begin
                cfop_item = 5405;
                select n.icm_codigo from naturezasfiscais n where n.naf_cfop = 5405 and n.icm_codigo is not null
                into :icm;
            end
            if (pis between 4 and 9) then
            begin
                if (est_cnr >= 1) then cnr = est_cnr;
                else select iif(c.cnr_codigo > 0, c.cnr_codigo, null) from cst_pis c where c.pis_codigo = :pis into :cnr;
            end
        end
        insert into itens_sda (sda_numero, isa_numero, isa_item, pro_codigo, isa_qtde, isa_preco, isa_total,
                               isa_desconto, isa_percdesc, isa_acrescimo, isa_liquido, naf_cfop, icm_codigo,
                               pis_codigo, cof_codigo, cnr_codigo, cis_codigo, isa_percicms, isa_perc_red_icms,
                               isa_percipi, isa_sit_trib, isa_cancelado, isa_prccompra, isa_prccusto)
        values (:sda_numero, gen_id(gen_numeroisa, 1), :seq, :produto, :qtde, :preco, :total, :idesc, :ipercdesc,
                :iacresc, :iliquido, :cfop_item, :icm, :pis, :cof, :cnr, iif(:est_cis > 0, :est_cis, null),
                :aliquota, :red, 0, substring(:imposto from 1 for 1), 'N', :compra, :custo);
    end

    n = 1;
    while (n <= 5) do
    begin
        forma = null; plano = null; valor = null;
        select decode(:n, 1, v.fp1_codigo, 2, v.fp2_codigo, 3, v.fp3_codigo, 4, v.fp4_codigo, v.fp5_codigo),
               decode(:n, 1, v.pp1_codigo, 2, v.pp2_codigo, 3, v.pp3_codigo, 4, v.pp4_codigo, v.pp5_codigo),
               decode(:n, 1, v.ven_totalpp1, 2, v.ven_totalpp2, 3, v.ven_totalpp3, 4, v.ven_totalpp4, v.ven_totalpp5)
        from vendas v where v.ven_numero = :ven_numero into :forma, :plano, :valor;
        if (forma is not null and coalesce(valor, 0) > 0) then
            insert into financeirosda (sda_numero, fin_numero, fpg_codigo, plp_codigo, fin_valor, fin_valorfpg,
                                       fin_valorpago, fin_valortroco, fin_financeiro)
            values (:sda_numero, gen_id(gen_numerofsd, 1), :forma, :plano, :valor, :valor, :valor, 0, 'S');
        n = n + 1;
    end
    suspend;
end

-- Reprices a proposal's items by a price table (price less discount of the proposal store's stock
-- row), as the DAV's repricing does.
--@ procedure G_ATUALIZAR_PRECO_PROPOSTA
create or alter procedure g_atualizar_preco_proposta (pro_numero varchar(20), pro_preco varchar(2))
as
declare variable proposta integer;
declare variable tabela integer;
declare variable loja integer;
declare variable item integer;
declare variable produto varchar(14);
declare variable qtde numeric(15,4);
declare variable preco numeric(15,4);
begin
    proposta = cast(trim(pro_numero) as integer);
    tabela = cast(trim(pro_preco) as integer);
    if (tabela is null or tabela < 1 or tabela > 12) then
        exception e_financeiro_dav 'Tabela de preço inválida: ' || coalesce(:pro_preco, '');
    select loj_codigo from propostas where pro_numero = :proposta into :loja;
    for select ipr_numero, pro_codigo, coalesce(ipr_qtde, 0) from itenspro where pro_numero = :proposta
        into :item, :produto, :qtde do
    begin
        preco = null;
        execute statement ('select coalesce(pro_preco' || tabela || ', 0) - coalesce(pro_desconto' || tabela
            || ', 0) from estoque where pro_codigo = ? and loj_codigo = ?') (produto, loja) into :preco;
        if (preco is not null) then
            update itenspro set ipr_preco = :preco, ipr_total = cast(:preco * :qtde as numeric(15,2)),
                ipr_liquido = cast(:preco * :qtde as numeric(15,2)) - coalesce(ipr_desconto, 0)
            where pro_numero = :proposta and ipr_numero = :item;
    end
end
