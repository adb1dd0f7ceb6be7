-- The product as other forms read and write it, with its stock and prices per store.

--@ column PRODUTOS.PRO_CODIGOBAR
alter table produtos add pro_codigobar varchar(30)

--@ column PRODUTOS.PRO_REF
alter table produtos add pro_ref varchar(30)

--@ column PRODUTOS.FAB_CODIGO
alter table produtos add fab_codigo varchar(30)

--@ column PRODUTOS.PRO_EAN
alter table produtos add pro_ean varchar(14)

--@ column PRODUTOS.PRO_TAM
alter table produtos add pro_tam varchar(20)

--@ column PRODUTOS.PRO_UNIDADETRIBUTAVEL
alter table produtos add pro_unidadetributavel varchar(20)

--@ column PRODUTOS.PRO_ESPECIFICACAO
alter table produtos add pro_especificacao varchar(3000)

--@ column PRODUTOS.PRO_INFADICIONAIS
alter table produtos add pro_infadicionais varchar(300)

--@ column PRODUTOS.PRO_CODSERVICOMUNICIPIO
alter table produtos add pro_codservicomunicipio varchar(15)

--@ column PRODUTOS.ANP_CODIGO
alter table produtos add anp_codigo varchar(12)

--@ column PRODUTOS.PRO_TITULONS
alter table produtos add pro_titulons varchar(6)

--@ column PRODUTOS.CRE_CODIGO
alter table produtos add cre_codigo integer

--@ column PRODUTOS.COM_CODIGO
alter table produtos add com_codigo integer

--@ column PRODUTOS.COR_CODIGO
alter table produtos add cor_codigo integer

--@ column PRODUTOS.TPV_CODIGO
alter table produtos add tpv_codigo integer

--@ column PRODUTOS.EPV_CODIGO
alter table produtos add epv_codigo integer

--@ column PRODUTOS.PIN_CODIGO
alter table produtos add pin_codigo integer

--@ column PRODUTOS.ICA_CODIGO
alter table produtos add ica_codigo integer

--@ column PRODUTOS.CLT_CODIGO
alter table produtos add clt_codigo integer

--@ column PRODUTOS.BEM_NUMERO
alter table produtos add bem_numero integer

--@ column PRODUTOS.PRO_ETIQ
alter table produtos add pro_etiq integer

--@ column PRODUTOS.PRO_PRAZOGARANTIA
alter table produtos add pro_prazogarantia integer

--@ column PRODUTOS.PRO_NOPASSAGEIROS
alter table produtos add pro_nopassageiros integer

--@ column PRODUTOS.PRO_VOLUMES
alter table produtos add pro_volumes integer

--@ column PRODUTOS.PRO_TABELA
alter table produtos add pro_tabela varchar(1)

--@ column PRODUTOS.PRO_ESTOQUE
alter table produtos add pro_estoque varchar(1)

--@ column PRODUTOS.PRO_IAT
alter table produtos add pro_iat varchar(1)

--@ column PRODUTOS.PRO_BALANCA
alter table produtos add pro_balanca varchar(1)

--@ column PRODUTOS.PRO_FRACIONADO
alter table produtos add pro_fracionado varchar(1)

--@ column PRODUTOS.PRO_GARANTIAESTENDIDA
alter table produtos add pro_garantiaestendida varchar(1)

--@ column PRODUTOS.PRO_ROTATIVIDADE
alter table produtos add pro_rotatividade varchar(1)

--@ column PRODUTOS.PRO_COZINHA
alter table produtos add pro_cozinha varchar(1)

--@ column PRODUTOS.PRO_AGUARDAFABRICA
alter table produtos add pro_aguardafabrica varchar(1)

--@ column PRODUTOS.PRO_AF_ATRELAVENDAFORNEC
alter table produtos add pro_af_atrelavendafornec varchar(1)

--@ column PRODUTOS.PRO_PRECOESCALONADO
alter table produtos add pro_precoescalonado varchar(1)

--@ column PRODUTOS.PRO_GRADE
alter table produtos add pro_grade varchar(1)

--@ column PRODUTOS.PRO_UNIDMEDIDA
alter table produtos add pro_unidmedida varchar(1)

--@ column PRODUTOS.PRO_UNIDADE
alter table produtos add pro_unidade varchar(3)

--@ column PRODUTOS.PRO_PRCCOMPRALIQUIDO
alter table produtos add pro_prccompraliquido numeric(18,4)

--@ column PRODUTOS.PRO_PRCTRANSFERENCIA
alter table produtos add pro_prctransferencia numeric(18,4)

--@ column PRODUTOS.PRO_PERCICMSSTCOMPRAII
alter table produtos add pro_percicmsstcompraii numeric(18,4)

--@ column PRODUTOS.PRO_ICMS
alter table produtos add pro_icms numeric(18,2)

