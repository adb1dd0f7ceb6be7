-- Documents the database writes from a settled weighing ticket: the purchase entry and the entry
-- invoice of a purchase weighing, the sales document of a sale weighing. Each line is one product
-- with its net weight as the quantity; the ticket keeps the number of what it gave, and a second
-- run, a pending or cancelled ticket, the other movement and a ticket without weight are refused.

--@ column ENTRADASPESAGEM.SIT_CODIGO
alter table entradaspesagem add sit_codigo integer

--@ column ENTRADASPESAGEM.USU_CODIGO
alter table entradaspesagem add usu_codigo integer

--@ column ENTRADASPESAGEM.PES_DATALANC
alter table entradaspesagem add pes_datalanc date

--@ column ENTRADASPESAGEM.PES_HORALANC
alter table entradaspesagem add pes_horalanc time

--@ column ENTRADASPESAGEM.CRE_CODIGO
alter table entradaspesagem add cre_codigo integer

--@ column ENTRADASPESAGEM.CLI_CODIGO
alter table entradaspesagem add cli_codigo integer

--@ column ENTRADASPESAGEM.NAF_CFOP
alter table entradaspesagem add naf_cfop integer

--@ column ENTRADASPESAGEM.PES_TIPOMOV
alter table entradaspesagem add pes_tipomov varchar(1) default '1'

--@ column ENTRADASPESAGEM.PES_PESOBRUTO
alter table entradaspesagem add pes_pesobruto numeric(15,2)

--@ column ENTRADASPESAGEM.PES_PESOTARA
alter table entradaspesagem add pes_pesotara numeric(15,2)

--@ column ENTRADASPESAGEM.PES_PESOLIQUIDO
alter table entradaspesagem add pes_pesoliquido numeric(15,2)

--@ column ENTRADASPESAGEM.PES_TOTAL
alter table entradaspesagem add pes_total numeric(15,2)

--@ column ENTRADASPESAGEM.PES_OBS
alter table entradaspesagem add pes_obs varchar(200) collate win_ptbr

--@ column ENTRADASPESAGEM.COM_NUMERO
alter table entradaspesagem add com_numero integer

--@ column ENTRADASPESAGEM.VEN_NUMERO
alter table entradaspesagem add ven_numero integer

--@ column ENTRADASPESAGEM.NTF_NUMERO
alter table entradaspesagem add ntf_numero integer

--@ column ENTRADASPESAGEM.NTF_NOTAFISCAL
alter table entradaspesagem add ntf_notafiscal integer

--@ column ENTRADASPESAGEMITENS.IPE_PESOBRUTO
alter table entradaspesagemitens add ipe_pesobruto numeric(15,2)

--@ column ENTRADASPESAGEMITENS.IPE_PESOTARA
alter table entradaspesagemitens add ipe_pesotara numeric(15,2)

--@ column ENTRADASPESAGEMITENS.IPE_PESOLIQUIDO
alter table entradaspesagemitens add ipe_pesoliquido numeric(15,4)

--@ column ENTRADASPESAGEMITENS.IPE_PRECO
alter table entradaspesagemitens add ipe_preco numeric(15,4)

--@ column ENTRADASPESAGEMITENS.IPE_TOTAL
alter table entradaspesagemitens add ipe_total numeric(15,2)

--@ column ENTRADASPESAGEMITENS.NAF_CFOP
alter table entradaspesagemitens add naf_cfop integer

--@ exception E_PESAGEM
create exception e_pesagem 'Documento da pesagem não gerado.'

-- The ticket's store, parties and CFOP once it may give a document of movement p_tipomov ("1"
-- purchase, "2" sale): settled, of that movement and weighed. The weighed lines are those with a
-- net weight above zero.
--@ procedure G_PESAGEM_DOCUMENTO
create or alter procedure g_pesagem_documento (p_pesagem integer, p_tipomov varchar(1))
returns (loj_codigo integer, cre_codigo integer, cli_codigo integer, naf_cfop integer, com_numero integer,
    ven_numero integer, ntf_numero integer)
