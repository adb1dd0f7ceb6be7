-- Receivable titles, bank and treasury postings, customer and cheque current accounts, vehicle
-- accounts and trip settlements, as the receivable, bank, current-account and fleet operations
-- read and write them. Every posting names its origin in its document text, and the postings a
-- customer current-account entry causes carry the entry's number.

--@ column CONTASRECEBER.REC_VALORJUROS
alter table contasreceber add rec_valorjuros numeric(15,2)

--@ column CONTASRECEBER.REC_VALORDESC
alter table contasreceber add rec_valordesc numeric(15,2)

--@ column CONTASRECEBER.REC_VALORMULTA
alter table contasreceber add rec_valormulta numeric(15,2)

--@ column CONTASRECEBER.REC_JUROS
alter table contasreceber add rec_juros numeric(15,2)

--@ column CONTASRECEBER.BAN_CONTA
alter table contasreceber add ban_conta varchar(12)

--@ column CONTASRECEBER.REC_LOTE
alter table contasreceber add rec_lote integer

--@ column CONTASRECEBER.REC_DATAALTERACAO
alter table contasreceber add rec_dataalteracao date

--@ column CONTASRECEBER.REC_HORA
alter table contasreceber add rec_hora time

--@ column CONTASRECEBER.REC_DIASATRASO
alter table contasreceber add rec_diasatraso integer

--@ column CONTASRECEBER.REC_PORCONTA
alter table contasreceber add rec_porconta numeric(15,2)

--@ column CONTASRECEBER.MTC_CODIGO
alter table contasreceber add mtc_codigo integer

--@ column CONTASRECEBER.REC_DATAESTORNO
alter table contasreceber add rec_dataestorno date

--@ column CONTASRECEBER.REC_GEROUREMESSABANCO
alter table contasreceber add rec_gerouremessabanco varchar(1)

--@ column CONTASRECEBER.REC_DATAGEROUREMESSABANCO
alter table contasreceber add rec_datagerouremessabanco date

--@ column CONTASRECEBER.REC_NOSSONUMBANCOBOLETO
alter table contasreceber add rec_nossonumbancoboleto varchar(30)

--@ column CONTASRECEBER.REC_QRCODEPIX
alter table contasreceber add rec_qrcodepix varchar(1000)

--@ column CONTASRECEBER.CCC_NUMERO
alter table contasreceber add ccc_numero integer

--@ column TESOURARIA.CCC_NUMERO
alter table tesouraria add ccc_numero integer

--@ column TESOURARIA.VEN_NUMERO
alter table tesouraria add ven_numero integer

--@ column TESOURARIA.TES_DOCUMENTO
alter table tesouraria add tes_documento varchar(30)

--@ column TESOURARIA.FPG_CODIGO
alter table tesouraria add fpg_codigo integer

--@ column TESOURARIA.TES_HISTORICO
alter table tesouraria add tes_historico varchar(200) collate win_ptbr

--@ column TESOURARIA.TES_HORA
alter table tesouraria add tes_hora time

--@ column TESOURARIA.TES_DATAALTERACAO
alter table tesouraria add tes_dataalteracao date

--@ column TESOURARIA.USU_CODIGO
alter table tesouraria add usu_codigo integer

--@ column TESOURARIA.CLI_CODIGO
alter table tesouraria add cli_codigo integer

--@ column TESOURARIA.TES_CONFIRMADO
alter table tesouraria add tes_confirmado varchar(1)

--@ column TESOURARIA.CBA_CONTA
alter table tesouraria add cba_conta varchar(20)

--@ column TESOURARIA.TES_SITUACAO
alter table tesouraria add tes_situacao varchar(1)

--@ column TESOURARIA.TES_DATAVENC
alter table tesouraria add tes_datavenc date

--@ column TESOURARIA.TES_LOTE
alter table tesouraria add tes_lote integer

--@ generator GEN_NUMEROTES
create generator gen_numerotes

--@ column CAIXAS.FPG_CODIGO
alter table caixas add fpg_codigo integer

--@ column CAIXAS.CXA_DOC
alter table caixas add cxa_doc varchar(30)

