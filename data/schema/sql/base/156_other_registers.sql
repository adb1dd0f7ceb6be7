-- The small registers: topics, agenda and commitments, collection, service providers, sales
-- goals with their participants, and the code-and-description lists.

--@ column AGENDA.AGE_ENDERECO
alter table agenda add age_endereco varchar(40)

--@ column AGENDA.AGE_BAIRRO
alter table agenda add age_bairro varchar(40)

--@ column AGENDA.AGE_CIDADE
alter table agenda add age_cidade varchar(30)

--@ column AGENDA.AGE_CONTATO
alter table agenda add age_contato varchar(30)

--@ column AGENDA.AGE_UF
alter table agenda add age_uf varchar(2)

--@ column AGENDA.AGE_CEP
alter table agenda add age_cep varchar(9)

--@ column AGENDA.AGE_FAX
alter table agenda add age_fax varchar(12)

--@ column AGENDA.AGE_0800
alter table agenda add age_0800 varchar(15)

--@ column AGENDA.AGE_SITE
alter table agenda add age_site varchar(60)

--@ column AGENDA.AGE_SKYPE
alter table agenda add age_skype varchar(60)

--@ column AGENDA.AGE_ANIV
alter table agenda add age_aniv varchar(5)

--@ column AGENDA.AGE_DATACADASTRO
alter table agenda add age_datacadastro date

--@ column AGENDA.OPT_CODIGO1
alter table agenda add opt_codigo1 integer

--@ column AGENDA.OPT_CODIGO2
alter table agenda add opt_codigo2 integer

--@ column AGENDA.AGE_OBS
alter table agenda add age_obs blob sub_type text

--@ column AGENDA.AGE_SEXO
alter table agenda add age_sexo varchar(1)

--@ column AGENDACOMPROMISSOS.USU_CODIGO
alter table agendacompromissos add usu_codigo integer

--@ column AGENDACOMPROMISSOS.COM_CODIGO
alter table agendacompromissos add com_codigo integer

--@ column AGENDACOMPROMISSOS.CLI_CODIGO
alter table agendacompromissos add cli_codigo integer

--@ column AGENDACOMPROMISSOS.PRE_CODIGO
alter table agendacompromissos add pre_codigo integer

--@ column AGENDACOMPROMISSOS.AGC_DESPETADOR
alter table agendacompromissos add agc_despetador varchar(1)

--@ column AGENDACOMPROMISSOS.AGC_DATA
alter table agendacompromissos add agc_data date

--@ column AGENDACOMPROMISSOS.AGC_DATAINICIOTAREFA
alter table agendacompromissos add agc_datainiciotarefa date

--@ column AGENDACOMPROMISSOS.AGC_DATAFINALTAREFA
alter table agendacompromissos add agc_datafinaltarefa date

--@ column AGENDACOMPROMISSOS.AGC_HORA
alter table agendacompromissos add agc_hora time

--@ column AGENDACOMPROMISSOS.AGC_HORAINICIOTAREFA
alter table agendacompromissos add agc_horainiciotarefa time

--@ column AGENDACOMPROMISSOS.AGC_HORAFINALTAREFA
alter table agendacompromissos add agc_horafinaltarefa time

--@ column PRESTADORES.PRE_OBS
alter table prestadores add pre_obs varchar(200)

--@ column METAS.MET_DATA
alter table metas add met_data date

--@ column METAS.MET_DATAALTERACAO
alter table metas add met_dataalteracao date

--@ column METAS.MET_HORA
alter table metas add met_hora time

--@ column METAS.USU_CODIGO
alter table metas add usu_codigo integer

--@ column METAS.LOJ_CODIGO
alter table metas add loj_codigo integer

--@ column METAS.MET_NOPESSOAS
alter table metas add met_nopessoas integer

--@ column METAS.MET_VRCOTA_VEND
alter table metas add met_vrcota_vend numeric(18,4)

--@ column METAS.MET_VRCOTA_LOJA
alter table metas add met_vrcota_loja numeric(18,2)

--@ column METAS.MET_DIASUTEIS
alter table metas add met_diasuteis numeric(18,2)

--@ column METAS.MET_COMISSAO01
alter table metas add met_comissao01 numeric(18,2)

--@ column METAS.MET_COMISSAO02
alter table metas add met_comissao02 numeric(18,2)

--@ column METAS.MET_COMISSAO03
alter table metas add met_comissao03 numeric(18,2)

--@ column METAS.MET_COMISSAO04
alter table metas add met_comissao04 numeric(18,2)

--@ column METAS.MET_COMISSAO05
alter table metas add met_comissao05 numeric(18,2)

--@ column METAS.MET_COMISSAO06
alter table metas add met_comissao06 numeric(18,2)

--@ column METAS.MET_COMISSAO07
alter table metas add met_comissao07 numeric(18,2)

--@ column METAS.MET_COMISSAO08
alter table metas add met_comissao08 numeric(18,2)

--@ column METAS.MET_COMISSAO09
alter table metas add met_comissao09 numeric(18,2)

--@ column METAS.MET_COMISSAO10
alter table metas add met_comissao10 numeric(18,2)

--@ column METAS.MET_COMISSAO11
alter table metas add met_comissao11 numeric(18,2)

--@ column METAS.MET_COMISSAO12
alter table metas add met_comissao12 numeric(18,2)

--@ column METAS.MET_COMISSAO13
alter table metas add met_comissao13 numeric(18,2)

--@ column METAS.MET_COMISSAO14
alter table metas add met_comissao14 numeric(18,2)

--@ column METAS.MET_COMISSAO15
alter table metas add met_comissao15 numeric(18,2)

--@ column METAS.MET_COMISSAO16
alter table metas add met_comissao16 numeric(18,2)

--@ table METASVENDASPARTICIPANTES
create table metasvendasparticipantes (
  met_codigo integer not null,
  fun_codigo integer not null,
  mvp_valor numeric(18,2),
  mvp_comissao numeric(18,4),
  primary key (met_codigo, fun_codigo)
)

--@ table NOTIFICACOESRAVO
create table notificacoesravo (
  nfi_codigo integer not null,
  usu_codigo integer,
  nfi_data date,
  nfi_hora time,
  nfi_leu varchar(1),
  nfi_textonoticia blob sub_type text,
  nfi_titulo varchar(200) collate win_ptbr,
  primary key (nfi_codigo)
)

--@ column BENEFICIARIOS.BEN_EMAIL
alter table beneficiarios add ben_email varchar(60)

--@ table MESAS
create table mesas (
  mes_numero integer not null,
  primary key (mes_numero)
)
