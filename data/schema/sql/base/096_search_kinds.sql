-- The lists the search windows read: every kind searches, even before its register exists.
-- Tables start with their key; each other column is a block of its own, so a table that
-- another area creates first still gets what the searches read.

--@ table ESTAGIOSCOBRANCA
create table estagioscobranca (
  esc_codigo integer not null,
  primary key (esc_codigo)
)

--@ column ESTAGIOSCOBRANCA.ESC_DESCRICAO
alter table estagioscobranca add esc_descricao varchar(100)

--@ table REGIOES
create table regioes (
  reg_codigo integer not null,
  primary key (reg_codigo)
)

--@ column REGIOES.REG_DESCRICAO
alter table regioes add reg_descricao varchar(100)

--@ table PRAZOSGARANTIAS
create table prazosgarantias (
  pzg_codigo integer not null,
  primary key (pzg_codigo)
)

--@ column PRAZOSGARANTIAS.PZG_DESCRICAO
alter table prazosgarantias add pzg_descricao varchar(100)

--@ table APARTAMENTOSSTATUS
create table apartamentosstatus (
  sap_codigo integer not null,
  primary key (sap_codigo)
)

--@ column APARTAMENTOSSTATUS.SAP_DESCRICAO
alter table apartamentosstatus add sap_descricao varchar(100)

--@ table CLIENTESCARTEIRAS
create table clientescarteiras (
  cca_codigo integer not null,
  primary key (cca_codigo)
)

--@ column CLIENTESCARTEIRAS.CCA_DESCRICAO
alter table clientescarteiras add cca_descricao varchar(100)

--@ table STATUS_PROCESSOS
create table status_processos (
  spc_codigo integer not null,
  primary key (spc_codigo)
)

--@ column STATUS_PROCESSOS.SPC_DESCRICAO
alter table status_processos add spc_descricao varchar(100)

--@ table PROCESSOS
create table processos (
  pcs_codigo integer not null,
  primary key (pcs_codigo)
)

--@ column PROCESSOS.PCS_DESCRICAO
alter table processos add pcs_descricao varchar(100)

--@ table DETENTORAS
create table detentoras (
  det_codigo integer not null,
  primary key (det_codigo)
)

--@ column DETENTORAS.DET_NOME
alter table detentoras add det_nome varchar(100)

--@ table LISTAVISTORIA_VO
create table listavistoria_vo (
  ltv_codigo integer not null,
  primary key (ltv_codigo)
)

--@ column LISTAVISTORIA_VO.LTV_DESCRICAO
alter table listavistoria_vo add ltv_descricao varchar(100)

--@ table LISTAEXECUCOES_VO
create table listaexecucoes_vo (
  lte_codigo integer not null,
  primary key (lte_codigo)
)

--@ column LISTAEXECUCOES_VO.LTE_DESCRICAO
alter table listaexecucoes_vo add lte_descricao varchar(100)

--@ table EQUIPES_VO
create table equipes_vo (
  equ_codigo integer not null,
  primary key (equ_codigo)
)

--@ column EQUIPES_VO.EQU_NOME
alter table equipes_vo add equ_nome varchar(100)

--@ table CATEGORIASINS
create table categoriasins (
  cat_codigo integer not null,
  primary key (cat_codigo)
)

--@ column CATEGORIASINS.CAT_DESCRICAO
alter table categoriasins add cat_descricao varchar(100)

--@ table LISTA_VISTORIA
create table lista_vistoria (
  lvi_codigo integer not null,
  primary key (lvi_codigo)
)

--@ column LISTA_VISTORIA.LVI_DESCRICAO
alter table lista_vistoria add lvi_descricao varchar(100)

--@ table SITES
create table sites (
  ste_codigo integer not null,
  primary key (ste_codigo)
)

--@ column SITES.STE_DESCRICAO
alter table sites add ste_descricao varchar(100)

--@ table TECNOLOGIAS
create table tecnologias (
  tcn_codigo integer not null,
  primary key (tcn_codigo)
)

--@ column TECNOLOGIAS.TCN_DESCRICAO
alter table tecnologias add tcn_descricao varchar(100)

--@ table TIPOSPROJETOS
create table tiposprojetos (
  tpj_codigo integer not null,
  primary key (tpj_codigo)
)

