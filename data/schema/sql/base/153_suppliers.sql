-- Creditors and suppliers with their address, contacts, bank and purchase percentages, and the
-- payment intermediaries that point to them.

--@ column CREDORES.CRE_COMPL_ENDERECO
alter table credores add cre_compl_endereco varchar(40)

--@ column CREDORES.CRE_BAIRRO
alter table credores add cre_bairro varchar(40)

--@ column CREDORES.CRE_REPRESENTANTE
alter table credores add cre_representante varchar(40)

--@ column CREDORES.CRE_CONTASAPAGAR
alter table credores add cre_contasapagar varchar(40)

--@ column CREDORES.CRE_BANCO
alter table credores add cre_banco varchar(40)

--@ column CREDORES.CRE_TITULAR
alter table credores add cre_titular varchar(40)

--@ column CREDORES.CRE_TIPO
alter table credores add cre_tipo varchar(1)

--@ column CREDORES.CRE_CREDDEVOLUCAO
alter table credores add cre_creddevolucao varchar(1)

--@ column CREDORES.CRE_CALCULAICMSST
alter table credores add cre_calculaicmsst varchar(1)

--@ column CREDORES.CRE_AF_VENDAPEDIDOFABRICA
alter table credores add cre_af_vendapedidofabrica varchar(1)

--@ column CREDORES.CRE_SUFRAMA
alter table credores add cre_suframa varchar(9)

--@ column CREDORES.CRE_CEP
alter table credores add cre_cep varchar(9)

--@ column CREDORES.CRE_DATACADASTRO
alter table credores add cre_datacadastro date

--@ column CREDORES.CRE_DATAALTERACAO
alter table credores add cre_dataalteracao date

--@ column CREDORES.CRE_DATAABERTURA
alter table credores add cre_dataabertura date

--@ column CREDORES.CRE_OBS
alter table credores add cre_obs blob sub_type text

--@ column CREDORES.CRE_CELULAR
alter table credores add cre_celular varchar(12)

--@ column CREDORES.CRE_FAX
alter table credores add cre_fax varchar(12)

--@ column CREDORES.CRE_FONEREP
alter table credores add cre_fonerep varchar(12)

--@ column CREDORES.CRE_CELULARREP
alter table credores add cre_celularrep varchar(12)

--@ column CREDORES.CRE_AGENCIA
alter table credores add cre_agencia varchar(12)

--@ column CREDORES.CRE_CONTA
alter table credores add cre_conta varchar(12)

--@ column CREDORES.CRE_ZEROOITO
alter table credores add cre_zerooito varchar(15)

--@ column CREDORES.CRE_SITE
alter table credores add cre_site varchar(60)

--@ column CREDORES.CRE_EMAILREP
alter table credores add cre_emailrep varchar(60)

--@ column CREDORES.CRE_PERCICMS
alter table credores add cre_percicms numeric(18,2)

--@ column CREDORES.CRE_PERCIPI
alter table credores add cre_percipi numeric(18,2)

--@ column CREDORES.CRE_PERCFRETEFISCAL
alter table credores add cre_percfretefiscal numeric(18,2)

--@ column CREDORES.CRE_PERCFRETEAVULSO
alter table credores add cre_percfreteavulso numeric(18,2)

--@ column CREDORES.CRE_PERCBONIFICACAO
alter table credores add cre_percbonificacao numeric(18,2)

--@ column CREDORES.CRE_PERCDIF_ICMS
alter table credores add cre_percdif_icms numeric(18,2)

--@ column CREDORES.CRE_PERCICMS_ANT
alter table credores add cre_percicms_ant numeric(18,2)

--@ column CREDORES.CRE_OUTROS
alter table credores add cre_outros numeric(18,2)

--@ column CREDORES.CRE_PERCEMISSAOFISCAL
alter table credores add cre_percemissaofiscal numeric(18,2)

--@ column CREDORES.CRE_PERCEMPRESANORMALATAC
alter table credores add cre_percempresanormalatac numeric(18,2)

--@ column CREDORES.CRE_PERCEMPRESASIMPLESATAC
alter table credores add cre_percempresasimplesatac numeric(18,2)

--@ column CREDORES.CRE_PERCEMPRESASIMPORTACAOATAC
alter table credores add cre_percempresasimportacaoatac numeric(18,2)

--@ column CREDORES.CRE_PERCEMPRESANORMALVAR
alter table credores add cre_percempresanormalvar numeric(18,2)

--@ column CREDORES.CRE_PERCEMPRESASIMPLESVAR
alter table credores add cre_percempresasimplesvar numeric(18,2)

--@ column CREDORES.CRE_PERCEMPRESASIMPORTACAOVAR
alter table credores add cre_percempresasimportacaovar numeric(18,2)

--@ column CREDORES.CRE_VLRCREDITO
alter table credores add cre_vlrcredito numeric(18,2)

--@ column CREDORES.LOJ_CODIGO
alter table credores add loj_codigo integer

--@ column CREDORES.CRE_CODIGOCONTABIL
alter table credores add cre_codigocontabil integer

--@ column CREDORES.PLP_CODIGO
alter table credores add plp_codigo integer

--@ column CREDORES.PCC_CODIGODVP
alter table credores add pcc_codigodvp varchar(30)

--@ column INTERMEDIADORESPAGAMENTOS.CRE_CODIGO
alter table intermediadorespagamentos add cre_codigo integer
