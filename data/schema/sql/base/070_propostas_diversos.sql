-- Proposals, deliveries, assemblies, requests, transfers' items and the registers that the
-- later steps alter: demands, card payments, settlements, promotions, production.

--@ table PROPOSTAS
create table propostas (
  pro_numero integer not null,
  loj_codigo integer,
  cli_codigo integer,
  sit_codigo integer,
  usu_codigo integer,
  pro_data date,
  pro_quant numeric(15,4),
  pro_totalbruto numeric(15,2),
  pro_totaldesc numeric(15,2),
  pro_totalliquido numeric(15,2),
  pro_percdesc numeric(15,2),
  pro_totalpp1 numeric(15,2),
  pro_totalpp2 numeric(15,2),
  pro_totalpp3 numeric(15,2),
  primary key (pro_numero)
)

--@ table ITENSPRO
create table itenspro (
  pro_numero integer not null,
  ipr_numero integer not null,
  loj_codigo integer,
  pro_codigo varchar(14),
  ipr_qtde numeric(15,4),
  ipr_total numeric(15,2),
  ipr_desconto numeric(15,2),
  primary key (pro_numero, ipr_numero)
)

--@ exception ERRO_BAIXA_PROPOSTA
create exception erro_baixa_proposta 'PROPOSTA BAIXADA OU CANCELADA: SEUS ITENS NÃO PODEM SER ALTERADOS'

--@ procedure G_ITENSKIT_PROPOSTA
-- A proposal moves no stock; a kit offered in one ("I") gets a stock row for each of its
-- components in the store, so that the sale it becomes finds them. "E" has nothing to undo.
create or alter procedure g_itenskit_proposta (
  pro_numero integer,
  loj_codigo integer,
  pro_codigo varchar(14),
  qtde numeric(15,4),
  operacao varchar(1))
as
begin
  if (operacao <> 'I' or loj_codigo is null) then
    exit;
  insert into estoque (pro_codigo, loj_codigo, est_atual)
  select k.prk_codigo, :loj_codigo, 0 from kitsprodutos k
  where k.pro_codigo = :pro_codigo
    and not exists (select 1 from estoque e where e.pro_codigo = k.prk_codigo and e.loj_codigo = :loj_codigo);
end

--@ table ENTREGAS
create table entregas (
  ent_numero integer not null,
  loj_codigo integer,
  ent_data date,
  primary key (ent_numero)
)

--@ table ENTREGASITENS
create table entregasitens (
  ent_numero integer not null,
  eti_numero integer not null,
  ven_numero integer,
  pro_codigo varchar(14),
  eti_qtde numeric(15,4),
  primary key (ent_numero, eti_numero)
)

--@ table MONTAGENS
create table montagens (
  mon_numero integer not null,
  loj_codigo integer,
  ven_numero integer,
  mon_data date,
  primary key (mon_numero)
)

--@ table ITENSSOL
create table itenssol (
  sol_numero integer not null,
  its_numero integer not null,
  pro_codigo varchar(14),
  its_qtde numeric(15,4),
  primary key (sol_numero, its_numero)
)

--@ table ITENSTRA
create table itenstra (
  tra_numero integer not null,
  itr_numero integer not null,
  pro_codigo varchar(14),
  itr_qtde numeric(15,4),
  primary key (tra_numero, itr_numero)
)

--@ table CONTROLEDEMANDAS
create table controledemandas (
  cde_numero integer not null,
  cli_codigo integer,
  cde_data date,
  primary key (cde_numero)
)

--@ table CONTROLEDEMANDASITENS
create table controledemandasitens (
  cde_numero integer not null,
  cdi_numero integer not null,
  usu_codigo integer,
  cdi_descricao varchar(200) collate win_ptbr,
  primary key (cde_numero, cdi_numero)
)

--@ table FINANCEIROSDA
create table financeirosda (
  sda_numero integer not null,
  fin_numero integer not null,
  fpg_codigo integer,
  fin_valor numeric(15,2),
  primary key (sda_numero, fin_numero)
)

--@ table TEFSDA
create table tefsda (
  sda_numero integer not null,
  tef_numero integer not null,
  tef_valor numeric(15,2),
  primary key (sda_numero, tef_numero)
)

--@ table MAQUINETAS
create table maquinetas (
  maq_codigo integer not null,
  maq_descricao varchar(60) collate win_ptbr,
  primary key (maq_codigo)
)

--@ table BANDEIRAS_CARTOES
create table bandeiras_cartoes (
  bac_codigo integer not null,
  bac_descricao varchar(60) collate win_ptbr,
  primary key (bac_codigo)
)

--@ table ACERTOS
create table acertos (
  ace_numero integer not null,
  loj_codigo integer,
  sit_codigo integer,
  ace_data date,
  ace_databaixa date,
  primary key (ace_numero)
)

--@ table GRUPOSPRO
create table grupospro (
  gru_codigo integer not null,
  gru_descricao varchar(40) collate win_ptbr,
  primary key (gru_codigo)
)

--@ table TESOURARIA
create table tesouraria (
  tes_numero integer not null,
  loj_codigo integer,
  tes_data date,
  tes_valor numeric(15,2),
  primary key (tes_numero)
)

--@ table FINANCEIRONTF
create table financeirontf (
  ntf_numero integer not null,
  fnf_numero integer not null,
  fnf_valor numeric(15,2),
  primary key (ntf_numero, fnf_numero)
)

--@ table TABELA_STATUS
create table tabela_status (
  tbs_codigo integer not null,
  tbs_descricao varchar(60) collate win_ptbr,
  primary key (tbs_codigo)
)

--@ table CNOS
create table cnos (
  cno_codigo integer not null,
  cno_descricao varchar(100) collate win_ptbr,
  primary key (cno_codigo)
)

--@ table CARGAORDEMPRODUCAO
create table cargaordemproducao (
  cop_numero integer not null,
  loj_codigo integer,
  cop_data date,
  primary key (cop_numero)
)

--@ table ORDENSPRODUCAO
create table ordensproducao (
  orp_numero integer not null,
  loj_codigo integer,
  orp_data date,
  primary key (orp_numero)
)

--@ table PROMOCOES
create table promocoes (
  prm_codigo integer not null,
  prm_descricao varchar(100) collate win_ptbr,
  prm_inicio date,
  prm_fim date,
  primary key (prm_codigo)
)

--@ table PROD_GRADES
create table prod_grades (
  pro_codigo varchar(14) not null,
  tam_codigo integer not null,
  cor_codigo integer not null,
  primary key (pro_codigo, tam_codigo, cor_codigo)
)

--@ table TOPICOS
create table topicos (
  top_codigo integer not null,
  top_descricao varchar(60) collate win_ptbr,
  primary key (top_codigo)
)

--@ column CONTASRECEBER.REC_OBSERVACOES
alter table contasreceber add rec_observacoes varchar(100)

--@ column COMPRAS.PED_NUMERO
alter table compras add ped_numero integer

--@ column FORMASPAG.FPG_CODIGORES
alter table formaspag add fpg_codigores varchar(2)

--@ column MANIFESTOSELETRONICOS.MNE_PESOBRUTO
alter table manifestoseletronicos add mne_pesobruto numeric(15,2)

--@ column MANIFESTOSELETRONICOS.MNE_TOTALCARGA
alter table manifestoseletronicos add mne_totalcarga numeric(15,2)
