-- The product register's store rows: discount percentages of price tables 7 to 12, the previous
-- price and surcharge of tables 1 to 4, and the user of the last price change.

--@ column ESTOQUE.PRO_PERCDESC7
alter table estoque add pro_percdesc7 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC8
alter table estoque add pro_percdesc8 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC9
alter table estoque add pro_percdesc9 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC10
alter table estoque add pro_percdesc10 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC11
alter table estoque add pro_percdesc11 numeric(18,2)

--@ column ESTOQUE.PRO_PERCDESC12
alter table estoque add pro_percdesc12 numeric(18,2)

--@ column ESTOQUE.PRO_PRECOANT1
alter table estoque add pro_precoant1 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOANT2
alter table estoque add pro_precoant2 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOANT3
alter table estoque add pro_precoant3 numeric(18,4)

--@ column ESTOQUE.PRO_PRECOANT4
alter table estoque add pro_precoant4 numeric(18,4)

--@ column ESTOQUE.PRO_PERCACRESC1
alter table estoque add pro_percacresc1 numeric(18,2)

--@ column ESTOQUE.PRO_PERCACRESC2
alter table estoque add pro_percacresc2 numeric(18,2)

--@ column ESTOQUE.PRO_PERCACRESC3
alter table estoque add pro_percacresc3 numeric(18,2)

--@ column ESTOQUE.PRO_PERCACRESC4
alter table estoque add pro_percacresc4 numeric(18,2)

--@ column ESTOQUE.USU_CODIGO
alter table estoque add usu_codigo integer