as
declare variable sit_codigo integer;
declare variable tipomov varchar(1);
begin
    select loj_codigo, cre_codigo, cli_codigo, naf_cfop, com_numero, ven_numero, ntf_numero, sit_codigo, pes_tipomov
    from entradaspesagem where pes_numero = :p_pesagem
    into :loj_codigo, :cre_codigo, :cli_codigo, :naf_cfop, :com_numero, :ven_numero, :ntf_numero, :sit_codigo, :tipomov;
    if (row_count = 0) then
        exception e_pesagem 'Pesagem ' || coalesce(p_pesagem, 0) || ' não cadastrada.';
    if (sit_codigo = 1) then
        exception e_pesagem 'DOCUMENTO está pendente.';
    if (sit_codigo = 3) then
        exception e_pesagem 'DOCUMENTO está cancelado.';
    if (tipomov is distinct from p_tipomov) then
        exception e_pesagem iif(p_tipomov = '1', 'Tipo de Movimento deve ser de compra', 'Tipo de Movimento deve ser de Venda');
    if (not exists (select 1 from entradaspesagemitens where epe_numero = :p_pesagem and ipe_pesoliquido > 0)) then
        exception e_pesagem 'Pesagem ' || p_pesagem || ' sem peso.';
    suspend;
end

-- The settled purchase entry (kind "1") of a purchase weighing, from the ticket's supplier.
--@ procedure G_COMPRA_DA_PESAGEM
create or alter procedure g_compra_da_pesagem (p_pesagem integer, p_usuario integer)
as
declare variable loj_codigo integer;
declare variable cre_codigo integer;
declare variable naf_cfop integer;
declare variable com_numero integer;
begin
    select loj_codigo, cre_codigo, naf_cfop, com_numero from g_pesagem_documento(:p_pesagem, '1')
    into :loj_codigo, :cre_codigo, :naf_cfop, :com_numero;
    if (coalesce(com_numero, 0) > 0) then
        exception e_pesagem 'Entrada Avulsa já foi gerada: ' || com_numero;
    if (cre_codigo is null) then
        exception e_pesagem 'Pesagem ' || p_pesagem || ' sem fornecedor.';

    com_numero = gen_id(gen_numerocom, 1);
    insert into compras (com_numero, cre_codigo, sit_codigo, loj_codigo, naf_cfop, usu_codigo, com_data,
        com_dataalteracao, com_databaixa, com_dataemissaonf, com_hora, com_tipo, com_tipocompra, com_quantidade,
        com_total, com_vrdesconto, com_vrbasecalc, com_vricms, com_vripi, com_vrbasecalcsubst, com_vricmssubst,
        com_vrfretenf, com_vrseguro, com_vroutrasdesp, com_vrtotalnf, com_gerou_apoio)
    values (:com_numero, :cre_codigo, 2, :loj_codigo, :naf_cfop, :p_usuario, current_date,
        current_date, current_date, current_date, current_time, 'A', '1',
        (select sum(ipe_pesoliquido) from entradaspesagemitens where epe_numero = :p_pesagem and ipe_pesoliquido > 0),
        (select coalesce(sum(ipe_total), 0) from entradaspesagemitens where epe_numero = :p_pesagem and ipe_pesoliquido > 0),
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        (select coalesce(sum(ipe_total), 0) from entradaspesagemitens where epe_numero = :p_pesagem and ipe_pesoliquido > 0),
        'N');
    insert into itenscom (com_numero, icp_numero, pro_codigo, icp_qtde, icp_preco, icp_total, naf_cfop, icp_percicms,
        icp_percipi, icp_perc_red_icms, icp_vlrdesconto, icp_vlrfrete, icp_vlrseguro, icp_vlroutras, icp_vlrbcicms,
        icp_vlricms, icp_vlrbcipi, icp_liquido, icp_vlrtotal)
    select :com_numero, gen_id(gen_numeroicp, 1), pro_codigo, ipe_pesoliquido, coalesce(ipe_preco, 0),
        coalesce(ipe_total, 0), coalesce(naf_cfop, :naf_cfop), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, coalesce(ipe_total, 0),
        coalesce(ipe_total, 0)
    from entradaspesagemitens where epe_numero = :p_pesagem and ipe_pesoliquido > 0
    order by ipe_numero;
    update entradaspesagem set com_numero = :com_numero where pes_numero = :p_pesagem;
end

