-- The reference tables that the workstations keep as local copies, and the columns those
-- copies carry that the tables above lack.

--@ column LOJAS.LOJ_ENDERECO
alter table lojas add loj_endereco varchar(50)

--@ column LOJAS.LOJ_CEP
alter table lojas add loj_cep varchar(9)

--@ column LOJAS.LOJ_BAIRRO
alter table lojas add loj_bairro varchar(40)

--@ column LOJAS.LOJ_FONE
alter table lojas add loj_fone varchar(12)

--@ column LOJAS.LOJ_CELULAR
alter table lojas add loj_celular varchar(12)

--@ column LOJAS.LOJ_FAX
alter table lojas add loj_fax varchar(12)

--@ column LOJAS.LOJ_CGF
alter table lojas add loj_cgf varchar(25)

--@ column LOJAS.LOJ_CONTATO
alter table lojas add loj_contato varchar(40)

--@ column LOJAS.LOJ_EMAIL
alter table lojas add loj_email varchar(50)

--@ column LOJAS.LOJ_SITE
alter table lojas add loj_site varchar(50)

--@ column LOJAS.LOJ_MARGEMFISCAL
alter table lojas add loj_margemfiscal numeric(18,2)

--@ column LOJAS.LOJ_ESTOQUEAPOIO
alter table lojas add loj_estoqueapoio varchar(1)

--@ column LOJAS.LOJ_SUPERSIMPLES
alter table lojas add loj_supersimples numeric(18,2)

--@ column LOJAS.LOJ_PIS
alter table lojas add loj_pis numeric(18,2)

--@ column LOJAS.LOJ_COMISSAO
alter table lojas add loj_comissao numeric(18,2)

--@ column LOJAS.LOJ_DESP_ADM
alter table lojas add loj_desp_adm numeric(18,2)

--@ column LOJAS.LOJ_COFINS
alter table lojas add loj_cofins numeric(18,2)

--@ column LOJAS.LOJ_INSC_MUNICIPAL
alter table lojas add loj_insc_municipal varchar(12)

--@ column LOJAS.LOJ_NUMERO
alter table lojas add loj_numero varchar(6)

--@ column LOJAS.LOJ_CODIGOCONTABIL
alter table lojas add loj_codigocontabil integer

--@ column LOJAS.LOJ_CNAE
alter table lojas add loj_cnae varchar(12)

--@ column LOJAS.LOJ_VALORMONTAGEM
alter table lojas add loj_valormontagem numeric(18,2)

--@ column LOJAS.LOJ_VALORENTREGA
alter table lojas add loj_valorentrega numeric(18,2)

--@ column LOJAS.LOJ_SUFRAMA
alter table lojas add loj_suframa varchar(9)

--@ column LOJAS.LOJ_DESP_VARIAVEIS
alter table lojas add loj_desp_variaveis numeric(18,2)

--@ column LOJAS.LOJ_CRT
alter table lojas add loj_crt varchar(1)

--@ column LOJAS.GPL_CODIGO
alter table lojas add gpl_codigo integer

--@ column LOJAS.LOJ_PRIMARIA
alter table lojas add loj_primaria varchar(40)

--@ column LOJAS.LOJ_NOME_PRIMARIO
alter table lojas add loj_nome_primario varchar(40)

--@ column LOJAS.CEN_CODIGO
alter table lojas add cen_codigo integer

--@ column LOJAS.LOJ_CRTPISCOFINS
alter table lojas add loj_crtpiscofins varchar(1)

--@ column LOJAS.LOJ_IRPJ
alter table lojas add loj_irpj numeric(18,2)

--@ column LOJAS.LOJ_CSLL
alter table lojas add loj_csll numeric(18,2)

--@ column LOJAS.LOJ_CODIGOMAT
alter table lojas add loj_codigomat integer

--@ column LOJAS.LOJ_CODATIVIDADE
alter table lojas add loj_codatividade varchar(15)

--@ column LOJAS.EXP_CODIGO
alter table lojas add exp_codigo varchar(40)

--@ column LOJAS.LOJ_COD_DCTF
alter table lojas add loj_cod_dctf varchar(10)

--@ column LOJAS.PRE_CODIGO
alter table lojas add pre_codigo integer

--@ column LOJAS.LOJ_FONESAC
alter table lojas add loj_fonesac varchar(14)

--@ column LOJAS.LOJ_ISS
alter table lojas add loj_iss numeric(18,2)

