-- The monthly assessment adjustments and credit controls the SPED files carry beside the
-- documents: ICMS adjustments with their supporting documents, IPI adjustments, PIS/COFINS
-- contribution adjustments and the PIS/COFINS credits of earlier periods.

--@ table AJ_SL_APURICMS
create table aj_sl_apuricms (
  ajs_numero integer not null,
  ajs_data date not null,
  tca_codigo varchar(8) not null,
  loj_codigo integer not null,
  ajs_uf varchar(2) not null,
  ajs_tipo varchar(1) not null,
  ajs_valor numeric(18,2) not null,
  ope_codigo varchar(1) not null,
  ajs_descr_compl varchar(100),
  ajs_apuracao varchar(1),
  primary key (ajs_numero)
)

--@ table AJ_SL_APURICMSIDENTIFDOCFISCAL
create table aj_sl_apuricmsidentifdocfiscal (
  idf_numero integer not null,
  ajs_numero integer not null,
  cli_codigo integer not null,
  idf_especie varchar(1) not null,
  idf_serie varchar(3) not null,
  idf_numdoc integer not null,
  idf_dtdoc date not null,
  pro_codigo varchar(14) not null,
  idf_valor numeric(18,6),
  idf_chave varchar(44) not null,
  primary key (idf_numero)
)

-- An adjustment goes with all its documents, the ones the window no longer shows (their product
-- or customer left its register) too.
--@ trigger TG_AJ_SL_APURICMS_DOCUMENTOS
create trigger tg_aj_sl_apuricms_documentos for aj_sl_apuricms active before delete position 0
as
begin
  delete from aj_sl_apuricmsidentifdocfiscal where ajs_numero = old.ajs_numero;
end

--@ table AJ_SL_APURIPI
create table aj_sl_apuripi (
  ajs_numero integer not null,
  ajs_data date not null,
  tca_codigo integer not null,
  loj_codigo integer not null,
  ajs_tipo varchar(1),
  ajs_valor numeric(18,2),
  ope_codigo varchar(1) not null,
  ajs_descricao varchar(100),
  ajs_ind_doc integer,
  ajs_num_doc varchar(50),
  primary key (ajs_numero)
)

--@ table AJ_SL_APURPIS_COFINS
create table aj_sl_apurpis_cofins (
  ajs_numero integer not null,
  ajs_data date not null,
  loj_codigo integer not null,
  ajs_ind_aj varchar(1) not null,
  ajs_cod_aju integer not null,
  ajs_num_doc varchar(30),
  ajs_vl_aj numeric(18,2),
  ajs_descr_aj varchar(100),
  ajs_destino varchar(1) not null,
  ajs_cod_aju_bc_contr integer,
  ajs_dtref date,
  ajs_info_compl varchar(200),
  primary key (ajs_numero)
)

--@ table CRED_SLD_ANT_PIS_COFINS
create table cred_sld_ant_pis_cofins (
  csa_numero integer not null,
  csa_data date not null,
  loj_codigo integer not null,
  csa_per_apu_cred varchar(6) not null,
  csa_orig_cred integer not null,
  csa_cnpj_suc varchar(14),
  csa_cod_cred integer not null,
  csa_vl_cred_apu numeric(18,2),
  csa_destino varchar(1) not null,
  csa_tipo varchar(1),
  csa_vl_cred_desc_ant numeric(18,2),
  primary key (csa_numero)
)

--@ generator GEN_NUMEROAJS
create generator gen_numeroajs

--@ generator GEN_NUMEROIDF
create generator gen_numeroidf

--@ generator GEN_NUMEROAJI
create generator gen_numeroaji

--@ generator GEN_NUMEROAPC
create generator gen_numeroapc

--@ generator GEN_NUMEROCSA
create generator gen_numerocsa

--@ table CRED_SOBRE_EST_ABERTURA
create table cred_sobre_est_abertura (
  cse_numero integer not null,
  cse_data date not null,
  loj_codigo integer not null,
  cse_vl_tot_est numeric(18,2),
  cse_est_imp numeric(18,2),
  cse_vl_bc_est numeric(18,2),
  cse_vl_bc_men_est numeric(18,2),
  pis_codigo integer not null,
  cse_vl_cred_pis numeric(18,2),
  cof_codigo integer not null,
  cse_vl_cred_cofins numeric(18,2),
  cse_desc_est varchar(100),
  pcc_codigodev varchar(30),
  primary key (cse_numero)
)

--@ generator GEN_NUMEROCSE
create generator gen_numerocse

-- The fiscal documents that cover movements of fixed assets (a purchase from a supplier or a
-- sale to a customer), with the assets as items: pending, settled or cancelled.
--@ table ACOBERTAMENTOS
create table acobertamentos (
  aco_numero integer not null,
  aco_data date not null,
  sit_codigo integer,
  loj_codigo integer not null,
  cli_codigo integer,
  cre_codigo integer,
  aco_num_doc varchar(9) not null,
  aco_ind_emit varchar(1) not null,
  aco_dt_doc date not null,
  aco_especie varchar(1) not null,
  aco_serie varchar(3),
  aco_chave varchar(44),
  primary key (aco_numero)
)

--@ table ITENSACO
create table itensaco (
  aco_numero integer not null,
  iac_numero integer not null,
  bem_numero integer not null,
  iac_qtde numeric(18,2),
  iac_preco numeric(18,2),
  iac_total numeric(18,2),
  primary key (aco_numero, iac_numero)
)

--@ generator GEN_NUMEROACO
create generator gen_numeroaco

--@ generator GEN_NUMEROIAO
create generator gen_numeroiao

--@ column BENSPATRIMONIAIS.BEM_ESPECIFICACAO
alter table benspatrimoniais add bem_especificacao varchar(60)

-- The natures of operation: their texts, the SPED switch and the flags of the fiscal-document
-- validations.
--@ column NATUREZASFISCAIS.NAF_TIPO
alter table naturezasfiscais add naf_tipo varchar(100)

--@ column NATUREZASFISCAIS.NAF_CATEGORIA
alter table naturezasfiscais add naf_categoria varchar(200)

--@ column NATUREZASFISCAIS.NAF_ITENSSPED
alter table naturezasfiscais add naf_itenssped varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDONFE
alter table naturezasfiscais add naf_validonfe varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDO_SERV_COM
alter table naturezasfiscais add naf_valido_serv_com varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDO_RET_ICMS_TRANSP
alter table naturezasfiscais add naf_valido_ret_icms_transp varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDO_DEV_MERC
alter table naturezasfiscais add naf_valido_dev_merc varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDO_RETORNO_MERC
alter table naturezasfiscais add naf_valido_retorno_merc varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDO_ANULACAO_VALOR
alter table naturezasfiscais add naf_valido_anulacao_valor varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDOREM_MERC
alter table naturezasfiscais add naf_validorem_merc varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDO_COMBUSTIVEL
alter table naturezasfiscais add naf_valido_combustivel varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDONFCE
alter table naturezasfiscais add naf_validonfce varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDOCTE
alter table naturezasfiscais add naf_validocte varchar(1)

--@ column NATUREZASFISCAIS.NAF_VALIDOCTE_OS
alter table naturezasfiscais add naf_validocte_os varchar(1)
