-- The product hierarchy (section, group) with monthly targets per store, insurance price bands
-- of a group, and the simple product classifications.

--@ column SECCAO.SEC_COMISSAO
alter table seccao add sec_comissao numeric(18,2)

--@ column GRUPOSPRO.PIS_CODIGO
alter table grupospro add pis_codigo integer

--@ column GRUPOSPRO.COF_CODIGO
alter table grupospro add cof_codigo integer

--@ column GRUPOSPRO.PIS_CODIGOENT
alter table grupospro add pis_codigoent integer

--@ column GRUPOSPRO.COF_CODIGOENT
alter table grupospro add cof_codigoent integer

--@ column GRUPOSPRO.CNR_CODIGO
alter table grupospro add cnr_codigo integer

--@ column GRUPOSPRO.GEN_CODIGO
alter table grupospro add gen_codigo integer

--@ column GRUPOSPRO.NAF_CFOP
alter table grupospro add naf_cfop integer

--@ column GRUPOSPRO.NAF_CFOPENT
alter table grupospro add naf_cfopent integer

--@ column GRUPOSPRO.ICM_CODIGO
alter table grupospro add icm_codigo integer

--@ column GRUPOSPRO.ICA_CODIGO
alter table grupospro add ica_codigo integer

--@ column GRUPOSPRO.GRU_MODELOIMPRESSORA
alter table grupospro add gru_modeloimpressora integer

--@ column GRUPOSPRO.GRU_PAGINACODIGO
alter table grupospro add gru_paginacodigo integer

--@ column GRUPOSPRO.GRU_BAUDRATE
alter table grupospro add gru_baudrate integer

--@ column GRUPOSPRO.GRU_DATABITS
alter table grupospro add gru_databits integer

--@ column GRUPOSPRO.GRU_PARITY
alter table grupospro add gru_parity integer

--@ column GRUPOSPRO.GRU_STOPBITS
alter table grupospro add gru_stopbits integer

--@ column GRUPOSPRO.GRU_HANDSHAKE
alter table grupospro add gru_handshake integer

--@ column GRUPOSPRO.GRU_COMISSAO
alter table grupospro add gru_comissao numeric(18,2)

--@ column GRUPOSPRO.GRU_DESCONTO
alter table grupospro add gru_desconto numeric(18,2)

--@ column GRUPOSPRO.GRU_MARKUP
alter table grupospro add gru_markup numeric(18,2)

--@ column GRUPOSPRO.GRU_MARKUP2
alter table grupospro add gru_markup2 numeric(18,2)

--@ column GRUPOSPRO.GRU_COMISSAOCOR
alter table grupospro add gru_comissaocor numeric(18,2)

--@ column GRUPOSPRO.GRU_COMISSAOPRE
alter table grupospro add gru_comissaopre numeric(18,2)

--@ column GRUPOSPRO.GRU_COMISSAOSEGURO
alter table grupospro add gru_comissaoseguro numeric(18,2)

--@ column GRUPOSPRO.GRU_REDUCAOICMS
alter table grupospro add gru_reducaoicms numeric(18,2)

--@ column GRUPOSPRO.GRU_PERCICMS
alter table grupospro add gru_percicms numeric(18,2)

--@ column GRUPOSPRO.GRU_PERCIPI
alter table grupospro add gru_percipi numeric(18,2)

--@ column GRUPOSPRO.GRU_PERCMVA
alter table grupospro add gru_percmva numeric(18,4)

--@ column GRUPOSPRO.GRU_PERCICMSST_ATACADISTA
alter table grupospro add gru_percicmsst_atacadista numeric(18,4)

--@ column GRUPOSPRO.GRU_PERCICMSST_VAREJISTA
alter table grupospro add gru_percicmsst_varejista numeric(18,4)

--@ column GRUPOSPRO.GRU_NCM
alter table grupospro add gru_ncm varchar(10)

--@ column GRUPOSPRO.CAP_CODIGO
alter table grupospro add cap_codigo varchar(10)