--@ column LOJAS.LOJ_INSS
alter table lojas add loj_inss numeric(18,2)

--@ column LOJAS.LOJ_COD_DCTF_PIS
alter table lojas add loj_cod_dctf_pis varchar(10)

--@ column LOJAS.LOJ_COD_DCTF_COFINS
alter table lojas add loj_cod_dctf_cofins varchar(10)

--@ column LOJAS.LOJ_QRCODE
alter table lojas add loj_qrcode varchar(200)

--@ column LOJAS.LOJ_CPP
alter table lojas add loj_cpp numeric(18,2)

--@ column LOJAS.LOJ_ESTOQUEATUAL
alter table lojas add loj_estoqueatual varchar(1)

--@ column LOJAS.LOJ_RNTRC
alter table lojas add loj_rntrc varchar(20)

--@ column LOJAS.LOJ_COMPL_ENDERECO
alter table lojas add loj_compl_endereco varchar(40)

--@ column LOJAS.LOJ_VALORPONTO
alter table lojas add loj_valorponto numeric(18,2)

--@ column LOJAS.LOJ_OBSNFE
alter table lojas add loj_obsnfe varchar(250)

--@ column LOJAS.LOJ_PERCCUSTOFINANCEIRO
alter table lojas add loj_perccustofinanceiro numeric(18,2)

--@ column LOJAS.LOJ_PERCPREMIACAO
alter table lojas add loj_percpremiacao numeric(18,2)

--@ column LOJAS.LOJ_PERCDEVOLUCAO
alter table lojas add loj_percdevolucao numeric(18,2)

--@ column LOJAS.LOJ_PERCPROPAGANDA
alter table lojas add loj_percpropaganda numeric(18,2)

--@ column LOJAS.LOJ_PERCICMSST
alter table lojas add loj_percicmsst numeric(18,2)

--@ column LOJAS.LOJ_DECRETO32900
alter table lojas add loj_decreto32900 varchar(1)

--@ column LOJAS.LOJ_CERT_AUTORIZACAO_SECAP
alter table lojas add loj_cert_autorizacao_secap varchar(50)

--@ column LOJAS.LOJ_PERCCOMISSAO
alter table lojas add loj_perccomissao numeric(18,2)

--@ column LOJAS.LOJ_TIPOCNAE
alter table lojas add loj_tipocnae varchar(1)

--@ column LOJAS.LOJ_SENHA_PRIMARIA
alter table lojas add loj_senha_primaria varchar(60)

--@ column MUNICIPIOS.EST_CODIGO
alter table municipios add est_codigo integer

--@ column FORMASPAG.FPG_DESCONTO
alter table formaspag add fpg_desconto numeric(18,2)

--@ column FORMASPAG.FPG_COMISSAO
alter table formaspag add fpg_comissao numeric(18,2)

--@ column FORMASPAG.FPG_DIASVENCIMENTO
alter table formaspag add fpg_diasvencimento numeric(18,2)

--@ column FORMASPAG.FPG_COBRANCA
alter table formaspag add fpg_cobranca varchar(1)

--@ column FORMASPAG.FPG_TAXAADM
alter table formaspag add fpg_taxaadm numeric(18,2)

--@ column FORMASPAG.FPG_ACRESCFINANCEIRO
alter table formaspag add fpg_acrescfinanceiro numeric(18,2)

--@ column FORMASPAG.FPG_TOTALIZAR_CAIXA
alter table formaspag add fpg_totalizar_caixa varchar(1)

--@ column FORMASPAG.FPG_TIPO
alter table formaspag add fpg_tipo varchar(1)

--@ column FORMASPAG.FPG_SITUACAO
alter table formaspag add fpg_situacao varchar(1)

--@ column FORMASPAG.FPG_QTDEMAXPARCELA
alter table formaspag add fpg_qtdemaxparcela integer

--@ column FORMASPAG.FPG_DESCONTOVENDA
alter table formaspag add fpg_descontovenda numeric(18,2)

--@ column FORMASPAG.CLI_CODIGO
alter table formaspag add cli_codigo integer

--@ column FORMASPAG.FPG_APROVACAO
alter table formaspag add fpg_aprovacao varchar(1)

--@ column FORMASPAG.FPG_TEF
alter table formaspag add fpg_tef varchar(1)

--@ column FORMASPAG.FPG_DESCONTOFINANCEIRO
alter table formaspag add fpg_descontofinanceiro numeric(18,2)

