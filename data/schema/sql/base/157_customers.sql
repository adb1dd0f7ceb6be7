-- Customers with their references, instalment limits per store and contacts; routes with their
-- staff; spouses, employers, references, municipalities and countries.

--@ column CLIENTES.EMP_CODIGO
alter table clientes add emp_codigo integer

--@ column CLIENTES.ROT_CODIGO
alter table clientes add rot_codigo integer

--@ column CLIENTES.LOJ_CODIGO
alter table clientes add loj_codigo integer

--@ column CLIENTES.PAI_CODIGO
alter table clientes add pai_codigo integer

--@ column CLIENTES.MUN_CODENT
alter table clientes add mun_codent integer

--@ column CLIENTES.MUN_CODCOB
alter table clientes add mun_codcob integer

--@ column CLIENTES.CLI_TEMPOTRAB
alter table clientes add cli_tempotrab integer

--@ column CLIENTES.CLI_DIAVENC
alter table clientes add cli_diavenc integer

--@ column CLIENTES.FUN_CODIGO
alter table clientes add fun_codigo integer

--@ column CLIENTES.USU_CODIGO
alter table clientes add usu_codigo integer

--@ column CLIENTES.OPT_CODIGO1
alter table clientes add opt_codigo1 integer

--@ column CLIENTES.OPT_CODIGO2
alter table clientes add opt_codigo2 integer

--@ column CLIENTES.BAS_CODIGO
alter table clientes add bas_codigo integer

--@ column CLIENTES.GPL_CODIGO
alter table clientes add gpl_codigo integer

--@ column CLIENTES.CCA_CODIGO
alter table clientes add cca_codigo integer

--@ column CLIENTES.PRE_CODIGO
alter table clientes add pre_codigo integer

--@ column CLIENTES.CLI_CODIGOCONTABIL
alter table clientes add cli_codigocontabil integer

--@ column CLIENTES.CLI_ENDERECO_ENT
alter table clientes add cli_endereco_ent varchar(60)

--@ column CLIENTES.CLI_ENDERECO_COB
alter table clientes add cli_endereco_cob varchar(60)

--@ column CLIENTES.CLI_COMPL_ENDERECO_ENT
alter table clientes add cli_compl_endereco_ent varchar(40)

--@ column CLIENTES.CLI_BAIRRO_ENT
alter table clientes add cli_bairro_ent varchar(40)

--@ column CLIENTES.CLI_COMPL_ENDERECO_COB
alter table clientes add cli_compl_endereco_cob varchar(40)

--@ column CLIENTES.CLI_BAIRRO_COB
alter table clientes add cli_bairro_cob varchar(40)

--@ column CLIENTES.CLI_TABPLPVENDA
alter table clientes add cli_tabplpvenda varchar(40)

--@ column CLIENTES.CLI_CEP_ENT
alter table clientes add cli_cep_ent varchar(9)

--@ column CLIENTES.CLI_CEP_COB
alter table clientes add cli_cep_cob varchar(9)

--@ column CLIENTES.CLI_SUFRAMA
alter table clientes add cli_suframa varchar(9)

--@ column CLIENTES.CLI_NUMERO_ENT
alter table clientes add cli_numero_ent varchar(10)

--@ column CLIENTES.CLI_NUMERO_COB
alter table clientes add cli_numero_cob varchar(10)

--@ column CLIENTES.CLI_ORGAOID
alter table clientes add cli_orgaoid varchar(10)

--@ column CLIENTES.CLI_UF_ENT
alter table clientes add cli_uf_ent varchar(2)

--@ column CLIENTES.CLI_UF_COB
alter table clientes add cli_uf_cob varchar(2)

--@ column CLIENTES.CLI_ORGAOUFID
alter table clientes add cli_orgaoufid varchar(2)

--@ column CLIENTES.CLI_DECRETO
alter table clientes add cli_decreto varchar(200)

--@ column CLIENTES.CLI_LATITUDE
alter table clientes add cli_latitude numeric(18,6)

--@ column CLIENTES.CLI_LONGITUDE
alter table clientes add cli_longitude numeric(18,6)

--@ column CLIENTES.CLI_END_MESMO_ENT
alter table clientes add cli_end_mesmo_ent varchar(1)

--@ column CLIENTES.CLI_END_MESMO_COB
alter table clientes add cli_end_mesmo_cob varchar(1)

--@ column CLIENTES.CLI_TIPO
alter table clientes add cli_tipo varchar(1)

--@ column CLIENTES.CLI_CRT
alter table clientes add cli_crt varchar(1)

