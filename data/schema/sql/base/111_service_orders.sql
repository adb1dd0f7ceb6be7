-- Project and site service orders: quotations, activities, their work teams, inspection and
-- execution steps and billing rows; the employees' current account the teams' allowances go
-- to; and the columns the service invoice of an activity fills.

--@ column ORDENSSERVICOS_VO.CLI_CODIGO
alter table ordensservicos_vo add cli_codigo integer

--@ column ORDENSSERVICOS_VO.PRJ_CODIGO
alter table ordensservicos_vo add prj_codigo integer

--@ column ORDENSSERVICOS_VO.USU_CODIGO
alter table ordensservicos_vo add usu_codigo integer

--@ column ORDENSSERVICOS_VO.ODS_NUMEROPO
alter table ordensservicos_vo add ods_numeropo varchar(30)

--@ column ORDENSSERVICOS_VO.ODS_HORALANC
alter table ordensservicos_vo add ods_horalanc time

--@ column ORDENSSERVICOS_VO.ODS_TOTALBRUTO
alter table ordensservicos_vo add ods_totalbruto numeric(15,2)

--@ column ORDENSSERVICOS_VO.ODS_TOTALDESC
alter table ordensservicos_vo add ods_totaldesc numeric(15,2)

--@ column ORDENSSERVICOS_VO.ODS_PERCDESC
alter table ordensservicos_vo add ods_percdesc numeric(15,2)

--@ column ORDENSSERVICOS_VO.ODS_TOTALLIQUIDO
alter table ordensservicos_vo add ods_totalliquido numeric(15,2)

--@ column ORDENSSERVICOS_VO.ODS_QUANT
alter table ordensservicos_vo add ods_quant numeric(15,4)

--@ column ORDENSSERVICOS_VO.ODS_OBS
alter table ordensservicos_vo add ods_obs varchar(400) collate win_ptbr

--@ column ORDENSSERVICOS_VO.ORC_NUMERO
alter table ordensservicos_vo add orc_numero integer

--@ generator GEN_NUMEROORS
create generator gen_numeroors

--@ column ORDENSSERVICOS_VOITENS.IOS_PRECO
alter table ordensservicos_voitens add ios_preco numeric(15,4)

--@ column ORDENSSERVICOS_VOITENS.IOS_TOTAL
alter table ordensservicos_voitens add ios_total numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_DESCONTO
alter table ordensservicos_voitens add ios_desconto numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_LIQUIDO
alter table ordensservicos_voitens add ios_liquido numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_PERCDESCONTO
alter table ordensservicos_voitens add ios_percdesconto numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_INFOADICIONAIS
alter table ordensservicos_voitens add ios_infoadicionais varchar(400) collate win_ptbr

--@ column ORDENSSERVICOS_VOITENS.IOS_NUMITEM
alter table ordensservicos_voitens add ios_numitem integer

--@ column ORDENSSERVICOS_VOITENS.IOS_NUMEROPO
alter table ordensservicos_voitens add ios_numeropo varchar(30)

--@ column ORDENSSERVICOS_VOITENS.IOS_PRINCIPAL
alter table ordensservicos_voitens add ios_principal varchar(1)

--@ column ORDENSSERVICOS_VOITENS.IOS_VLRLIBERADO1
alter table ordensservicos_voitens add ios_vlrliberado1 numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_VLRLIBERADO2
alter table ordensservicos_voitens add ios_vlrliberado2 numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_TOTALLIBERADO
alter table ordensservicos_voitens add ios_totalliberado numeric(15,2)

--@ column ORDENSSERVICOS_VOITENS.IOS_DTULTFATURAMENTO
alter table ordensservicos_voitens add ios_dtultfaturamento date

--@ column ORDENSSERVICOS_VOITENS.NTF_NOTAFISCAL
alter table ordensservicos_voitens add ntf_notafiscal integer

--@ column ORDENSSERVICOS_VOITENS.IOS_DTULTFATURAMENTO2
alter table ordensservicos_voitens add ios_dtultfaturamento2 date

