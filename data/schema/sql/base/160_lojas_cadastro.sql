-- The stores register's columns that neither an earlier file nor a dated step adds.

--@ column LOJAS.LOJ_POP_IBGE
alter table lojas add loj_pop_ibge bigint

--@ column LOJAS.LOJ_AREAVENDA
alter table lojas add loj_areavenda numeric(18,2)

--@ column LOJAS.LOJ_QTDPONTOSPORVALOR
alter table lojas add loj_qtdpontosporvalor integer

--@ column LOJAS.LOJ_PERCCREDITOCLIENTE
alter table lojas add loj_perccreditocliente numeric(18,2)

--@ column LOJAS.LOJ_OBSPDV
alter table lojas add loj_obspdv varchar(200)

--@ column LOJAS.LOJ_PERCFRETEAVULSO
alter table lojas add loj_percfreteavulso numeric(18,2)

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
