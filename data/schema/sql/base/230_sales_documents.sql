-- The sales document (DAV) as the sales data module edits it: the header's and items' columns
-- beyond what settling and the dated steps added, the current-account entries of a DAV, its
-- projects and prescribing doctors, and the numbering of the details and of each store's DAV series.

--@ column VENDAS.CDD_CODIGO
alter table vendas add cdd_codigo integer

--@ column VENDAS.FAT_CODIGO1
alter table vendas add fat_codigo1 integer

--@ column VENDAS.FAT_CODIGO2
alter table vendas add fat_codigo2 integer

--@ column VENDAS.FAT_CODIGO3
alter table vendas add fat_codigo3 integer

--@ column VENDAS.FAT_CODIGO4
alter table vendas add fat_codigo4 integer

--@ column VENDAS.FAT_CODIGO5
alter table vendas add fat_codigo5 integer

--@ column VENDAS.PRO_NUMERO
alter table vendas add pro_numero integer

--@ column VENDAS.RES_NUMERO
alter table vendas add res_numero integer

--@ column VENDAS.TRA_CODIGO
alter table vendas add tra_codigo integer

--@ column VENDAS.VEN_DEFEITO
alter table vendas add ven_defeito blob sub_type text

--@ column VENDAS.VEN_DTPREVISAOMON
alter table vendas add ven_dtprevisaomon date

--@ column VENDAS.VEN_ENTREGA
alter table vendas add ven_entrega varchar(1)

--@ column VENDAS.VEN_ENVIO
alter table vendas add ven_envio integer

--@ column VENDAS.VEN_FINALIZADA
alter table vendas add ven_finalizada varchar(1)

--@ column VENDAS.VEN_IMP_COMPR_PROMOCIONAL
alter table vendas add ven_imp_compr_promocional varchar(1)

--@ column VENDAS.VEN_IMP_RECIBO
alter table vendas add ven_imp_recibo varchar(1)

--@ column VENDAS.VEN_NUMPRODUTO
alter table vendas add ven_numproduto varchar(35)

--@ column VENDAS.VEN_NUMSITE
alter table vendas add ven_numsite varchar(12)

--@ column VENDAS.VEN_PERCEMISSAOFISCAL
alter table vendas add ven_percemissaofiscal numeric(15,2)

--@ column VENDAS.VEN_SITUACAOFP
alter table vendas add ven_situacaofp varchar(1)

--@ column VENDAS.VEN_STATUS
alter table vendas add ven_status varchar(1)

--@ column VENDAS.VEN_TIPORECEITA
alter table vendas add ven_tiporeceita varchar(1)

--@ column VENDAS.VEN_TOTALREGRAPROMOCIONAL
alter table vendas add ven_totalregrapromocional numeric(15,2)

--@ column VENDAS.VEN_TOTALSEG
alter table vendas add ven_totalseg numeric(15,2)

--@ column VENDAS.VEN_VALORENC
alter table vendas add ven_valorenc numeric(15,2)

--@ column VENDAS.VEN_VALORPENDENTE
alter table vendas add ven_valorpendente numeric(15,2)

--@ column ITENSVEN.IVD_ITEM
alter table itensven add ivd_item integer

--@ column ITENSVEN.PRK_CODIGO
alter table itensven add prk_codigo varchar(14)

--@ column ITENSVEN.IVD_DTFINPROMOCAO
alter table itensven add ivd_dtfinpromocao date

--@ column ITENSVEN.IVD_DTPROMOCAO
alter table itensven add ivd_dtpromocao date

--@ column ITENSVEN.IVD_PRCCOMPRALIQUIDO
alter table itensven add ivd_prccompraliquido numeric(15,4)

--@ column ITENSVEN.IVD_PRCCUSTOFISCAL
alter table itensven add ivd_prccustofiscal numeric(15,2)

--@ column ITENSVEN.IVD_CANCELADO
alter table itensven add ivd_cancelado varchar(1) default 'N'

--@ column ITENSVEN.IVD_SIT_TRIB
alter table itensven add ivd_sit_trib varchar(1)

--@ column ITENSVEN.IVD_NUMSERIAL
alter table itensven add ivd_numserial varchar(35)

--@ column ITENSVEN.PRG_CODIGO
alter table itensven add prg_codigo varchar(14)

--@ column ITENSVEN.AMB_CODIGO
alter table itensven add amb_codigo integer

--@ column ITENSVEN.TRM_CODIGO
alter table itensven add trm_codigo integer

--@ column ITENSVEN.PES_CODIGO
alter table itensven add pes_codigo integer

--@ column ITENSVEN.TEC_CODIGO
alter table itensven add tec_codigo integer

--@ column ITENSVEN.IVD_ALTURA
alter table itensven add ivd_altura numeric(15,2)

--@ column ITENSVEN.IVD_LARGURA
alter table itensven add ivd_largura numeric(15,2)

--@ column ITENSVEN.IVD_QTDEUNT
alter table itensven add ivd_qtdeunt numeric(15,4)

--@ column ITENSVEN.IVD_METRAGEMSUGERIDA
alter table itensven add ivd_metragemsugerida numeric(15,4)

--@ column ITENSVEN.IVD_QTDEMETRAGEMSUGERIDA
alter table itensven add ivd_qtdemetragemsugerida numeric(15,4)

--@ column ITENSVEN.IVD_VRDESC_AVISTA
alter table itensven add ivd_vrdesc_avista numeric(15,2)