--@ column FORMASPAG.FPG_CARTAOPROPRIO
alter table formaspag add fpg_cartaoproprio varchar(1)

--@ column FORMASPAG.BAN_CONTA
alter table formaspag add ban_conta varchar(12)

--@ column FORMASPAG.FPG_QTDEMINPARCELA
alter table formaspag add fpg_qtdeminparcela integer

--@ column FORMASPAG.CMP_CODIGO
alter table formaspag add cmp_codigo integer

--@ column FORMASPAG.BCN_CODIGO
alter table formaspag add bcn_codigo integer

--@ column FORMASPAG.FPG_PIX
alter table formaspag add fpg_pix varchar(1)

--@ column FORMASPAG.CRE_CODIGO
alter table formaspag add cre_codigo integer

--@ column CREDORES.CRE_CNPJ
alter table credores add cre_cnpj varchar(25)

--@ column FUNCIONARIOS.FCA_CODIGO
alter table funcionarios add fca_codigo integer

--@ column FUNCIONARIOS.FUN_SALBASE
alter table funcionarios add fun_salbase numeric(18,2)

--@ column FUNCIONARIOS.FUN_COMISSAO
alter table funcionarios add fun_comissao numeric(18,2)

--@ column FUNCIONARIOS.FUN_DESCONTO
alter table funcionarios add fun_desconto numeric(18,2)

--@ column FUNCIONARIOS.FUN_VENDA
alter table funcionarios add fun_venda varchar(1)

--@ column FUNCIONARIOS.FUN_SITUACAO
alter table funcionarios add fun_situacao varchar(1)

--@ column FUNCIONARIOS.FUN_CPF
alter table funcionarios add fun_cpf varchar(11)

--@ column FUNCIONARIOS.FUN_COM_CONSIGNACAO
alter table funcionarios add fun_com_consignacao numeric(18,2)

--@ column FUNCIONARIOS.FUN_COM_CENTRADA
alter table funcionarios add fun_com_centrada numeric(18,2)

--@ column FUNCIONARIOS.FUN_COM_SENTRADA
alter table funcionarios add fun_com_sentrada numeric(18,2)

--@ column FUNCIONARIOS.CLI_CODIGO
alter table funcionarios add cli_codigo integer

--@ column FUNCIONARIOS.FUN_EMAIL
alter table funcionarios add fun_email varchar(60)

--@ column FUNCIONARIOS.FUN_FONE
alter table funcionarios add fun_fone varchar(12)

--@ column FUNCIONARIOS.GER_CODIGO
alter table funcionarios add ger_codigo integer

--@ column FUNCIONARIOS.FUN_COMISSAO_GERENTE
alter table funcionarios add fun_comissao_gerente numeric(18,2)

--@ column PRESTADORES.PRE_APELIDO
alter table prestadores add pre_apelido varchar(20)

--@ column PRESTADORES.PRE_ENDERECO
alter table prestadores add pre_endereco varchar(40)

--@ column PRESTADORES.PRE_NUMERO
alter table prestadores add pre_numero varchar(6)

--@ column PRESTADORES.PRE_BAIRRO
alter table prestadores add pre_bairro varchar(40)

--@ column PRESTADORES.PRE_UF
alter table prestadores add pre_uf varchar(2)

--@ column PRESTADORES.PRE_CEP
alter table prestadores add pre_cep varchar(9)

--@ column PRESTADORES.PRE_FONE
alter table prestadores add pre_fone varchar(12)

--@ column PRESTADORES.PRE_CELULAR
alter table prestadores add pre_celular varchar(12)

--@ column PRESTADORES.PRE_EMAIL
alter table prestadores add pre_email varchar(60)

--@ column PRESTADORES.PRE_CPF
alter table prestadores add pre_cpf varchar(11)

--@ column PRESTADORES.PRE_IDENTIDADE
alter table prestadores add pre_identidade varchar(25)

--@ column PRESTADORES.PRE_DATANASC
alter table prestadores add pre_datanasc date

--@ column PRESTADORES.FCA_CODIGO
alter table prestadores add fca_codigo integer

--@ column PRESTADORES.PRE_DATACADASTRO
alter table prestadores add pre_datacadastro date

--@ column PRESTADORES.PRE_DATAALTERACAO
alter table prestadores add pre_dataalteracao date

--@ column PRESTADORES.PRE_SALBASE
alter table prestadores add pre_salbase numeric(18,2)

--@ column PRESTADORES.PRE_COMISSAO
alter table prestadores add pre_comissao numeric(18,2)

