-- Payment forms with their per-store rates and per-plan interest, payment plans with the forms
-- they allow, card brands and operators, late-payment rates and commission bands.

--@ column FORMASPAG.FPG_DESCRICAO_ECF
alter table formaspag add fpg_descricao_ecf varchar(40)

--@ column FORMASPAG.FPG_DESCRICAOFORMAPAGSITE
alter table formaspag add fpg_descricaoformapagsite varchar(50)

--@ column FORMASPAG.FPG_SALDOTESOURARIA
alter table formaspag add fpg_saldotesouraria varchar(1)

--@ column FORMASPAG.FPG_MOBILE
alter table formaspag add fpg_mobile varchar(1)

--@ column FORMASPAG.USU_CODIGO
alter table formaspag add usu_codigo integer

--@ column FORMASPAG.ITG_CODIGO
alter table formaspag add itg_codigo integer

--@ column FORMASPAG.BAC_CODIGO
alter table formaspag add bac_codigo integer

--@ column FORMASPAG.EVC_CODIGO
alter table formaspag add evc_codigo integer

--@ column FORMASPAG.ADC_CODIGO
alter table formaspag add adc_codigo integer

--@ column FORMASPAG.IPR_CODIGO
alter table formaspag add ipr_codigo integer

--@ column FORMASPAG.FPG_CODIGOCONTABIL
alter table formaspag add fpg_codigocontabil integer

--@ column FORMASPAG.FPG_DATAALTERACAO
alter table formaspag add fpg_dataalteracao date

--@ column FORMASPAG.FPG_HORAALTERACAO
alter table formaspag add fpg_horaalteracao time

--@ column PLANOSPAG.PLP_MOBILE
alter table planospag add plp_mobile varchar(1)

--@ table PLANOSPAG_FORMASPAGAMENTOS
create table planospag_formaspagamentos (
  plp_codigo integer not null,
  fpg_codigo integer not null,
  ppf_valor numeric(18,2),
  ppf_percdesc numeric(18,2),
  primary key (plp_codigo, fpg_codigo)
)

--@ table TABCOMISSOES
create table tabcomissoes (
  tbc_codigo integer not null,
  tbc_vlrinicial numeric(18,2),
  tbc_vlrfinal numeric(18,2),
  tbc_perc numeric(18,2),
  primary key (tbc_codigo)
)