--@ column CAIXAS.CXA_HISTORICO
alter table caixas add cxa_historico varchar(150) collate win_ptbr

--@ column CAIXAS.CXA_DATAVENC
alter table caixas add cxa_datavenc date

--@ column CAIXAS.CXA_TIPO
alter table caixas add cxa_tipo varchar(1)

--@ column CAIXAS.CXA_TIPODOC
alter table caixas add cxa_tipodoc varchar(1)

--@ column CAIXAS.CXA_VALORDOC
alter table caixas add cxa_valordoc numeric(15,2)

--@ column CAIXAS.CXA_VALORPAGO
alter table caixas add cxa_valorpago numeric(15,2)

--@ column CAIXAS.CXA_HORA
alter table caixas add cxa_hora time

--@ column CAIXAS.CXA_JUROS
alter table caixas add cxa_juros numeric(15,2)

--@ column CAIXAS.CXA_DESCONTO
alter table caixas add cxa_desconto numeric(15,2)

--@ column CAIXAS.CLI_CODIGO
alter table caixas add cli_codigo integer

--@ column CAIXAS.CCC_NUMERO
alter table caixas add ccc_numero integer

--@ generator GEN_NUMEROCXA
create generator gen_numerocxa

--@ column CCC.CCC_DOCUMENTO
alter table ccc add ccc_documento varchar(30)

--@ column CCC.CCC_NUMERT
alter table ccc add ccc_numert integer

--@ column CCC.CCC_DATAVENC
alter table ccc add ccc_datavenc date

--@ column CCC.CCC_HORA
alter table ccc add ccc_hora time

--@ column CCC.CCC_DATAALTERACAO
alter table ccc add ccc_dataalteracao date

--@ column CCC.CCC_TIPODOC
alter table ccc add ccc_tipodoc varchar(1)

--@ table ITENSBAN
create table itensban (
  itb_numero integer not null,
  itb_lote integer,
  itb_documento varchar(30),
  loj_codigo integer,
  fpg_codigo integer,
  itb_valor numeric(15,2),
  itb_tipo varchar(1),
  itb_historico varchar(150) collate win_ptbr,
  cen_codigo integer,
  ban_conta varchar(12),
  his_codigo integer,
  itb_data date,
  itb_hora time,
  itb_compensado varchar(1),
  usu_codigo integer,
  itb_dataalteracao date,
  itb_confirmado varchar(1),
  ccc_numero integer,
  primary key (itb_numero)
)

--@ generator GEN_NUMEROITB
create generator gen_numeroitb

--@ column HISTBANCARIOS.HIS_CODIGOHISTORICO
alter table histbancarios add his_codigohistorico varchar(20)

--@ column HISTBANCARIOS.CEN_CODIGO
alter table histbancarios add cen_codigo integer

--@ column HISTBANCARIOS.HIS_INTEGRACCB
alter table histbancarios add his_integraccb varchar(1) default 'S'

--@ table ITENSCEN
create table itenscen (
  itc_numero integer not null,
  itc_numlote integer,
  ods_numero integer,
  itc_documento varchar(30),
  cen_codigo integer,
  itc_valor numeric(15,2),
  itc_historico varchar(150) collate win_ptbr,
  itc_data date,
  loj_codigo integer,
  usu_codigo integer,
  itc_dataalteracao date,
  itc_hora time,
  primary key (itc_numero)
)

--@ generator GEN_NUMEROITC
create generator gen_numeroitc

--@ table CCCHEQUES
create table cccheques (
  ccc_numero integer not null,
  cli_codigo integer,
  loj_codigo integer,
  ven_numero integer,
  ccc_data date,
  ccc_valor numeric(15,2),
  ccc_tipo varchar(1),
  ccc_cheque varchar(20),
  cba_conta varchar(12),
  primary key (ccc_numero)
)

--@ table CCVEICULOS
create table ccveiculos (
  ccv_numero integer not null,
  vei_placa varchar(8),
  loj_codigo integer,
  cli_codigo integer,
  fpg_codigo integer,
  ccv_data date,
  ccv_tipo varchar(1),
  ccv_valor numeric(15,2),
  ccv_historico varchar(150) collate win_ptbr,
  ccv_documento varchar(30),
  ccv_destinovalor varchar(1),
  primary key (ccv_numero)
)