--@ column PRESTADORES.LOJ_CODIGO
alter table prestadores add loj_codigo integer

--@ column PRESTADORES.PRE_SITUACAO
alter table prestadores add pre_situacao varchar(1)

--@ column PRESTADORES.PRE_CRC
alter table prestadores add pre_crc varchar(11)

--@ column PRESTADORES.PRE_CNPJ
alter table prestadores add pre_cnpj varchar(14)

--@ column PRESTADORES.MUN_CODIGO
alter table prestadores add mun_codigo integer

--@ table FUNCOES
create table funcoes (
  fca_nome varchar(40),
  fca_codigo integer not null,
  primary key (fca_codigo)
)

--@ column PLANOSPAG.PLP_COMISSAO
alter table planospag add plp_comissao numeric(18,2)

--@ column PLANOSPAG.PLP_INDICE
alter table planospag add plp_indice numeric(18,2)

--@ column PLANOSPAG.PLP_PERCINDICE
alter table planospag add plp_percindice numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESCONTO
alter table planospag add plp_percdesconto numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESCONTO_GER
alter table planospag add plp_percdesconto_ger numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESC_ENTRADA
alter table planospag add plp_percdesc_entrada numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESC_ENT_GER
alter table planospag add plp_percdesc_ent_ger numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAODEB_CENTRADA
alter table planospag add plp_cartaodeb_centrada numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAODEB_SENTRADA
alter table planospag add plp_cartaodeb_sentrada numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAOCRE_CENTRADA
alter table planospag add plp_cartaocre_centrada numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAOCRE_SENTRADA
alter table planospag add plp_cartaocre_sentrada numeric(18,2)

--@ column PLANOSPAG.PLP_SITUACAO
alter table planospag add plp_situacao varchar(1)

--@ column PLANOSPAG.PLP_INTERVALO
alter table planospag add plp_intervalo integer

--@ column PLANOSPAG.PLP_INTERVALOINICIAL
alter table planospag add plp_intervaloinicial integer

--@ column PLANOSPAG.PLP_DESCONTOVENDA
alter table planospag add plp_descontovenda numeric(18,2)

--@ column PLANOSPAG.PLP_ACRESCIMOVENDA
alter table planospag add plp_acrescimovenda numeric(18,2)

--@ column PLANOSPAG.PLP_DATABASE
alter table planospag add plp_database date

--@ column PLANOSPAG.PLP_PERCDESC_ENTRADA2
alter table planospag add plp_percdesc_entrada2 numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESCONTO2
alter table planospag add plp_percdesconto2 numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESC_ENT_GER2
alter table planospag add plp_percdesc_ent_ger2 numeric(18,2)

--@ column PLANOSPAG.PLP_PERCDESCONTO_GER2
alter table planospag add plp_percdesconto_ger2 numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAODEB_CENTRADA2
alter table planospag add plp_cartaodeb_centrada2 numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAODEB_SENTRADA2
alter table planospag add plp_cartaodeb_sentrada2 numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAOCRE_CENTRADA2
alter table planospag add plp_cartaocre_centrada2 numeric(18,2)

--@ column PLANOSPAG.PLP_CARTAOCRE_SENTRADA2
alter table planospag add plp_cartaocre_sentrada2 numeric(18,2)

--@ table JUROSMENSAL
create table jurosmensal (
  jme_ano integer not null,
  jme_juros numeric(18,2),
  jme_multa numeric(18,2),
  jme_descontoantecipadobanco numeric(18,2),
  jme_descontoantecipado numeric(18,2),
  primary key (jme_ano)
)

--@ column NATUREZASFISCAIS.NAF_OPERACAO
alter table naturezasfiscais add naf_operacao varchar(1)

--@ column NATUREZASFISCAIS.NAF_CALCULAICMS
alter table naturezasfiscais add naf_calculaicms varchar(1)

--@ column NATUREZASFISCAIS.ICM_CODIGO
alter table naturezasfiscais add icm_codigo integer

--@ column NATUREZASFISCAIS.PIS_CODIGO
alter table naturezasfiscais add pis_codigo integer

--@ column NATUREZASFISCAIS.COF_CODIGO
alter table naturezasfiscais add cof_codigo integer

--@ column NATUREZASFISCAIS.NAF_BAIXAESTOQUE
alter table naturezasfiscais add naf_baixaestoque varchar(1)

--@ column NATUREZASFISCAIS.NAF_CFOPINVERSOR
alter table naturezasfiscais add naf_cfopinversor integer

