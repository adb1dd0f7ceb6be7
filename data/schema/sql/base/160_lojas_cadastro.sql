-- The stores register's columns that neither an earlier file nor a dated step adds.

--@ column LOJAS.LOJ_POP_IBGE
alter table lojas add loj_pop_ibge bigint

--@ column LOJAS.LOJ_AREAVENDA
alter table lojas add loj_areavenda numeric(18,2)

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

--@ column LOJAS.USU_CODIGO
alter table lojas add usu_codigo integer
