-- The cost composition and sale-price columns that price formation writes on the product and
-- its store rows.

--@ column PRODUTOS.PRO_DESCONTOCOMPRA
alter table produtos add pro_descontocompra numeric(18,2)

--@ column PRODUTOS.PRO_MARKUPMULTIPLICADOR
alter table produtos add pro_markupmultiplicador numeric(18,4)

--@ column PRODUTOS.PRO_MARKUPMULTIPLICADOR2
alter table produtos add pro_markupmultiplicador2 numeric(18,4)

--@ column PRODUTOS.PRO_OUTRASDESPCOMPRA
alter table produtos add pro_outrasdespcompra numeric(18,2)

--@ column PRODUTOS.PRO_PERCCSLLVENDA
alter table produtos add pro_perccsllvenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCCUSTOFINANCEIROVENDA
alter table produtos add pro_perccustofinanceirovenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCDESONFOLHAVENDA
alter table produtos add pro_percdesonfolhavenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCDESPVARVENDA
alter table produtos add pro_percdespvarvenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCDEVOLUCAOVENDA
alter table produtos add pro_percdevolucaovenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCDIFICMS
alter table produtos add pro_percdificms numeric(18,2)

--@ column PRODUTOS.PRO_PERCICMSSTCOMPRA
alter table produtos add pro_percicmsstcompra numeric(18,2)

--@ column PRODUTOS.PRO_PERCIRPJVENDA
alter table produtos add pro_percirpjvenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCMONTAGEM
alter table produtos add pro_percmontagem numeric(18,2)

--@ column PRODUTOS.PRO_PERCOUTROSCUSTOS
alter table produtos add pro_percoutroscustos numeric(18,2)

--@ column PRODUTOS.PRO_PERCPISCOFINSCOMPRA
alter table produtos add pro_percpiscofinscompra numeric(18,2)

--@ column PRODUTOS.PRO_PERCPISCOFINSVENDA
alter table produtos add pro_percpiscofinsvenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCPROPAGANDA
alter table produtos add pro_percpropaganda numeric(18,2)

--@ column PRODUTOS.PRO_PERCSEGUROVENDA
alter table produtos add pro_percsegurovenda numeric(18,2)

--@ column PRODUTOS.PRO_PERCSUPERSIMPLESVENDA
alter table produtos add pro_percsupersimplesvenda numeric(18,2)

--@ column PRODUTOS.PRO_PRCCOMPRABRUTO
alter table produtos add pro_prccomprabruto numeric(18,4)

--@ column PRODUTOS.PRO_SEGUROCOMPRA
alter table produtos add pro_segurocompra numeric(18,2)

--@ column PRODUTOS.PRO_VLRCOMISSAOVENDA
alter table produtos add pro_vlrcomissaovenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRCREDITOICMSFRETE
alter table produtos add pro_vlrcreditoicmsfrete numeric(18,4)

--@ column PRODUTOS.PRO_VLRCSLLVENDA
alter table produtos add pro_vlrcsllvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRCUSTOFINANCEIROVENDA
alter table produtos add pro_vlrcustofinanceirovenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRDESCONTOCOMPRA
alter table produtos add pro_vlrdescontocompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRDESONFOLHAVENDA
alter table produtos add pro_vlrdesonfolhavenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRDESPADMVENDA
alter table produtos add pro_vlrdespadmvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRDESPVARVENDA
alter table produtos add pro_vlrdespvarvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRDEVOLUCAOVENDA
alter table produtos add pro_vlrdevolucaovenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRDIFICMSCOMPRA
alter table produtos add pro_vlrdificmscompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRENTREGAVENDA
alter table produtos add pro_vlrentregavenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRFRETEAVULSOCOMPRA
alter table produtos add pro_vlrfreteavulsocompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRFRETEFISCALCOMPRA
alter table produtos add pro_vlrfretefiscalcompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRICMSSTCOMPRA
alter table produtos add pro_vlricmsstcompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRICMSSTCOMPRAII
alter table produtos add pro_vlricmsstcompraii numeric(18,4)

--@ column PRODUTOS.PRO_VLRICMSVENDA
alter table produtos add pro_vlricmsvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRIMPOSTOS
alter table produtos add pro_vlrimpostos numeric(18,4)

--@ column PRODUTOS.PRO_VLRINADIMPLENCIA
alter table produtos add pro_vlrinadimplencia numeric(18,4)

--@ column PRODUTOS.PRO_VLRIPICOMPRA
alter table produtos add pro_vlripicompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRIPIVENDA
alter table produtos add pro_vlripivenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRIRPJVENDA
alter table produtos add pro_vlrirpjvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRJUROS
alter table produtos add pro_vlrjuros numeric(18,4)

--@ column PRODUTOS.PRO_VLRLUCROPRECO1
alter table produtos add pro_vlrlucropreco1 numeric(18,4)

--@ column PRODUTOS.PRO_VLRLUCROPRECO2
alter table produtos add pro_vlrlucropreco2 numeric(18,4)

--@ column PRODUTOS.PRO_VLRMONTAGEMVENDA
alter table produtos add pro_vlrmontagemvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLROUTRASDESPCOMPRA
alter table produtos add pro_vlroutrasdespcompra numeric(18,4)

--@ column PRODUTOS.PRO_VLROUTROSCUSTOS
alter table produtos add pro_vlroutroscustos numeric(18,4)

--@ column PRODUTOS.PRO_VLRPISCOFINSCOMPRA
alter table produtos add pro_vlrpiscofinscompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRPISCOFINSVENDA
alter table produtos add pro_vlrpiscofinsvenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRPREMIACAO
alter table produtos add pro_vlrpremiacao numeric(18,4)

--@ column PRODUTOS.PRO_VLRPROPAGANDA
alter table produtos add pro_vlrpropaganda numeric(18,4)

--@ column PRODUTOS.PRO_VLRSEGUROCOMPRA
alter table produtos add pro_vlrsegurocompra numeric(18,4)

--@ column PRODUTOS.PRO_VLRSEGUROVENDA
alter table produtos add pro_vlrsegurovenda numeric(18,4)

--@ column PRODUTOS.PRO_VLRSUPERSIMPLESVENDA
alter table produtos add pro_vlrsupersimplesvenda numeric(18,4)