--@ column NATUREZASFISCAIS.NAF_PRECOTRANSF
alter table naturezasfiscais add naf_precotransf varchar(1)

--@ column NATUREZASFISCAIS.CNR_CODIGO
alter table naturezasfiscais add cnr_codigo integer

--@ column NATUREZASFISCAIS.NAF_CFOPAUX
alter table naturezasfiscais add naf_cfopaux integer

--@ column NATUREZASFISCAIS.IPI_CODIGO
alter table naturezasfiscais add ipi_codigo integer

--@ column ROTAS.ROT_VLRENTREGA
alter table rotas add rot_vlrentrega numeric(18,2)

--@ column CENTROS.GRC_CODIGO
alter table centros add grc_codigo integer

--@ column CENTROS.CEN_DESPESA
alter table centros add cen_despesa varchar(1)

--@ column CENTROS.BAN_CONTA
alter table centros add ban_conta varchar(12)

--@ column CENTROS.CEN_SITUACAO
alter table centros add cen_situacao varchar(1)

--@ table BANCOS
create table bancos (
  ban_conta varchar(12) not null,
  ban_agencia varchar(12),
  ban_banco varchar(30),
  ban_titular varchar(40),
  ban_dataabertura date,
  pcc_codigo varchar(30),
  ban_situacao varchar(1),
  loj_codigo integer,
  primary key (ban_conta)
)

--@ table FATORES
create table fatores (
  fat_codigo integer not null,
  plp_codigo integer,
  fpg_codigo integer,
  fat_juros numeric(18,2),
  fat_indiceacresc numeric(18,6),
  fat_indiceacresc_ent numeric(18,6),
  fat_indicedesc numeric(18,6),
  fat_diascarencia integer,
  fat_retencao numeric(18,2),
  fat_prazomedio varchar(1),
  loj_codigo integer,
  primary key (fat_codigo)
)

--@ table GRUPOSLOJAS
create table gruposlojas (
  gpl_codigo integer not null,
  gpl_descricao varchar(40),
  primary key (gpl_codigo)
)

--@ column MAQUINETAS.BAN_CONTA
alter table maquinetas add ban_conta varchar(12)

--@ column MAQUINETAS.LOJ_CODIGO
alter table maquinetas add loj_codigo integer

--@ column MAQUINETAS.MAQ_NUMERO
alter table maquinetas add maq_numero varchar(20)

--@ column CST_ICMS.ICC_CODIGO
alter table cst_icms add icc_codigo integer

--@ table CST_PIS
create table cst_pis (
  pis_codigo integer not null,
  pis_descricao varchar(100),
  cnr_codigo integer,
  pcc_codigo varchar(30),
  pcd_codigo varchar(30),
  primary key (pis_codigo)
)

--@ table CST_IPI
create table cst_ipi (
  ipi_codigo integer not null,
  ipi_descricao varchar(40),
  primary key (ipi_codigo)
)

--@ table CST_COFINS
create table cst_cofins (
  cof_codigo integer not null,
  cof_descricao varchar(100),
  cnr_codigo integer,
  pcc_codigo varchar(30),
  pcd_codigo varchar(30),
  primary key (cof_codigo)
)

--@ table GENEROS
create table generos (
  gen_codigo integer not null,
  gen_descricao varchar(100),
  primary key (gen_codigo)
)

--@ column VEICULOS.VEI_MODELO
alter table veiculos add vei_modelo varchar(40)

--@ column VEICULOS.VEI_UF
alter table veiculos add vei_uf varchar(2)

--@ column VEICULOS.VEI_SITUACAO
alter table veiculos add vei_situacao varchar(1)

--@ table PRAZOSPAG
create table prazospag (
  prp_codigo integer not null,
  prp_descricao varchar(30),
  prp_situacao varchar(1),
  prp_desconto numeric(18,2),
  prp_comissao numeric(18,2),
  primary key (prp_codigo)
)

--@ table CODIGOSNATUREZASRECEITAS
create table codigosnaturezasreceitas (
  cnr_codigo integer,
  cst_codigo integer,
  cnr_id integer not null,
  cnr_descricao varchar(200),
  primary key (cnr_id)
)

--@ table CODIGOSATIVIDADES_PROD_SERVICOS
create table codigosatividades_prod_servicos (
  cap_codigo varchar(10) not null,
  cap_descricao varchar(255),
  cap_ncm varchar(10),
  cap_aliq numeric(18,2),
  cap_inicio date,
  cap_termino date,
  primary key (cap_codigo)
)