--@ column TIPOSPROJETOS.TPJ_DESCRICAO
alter table tiposprojetos add tpj_descricao varchar(100)

--@ table OPERADORAS
create table operadoras (
  ope_codigo integer not null,
  primary key (ope_codigo)
)

--@ column OPERADORAS.OPE_NOME
alter table operadoras add ope_nome varchar(100)

--@ table ENDERECAMENTOS
create table enderecamentos (
  end_codigo integer not null,
  primary key (end_codigo)
)

--@ column ENDERECAMENTOS.END_DESCRICAO
alter table enderecamentos add end_descricao varchar(100)

--@ table ZONAS
create table zonas (
  zon_codigo integer not null,
  primary key (zon_codigo)
)

--@ column ZONAS.ZON_NOME
alter table zonas add zon_nome varchar(100)

--@ table PROD_GRADES_TAMANHOS
create table prod_grades_tamanhos (
  pgt_numero integer not null,
  primary key (pgt_numero)
)

--@ column PROD_GRADES_TAMANHOS.PGT_DESCRICAO
alter table prod_grades_tamanhos add pgt_descricao varchar(100)

--@ table STATUS_OS
create table status_os (
  sos_codigo integer not null,
  primary key (sos_codigo)
)

--@ column STATUS_OS.SOS_DESCRICAO
alter table status_os add sos_descricao varchar(100)

--@ table CORES
create table cores (
  cor_codigo integer not null,
  primary key (cor_codigo)
)

--@ column CORES.COR_DESCRICAO
alter table cores add cor_descricao varchar(100)

--@ table PERFIL_USUARIOS
create table perfil_usuarios (
  pfu_codigo integer not null,
  primary key (pfu_codigo)
)

--@ column PERFIL_USUARIOS.PFU_DESCRICAO
alter table perfil_usuarios add pfu_descricao varchar(100)

--@ table TIPOS_OPERACOES
create table tipos_operacoes (
  tpo_codigo integer not null,
  primary key (tpo_codigo)
)

--@ column TIPOS_OPERACOES.TPO_DESCRICAO
alter table tipos_operacoes add tpo_descricao varchar(100)

--@ table COMPROMISSOS
create table compromissos (
  com_codigo integer not null,
  primary key (com_codigo)
)

--@ column COMPROMISSOS.COM_DESCRICAO
alter table compromissos add com_descricao varchar(100)

--@ table MOTIVOSCANCELAMENTOS
create table motivoscancelamentos (
  mtc_codigo integer not null,
  primary key (mtc_codigo)
)

--@ column MOTIVOSCANCELAMENTOS.MTC_DESCRICAO
alter table motivoscancelamentos add mtc_descricao varchar(100)

--@ table CONCORRENTES
create table concorrentes (
  con_codigo integer not null,
  primary key (con_codigo)
)

--@ column CONCORRENTES.CON_NOME
alter table concorrentes add con_nome varchar(100)

--@ table TC_AJ_APURIPI
create table tc_aj_apuripi (
  tca_codigo integer not null,
  primary key (tca_codigo)
)

--@ column TC_AJ_APURIPI.TCA_DESCRICAO
alter table tc_aj_apuripi add tca_descricao varchar(100)

--@ table OPERADORAS_CARTOES
create table operadoras_cartoes (
  opc_codigo integer not null,
  primary key (opc_codigo)
)

--@ column OPERADORAS_CARTOES.OPC_DESCRICAO
alter table operadoras_cartoes add opc_descricao varchar(100)

--@ table BANDEIRAS_SERVICOS
create table bandeiras_servicos (
  bas_codigo integer not null,
  primary key (bas_codigo)
)

--@ column BANDEIRAS_SERVICOS.BAS_DESCRICAO
alter table bandeiras_servicos add bas_descricao varchar(100)

--@ table GRUPOSFATORES
create table gruposfatores (
  gpf_codigo integer not null,
  primary key (gpf_codigo)
)

--@ column GRUPOSFATORES.GPF_DESCRICAO
alter table gruposfatores add gpf_descricao varchar(100)

--@ table MARCAS
create table marcas (
  mar_codigo integer not null,
  primary key (mar_codigo)
)

--@ column MARCAS.MAR_DESCRICAO
alter table marcas add mar_descricao varchar(100)

--@ table GRUPOSCEN
create table gruposcen (
  grc_codigo integer not null,
  primary key (grc_codigo)
)

