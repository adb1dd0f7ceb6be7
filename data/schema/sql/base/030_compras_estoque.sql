-- Purchases, fiscal entries, their payment instalments, warehouse entries and exits, transfers.

--@ table PEDIDOS
create table pedidos (
  ped_numero integer not null,
  loj_codigo integer,
  cre_codigo integer,
  sit_codigo integer,
  usu_codigo integer,
  ped_data date,
  ped_dataprevisao date,
  ped_total numeric(15,2),
  ped_quantidade numeric(15,4),
  ped_vripi numeric(15,2),
  ped_vrfrete numeric(15,2),
  primary key (ped_numero)
)

--@ table ITENSPED
create table itensped (
  ped_numero integer not null,
  itp_numero integer not null,
  pro_codigo varchar(14),
  itp_qtde numeric(15,4),
  itp_preco numeric(15,4),
  itp_total numeric(15,2),
  itp_vlripi numeric(15,2),
  itp_vlrfrete numeric(15,2),
  primary key (ped_numero, itp_numero)
)

--@ table COMPRAS
create table compras (
  com_numero integer not null,
  loj_codigo integer,
  cre_codigo integer,
  com_numeronf varchar(20),
  com_tipo varchar(1),
  com_data date,
  primary key (com_numero)
)

--@ table ITENSCOM
create table itenscom (
  com_numero integer not null,
  icp_numero integer not null,
  pro_codigo varchar(14),
  icp_qtde numeric(15,4),
  icp_total numeric(15,2),
  primary key (com_numero, icp_numero)
)

--@ table CONTASPAG_FIN
create table contaspag_fin (
  fin_numero integer not null,
  com_numero integer not null,
  cen_codigo integer,
  fpg_codigo integer,
  ban_conta varchar(12),
  usu_codigo integer,
  fin_documento varchar(30),
  fin_valor numeric(15,2),
  fin_datavenc date,
  fin_cheque varchar(15),
  fin_fisco varchar(1) default 'N',
  primary key (fin_numero)
)

--@ table ENTRADAS_APOIO
create table entradas_apoio (
  eta_numero integer not null,
  loj_codigo integer,
  cre_codigo integer,
  eta_numeronf varchar(20),
  eta_data date,
  primary key (eta_numero)
)

--@ table ITENS_ETA
create table itens_eta (
  eta_numero integer not null,
  ita_numero integer not null,
  pro_codigo varchar(14),
  ita_qtde numeric(15,4),
  ita_total numeric(15,2),
  primary key (eta_numero, ita_numero)
)

--@ table CONTASPAG_ETA
create table contaspag_eta (
  fin_numero integer not null,
  eta_numero integer not null,
  cen_codigo integer,
  fpg_codigo integer,
  ban_conta varchar(12),
  usu_codigo integer,
  fin_documento varchar(30),
  fin_valor numeric(15,2),
  fin_datavenc date,
  fin_cheque varchar(15),
  fin_fisco varchar(1) default 'N',
  primary key (fin_numero)
)

--@ table ENTRADASPESAGEMITENS
create table entradaspesagemitens (
  epe_numero integer not null,
  ipe_numero integer not null,
  pro_codigo varchar(14),
  ipe_qtde numeric(15,4),
  primary key (epe_numero, ipe_numero)
)

--@ table ENTRADAS_ALMOX
create table entradas_almox (
  eal_numero integer not null,
  dep_codigo integer,
  sit_codigo integer,
  loj_codigo integer,
  usu_codigo integer,
  eal_data date,
  eal_hora time,
  eal_obs varchar(200) collate win_ptbr,
  primary key (eal_numero)
)

--@ table ITENSEAL
create table itenseal (
  eal_numero integer not null,
  iea_numero integer not null,
  ins_codigo integer,
  iea_qtde numeric(15,4),
  iea_preco numeric(15,4),
  iea_total numeric(15,2),
  primary key (eal_numero, iea_numero)
)

--@ table SAIDAS_ALMOX
create table saidas_almox (
  sal_numero integer not null,
  dep_codigo integer,
  sit_codigo integer,
  loj_codigo integer,
  usu_codigo integer,
  sal_data date,
  sal_hora time,
  sal_obs varchar(200) collate win_ptbr,
  primary key (sal_numero)
)

--@ table ITENSSAL
create table itenssal (
  sal_numero integer not null,
  isa_numero integer not null,
  ins_codigo integer,
  isa_qtde numeric(15,4),
  isa_preco numeric(15,4),
  isa_total numeric(15,2),
  primary key (sal_numero, isa_numero)
)

--@ generator GEN_NUMEROSAL
create generator gen_numerosal

--@ table TRANSFERENCIAS
create table transferencias (
  tra_numero integer not null,
  loj_codigo integer,
  loj_codigod integer,
  tra_data date,
  primary key (tra_numero)
)