--@ column GRUPOSPRO.GRU_TIPOITEM
alter table grupospro add gru_tipoitem varchar(2)

--@ column GRUPOSPRO.GRU_IMPOSTO
alter table grupospro add gru_imposto varchar(1)

--@ column GRUPOSPRO.GRU_GERACOMISSAO
alter table grupospro add gru_geracomissao varchar(1)

--@ column GRUPOSPRO.GRU_MOBILE
alter table grupospro add gru_mobile varchar(1)

--@ column GRUPOSPRO.GRU_CORTARPAPEL
alter table grupospro add gru_cortarpapel varchar(1)

--@ column GRUPOSPRO.GRU_TRADUZIRTAGS
alter table grupospro add gru_traduzirtags varchar(1)

--@ column GRUPOSPRO.GRU_HARDFLOW
alter table grupospro add gru_hardflow varchar(1)

--@ column GRUPOSPRO.GRU_SOFTFLOW
alter table grupospro add gru_softflow varchar(1)

--@ column GRUPOSPRO.GRU_PORTAIMPRESSORA
alter table grupospro add gru_portaimpressora varchar(300)

--@ table SETORESMETAS
create table setoresmetas (
  stm_mes integer not null,
  stm_ano integer not null,
  set_codigo integer not null,
  loj_codigo integer not null,
  stm_valormetavenda numeric(18,2),
  stm_qtdmetavenda numeric(18,2),
  stm_valormetacompra numeric(18,2),
  stm_qtdmetacompra numeric(18,2),
  stm_margemlucroliquido numeric(18,2),
  primary key (stm_ano, stm_mes, set_codigo, loj_codigo)
)

--@ table LINHASMETAS
create table linhasmetas (
  lim_mes integer not null,
  lim_ano integer not null,
  lin_codigo integer not null,
  loj_codigo integer not null,
  lim_valormetavenda numeric(18,2),
  lim_qtdmetavenda numeric(18,2),
  lim_valormetacompra numeric(18,2),
  lim_qtdmetacompra numeric(18,2),
  lim_margemlucroliquido numeric(18,2),
  primary key (lim_ano, lim_mes, lin_codigo, loj_codigo)
)

--@ table SECCAOMETAS
create table seccaometas (
  sem_mes integer not null,
  sem_ano integer not null,
  sec_codigo integer not null,
  loj_codigo integer not null,
  sem_valormetavenda numeric(18,2),
  sem_qtdmetavenda numeric(18,2),
  sem_valormetacompra numeric(18,2),
  sem_qtdmetacompra numeric(18,2),
  sem_margemlucroliquido numeric(18,2),
  primary key (sem_ano, sem_mes, sec_codigo, loj_codigo)
)

--@ table GRUPOSPROMETAS
create table gruposprometas (
  gpm_mes integer not null,
  gpm_ano integer not null,
  gru_codigo integer not null,
  loj_codigo integer not null,
  gpm_valormetavenda numeric(18,2),
  gpm_qtdmetavenda numeric(18,2),
  gpm_valormetacompra numeric(18,2),
  gpm_qtdmetacompra numeric(18,2),
  gpm_margemlucroliquido numeric(18,2),
  primary key (gpm_ano, gpm_mes, gru_codigo, loj_codigo)
)

--@ table FAIXASEGUROGRUPO
create table faixasegurogrupo (
  fsg_numero integer not null,
  gru_codigo integer not null,
  fsg_inicio numeric(18,2),
  fsg_final numeric(18,2),
  fsg_premioliquido numeric(18,2),
  fsg_piscofins numeric(18,2),
  fsg_iof numeric(18,2),
  fsg_remuneracao numeric(18,2),
  fsg_premiototal numeric(18,2),
  fsg_premioliquido2 numeric(18,2),
  fsg_piscofins2 numeric(18,2),
  fsg_iof2 numeric(18,2),
  fsg_remuneracao2 numeric(18,2),
  fsg_premiototal2 numeric(18,2),
  primary key (gru_codigo, fsg_numero)
)