--@ column GRUPOSCEN.GRC_DESCRICAO
alter table gruposcen add grc_descricao varchar(100)

--@ table JUSTIFICATIVAS
create table justificativas (
  jus_codigo integer not null,
  primary key (jus_codigo)
)

--@ column JUSTIFICATIVAS.JUS_DESCRICAO
alter table justificativas add jus_descricao varchar(100)

--@ table EMPRESAS
create table empresas (
  emp_codigo integer not null,
  primary key (emp_codigo)
)

--@ column EMPRESAS.EMP_NOME
alter table empresas add emp_nome varchar(100)

--@ table CST_IBSCBS
create table cst_ibscbs (
  cic_codigo varchar(3) not null,
  primary key (cic_codigo)
)

--@ column CST_IBSCBS.CIC_DESCRICAO
alter table cst_ibscbs add cic_descricao varchar(100)

--@ table GRUPOSCONSORCIOS
create table gruposconsorcios (
  gpc_codigo integer not null,
  primary key (gpc_codigo)
)

--@ column GRUPOSCONSORCIOS.GPC_DESCRICAO
alter table gruposconsorcios add gpc_descricao varchar(100)

--@ column GRUPOSCONSORCIOS.GPC_SITUACAO
alter table gruposconsorcios add gpc_situacao varchar(1)

--@ table GRUPOSINS
create table gruposins (
  gpi_codigo integer not null,
  primary key (gpi_codigo)
)

--@ column GRUPOSINS.GPI_DESCRICAO
alter table gruposins add gpi_descricao varchar(100)

--@ table DEPARTAMENTOS
create table departamentos (
  dep_codigo integer not null,
  primary key (dep_codigo)
)

--@ column DEPARTAMENTOS.DEP_DESCRICAO
alter table departamentos add dep_descricao varchar(100)

--@ table METAS
create table metas (
  met_codigo integer not null,
  primary key (met_codigo)
)

--@ column METAS.MET_DESCRICAO
alter table metas add met_descricao varchar(100)

--@ table DESTINOS
create table destinos (
  des_codigo integer not null,
  primary key (des_codigo)
)

--@ column DESTINOS.DES_DESCRICAO
alter table destinos add des_descricao varchar(100)

--@ table PES
create table pes (
  pes_codigo integer not null,
  primary key (pes_codigo)
)

--@ column PES.PES_DESCRICAO
alter table pes add pes_descricao varchar(100)

--@ table TECIDOS
create table tecidos (
  tec_codigo integer not null,
  primary key (tec_codigo)
)

--@ column TECIDOS.TEC_DESCRICAO
alter table tecidos add tec_descricao varchar(100)

--@ table BENEFICIARIOS
create table beneficiarios (
  ben_codigo integer not null,
  primary key (ben_codigo)
)

--@ column BENEFICIARIOS.BEN_AGENCIA
alter table beneficiarios add ben_agencia varchar(10)

--@ column BENEFICIARIOS.BEN_BANCO
alter table beneficiarios add ben_banco varchar(40)

--@ column BENEFICIARIOS.BEN_CELULAR
alter table beneficiarios add ben_celular varchar(15)

--@ column BENEFICIARIOS.BEN_CONTA
alter table beneficiarios add ben_conta varchar(20)

--@ column BENEFICIARIOS.BEN_CPF_CNPJ
alter table beneficiarios add ben_cpf_cnpj varchar(18)

--@ column BENEFICIARIOS.BEN_FONE
alter table beneficiarios add ben_fone varchar(15)

--@ column BENEFICIARIOS.BEN_NOME
alter table beneficiarios add ben_nome varchar(100)

--@ column BENEFICIARIOS.BEN_SITUACAO
alter table beneficiarios add ben_situacao varchar(1)

--@ column CNOS.CNO_DATAFIN
alter table cnos add cno_datafin date

--@ column CNOS.CNO_DATAINI
alter table cnos add cno_dataini date

--@ column CNOS.CNO_NOME
alter table cnos add cno_nome varchar(100)

--@ column CNOS.CNO_NUMERO
alter table cnos add cno_numero varchar(20)

--@ column CNOS.CNO_SITUACAO
alter table cnos add cno_situacao varchar(1)

--@ column CNOS.CNO_VALOR
alter table cnos add cno_valor numeric(15,2)

