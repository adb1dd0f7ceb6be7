-- Stores, users, their parameters and permissions, and the activity log.
-- Each block starts with "--@ <kind> <name>" (table, column TABLE.COLUMN, generator,
-- procedure, trigger, index, exception) and runs only when that object is absent.

--@ table LOJAS
create table lojas (
  loj_codigo integer not null,
  loj_nome varchar(60) collate win_ptbr,
  loj_nomeabr varchar(6),
  loj_fantasia varchar(60) collate win_ptbr,
  loj_cnpj varchar(25),
  loj_uf varchar(2),
  mun_codigo integer,
  loj_situacao varchar(1) default 'A',
  primary key (loj_codigo)
)

--@ table USUARIOS
create table usuarios (
  usu_codigo integer not null,
  usu_nome varchar(40) collate win_ptbr,
  usu_apelido varchar(20) collate win_ptbr,
  loj_codigo integer,
  primary key (usu_codigo)
)

--@ table MUNICIPIOS
create table municipios (
  mun_codigo integer not null,
  mun_nome varchar(60) collate win_ptbr,
  mun_uf varchar(2),
  primary key (mun_codigo)
)

--@ table SITUACAO
create table situacao (
  sit_codigo integer not null,
  sit_descricao varchar(30) collate win_ptbr,
  primary key (sit_codigo)
)

--@ table MODULOSSISTEMA
create table modulossistema (
  mds_codigo integer not null,
  mds_descricao varchar(100) collate win_ptbr,
  apl_codigo integer,
  primary key (mds_codigo)
)

--@ table PERFIL_MODULOSSISTEMA
create table perfil_modulossistema (
  pms_codigo integer not null,
  mds_codigo integer not null,
  pms_descricao varchar(100) collate win_ptbr,
  pms_perfil varchar(1),
  pms_definicoes blob sub_type 1 segment size 80,
  pms_livre varchar(1),
  primary key (pms_codigo)
)

--@ table PERFIL_LOJAS
create table perfil_lojas (
  pfl_codigo integer not null,
  pfl_descricao varchar(500) collate win_ptbr,
  pfl_perfil varchar(2),
  pfl_valor numeric(18,2),
  pfl_definicoes blob sub_type 1 segment size 80,
  primary key (pfl_codigo)
)

--@ table CONFIG_PERFIL_LOJAS
create table config_perfil_lojas (
  loj_codigo integer not null,
  pfl_codigo integer not null,
  cpl_perfil varchar(2),
  cpl_valor numeric(18,2),
  primary key (loj_codigo, pfl_codigo)
)

--@ table LOGS
create table logs (
  log_numero integer not null,
  log_data date,
  log_hora time,
  usu_codigo integer,
  usu_codigl integer,
  log_noregistro integer,
  log_descricao varchar(300) collate win_ptbr,
  log_qtde numeric(15,2),
  log_valor numeric(15,2),
  log_doc varchar(10),
  log_operacao integer,
  log_menu varchar(5),
  fun_codigo integer,
  primary key (log_numero)
)

--@ generator GEN_NUMEROLOG
create generator gen_numerolog

--@ procedure GERAR_LOGS_V3
-- One activity-log row with its module code; texts longer than their columns are cut,
-- so a long document number never makes the logged action fail.
create or alter procedure gerar_logs_v3 (
  usu_codigo integer,
  usu_codigl integer,
  log_noregistro integer,
  log_descricao varchar(1000),
  log_qtde numeric(15,2),
  log_valor numeric(15,2),
  log_doc varchar(100),
  log_operacao integer,
  log_menu varchar(5))
as
begin
  insert into logs (log_numero, log_data, log_hora, usu_codigo, usu_codigl, log_noregistro, log_descricao,
                    log_qtde, log_valor, log_doc, log_operacao, log_menu)
  values (gen_id(gen_numerolog, 1), current_date, current_time, :usu_codigo, :usu_codigl, :log_noregistro,
          substring(:log_descricao from 1 for 300), :log_qtde, :log_valor, substring(:log_doc from 1 for 10),
          :log_operacao, :log_menu);
end

--@ procedure SET_CONTEXTO
-- The program's key for this connection, set once after login; the database's own code reads
-- it back with rdb$get_context('USER_SESSION', 'CONTEXTO') for as long as the connection lasts.
create or alter procedure set_contexto (chave bigint)
as
declare variable anterior integer;
begin
  anterior = rdb$set_context('USER_SESSION', 'CONTEXTO', :chave);
end
