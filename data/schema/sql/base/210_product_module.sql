-- The product register's satellites and small registers, the numbering of their new rows, and
-- the database side the products module relies on: one stock row per product and store, the
-- markup procedure of cost model "B" and the product-supplier allocation.

--@ table NUMEROS_DESCONTO
create table numeros_desconto (
  nud_numero integer not null,
  usu_codigo integer,
  nud_datalanc date,
  nud_datainicial date,
  nud_datafinal date,
  primary key (nud_numero)
)

--@ table PROD_GRADES_TAMANHOSITENS
create table prod_grades_tamanhositens (
  pgt_numero integer not null,
  tam_codigo varchar(6) not null,
  pgt_ordem integer,
  primary key (pgt_numero, tam_codigo)
)

--@ column PRODUTOS.PGT_NUMERO
alter table produtos add pgt_numero integer

--@ column PRODUTOS.END_CODIGO
alter table produtos add end_codigo integer

--@ column PRODUTOS.BEN_CODIGO
alter table produtos add ben_codigo varchar(10)

--@ column PRODUTOS.LIN_CODIGO
alter table produtos add lin_codigo integer

--@ column PRODUTOS.SEC_CODIGO
alter table produtos add sec_codigo integer

--@ column PRODUTOS.SET_CODIGO
alter table produtos add set_codigo integer

--@ column PROD_FORNEC.PRA_CODIGO
alter table prod_fornec add pra_codigo varchar(60)

--@ column LOTESPRO.LOT_DATAVAL
alter table lotespro add lot_dataval date

--@ column LOTESPRO.LOT_DATAFAB
alter table lotespro add lot_datafab date

--@ column LOTESPRO.LOT_QTDE
alter table lotespro add lot_qtde numeric(15,4)

--@ column LOTESPRO.LOT_NUMEROCOMPRA
alter table lotespro add lot_numerocompra integer

--@ column LOTESPRO.LOT_DATACOMPRA
alter table lotespro add lot_datacompra date

--@ column LOTESPRO.LOJ_CODIGO
alter table lotespro add loj_codigo integer

--@ column PECAS_ASSIST.PCA_QTDE
alter table pecas_assist add pca_qtde numeric(15,4)

--@ column CODIGOS_DESCONTO.CDD_DATAFINAL
alter table codigos_desconto add cdd_datafinal date

--@ column CODIGOS_DESCONTO.USU_CODIGO
alter table codigos_desconto add usu_codigo integer

--@ generator GEN_CODIGOPCA
create generator gen_codigopca

--@ generator GEN_CODIGOCOR
create generator gen_codigocor

--@ generator GEN_CODIGOEND
create generator gen_codigoend

--@ generator GEN_CODIGOCDD
create generator gen_codigocdd

--@ generator GEN_NUMEROPGT
create generator gen_numeropgt

--@ generator GEN_NUMERONUD
create generator gen_numeronud

--@ generator GEN_CODIGOPRG
create generator gen_codigoprg

-- Every product has one stock row in every store: a new product gets one per store...
--@ trigger TG_PRODUTOS_ESTOQUE_LOJAS
create trigger tg_produtos_estoque_lojas for produtos active after insert position 10
as
begin
  insert into estoque (pro_codigo, loj_codigo, est_atual)
  select new.pro_codigo, l.loj_codigo, 0 from lojas l
  where not exists (select 1 from estoque e where e.pro_codigo = new.pro_codigo and e.loj_codigo = l.loj_codigo);
end

-- ...and a new store one per product.
--@ trigger TG_LOJAS_ESTOQUE_PRODUTOS
create trigger tg_lojas_estoque_produtos for lojas active after insert position 10
as
begin
  insert into estoque (pro_codigo, loj_codigo, est_atual)
  select p.pro_codigo, new.loj_codigo, 0 from produtos p
  where not exists (select 1 from estoque e where e.pro_codigo = p.pro_codigo and e.loj_codigo = new.loj_codigo);
end

