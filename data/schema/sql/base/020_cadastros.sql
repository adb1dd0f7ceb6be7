-- Registers: customers, creditors, employees, products and stock, and the small code tables.

--@ table CLIENTES
create table clientes (
  cli_codigo integer not null,
  cli_nome varchar(60) collate win_ptbr,
  cli_cpf_cnpj varchar(14),
  cli_uf varchar(2),
  mun_codigo integer,
  primary key (cli_codigo)
)

--@ table CONJUGES
create table conjuges (
  coj_codigo integer not null,
  cli_codigo integer,
  coj_nome varchar(40) collate win_ptbr,
  primary key (coj_codigo)
)

--@ table CREDORES
create table credores (
  cre_codigo integer not null,
  cre_nome varchar(60) collate win_ptbr,
  cre_uf varchar(2),
  pcc_codigocdp varchar(30),
  primary key (cre_codigo)
)

--@ table FUNCIONARIOS
create table funcionarios (
  fun_codigo integer not null,
  fun_nome varchar(60) collate win_ptbr,
  fun_apelido varchar(20) collate win_ptbr,
  loj_codigo integer,
  primary key (fun_codigo)
)

--@ table PRODUTOS
create table produtos (
  pro_codigo varchar(14) not null,
  pro_descricao varchar(60) collate win_ptbr,
  primary key (pro_codigo)
)

--@ table ESTOQUE
create table estoque (
  pro_codigo varchar(14) not null,
  loj_codigo integer not null,
  est_atual numeric(15,4),
  est_pedido numeric(15,4),
  est_dataprevisao date,
  primary key (pro_codigo, loj_codigo)
)

--@ table PROD_FORNEC
create table prod_fornec (
  pro_codigo varchar(14) not null,
  cre_codigo integer not null,
  primary key (pro_codigo, cre_codigo)
)

--@ table SECCAO
create table seccao (
  sec_codigo integer not null,
  sec_descricao varchar(40) collate win_ptbr,
  primary key (sec_codigo)
)

--@ table INSUMOS
create table insumos (
  ins_codigo integer not null,
  ins_descricao varchar(60) collate win_ptbr,
  primary key (ins_codigo)
)

--@ table ROTAS
create table rotas (
  rot_codigo integer not null,
  rot_nome varchar(40) collate win_ptbr,
  primary key (rot_codigo)
)

--@ table VEICULOS
create table veiculos (
  vei_placa varchar(8) not null,
  vei_descricao varchar(40) collate win_ptbr,
  primary key (vei_placa)
)

--@ table TRANSPORTADORAS
create table transportadoras (
  tra_codigo integer not null,
  tra_nome varchar(60) collate win_ptbr,
  primary key (tra_codigo)
)

--@ table PRESTADORES
create table prestadores (
  pre_codigo integer not null,
  pre_nome varchar(60) collate win_ptbr,
  primary key (pre_codigo)
)

--@ table SEGURADORAS
create table seguradoras (
  seg_codigo integer not null,
  seg_nome varchar(60) collate win_ptbr,
  primary key (seg_codigo)
)

--@ table FORMASPAG
create table formaspag (
  fpg_codigo integer not null,
  fpg_descricao varchar(30) collate win_ptbr,
  primary key (fpg_codigo)
)

--@ table PLANOSPAG
create table planospag (
  plp_codigo integer not null,
  plp_descricao varchar(30) collate win_ptbr,
  primary key (plp_codigo)
)

--@ table FORMASATENDIMENTOS
create table formasatendimentos (
  fat_codigo integer not null,
  fat_descricao varchar(40) collate win_ptbr,
  primary key (fat_codigo)
)

--@ table CENTROS
create table centros (
  cen_codigo integer not null,
  cen_descricao varchar(50) collate win_ptbr,
  primary key (cen_codigo)
)

--@ table CONTAS_BANC
create table contas_banc (
  cba_conta varchar(12) not null,
  cba_titular varchar(40) collate win_ptbr,
  primary key (cba_conta)
)

--@ table CST_ICMS
create table cst_icms (
  icm_codigo integer not null,
  icm_descricao varchar(100) collate win_ptbr,
  primary key (icm_codigo)
)

--@ table NATUREZASFISCAIS
create table naturezasfiscais (
  naf_cfop integer not null,
  naf_descricao varchar(60) collate win_ptbr,
  primary key (naf_cfop)
)

--@ table PLANOCONTASCONTABIL
create table planocontascontabil (
  pcc_codigo varchar(30) not null,
  pcc_descricao varchar(60) collate win_ptbr,
  primary key (pcc_codigo)
)

--@ table EVENTOSCONTABIL
create table eventoscontabil (
  evc_codigo integer not null,
  evc_descricao varchar(60) collate win_ptbr,
  pcc_codigodev varchar(30),
  pcc_codigocre varchar(30),
  primary key (evc_codigo)
)

--@ table CALLCENTER
create table callcenter (
  cal_numero integer not null,
  cli_codigo integer,
  cal_data date,
  cal_hora time,
  primary key (cal_numero)
)