--@ column PRODUTOS.PRO_ICMSANT
alter table produtos add pro_icmsant numeric(18,2)

--@ column PRODUTOS.PRO_ICMSST
alter table produtos add pro_icmsst numeric(18,2)

--@ column PRODUTOS.PRO_IPI
alter table produtos add pro_ipi numeric(18,2)

--@ column PRODUTOS.PRO_REDUCAOICMS2
alter table produtos add pro_reducaoicms2 numeric(18,2)

--@ column PRODUTOS.PRO_REDUCAOICMS3
alter table produtos add pro_reducaoicms3 numeric(18,2)

--@ column PRODUTOS.PRO_REDUCAOICMS4
alter table produtos add pro_reducaoicms4 numeric(18,2)

--@ column PRODUTOS.PRO_CREDITOICMS
alter table produtos add pro_creditoicms numeric(18,2)

--@ column PRODUTOS.PRO_FRETEAVULSO
alter table produtos add pro_freteavulso numeric(18,2)

--@ column PRODUTOS.PRO_FRETEFISCAL
alter table produtos add pro_fretefiscal numeric(18,2)

--@ column PRODUTOS.PRO_PERCAGREGACAOSUBST
alter table produtos add pro_percagregacaosubst numeric(18,2)

--@ column PRODUTOS.PRO_MAVISTA
alter table produtos add pro_mavista numeric(18,2)

--@ column PRODUTOS.PRO_MAPRAZO
alter table produtos add pro_maprazo numeric(18,2)

--@ column PRODUTOS.PRO_MPRECO3
alter table produtos add pro_mpreco3 numeric(18,2)

--@ column PRODUTOS.PRO_MPRECO4
alter table produtos add pro_mpreco4 numeric(18,2)

--@ column PRODUTOS.PRO_PERCJUROS
alter table produtos add pro_percjuros numeric(18,2)

--@ column PRODUTOS.PRO_PERCINADIMPLENCIA
alter table produtos add pro_percinadimplencia numeric(18,2)

--@ column PRODUTOS.PRO_PERCDESPADMVENDA
alter table produtos add pro_percdespadmvenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCENTREGA
alter table produtos add pro_percentrega numeric(18,2)

--@ column PRODUTOS.PRO_PERCCOMISSAOVENDA
alter table produtos add pro_perccomissaovenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCPREMIACAO
alter table produtos add pro_percpremiacao numeric(18,2)

--@ column PRODUTOS.PRO_PERCIMPOSTOS
alter table produtos add pro_percimpostos numeric(18,2)

--@ column PRODUTOS.PRO_UNIDCOMPRA
alter table produtos add pro_unidcompra numeric(18,2)

--@ column PRODUTOS.PRO_EMBALAGEM
alter table produtos add pro_embalagem numeric(18,2)

--@ column PRODUTOS.PRO_QTDTRIBUTAVELPADRAO
alter table produtos add pro_qtdtributavelpadrao numeric(18,2)

--@ column PRODUTOS.PRO_QTDUNIDADEMEDIDA
alter table produtos add pro_qtdunidademedida numeric(18,2)

--@ column PRODUTOS.PRO_LARGURA
alter table produtos add pro_largura numeric(18,2)

--@ column PRODUTOS.PRO_CMT
alter table produtos add pro_cmt numeric(18,2)

--@ column PRODUTOS.PRO_ADREMICMS
alter table produtos add pro_adremicms numeric(18,5)

--@ column PRODUTOS.PRO_PESO
alter table produtos add pro_peso numeric(18,3)

--@ column PRODUTOS.PRO_PESOLIQUIDO
alter table produtos add pro_pesoliquido numeric(18,3)

--@ column PRODUTOS.PRO_COMPRIMENTO
alter table produtos add pro_comprimento numeric(18,4)

--@ column PRODUTOS.PRO_ALTURA
alter table produtos add pro_altura numeric(18,4)

--@ column PRODUTOS.PRO_METRAGEM
alter table produtos add pro_metragem numeric(18,4)

--@ column PRODUTOS.PRO_UNIDBAIXA
alter table produtos add pro_unidbaixa numeric(18,4)

--@ column PRODUTOS.PRO_POTMOTORCV
alter table produtos add pro_potmotorcv varchar(4)

--@ column PRODUTOS.PRO_CCMOTOR
alter table produtos add pro_ccmotor varchar(4)

--@ column PRODUTOS.PRO_DISTANCIAEIXOS
alter table produtos add pro_distanciaeixos varchar(4)

--@ column PRODUTOS.PRO_NOSERIE
alter table produtos add pro_noserie varchar(9)

--@ column PRODUTOS.PRO_DATAALTERACAO
alter table produtos add pro_dataalteracao date