--@ table PRODUTOSSEGUROS
create table produtosseguros (
  psg_codigo integer not null,
  primary key (psg_codigo)
)

--@ column PRODUTOSSEGUROS.PSG_DESCRICAO
alter table produtosseguros add psg_descricao varchar(100)

--@ column PRODUTOSSEGUROS.PSG_PERCENTUAL
alter table produtosseguros add psg_percentual numeric(15,2)

--@ column PRODUTOSSEGUROS.PSG_SITUACAO
alter table produtosseguros add psg_situacao varchar(1)

--@ table LISTA_EXECUCOES
create table lista_execucoes (
  lex_codigo integer not null,
  primary key (lex_codigo)
)

--@ column LISTA_EXECUCOES.LEX_DESCRICAO
alter table lista_execucoes add lex_descricao varchar(100)

--@ column LISTA_EXECUCOES.LEX_SEQUENCIA
alter table lista_execucoes add lex_sequencia integer

--@ table CODIGOS_DESCONTO
create table codigos_desconto (
  cdd_codigo integer not null,
  primary key (cdd_codigo)
)

--@ column CODIGOS_DESCONTO.CDD_CODIGODESCONTO
alter table codigos_desconto add cdd_codigodesconto varchar(30)

--@ column CODIGOS_DESCONTO.CDD_DATAINICIO
alter table codigos_desconto add cdd_datainicio date

--@ column CODIGOS_DESCONTO.CDD_DESCONTO
alter table codigos_desconto add cdd_desconto numeric(15,2)

--@ column CODIGOS_DESCONTO.CDD_DISPONIBILIDADE
alter table codigos_desconto add cdd_disponibilidade varchar(20)

--@ column CODIGOS_DESCONTO.CDD_TIPODESCONTO
alter table codigos_desconto add cdd_tipodesconto varchar(1)

--@ column CODIGOS_DESCONTO.LOJ_CODIGO
alter table codigos_desconto add loj_codigo integer

--@ table COLECOES
create table colecoes (
  col_codigo integer not null,
  primary key (col_codigo)
)

--@ column COLECOES.COL_DESCRICAO
alter table colecoes add col_descricao varchar(100)

--@ column COLECOES.COL_DTFINAL
alter table colecoes add col_dtfinal date

--@ column COLECOES.COL_DTINICIO
alter table colecoes add col_dtinicio date

--@ column COLECOES.COL_QTDMODELOS
alter table colecoes add col_qtdmodelos integer

--@ column COLECOES.COL_QTDPECASMETA
alter table colecoes add col_qtdpecasmeta integer

--@ column COLECOES.COL_SITUACAO
alter table colecoes add col_situacao varchar(1)

--@ column COLECOES.COL_VALORMETA
alter table colecoes add col_valormeta numeric(15,2)

--@ table GRIFES
create table grifes (
  gri_codigo integer not null,
  primary key (gri_codigo)
)

--@ column GRIFES.GRI_NOME
alter table grifes add gri_nome varchar(100)

--@ column GRIFES.GRI_SITUACAO
alter table grifes add gri_situacao varchar(1)

--@ table SETORES_FABRICACAO
create table setores_fabricacao (
  stf_codigo integer not null,
  primary key (stf_codigo)
)

--@ column SETORES_FABRICACAO.STF_LOCAL
alter table setores_fabricacao add stf_local varchar(20)

--@ column SETORES_FABRICACAO.STF_NOME
alter table setores_fabricacao add stf_nome varchar(100)

--@ column SETORES_FABRICACAO.STF_ORDEM
alter table setores_fabricacao add stf_ordem integer

--@ column SETORES_FABRICACAO.STF_PERC_EFICIENCIA
alter table setores_fabricacao add stf_perc_eficiencia numeric(15,2)

--@ column SETORES_FABRICACAO.STF_SIGLA
alter table setores_fabricacao add stf_sigla varchar(10)

--@ column SETORES_FABRICACAO.STF_SITUACAO
alter table setores_fabricacao add stf_situacao varchar(1)

--@ column SETORES_FABRICACAO.STF_TIPO
alter table setores_fabricacao add stf_tipo varchar(1)

--@ table OPERACOES_FABRICACAO
create table operacoes_fabricacao (
  opf_codigo integer not null,
  primary key (opf_codigo)
)

