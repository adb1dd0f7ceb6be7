-- The stores register's columns that no earlier file adds. The outside services' password,
-- tokens and the accounting office's key are kept encrypted, so their columns are wider than
-- the typed text.

--@ column LOJAS.LOJ_POP_IBGE
alter table lojas add loj_pop_ibge bigint

--@ column LOJAS.LOJ_AREAVENDA
alter table lojas add loj_areavenda numeric(18,2)

--@ column LOJAS.LOJ_QTDPONTOSPORVALOR
alter table lojas add loj_qtdpontosporvalor integer

--@ column LOJAS.LOJ_PERCCREDITOCLIENTE
alter table lojas add loj_perccreditocliente numeric(18,2)

--@ column LOJAS.LOJ_LOGINFP
alter table lojas add loj_loginfp varchar(30)

--@ column LOJAS.LOJ_SENHAFP
alter table lojas add loj_senhafp varchar(200)

--@ column LOJAS.LOJ_CNPJFP
alter table lojas add loj_cnpjfp varchar(14)

--@ column LOJAS.LOJ_RESPONSAVELFP
alter table lojas add loj_responsavelfp varchar(40)

--@ column LOJAS.LOJ_CHAVECLIENTECONTABILIDADE
alter table lojas add loj_chaveclientecontabilidade varchar(2000)

--@ column LOJAS.LOJ_OBSPDV
alter table lojas add loj_obspdv varchar(200)

--@ column LOJAS.LOJ_SEGURO
alter table lojas add loj_seguro numeric(18,2)

--@ column LOJAS.LOJ_OUTROS
alter table lojas add loj_outros numeric(18,2)

--@ column LOJAS.LOJ_DESONFOLHA
alter table lojas add loj_desonfolha numeric(18,2)

--@ column LOJAS.LOJ_PERCFRETEAVULSO
alter table lojas add loj_percfreteavulso numeric(18,2)

--@ column LOJAS.LOJ_TOKEN_KAPI
alter table lojas add loj_token_kapi varchar(2000)

--@ column LOJAS.LOJ_TOKEN_MBOX
alter table lojas add loj_token_mbox varchar(2000)

--@ column LOJAS.LOJ_CALCICMSST
alter table lojas add loj_calcicmsst varchar(1)

--@ column LOJAS.LOJ_LOJADEPOSITO
alter table lojas add loj_lojadeposito varchar(1)

--@ column LOJAS.CRE_CODIGO
alter table lojas add cre_codigo integer

--@ column LOJAS.CLI_CODIGO
alter table lojas add cli_codigo integer

--@ column LOJAS.USU_CODIGO
alter table lojas add usu_codigo integer

--@ column GRUPOSLOJAS.GPL_OBS
alter table gruposlojas add gpl_obs blob sub_type 1 segment size 80

--@ generator GEN_CODIGOGPL
create generator gen_codigogpl

--@ generator GEN_CODIGORGL
create generator gen_codigorgl

--@ generator GEN_CODIGOPFL
create generator gen_codigopfl