-- A writer that still inserts the stock row of a product it has just created replaces the empty
-- row the triggers made (no stock, no order, no price) instead of failing on its key; a row that
-- holds anything refuses the insert as before.
--@ trigger TG_ESTOQUE_SUBSTITUI_VAZIO
create trigger tg_estoque_substitui_vazio for estoque active before insert position 0
as
begin
  delete from estoque e
  where e.pro_codigo = new.pro_codigo and e.loj_codigo = new.loj_codigo
    and coalesce(e.est_atual, 0) = 0 and coalesce(e.est_pedido, 0) = 0
    and e.pro_preco1 is null and e.pro_preco2 is null and e.pro_preco3 is null and e.pro_preco4 is null;
end

-- Cost model "B": prices 1 to 4 of every store row of the product from the cost and the
-- markups (PRO_MAVISTA, PRO_MAPRAZO, PRO_MPRECO3, PRO_MPRECO4, passed as pro_preco1..4), in
-- cents; a markup not above zero, or no cost, leaves its price as it was. Rows whose prices it
-- writes take today as their change date, as every price writer stamps it.
--@ procedure MARKUP_B
create or alter procedure markup_b (
  pro_codigo varchar(14),
  pro_prccusto numeric(15,4),
  pro_preco1 numeric(15,4),
  pro_preco2 numeric(15,4),
  pro_preco3 numeric(15,4),
  pro_preco4 numeric(15,4))
as
begin
  if (pro_codigo is null or coalesce(pro_prccusto, 0) <= 0) then
    exit;
  if (coalesce(pro_preco1, 0) <= 0 and coalesce(pro_preco2, 0) <= 0
      and coalesce(pro_preco3, 0) <= 0 and coalesce(pro_preco4, 0) <= 0) then
    exit;
  update estoque e set
    e.est_dtalteracao = current_date,
    e.pro_preco1 = iif(coalesce(:pro_preco1, 0) > 0,
                       cast(:pro_prccusto * (100 + :pro_preco1) / 100 as numeric(15,2)), e.pro_preco1),
    e.pro_preco2 = iif(coalesce(:pro_preco2, 0) > 0,
                       cast(:pro_prccusto * (100 + :pro_preco2) / 100 as numeric(15,2)), e.pro_preco2),
    e.pro_preco3 = iif(coalesce(:pro_preco3, 0) > 0,
                       cast(:pro_prccusto * (100 + :pro_preco3) / 100 as numeric(15,2)), e.pro_preco3),
    e.pro_preco4 = iif(coalesce(:pro_preco4, 0) > 0,
                       cast(:pro_prccusto * (100 + :pro_preco4) / 100 as numeric(15,2)), e.pro_preco4)
  where e.pro_codigo = :pro_codigo;
end

-- The product-supplier codes of a store. Store 0 first gives every active product a row for its
-- main supplier under the product's reference (rows already there stay as typed) and returns
-- every row; another store returns the rows of the products it holds stock of, writing nothing.
--@ procedure G_LOTACAOPRODFORN
create or alter procedure g_lotacaoprodforn (loj_codigo integer)
returns (
  pro_codigo varchar(14),
  cre_codigo integer,
  cre_nome varchar(60),
  pra_codigo varchar(60))
as
begin
  if (coalesce(loj_codigo, 0) = 0) then
  begin
    insert into prod_fornec (pro_codigo, cre_codigo, pra_codigo)
    select p.pro_codigo, p.cre_codigo, p.pro_ref from produtos p
    where p.pro_situacao = 'A' and p.cre_codigo is not null
      and exists (select 1 from credores c where c.cre_codigo = p.cre_codigo)
      and not exists (select 1 from prod_fornec f where f.pro_codigo = p.pro_codigo and f.cre_codigo = p.cre_codigo);
    for select f.pro_codigo, f.cre_codigo, c.cre_nome, f.pra_codigo
        from prod_fornec f inner join credores c on c.cre_codigo = f.cre_codigo
        order by f.pro_codigo, f.cre_codigo
        into :pro_codigo, :cre_codigo, :cre_nome, :pra_codigo do
      suspend;
    exit;
  end
  for select f.pro_codigo, f.cre_codigo, c.cre_nome, f.pra_codigo
      from prod_fornec f inner join credores c on c.cre_codigo = f.cre_codigo
      where exists (select 1 from estoque e
                    where e.pro_codigo = f.pro_codigo and e.loj_codigo = :loj_codigo and e.est_atual > 0)
      order by f.pro_codigo, f.cre_codigo
      into :pro_codigo, :cre_codigo, :cre_nome, :pra_codigo do
    suspend;
end
