-- Payables, fiscal payables, receivables and the cash register.

--@ table CONTASPAGAR
create table contaspagar (
  pag_numero integer not null,
  loj_codigo integer,
  cen_codigo integer,
  cre_codigo integer,
  fpg_codigo integer,
  ban_conta varchar(12),
  pag_documento varchar(30),
  pag_porconta numeric(15,2),
  pag_valor numeric(15,2),
  pag_situacao varchar(1),
  pag_historico varchar(90) collate win_ptbr,
  pag_datamov date,
  pag_datavenc date,
  pag_datapag date,
  pag_valortesouraria numeric(15,2),
  pag_valorbanco numeric(15,2),
  pag_total numeric(15,2),
  pag_cheque varchar(15),
  pag_hora time,
  pag_dataalteracao date,
  usu_codigo integer,
  pag_tipodoc varchar(1),
  pag_pendencia varchar(1),
  pag_vrdescacresc numeric(15,2),
  pag_valoracrescimo numeric(15,2),
  pag_datacompetencia date,
  pag_numero_ant integer,
  pcc_codigodvp varchar(30),
  pcc_codigocdp varchar(30),
  primary key (pag_numero)
)

--@ generator GEN_NUMEROPAG
create generator gen_numeropag

--@ table CONTASPAGARFISCAL
create table contaspagarfiscal (
  pgf_numero integer not null,
  loj_codigo integer,
  cre_codigo integer,
  fpg_codigo integer,
  ban_conta varchar(12),
  usu_codigo integer,
  pgf_documento varchar(30),
  pgf_doc varchar(30),
  pgf_valor numeric(15,2),
  pgf_total numeric(15,2),
  pgf_situacao varchar(1),
  pgf_historico varchar(90) collate win_ptbr,
  pgf_datamov date,
  pgf_dataalteracao date,
  pgf_hora time,
  pgf_datavenc date,
  pgf_valorcaixa numeric(15,2),
  pgf_valorbanco numeric(15,2),
  pgf_cheque varchar(15),
  pgf_pendencia varchar(1),
  primary key (pgf_numero)
)

--@ generator GEN_NUMEROPGF
create generator gen_numeropgf

--@ table CONTASRECEBER
create table contasreceber (
  rec_numero integer not null,
  loj_codigo integer,
  cli_codigo integer,
  rec_documento varchar(30),
  rec_valor numeric(15,2),
  rec_situacao varchar(1),
  rec_datavenc date,
  primary key (rec_numero)
)

--@ table CAIXAS
create table caixas (
  cxa_numero integer not null,
  loj_codigo integer,
  usu_codigo integer,
  cxa_data date,
  cxa_valor numeric(15,2),
  primary key (cxa_numero)
)

-- The rest of a payable settled in part becomes a new open payable that points back to it.
--@ procedure GERAR_CPP
create or alter procedure gerar_cpp (
  pag_numero integer,
  valor_pago numeric(15,2),
  usu_codigo integer)
as
declare variable resto numeric(15,2);
begin
  resto = null;
  select coalesce(pag_valor, 0) - coalesce(:valor_pago, 0) from contaspagar where pag_numero = :pag_numero
    into :resto;
  if (resto is null or resto <= 0) then
    exit;
  insert into contaspagar (
    pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento, pag_porconta,
    pag_valor, pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_datapag, pag_valortesouraria,
    pag_valorbanco, pag_total, pag_cheque, pag_numero_ant, usu_codigo, pag_dataalteracao, pag_hora,
    pag_tipodoc, pag_pendencia, pag_valoracrescimo, pag_vrdescacresc, pag_datacompetencia)
  select
    gen_id(gen_numeropag, 1), pag.loj_codigo, pag.cen_codigo, pag.cre_codigo, pag.fpg_codigo, pag.ban_conta,
    pag.pag_documento, 0, :resto, 'A', pag.pag_historico, pag.pag_datamov, pag.pag_datavenc, pag.pag_datapag,
    0, 0, :resto, pag.pag_cheque, pag.pag_numero, :usu_codigo, current_date, current_time, pag.pag_tipodoc,
    pag.pag_pendencia, 0, 0, pag.pag_datacompetencia
  from contaspagar pag
  where pag.pag_numero = :pag_numero;
end

--@ exception E_ANOMES_INVALIDO
create exception e_anomes_invalido 'ANO/MÊS inválido'

-- Checks a year-month (yyyymm) before the month's values are worked on.
--@ procedure ATUAL_VAL
create or alter procedure atual_val (anomes integer)
as
begin
  if (anomes is null or anomes / 100 < 1900 or anomes / 100 > 2999
      or mod(anomes, 100) < 1 or mod(anomes, 100) > 12) then
    exception e_anomes_invalido;
end