--@ column ORDENSSERVICOS_VOITENS.NTF_NOTAFISCAL2
alter table ordensservicos_voitens add ntf_notafiscal2 integer

--@ column ORDENSSERVICOS_VOITENS.SOS_CODIGO
alter table ordensservicos_voitens add sos_codigo integer

--@ generator GEN_NUMEROIOD
create generator gen_numeroiod

--@ table ORDENSSERVICOS_VOITENSEQUIPES
create table ordensservicos_voitensequipes (
  oiq_numero integer not null,
  ods_numero integer,
  ios_numero integer,
  fun_codigo integer,
  oiq_lider varchar(1),
  oiq_dtinicio date,
  oiq_dtfinalfinanceiro date,
  oiq_valordiaria numeric(15,2),
  oiq_valorpartida numeric(15,2),
  oiq_valorfinal numeric(15,2),
  oiq_numlote integer,
  primary key (oiq_numero)
)

--@ generator GEN_NUMEROOIEQ
create generator gen_numerooieq

--@ table ORDENSSERVICOS_VOITENSVISTORIA
create table ordensservicos_voitensvistoria (
  oiv_numero integer not null,
  ods_numero integer,
  ios_numero integer,
  lvi_codigo integer,
  oiv_percentual numeric(15,2),
  primary key (oiv_numero)
)

--@ generator GEN_NUMEROOIV
create generator gen_numerooiv

--@ table ORDENSSERVICOS_VOITENSEXECUCOES
create table ordensservicos_voitensexecucoes (
  oie_numero integer not null,
  ods_numero integer,
  ios_numero integer,
  sos_codigo integer,
  lex_codigo integer,
  oie_percentual numeric(15,2),
  primary key (oie_numero)
)

--@ generator GEN_NUMEROOIE
create generator gen_numerooie

--@ table ORDENSSERVICOS_VOITENSFATUR
create table ordensservicos_voitensfatur (
  oif_numero integer not null,
  ods_numero integer,
  ios_numero integer,
  oif_data date,
  oif_valor numeric(15,2),
  primary key (oif_numero)
)

--@ table ORCAMENTOS_VO
create table orcamentos_vo (
  orc_numero integer not null,
  loj_codigo integer,
  cli_codigo integer,
  prj_codigo integer,
  usu_codigo integer,
  orc_numeropo varchar(30),
  orc_obs varchar(400) collate win_ptbr,
  ods_numero integer,
  primary key (orc_numero)
)

--@ table ORCAMENTOS_VOITENS
create table orcamentos_voitens (
  ioc_numero integer not null,
  orc_numero integer not null,
  pro_codigo varchar(14),
  ioc_qtde numeric(15,4),
  ioc_preco numeric(15,4),
  ioc_total numeric(15,2),
  ioc_desconto numeric(15,2),
  ioc_liquido numeric(15,2),
  ioc_percdesconto numeric(15,2),
  ioc_infoadicionais varchar(400) collate win_ptbr,
  ioc_numitem integer,
  ioc_numeropo varchar(30),
  ioc_principal varchar(1),
  primary key (ioc_numero)
)

--@ table EQUIPES_VOMEMBROS
create table equipes_vomembros (
  equ_codigo integer not null,
  fun_codigo integer not null,
  eme_lider varchar(1),
  primary key (equ_codigo, fun_codigo)
)

--@ table COMPOSICAOLISTAVISTORIA_VO
create table composicaolistavistoria_vo (
  ltv_codigo integer not null,
  lvi_codigo integer not null,
  ltv_percentual numeric(15,2),
  primary key (ltv_codigo, lvi_codigo)
)

--@ table COMPOSICAOLISTAEXECUCOES_VO
create table composicaolistaexecucoes_vo (
  lte_codigo integer not null,
  lex_codigo integer not null,
  lte_percentual numeric(15,2),
  primary key (lte_codigo, lex_codigo)
)