--@ column CLIENTES.CLI_TIPOCNAE
alter table clientes add cli_tipocnae varchar(1)

--@ column CLIENTES.CLI_REGIMEESPECIALICMSST
alter table clientes add cli_regimeespecialicmsst varchar(1)

--@ column CLIENTES.CLI_SEXO
alter table clientes add cli_sexo varchar(1)

--@ column CLIENTES.CLI_ESTADOCIVIL
alter table clientes add cli_estadocivil varchar(1)

--@ column CLIENTES.CLI_TIPORESIDENCIA
alter table clientes add cli_tiporesidencia varchar(1)

--@ column CLIENTES.CLI_VEIOLOJA
alter table clientes add cli_veioloja varchar(1)

--@ column CLIENTES.CLI_GOSTOULOJA
alter table clientes add cli_gostouloja varchar(1)

--@ column CLIENTES.CLI_CONCEITO
alter table clientes add cli_conceito varchar(1)

--@ column CLIENTES.CLI_CARTAO
alter table clientes add cli_cartao varchar(1)

--@ column CLIENTES.CLI_CARTACOBRANCA
alter table clientes add cli_cartacobranca varchar(1)

--@ column CLIENTES.CLI_ESPECIAL
alter table clientes add cli_especial varchar(1)

--@ column CLIENTES.CLI_SERASA
alter table clientes add cli_serasa varchar(1)

--@ column CLIENTES.CLI_BOLETO
alter table clientes add cli_boleto varchar(1)

--@ column CLIENTES.CLI_RETERISS
alter table clientes add cli_reteriss varchar(1)

--@ column CLIENTES.CLI_COBRANCA
alter table clientes add cli_cobranca varchar(1)

--@ column CLIENTES.CLI_CLUBEFIDELIDADE
alter table clientes add cli_clubefidelidade varchar(1)

--@ column CLIENTES.CLI_EMITENFS
alter table clientes add cli_emitenfs varchar(1)

--@ column CLIENTES.CLI_IMPRIMIULGPD
alter table clientes add cli_imprimiulgpd varchar(1)

--@ column CLIENTES.CLI_VENDAAPRAZO
alter table clientes add cli_vendaaprazo varchar(1)

--@ column CLIENTES.CLI_PACOTERAVO
alter table clientes add cli_pacoteravo varchar(1)

--@ column CLIENTES.CLI_NATURALIDADE
alter table clientes add cli_naturalidade varchar(25)

--@ column CLIENTES.CLI_DTEMISSAOID
alter table clientes add cli_dtemissaoid date

--@ column CLIENTES.CLI_DATAABERTURA
alter table clientes add cli_dataabertura date

--@ column CLIENTES.CLI_DATANASC
alter table clientes add cli_datanasc date

--@ column CLIENTES.CLI_DATAADMISSAO
alter table clientes add cli_dataadmissao date

--@ column CLIENTES.CLI_DATASMS
alter table clientes add cli_datasms date

--@ column CLIENTES.CLI_DATACADASTRO
alter table clientes add cli_datacadastro date

--@ column CLIENTES.CLI_DATAALTERACAO
alter table clientes add cli_dataalteracao date

--@ column CLIENTES.CLI_IM
alter table clientes add cli_im varchar(20)

--@ column CLIENTES.CLI_IDESTRANGEIRO
alter table clientes add cli_idestrangeiro varchar(20)

--@ column CLIENTES.CLI_CARGO
alter table clientes add cli_cargo varchar(40)

--@ column CLIENTES.CLI_NACIONALIDADE
alter table clientes add cli_nacionalidade varchar(15)

--@ column CLIENTES.CLI_TEMPO
alter table clientes add cli_tempo varchar(15)

--@ column CLIENTES.CLI_VRALUGUEL
alter table clientes add cli_vraluguel numeric(18,2)

--@ column CLIENTES.CLI_LIMITE_PARCELA
alter table clientes add cli_limite_parcela numeric(18,2)

--@ column CLIENTES.CLI_PERCACRESC
alter table clientes add cli_percacresc numeric(18,2)

--@ column CLIENTES.CLI_PERCDESC
alter table clientes add cli_percdesc numeric(18,2)

--@ column CLIENTES.CLI_PERCDESCFINANCEIRO
alter table clientes add cli_percdescfinanceiro numeric(18,2)

--@ column CLIENTES.CLI_PERCAGREGACAOSUBST
alter table clientes add cli_percagregacaosubst numeric(18,2)

--@ column CLIENTES.CLI_PERCICMS
alter table clientes add cli_percicms numeric(18,2)