--@ column OPERACOES_FABRICACAO.OPF_DESCRICAO
alter table operacoes_fabricacao add opf_descricao varchar(100)

--@ column OPERACOES_FABRICACAO.OPF_SITUACAO
alter table operacoes_fabricacao add opf_situacao varchar(1)

--@ table MAQUINAS
create table maquinas (
  mqn_codigo integer not null,
  primary key (mqn_codigo)
)

--@ column MAQUINAS.MQN_DESCRICAO
alter table maquinas add mqn_descricao varchar(100)

--@ column MAQUINAS.MQN_SITUACAO
alter table maquinas add mqn_situacao varchar(1)

--@ column TOPICOS.MDS_CODIGO
alter table topicos add mds_codigo integer

--@ column GRUPOSPRO.SEC_CODIGO
alter table grupospro add sec_codigo integer

--@ table HISTBANCARIOS
create table histbancarios (
  his_codigo integer not null,
  primary key (his_codigo)
)

--@ column HISTBANCARIOS.HIS_DESCRICAO
alter table histbancarios add his_descricao varchar(100)

--@ column HISTBANCARIOS.HIS_SITUACAO
alter table histbancarios add his_situacao varchar(1)

--@ column NATUREZASFISCAIS.NAF_APLICACAO
alter table naturezasfiscais add naf_aplicacao varchar(1000)

--@ table REFCLIENTES
create table refclientes (
  ref_codigo integer not null,
  primary key (ref_codigo)
)

--@ column REFCLIENTES.REF_FONE1
alter table refclientes add ref_fone1 varchar(15)

--@ column REFCLIENTES.REF_NOME
alter table refclientes add ref_nome varchar(100)

--@ column REFCLIENTES.REF_TIPO
alter table refclientes add ref_tipo varchar(1)

--@ table CODIGOSCLASSIFTRIBUTARIA_IBSCBS
create table codigosclassiftributaria_ibscbs (
  cct_codigo varchar(6) not null,
  primary key (cct_codigo)
)

--@ column CODIGOSCLASSIFTRIBUTARIA_IBSCBS.CCT_DESCRICAO
alter table codigosclassiftributaria_ibscbs add cct_descricao varchar(100)

--@ column CODIGOSCLASSIFTRIBUTARIA_IBSCBS.CIC_CODIGO
alter table codigosclassiftributaria_ibscbs add cic_codigo varchar(3)

--@ table AGENDA
create table agenda (
  age_codigo integer not null,
  primary key (age_codigo)
)

--@ column AGENDA.AGE_CELULAR
alter table agenda add age_celular varchar(15)

--@ column AGENDA.AGE_CELULAR2
alter table agenda add age_celular2 varchar(15)

--@ column AGENDA.AGE_EMAIL
alter table agenda add age_email varchar(100)

--@ column AGENDA.AGE_FONE1
alter table agenda add age_fone1 varchar(15)

--@ column AGENDA.AGE_FONE2
alter table agenda add age_fone2 varchar(15)

--@ column AGENDA.AGE_NOME
alter table agenda add age_nome varchar(100)

--@ column AGENDA.AGE_SITUACAO
alter table agenda add age_situacao varchar(1)

--@ column BENSPATRIMONIAIS.BEM_DATACADASTRO
alter table benspatrimoniais add bem_datacadastro date

--@ column BENSPATRIMONIAIS.BEM_TIPO
alter table benspatrimoniais add bem_tipo varchar(60)

--@ column BENSPATRIMONIAIS.BEM_TOMBO
alter table benspatrimoniais add bem_tombo varchar(20)

--@ column FATORES.FAT_DESCRICAO
alter table fatores add fat_descricao varchar(100)

--@ table TC_AJ_APURICMS
create table tc_aj_apuricms (
  tca_codigo varchar(10) not null,
  primary key (tca_codigo)
)

--@ column TC_AJ_APURICMS.TCA_DESCRICAO
alter table tc_aj_apuricms add tca_descricao varchar(100)

--@ column PLANOCONTASCONTABIL.PCC_NUMERO
alter table planocontascontabil add pcc_numero integer

--@ column PLANOCONTASCONTABIL.PCC_SITUACAO
alter table planocontascontabil add pcc_situacao varchar(1)

--@ column EVENTOSCONTABIL.EVC_SITUACAO
alter table eventoscontabil add evc_situacao varchar(1)