--@ table TABELA_FONTE_IBPTAX
create table tabela_fonte_ibptax (
  tci_uf varchar(2) not null,
  tci_ncm varchar(20) not null,
  tci_aliqnac numeric(18,2),
  tci_aliqint numeric(18,2),
  tci_aliqest numeric(18,2),
  tci_aliqmun numeric(18,2),
  tci_chave varchar(20),
  primary key (tci_uf, tci_ncm)
)

--@ table PAISES
create table paises (
  pai_codigo integer not null,
  pai_nome varchar(40),
  primary key (pai_codigo)
)

--@ table SOFTHOUSE
create table softhouse (
  sof_codigo integer not null,
  sof_cnpj varchar(14),
  sof_nome varchar(40),
  sof_fantasia varchar(40),
  sof_cep varchar(10),
  sof_endereco varchar(50),
  sof_compl_end varchar(30),
  sof_numero varchar(6),
  sof_bairro varchar(40),
  mun_codigo integer,
  sof_uf varchar(2),
  sof_fone1 varchar(12),
  sof_i_estadual varchar(14),
  sof_i_municipal varchar(14),
  sof_nome_aplicacao varchar(40),
  sof_nome_executavel varchar(40),
  sof_versao varchar(10),
  sof_md5 varchar(32),
  sof_versao_roteiro varchar(4),
  sof_contato varchar(40),
  sof_num_laudo varchar(30),
  primary key (sof_codigo)
)

--@ column SEGURADORAS.SEG_FANTASIA
alter table seguradoras add seg_fantasia varchar(40)

--@ column SEGURADORAS.SEG_ENDERECO
alter table seguradoras add seg_endereco varchar(40)

--@ column SEGURADORAS.SEG_BAIRRO
alter table seguradoras add seg_bairro varchar(40)

--@ column SEGURADORAS.SEG_UF
alter table seguradoras add seg_uf varchar(2)

--@ column SEGURADORAS.SEG_CONTATO
alter table seguradoras add seg_contato varchar(20)

--@ column SEGURADORAS.SEG_CEP
alter table seguradoras add seg_cep varchar(9)

--@ column SEGURADORAS.SEG_CNPJ
alter table seguradoras add seg_cnpj varchar(18)

--@ column SEGURADORAS.SEG_CGF
alter table seguradoras add seg_cgf varchar(25)

--@ column SEGURADORAS.SEG_FONE
alter table seguradoras add seg_fone varchar(13)

--@ column SEGURADORAS.SEG_CELULAR
alter table seguradoras add seg_celular varchar(13)

--@ column SEGURADORAS.SEG_FAX
alter table seguradoras add seg_fax varchar(13)

--@ column SEGURADORAS.SEG_EMAIL
alter table seguradoras add seg_email varchar(60)

--@ column SEGURADORAS.SEG_DATACADASTRO
alter table seguradoras add seg_datacadastro date

--@ column SEGURADORAS.SEG_COMPL_ENDERECO
alter table seguradoras add seg_compl_endereco varchar(40)

--@ column SEGURADORAS.SEG_NUMERO
alter table seguradoras add seg_numero varchar(6)

--@ column SEGURADORAS.MUN_CODIGO
alter table seguradoras add mun_codigo integer

--@ table AMBIENTES
create table ambientes (
  amb_codigo integer not null,
  amb_descricao varchar(40),
  primary key (amb_codigo)
)

--@ table CARTASCOBRANCAS
create table cartascobrancas (
  car_numero integer not null,
  car_data date,
  car_titulo varchar(40),
  car_texto blob sub_type 1 segment size 80,
  primary key (car_numero)
)

--@ table TERMINAIS_IMPRESSOES
create table terminais_impressoes (
  tim_codigo integer not null,
  loj_codigo integer,
  tim_equipamento varchar(40),
  tim_localizacao varchar(40),
  tim_endereco varchar(100),
  primary key (tim_codigo)
)

--@ table TABELA_CEST
create table tabela_cest (
  cis_codigo integer not null,
  cis_ncm varchar(8),
  cis_cest varchar(7),
  cis_descricao varchar(512),
  primary key (cis_codigo)
)

--@ table REGIONAISLOJAS
create table regionaislojas (
  rgl_codigo integer not null,
  rgl_descricao varchar(60),
  rgl_idlojas varchar(60),
  primary key (rgl_codigo)
)