--@ column CLIENTES.CLI_PERCEMISSAONFE
alter table clientes add cli_percemissaonfe numeric(18,2)

--@ column CLIENTES.CLI_PERCMENSAL
alter table clientes add cli_percmensal numeric(18,2)

--@ column CLIENTES.CLI_VRMENSALIDADE
alter table clientes add cli_vrmensalidade numeric(18,2)

--@ column CLIENTES.CLI_COMISSAO
alter table clientes add cli_comissao numeric(18,5)

--@ column CLIENTES.CLI_PRODUTOPROXCOMPRA
alter table clientes add cli_produtoproxcompra varchar(100)

--@ column CLIENTES.CLI_TABFPGVENDA
alter table clientes add cli_tabfpgvenda varchar(100)

--@ column CLIENTES.CLI_HORA
alter table clientes add cli_hora time

--@ column CLIENTES.CLI_INFO_DIVERSAS
alter table clientes add cli_info_diversas blob sub_type text

--@ column CLIENTES.CLI_OBS
alter table clientes add cli_obs blob sub_type text

--@ table REFCOMERCIAIS
create table refcomerciais (
  cli_codigo integer not null,
  ref_codigo integer not null,
  rfc_vrcomprometido numeric(18,2),
  primary key (cli_codigo, ref_codigo)
)

--@ table CLI_LIMITE_PARCELA
create table cli_limite_parcela (
  cli_codigo integer not null,
  loj_codigo integer not null,
  clp_valor numeric(18,2),
  clp_limiteloja numeric(18,2),
  clp_grupolojas varchar(100),
  primary key (cli_codigo, loj_codigo)
)

--@ table CONTATOSCLIENTES
create table contatosclientes (
  ctc_codigo integer not null,
  cli_codigo integer not null,
  ctc_nome varchar(40),
  ctc_cargo varchar(40),
  ctc_departamento varchar(30),
  ctc_email varchar(60),
  ctc_fone1 varchar(12),
  ctc_fone2 varchar(12),
  ctc_fone3 varchar(12),
  ctc_celular1 varchar(12),
  ctc_celular2 varchar(12),
  ctc_obs varchar(100),
  primary key (ctc_codigo, cli_codigo)
)

--@ column ROTAS.ZON_CODIGO
alter table rotas add zon_codigo integer

--@ column ROTAS.ROT_VLRENTREGACOMPRA
alter table rotas add rot_vlrentregacompra numeric(18,2)

--@ table LOTACAOROTASFUNCIONARIOS
create table lotacaorotasfuncionarios (
  rot_codigo integer not null,
  fun_codigo integer not null,
  primary key (rot_codigo, fun_codigo)
)

--@ table LOTACAOROTAS
create table lotacaorotas (
  rot_codigo integer not null,
  pre_codigo integer not null,
  primary key (rot_codigo, pre_codigo)
)

--@ column CONJUGES.COJ_TRABALHO
alter table conjuges add coj_trabalho varchar(40)

--@ column CONJUGES.COJ_PROFISSAO
alter table conjuges add coj_profissao varchar(40)

--@ column CONJUGES.COJ_ENDERECO
alter table conjuges add coj_endereco varchar(40)

--@ column CONJUGES.COJ_FONE
alter table conjuges add coj_fone varchar(12)

--@ column CONJUGES.COJ_CPF
alter table conjuges add coj_cpf varchar(11)

--@ column CONJUGES.COJ_IDENTIDADE
alter table conjuges add coj_identidade varchar(25)

--@ column CONJUGES.COJ_RENDA
alter table conjuges add coj_renda numeric(18,2)

--@ column CONJUGES.COJ_TEMPOTRAB
alter table conjuges add coj_tempotrab integer

--@ column CONJUGES.COJ_NUMERO
alter table conjuges add coj_numero varchar(6)

--@ column EMPRESAS.EMP_ENDERECO
alter table empresas add emp_endereco varchar(40)

--@ column EMPRESAS.EMP_BAIRRO
alter table empresas add emp_bairro varchar(40)

--@ column EMPRESAS.EMP_CIDADE
alter table empresas add emp_cidade varchar(30)

--@ column EMPRESAS.EMP_FONE
alter table empresas add emp_fone varchar(12)

--@ column EMPRESAS.EMP_NUMERO
alter table empresas add emp_numero varchar(6)

--@ column EMPRESAS.EMP_CEP
alter table empresas add emp_cep varchar(9)

--@ column EMPRESAS.EMP_UF
alter table empresas add emp_uf varchar(2)