--@ column EVENTOSCONTABIL.EVC_VISIVEL
alter table eventoscontabil add evc_visivel varchar(1)

--@ table BAIRROS
create table bairros (
  bai_codigo integer not null,
  primary key (bai_codigo)
)

--@ column BAIRROS.BAI_NOME
alter table bairros add bai_nome varchar(100)

--@ column BAIRROS.ROT_CODIGO
alter table bairros add rot_codigo integer

--@ table PECAS_ASSIST
create table pecas_assist (
  pca_codigo integer not null,
  primary key (pca_codigo)
)

--@ column PECAS_ASSIST.PCA_CODFAB
alter table pecas_assist add pca_codfab varchar(30)

--@ column PECAS_ASSIST.PCA_DESCRICAO
alter table pecas_assist add pca_descricao varchar(100)

--@ column PECAS_ASSIST.PCA_NUMFAB
alter table pecas_assist add pca_numfab varchar(30)

--@ column PECAS_ASSIST.PCA_PRCCOMPRA
alter table pecas_assist add pca_prccompra numeric(15,2)

--@ column PECAS_ASSIST.PRO_CODIGO
alter table pecas_assist add pro_codigo varchar(14)

--@ column PRODUTOS.CLI_CODIGO
alter table produtos add cli_codigo integer

--@ column PRODUTOS.MAR_CODIGO
alter table produtos add mar_codigo integer

--@ column PRODUTOS.PRO_CODIGOITEM
alter table produtos add pro_codigoitem varchar(30)

--@ column PRODUTOS.PRO_COR
alter table produtos add pro_cor varchar(20)

--@ column PRODUTOS.PRO_DESCFISCAL
alter table produtos add pro_descfiscal varchar(60) collate win_ptbr

--@ column PRODUTOS.PRO_SEGMENTO
alter table produtos add pro_segmento varchar(1)

--@ column PRODUTOS.TCN_CODIGO
alter table produtos add tcn_codigo integer

--@ table UNIDADESFEDERATIVAS
create table unidadesfederativas (
  udf_codigo integer not null,
  primary key (udf_codigo)
)

--@ column UNIDADESFEDERATIVAS.UDF_ALIQICMSINT
alter table unidadesfederativas add udf_aliqicmsint numeric(15,2)

--@ column UNIDADESFEDERATIVAS.UDF_ALIQICMSINV
alter table unidadesfederativas add udf_aliqicmsinv numeric(15,2)

--@ column UNIDADESFEDERATIVAS.UDF_NOME
alter table unidadesfederativas add udf_nome varchar(100)

--@ column UNIDADESFEDERATIVAS.UDF_UF
alter table unidadesfederativas add udf_uf varchar(2)

--@ table TAXAS_ENTREGAS
create table taxas_entregas (
  txe_codigo integer not null,
  primary key (txe_codigo)
)

--@ column TAXAS_ENTREGAS.TXE_DESCRICAO
alter table taxas_entregas add txe_descricao varchar(100)

--@ column TAXAS_ENTREGAS.TXE_SITUACAO
alter table taxas_entregas add txe_situacao varchar(1)

--@ column TAXAS_ENTREGAS.TXE_VALOR
alter table taxas_entregas add txe_valor numeric(15,2)

--@ table INTERMEDIADORESPAGAMENTOS
create table intermediadorespagamentos (
  ipg_codigo integer not null,
  primary key (ipg_codigo)
)

--@ column INTERMEDIADORESPAGAMENTOS.IPG_CNPJ
alter table intermediadorespagamentos add ipg_cnpj varchar(18)

--@ column INTERMEDIADORESPAGAMENTOS.IPG_NOME
alter table intermediadorespagamentos add ipg_nome varchar(100)

--@ column CONTAS_BANC.CBA_AGENCIA
alter table contas_banc add cba_agencia varchar(10)

--@ column CONTAS_BANC.CBA_BANCO
alter table contas_banc add cba_banco varchar(40)

--@ table APARTAMENTOSTIPOS
create table apartamentostipos (
  tap_codigo integer not null,
  primary key (tap_codigo)
)

--@ column APARTAMENTOSTIPOS.TAP_DESCRICAO
alter table apartamentostipos add tap_descricao varchar(100)