--@ column CCC.CCC_DIASVENCIMENTO
alter table ccc add ccc_diasvencimento integer

--@ column CCC.CCC_NOPARCELA
alter table ccc add ccc_noparcela integer

--@ column CCC.CCC_SITUACAO
alter table ccc add ccc_situacao varchar(1)

--@ column CCC.CBA_CONTA
alter table ccc add cba_conta varchar(20)

--@ column CCC.CCC_CHEQUE
alter table ccc add ccc_cheque varchar(20)

--@ column CCC.CCC_GERAR_RECEBER
alter table ccc add ccc_gerar_receber varchar(1)

--@ table PROJETOS
create table projetos (
  ven_numero integer not null,
  prj_numero integer not null,
  prj_data date,
  prj_descricao varchar(100),
  prj_valor numeric(15,2),
  primary key (ven_numero, prj_numero)
)

--@ table MEDICOS
create table medicos (
  med_crm varchar(10) not null,
  med_uf varchar(2) not null,
  med_nome varchar(60),
  primary key (med_crm, med_uf)
)

--@ generator GEN_NUMEROPRJ
create generator gen_numeroprj

--@ generator GEN_NUMEROVCO
create generator gen_numerovco

-- Each store's own DAV series: GEN_NUMDAV followed by the store code. Every store gets its
-- generator when it is inserted (or its code changes); the block that installs the trigger
-- creates the missing ones of the stores already there (a dated step made GEN_NUMDAV31 to 40).

--@ exception E_NUMERACAO_DAV
create exception e_numeracao_dav 'Loja sem gerador de número de DAV.'

-- Creates the store's generator when it is missing. The name comes from a positive integer.
--@ procedure G_CRIA_GERADOR_DAV_LOJA
create or alter procedure g_cria_gerador_dav_loja (p_loja integer)
as
begin
    if (p_loja is null or p_loja <= 0) then
        exit;
    if (not exists (select 1 from rdb$generators where rdb$generator_name = 'GEN_NUMDAV' || :p_loja)) then
        execute statement 'create sequence gen_numdav' || p_loja;
end

-- The next number of the store's DAV series; a store without its generator is refused.
--@ procedure G_NUMERO_DAV_LOJA
create or alter procedure g_numero_dav_loja (p_loja integer)
returns (numero_dav integer)
as
begin
    if (p_loja is null) then
        exception e_numeracao_dav 'Loja não informada: sem gerador de número de DAV.';
    if (p_loja <= 0
        or not exists (select 1 from rdb$generators where rdb$generator_name = 'GEN_NUMDAV' || :p_loja)) then
        exception e_numeracao_dav 'Loja ' || p_loja || ' sem gerador de número de DAV (GEN_NUMDAV' || p_loja || ').';
    execute statement 'select gen_id(gen_numdav' || p_loja || ', 1) from rdb$database' into :numero_dav;
end

--@ trigger TG_LOJAS_NUMERACAO_DAV
execute block
as
declare variable loja integer;
begin
    for select loj_codigo from lojas into :loja do
        execute procedure g_cria_gerador_dav_loja(:loja);
    execute statement 'create trigger tg_lojas_numeracao_dav for lojas active after insert or update position 0 as '
        || 'begin if (inserting or new.loj_codigo is distinct from old.loj_codigo) then '
        || 'execute procedure g_cria_gerador_dav_loja(new.loj_codigo); end';
end

--@ column PRODUTOS.PRO_TABFPGVENDA
alter table produtos add pro_tabfpgvenda varchar(60)

--@ column ITENSPRO.AMB_CODIGO
alter table itenspro add amb_codigo integer

--@ column ITENSPRO.IPR_PERCDESCONTO
alter table itenspro add ipr_percdesconto numeric(15,2)

-- How a DAV's receivables routine wrote a title ("A" open, "L" born settled): a second run
-- replaces exactly these, and refuses when one written open was settled meanwhile.
--@ column CONTASRECEBER.REC_ORIGEMDAV
alter table contasreceber add rec_origemdav varchar(1)

-- The simulation's payment rule ("1" to "4", the built-in list cdsRpag).
--@ column SIMULADOR.RPG_CODIGO
alter table simulador add rpg_codigo varchar(1)

--@ table ESCALAS
create table escalas (
  fun_codigo integer not null,
  esc_numero integer not null,
  esc_data date,
  esc_horaini time,
  esc_horafin time,
  primary key (fun_codigo, esc_numero)
)

--@ table RESUMODIARIOREDUCAO
create table resumodiarioreducao (
  rdr_data date not null,
  ecf_codigo integer not null,
  rdr_coo integer,
  rdr_crz integer,
  rdr_cro integer,
  rdr_vendabruta numeric(15,2),
  rdr_gt numeric(18,2),
  primary key (rdr_data, ecf_codigo)
)

--@ generator GEN_NUMEROTEFS
create generator gen_numerotefs

--@ generator GEN_NUMEROPRO
create generator gen_numeropro

--@ generator GEN_NUMEROIPR
create generator gen_numeroipr

--@ generator GEN_NUMEROSIM
create generator gen_numerosim

--@ generator GEN_NUMEROISM
create generator gen_numeroism

--@ generator GEN_CODIGOFUN
create generator gen_codigofun

--@ generator GEN_NUMEROESC
create generator gen_numeroesc

--@ generator GEN_CODIGOFCA
create generator gen_codigofca

--@ generator GEN_NUMEROCOP
create generator gen_numerocop