--@ column ESTOQUE.EST_AVULSO
alter table estoque add est_avulso numeric(18,2)

--@ column ESTOQUE.EST_FISICO
alter table estoque add est_fisico numeric(18,2)

--@ column ESTOQUE.EST_MOSTRUARIO
alter table estoque add est_mostruario numeric(18,2)

--@ column ESTOQUE.EST_TRANSITO
alter table estoque add est_transito numeric(18,4)

--@ column ESTOQUE.PRO_DTULTCOMPRA
alter table estoque add pro_dtultcompra date

--@ column ESTOQUE.PRO_PRECOP1
alter table estoque add pro_precop1 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP2
alter table estoque add pro_precop2 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP3
alter table estoque add pro_precop3 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP4
alter table estoque add pro_precop4 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP5
alter table estoque add pro_precop5 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP6
alter table estoque add pro_precop6 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP7
alter table estoque add pro_precop7 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP8
alter table estoque add pro_precop8 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP9
alter table estoque add pro_precop9 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP10
alter table estoque add pro_precop10 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP11
alter table estoque add pro_precop11 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOP12
alter table estoque add pro_precop12 numeric(18,4)

--@ column ESTOQUE.PRO_QTULTCOMPRA
alter table estoque add pro_qtultcompra numeric(18,4)

--@ column ESTOQUE.PRO_PERCIPI
alter table estoque add pro_percipi numeric(18,4)

--@ column ESTOQUE.PRO_PERCICMSST_ATACADISTA
alter table estoque add pro_percicmsst_atacadista numeric(18,4)

--@ column ESTOQUE.PRO_PERCICMSST_VAREJISTA
alter table estoque add pro_percicmsst_varejista numeric(18,4)

--@ column ESTOQUE.PRO_PERCMVA
alter table estoque add pro_percmva numeric(18,4)

--@ column ESTOQUE.EST_QTDINI1
alter table estoque add est_qtdini1 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI2
alter table estoque add est_qtdini2 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI3
alter table estoque add est_qtdini3 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI4
alter table estoque add est_qtdini4 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI5
alter table estoque add est_qtdini5 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI6
alter table estoque add est_qtdini6 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI7
alter table estoque add est_qtdini7 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI8
alter table estoque add est_qtdini8 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI9
alter table estoque add est_qtdini9 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI10
alter table estoque add est_qtdini10 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI11
alter table estoque add est_qtdini11 numeric(18,2)

--@ column ESTOQUE.EST_QTDINI12
alter table estoque add est_qtdini12 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN1
alter table estoque add est_qtdfin1 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN2
alter table estoque add est_qtdfin2 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN3
alter table estoque add est_qtdfin3 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN4
alter table estoque add est_qtdfin4 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN5
alter table estoque add est_qtdfin5 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN6
alter table estoque add est_qtdfin6 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN7
alter table estoque add est_qtdfin7 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN8
alter table estoque add est_qtdfin8 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN9
alter table estoque add est_qtdfin9 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN10
alter table estoque add est_qtdfin10 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN11
alter table estoque add est_qtdfin11 numeric(18,2)

--@ column ESTOQUE.EST_QTDFIN12
alter table estoque add est_qtdfin12 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC1
alter table estoque add pro_percdesc1 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC2
alter table estoque add pro_percdesc2 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC3
alter table estoque add pro_percdesc3 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC4
alter table estoque add pro_percdesc4 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC5
alter table estoque add pro_percdesc5 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC6
alter table estoque add pro_percdesc6 numeric(18,2)

--@ column ESTOQUE.PRO_PRCMEDIO
alter table estoque add pro_prcmedio numeric(18,2)

--@ column ESTOQUE.PRO_ALIQAUX
alter table estoque add pro_aliqaux numeric(18,2)

--@ column ESTOQUE.CAP_CODIGO
alter table estoque add cap_codigo varchar(10)

--@ column ESTOQUE.PRO_EMITEFISCO
alter table estoque add pro_emitefisco varchar(1)

--@ column PROD_GRADES.PRG_CODIGO
alter table prod_grades add prg_codigo varchar(14)

--@ column ESTOQUE_GRADES.PRG_CODIGO
alter table estoque_grades add prg_codigo varchar(14)

--@ column ESTOQUE_GRADES.ESG_APOIO
alter table estoque_grades add esg_apoio numeric(18,4)

--@ column ESTOQUE_GRADES.ESG_RESERVA
alter table estoque_grades add esg_reserva numeric(18,4)

--@ column SERIAIS.COM_NUMERO
alter table seriais add com_numero integer

--@ column SERIAIS.SER_ANOFABMOD
alter table seriais add ser_anofabmod varchar(9)

--@ column SERIAIS.SER_NUMITEMCOM
alter table seriais add ser_numitemcom integer