--@ column APARTAMENTOSTIPOS.TAP_VALOR
alter table apartamentostipos add tap_valor numeric(15,2)

--@ column CLIENTES.CLI_BLOQUEIO
alter table clientes add cli_bloqueio varchar(1)

--@ column CLIENTES.CLI_CELULAR2
alter table clientes add cli_celular2 varchar(15)

--@ column CLIENTES.CLI_CONTATO
alter table clientes add cli_contato varchar(40)

--@ column CLIENTES.CLI_EMAIL
alter table clientes add cli_email varchar(100)

--@ column CLIENTES.CLI_FANTASIA
alter table clientes add cli_fantasia varchar(60) collate win_ptbr

--@ column CLIENTES.CLI_FAX
alter table clientes add cli_fax varchar(15)

--@ column CLIENTES.CLI_LIMITE
alter table clientes add cli_limite numeric(15,2)

--@ column CLIENTES.CLI_LN
alter table clientes add cli_ln varchar(1)

--@ column CLIENTES.CLI_MAE
alter table clientes add cli_mae varchar(60) collate win_ptbr

--@ column CLIENTES.CLI_OUTRASRENDAS
alter table clientes add cli_outrasrendas numeric(15,2)

--@ column CLIENTES.CLI_PAI
alter table clientes add cli_pai varchar(60) collate win_ptbr

--@ column CLIENTES.CLI_PONTOREF
alter table clientes add cli_pontoref varchar(100)

--@ column CLIENTES.CLI_QTDPONTOS
alter table clientes add cli_qtdpontos integer

--@ column CLIENTES.CLI_RENDA
alter table clientes add cli_renda numeric(15,2)

--@ column CLIENTES.CLI_SITUACAO
alter table clientes add cli_situacao varchar(1)

--@ column CLIENTES.CLI_SPC
alter table clientes add cli_spc varchar(1)

--@ column CLIENTES.CLI_VALPONTOS
alter table clientes add cli_valpontos date

--@ column CLIENTES.CLI_VIZ1
alter table clientes add cli_viz1 varchar(40)

--@ column CLIENTES.CLI_VIZ2
alter table clientes add cli_viz2 varchar(40)

--@ column CLIENTES.CLI_VLRCREDITO
alter table clientes add cli_vlrcredito numeric(15,2)

--@ column CLIENTES.COJ_CODIGO
alter table clientes add coj_codigo integer

--@ column CLIENTES.FIA_CODIGO
alter table clientes add fia_codigo integer

--@ column CREDORES.CRE_CGF
alter table credores add cre_cgf varchar(20)

--@ column CREDORES.CRE_CONTATO
alter table credores add cre_contato varchar(40)

--@ column CREDORES.CRE_EMAIL
alter table credores add cre_email varchar(100)

--@ column CREDORES.CRE_ENDERECO
alter table credores add cre_endereco varchar(100)

--@ column CREDORES.CRE_FANTASIA
alter table credores add cre_fantasia varchar(60)

--@ column CREDORES.CRE_FONE
alter table credores add cre_fone varchar(15)

--@ column CREDORES.CRE_NUMERO
alter table credores add cre_numero varchar(10)

--@ column CREDORES.CRE_SITUACAO
alter table credores add cre_situacao varchar(1)

--@ column CREDORES.MUN_CODIGO
alter table credores add mun_codigo integer

--@ column TRANSPORTADORAS.TRA_FANTASIA
alter table transportadoras add tra_fantasia varchar(60)

--@ column ASSISTENCIAS.ASS_NOME
alter table assistencias add ass_nome varchar(100)

--@ table PROJETOS_VO
create table projetos_vo (
  prj_codigo integer not null,
  primary key (prj_codigo)
)

--@ column PROJETOS_VO.OPE_CODIGO
alter table projetos_vo add ope_codigo integer

--@ column PROJETOS_VO.PRJ_DESCRICAO
alter table projetos_vo add prj_descricao varchar(100)

--@ column PROJETOS_VO.PRJ_NUMERO
alter table projetos_vo add prj_numero varchar(30)

--@ column PROJETOS_VO.STA_CODIGO
alter table projetos_vo add sta_codigo integer

--@ column PROJETOS_VO.STB_CODIGO
alter table projetos_vo add stb_codigo integer

--@ column PROJETOS_VO.TCN_CODIGO
alter table projetos_vo add tcn_codigo integer

