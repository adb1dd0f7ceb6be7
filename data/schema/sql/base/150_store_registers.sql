-- The registers beside the stores: store groups, regional groupings, the parameter catalogue,
-- fiscal printers, form authorisations and card machines.

--@ column GRUPOSLOJAS.GPL_OBS
alter table gruposlojas add gpl_obs blob sub_type text

--@ column EQUIP_ECF.USU_CODIGO
alter table equip_ecf add usu_codigo integer

--@ column EQUIP_ECF.ECF_NOLACRE
alter table equip_ecf add ecf_nolacre integer

--@ column EQUIP_ECF.ECF_VERSAO_SB
alter table equip_ecf add ecf_versao_sb varchar(20)

--@ column EQUIP_ECF.ECF_DT_INST_SB
alter table equip_ecf add ecf_dt_inst_sb date

--@ column EQUIP_ECF.ECF_HR_INST_SB
alter table equip_ecf add ecf_hr_inst_sb time

--@ column EQUIP_ECF.ECF_MFADICIONAL
alter table equip_ecf add ecf_mfadicional varchar(1)

--@ column EQUIP_ECF.ECF_CNIEE
alter table equip_ecf add ecf_cniee varchar(15)

--@ column EQUIP_ECF.ECF_TIPO
alter table equip_ecf add ecf_tipo varchar(10)

--@ table AIDF
create table aidf (
  aid_codigo integer not null,
  aid_aidf integer,
  aid_ini_form integer,
  aid_fin_form integer,
  loj_codigo integer,
  aid_serie varchar(3),
  aid_descricao varchar(40),
  primary key (aid_codigo)
)

--@ column MAQUINETAS.MAQ_SITUACAO
alter table maquinetas add maq_situacao varchar(1)