--@ table ACERTOS_VIAGENS
create table acertos_viagens (
  acv_numero integer not null,
  loj_codigo integer,
  fun_codigo integer,
  usu_codigo integer,
  sit_codigo integer,
  acv_datalanc date,
  acv_hora time,
  acv_dataini date,
  acv_datafin date,
  acv_horaini time,
  acv_horafin time,
  acv_duracao varchar(20),
  acv_destino varchar(100) collate win_ptbr,
  acv_servico varchar(200) collate win_ptbr,
  acv_kmini numeric(15,2),
  acv_kmfin numeric(15,2),
  acv_kmrodado numeric(15,2),
  acv_documento varchar(30),
  acv_totalcre numeric(15,2),
  acv_totaldeb numeric(15,2),
  acv_totalsal numeric(15,2),
  primary key (acv_numero)
)

--@ generator GEN_NUMEROAVF
create generator gen_numeroavf

--@ table ITENSAVI
create table itensavi (
  iav_numero integer not null,
  acv_numero integer not null,
  iav_data date,
  iav_documento varchar(30),
  iav_historico varchar(150) collate win_ptbr,
  ins_codigo integer,
  iav_tipo varchar(1),
  iav_qtde numeric(15,4),
  iav_preco numeric(15,4),
  iav_total numeric(15,2),
  primary key (iav_numero)
)

--@ generator GEN_NUMEROIAVF
create generator gen_numeroiavf

--@ column PRODUTOS.PRO_CUSTOFISCAL
alter table produtos add pro_custofiscal numeric(15,4)

--@ column PRODUTOS.PRO_PRCCUSTO
alter table produtos add pro_prccusto numeric(15,4)

--@ column PRODUTOS.PRO_PRCVENDALUCROZERO
alter table produtos add pro_prcvendalucrozero numeric(15,4)

--@ generator GEN_CODIGOPRO
create generator gen_codigopro

--@ table ITENSCOMLOTE
create table itenscomlote (
  com_numero integer not null,
  pro_codigo varchar(14) not null,
  lot_numero varchar(30) not null,
  lot_dataval date,
  lot_datafab date,
  lot_qtde integer,
  primary key (com_numero, pro_codigo, lot_numero)
)

--@ column BENSPATRIMONIAIS.BEM_VALOR
alter table benspatrimoniais add bem_valor numeric(15,2)

--@ column BENSPATRIMONIAIS.CRE_CODIGO
alter table benspatrimoniais add cre_codigo integer

--@ column BENSPATRIMONIAIS.BEM_UNIDADE
alter table benspatrimoniais add bem_unidade varchar(6)

--@ column BENSPATRIMONIAIS.BEM_MARCA
alter table benspatrimoniais add bem_marca varchar(40) collate win_ptbr

--@ column BENSPATRIMONIAIS.GPI_CODIGO
alter table benspatrimoniais add gpi_codigo integer

--@ column BENSPATRIMONIAIS.INS_CODIGO
alter table benspatrimoniais add ins_codigo integer

--@ column INSUMOS.INS_DATACADASTRO
alter table insumos add ins_datacadastro date

--@ column INSUMOS.CRE_CODIGO
alter table insumos add cre_codigo integer

--@ column INSUMOS.INS_UNIDADE
alter table insumos add ins_unidade varchar(6)

--@ column INSUMOS.INS_MARCA
alter table insumos add ins_marca varchar(2)

--@ column INSUMOS.USU_CODIGO
alter table insumos add usu_codigo integer

--@ generator GEN_CODIGOINS
create generator gen_codigoins

--@ column NOTASFISCAIS.NTF_PERCDESC
alter table notasfiscais add ntf_percdesc numeric(15,2)

--@ column NOTASFISCAIS.NTF_LIQUIDO
alter table notasfiscais add ntf_liquido numeric(15,2)

--@ column ITENSNTF.INF_PERCDESC
alter table itensntf add inf_percdesc numeric(15,2)

--@ column ITENSNTF.INF_VRICMS
alter table itensntf add inf_vricms numeric(15,2)