--@ table CCF
create table ccf (
  ccf_numero integer not null,
  fun_codigo integer,
  loj_codigo integer,
  fpg_codigo integer,
  ccf_documento varchar(30),
  cen_codigo integer,
  ccf_valor numeric(15,2),
  ccf_tipo varchar(1),
  ccf_historico varchar(200) collate win_ptbr,
  ccf_data date,
  ccf_hora time,
  ccf_dataalteracao date,
  usu_codigo integer,
  ccf_numlote integer,
  ccf_tesouraria varchar(1),
  ods_numero integer,
  primary key (ccf_numero)
)

--@ generator GEN_NUMEROCCF
create generator gen_numeroccf

--@ generator GEN_NUMEROLOT
create generator gen_numerolot

--@ column ESTOQUE.TCS_CODIGO
alter table estoque add tcs_codigo integer

--@ column ESTOQUE.IPI_COD_SAI
alter table estoque add ipi_cod_sai integer

--@ column NOTASFISCAIS.NTF_DATAEMISSAONF
alter table notasfiscais add ntf_dataemissaonf date

--@ column NOTASFISCAIS.NTF_DATABAIXA
alter table notasfiscais add ntf_databaixa date

--@ column NOTASFISCAIS.NTF_DATAALTERACAO
alter table notasfiscais add ntf_dataalteracao date

--@ column NOTASFISCAIS.NTF_QUANTIDADE
alter table notasfiscais add ntf_quantidade numeric(15,4)

--@ column NOTASFISCAIS.NTF_VOLUMES
alter table notasfiscais add ntf_volumes numeric(15,4)

--@ column NOTASFISCAIS.NTF_EMITIDA
alter table notasfiscais add ntf_emitida varchar(1)

--@ column NOTASFISCAIS.TRA_CODIGO
alter table notasfiscais add tra_codigo integer

--@ column NOTASFISCAIS.USU_CODIGO
alter table notasfiscais add usu_codigo integer

--@ column NOTASFISCAIS.VEN_NUMERO
alter table notasfiscais add ven_numero integer

--@ column NOTASFISCAIS.NTF_TIPONFE
alter table notasfiscais add ntf_tiponfe varchar(1)

--@ column NOTASFISCAIS.NTF_PERCISS
alter table notasfiscais add ntf_perciss numeric(15,2)

--@ column NOTASFISCAIS.NTF_RPS
alter table notasfiscais add ntf_rps varchar(20)

--@ column NOTASFISCAIS.NTF_MESCOMPETENCIA
alter table notasfiscais add ntf_mescompetencia varchar(7)

--@ generator GEN_NUMERONTF
create generator gen_numerontf

--@ generator GEN_NUMEROINF
create generator gen_numeroinf

--@ generator GEN_NUMERONTFS1
create generator gen_numerontfs1

--@ generator GEN_NUMERONTFS2
create generator gen_numerontfs2

--@ generator GEN_NUMERONTFS3
create generator gen_numerontfs3

--@ generator GEN_NUMERONTFS4
create generator gen_numerontfs4

--@ generator GEN_NUMERONTFS5
create generator gen_numerontfs5

--@ generator GEN_NUMERORPS
create generator gen_numerorps

--@ column ITENSNTF.CNR_CODIGO
alter table itensntf add cnr_codigo integer

--@ column ITENSNTF.TCS_CODIGO
alter table itensntf add tcs_codigo integer

--@ column ITENSNTF.INF_SIT_TRIB
alter table itensntf add inf_sit_trib varchar(3)

--@ column ITENSNTF.INF_ITEM
alter table itensntf add inf_item integer

--@ column ITENSNTF.INF_PERCINSS
alter table itensntf add inf_percinss numeric(15,2)

--@ column ITENSNTF.INF_PERCIR
alter table itensntf add inf_percir numeric(15,2)

--@ column ITENSNTF.INF_PERCCSLL
alter table itensntf add inf_perccsll numeric(15,2)

--@ column ITENSNTF.INF_PERCPIS
alter table itensntf add inf_percpis numeric(15,2)

--@ column ITENSNTF.INF_PERCCOFINS
alter table itensntf add inf_perccofins numeric(15,2)

--@ column ITENSNTF.IPI_CODIGO
alter table itensntf add ipi_codigo integer