-- The pending sales document of a sale weighing to the ticket's customer, for the checkout to
-- receive.
--@ procedure G_VENDA_DA_PESAGEM
create or alter procedure g_venda_da_pesagem (p_pesagem integer, p_usuario integer)
as
declare variable loj_codigo integer;
declare variable cli_codigo integer;
declare variable ven_numero integer;
begin
    select loj_codigo, cli_codigo, ven_numero from g_pesagem_documento(:p_pesagem, '2')
    into :loj_codigo, :cli_codigo, :ven_numero;
    if (coalesce(ven_numero, 0) > 0) then
        exception e_pesagem 'Venda já foi gerada: ' || ven_numero;
    if (cli_codigo is null) then
        exception e_pesagem 'Pesagem ' || p_pesagem || ' sem cliente.';

    ven_numero = gen_id(gen_numeroven, 1);
    insert into vendas (ven_numero, loj_codigo, cli_codigo, sit_codigo, usu_codigo, ven_data, ven_hora, ven_quant,
        ven_totalbruto, ven_totaldesc, ven_totalacresc, ven_totalliquido, ven_total, ven_obs)
    values (:ven_numero, :loj_codigo, :cli_codigo, 1, :p_usuario, current_date, current_time, 0, 0, 0, 0, 0, 0,
        'PESAGEM ' || :p_pesagem);
    insert into itensven (ven_numero, ivd_numero, loj_codigo, pro_codigo, ivd_operacao, ivd_qtde, ivd_preco,
        ivd_prctabela, ivd_total, ivd_desconto, ivd_acrescimo, ivd_liquido)
    select :ven_numero, gen_id(gen_numeroivd, 1), :loj_codigo, pro_codigo, 'V', ipe_pesoliquido, coalesce(ipe_preco, 0),
        coalesce(ipe_preco, 0), coalesce(ipe_total, 0), 0, 0, coalesce(ipe_total, 0)
    from entradaspesagemitens where epe_numero = :p_pesagem and ipe_pesoliquido > 0
    order by ipe_numero;
    -- The sale's line trigger sums quantity and totals into the header.
    update vendas set ven_total = ven_totalliquido where ven_numero = :ven_numero;
    update entradaspesagem set ven_numero = :ven_numero where pes_numero = :p_pesagem;
end

-- The unsent entry invoice of a purchase weighing, kept in store p_loja, to the customer registered
-- under the supplier's CNPJ/CPF (lowest code), under the ticket's CFOP or 1102.
--@ procedure G_NFENTRADA_DA_PESAGEM
create or alter procedure g_nfentrada_da_pesagem (p_pesagem integer, p_loja integer, p_usuario integer)
as
declare variable cre_codigo integer;
declare variable naf_cfop integer;
declare variable ntf_numero integer;
declare variable cli_codigo integer;
begin
    select cre_codigo, naf_cfop, ntf_numero from g_pesagem_documento(:p_pesagem, '1')
    into :cre_codigo, :naf_cfop, :ntf_numero;
    if (coalesce(ntf_numero, 0) > 0) then
        exception e_pesagem 'Nota Fiscal de Entrada já foi gerada: ' || ntf_numero;
    if (not exists (select 1 from lojas where loj_codigo = :p_loja)) then
        exception e_pesagem 'Loja ' || coalesce(p_loja, 0) || ' não cadastrada.';
    select first 1 c.cli_codigo from credores f
    join clientes c on c.cli_cpf_cnpj = f.cre_cnpj
    where f.cre_codigo = :cre_codigo
    order by c.cli_codigo
    into :cli_codigo;
    if (cli_codigo is null) then
        exception e_pesagem 'Fornecedor não cadastrado como Cliente.';
    naf_cfop = iif(coalesce(naf_cfop, 0) between 1000 and 3999, naf_cfop, 1102);

    select ntf_numero from g_nf_cabecalho(:p_loja, :cli_codigo, :naf_cfop, 'E', 1, :p_usuario) into :ntf_numero;
    execute procedure g_nf_itens(:ntf_numero, 'P', :p_pesagem, :naf_cfop, :p_loja);
    update entradaspesagem p set p.ntf_numero = :ntf_numero,
        p.ntf_notafiscal = (select n.ntf_notafiscal from notasfiscais n where n.ntf_numero = :ntf_numero)
    where p.pes_numero = :p_pesagem;
end