--@ column INSUMOS.BEM_NUMERO
alter table insumos add bem_numero integer

--@ column INSUMOS.INS_SITUACAO
alter table insumos add ins_situacao varchar(1)

--@ column INSUMOS.MDI_CODIGO
alter table insumos add mdi_codigo integer

--@ table EQUIP_ECF
create table equip_ecf (
  ecf_codigo integer not null,
  primary key (ecf_codigo)
)

--@ column EQUIP_ECF.ECF_DESCRICAO
alter table equip_ecf add ecf_descricao varchar(100)

--@ column EQUIP_ECF.ECF_MARCA
alter table equip_ecf add ecf_marca varchar(60)

--@ column EQUIP_ECF.ECF_NOAUTORIZACAO
alter table equip_ecf add ecf_noautorizacao varchar(60)

--@ column EQUIP_ECF.ECF_NOECF
alter table equip_ecf add ecf_noecf varchar(5)

--@ column EQUIP_ECF.ECF_NOSERIE
alter table equip_ecf add ecf_noserie varchar(60)

--@ column EQUIP_ECF.ECF_SITUACAO
alter table equip_ecf add ecf_situacao varchar(1)

--@ column EQUIP_ECF.LOJ_CODIGO
alter table equip_ecf add loj_codigo integer

--@ table PRODUCAOSETOR
create table producaosetor (
  pse_codigo integer not null,
  primary key (pse_codigo)
)

--@ column PRODUCAOSETOR.PSE_DESCRICAO
alter table producaosetor add pse_descricao varchar(100)

--@ table TAMANHOS
create table tamanhos (
  tam_codigo varchar(6) not null,
  primary key (tam_codigo)
)

--@ column TAMANHOS.TAM_DESCRICAO
alter table tamanhos add tam_descricao varchar(100)

--@ table UNIDADES
create table unidades (
  und_codigo varchar(6) not null,
  primary key (und_codigo)
)

--@ column UNIDADES.UND_DESCRICAO
alter table unidades add und_descricao varchar(100)

--@ table PLANO_CONTAS_REFERENCIAL
create table plano_contas_referencial (
  pcr_codigo varchar(30) not null,
  primary key (pcr_codigo)
)

--@ column PLANO_CONTAS_REFERENCIAL.PCR_DESCRICAO
alter table plano_contas_referencial add pcr_descricao varchar(100)

--@ column PLANO_CONTAS_REFERENCIAL.PCR_VALFIM
alter table plano_contas_referencial add pcr_valfim date

--@ column PLANO_CONTAS_REFERENCIAL.PCR_VALINI
alter table plano_contas_referencial add pcr_valini date

--@ table TABELA_CNAE_SERVICOS
create table tabela_cnae_servicos (
  tcs_codigo varchar(20) not null,
  primary key (tcs_codigo)
)

--@ column TABELA_CNAE_SERVICOS.TCS_DESCRICAO
alter table tabela_cnae_servicos add tcs_descricao varchar(100)

--@ column TABELA_CNAE_SERVICOS.TCS_ITEMLISTA
alter table tabela_cnae_servicos add tcs_itemlista varchar(60)

--@ column TABELA_CNAE_SERVICOS.TCS_PERCCOFINS
alter table tabela_cnae_servicos add tcs_perccofins numeric(15,2)

--@ column TABELA_CNAE_SERVICOS.TCS_PERCCSLL
alter table tabela_cnae_servicos add tcs_perccsll numeric(15,2)

--@ column TABELA_CNAE_SERVICOS.TCS_PERCINSS
alter table tabela_cnae_servicos add tcs_percinss numeric(15,2)

--@ column TABELA_CNAE_SERVICOS.TCS_PERCIR
alter table tabela_cnae_servicos add tcs_percir numeric(15,2)

--@ column TABELA_CNAE_SERVICOS.TCS_PERCPIS
alter table tabela_cnae_servicos add tcs_percpis numeric(15,2)

--@ table TABELACBENEF
create table tabelacbenef (
  ben_codigo varchar(10) not null,
  primary key (ben_codigo)
)

--@ column TABELACBENEF.BEN_DESCRICAO
alter table tabelacbenef add ben_descricao varchar(100)

--@ index IDX_CLIENTES_NOME
create index idx_clientes_nome on clientes (cli_nome)
