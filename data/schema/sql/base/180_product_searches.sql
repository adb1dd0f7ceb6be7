-- What the price, cost and open-title searches read that no other register has declared: the
-- product's photo, the stock row's location and supplier stock, the
-- similar products of a main product, and the card authorisation of current-account entries.

--@ column PRODUTOS.PRO_FOTO
alter table produtos add pro_foto blob sub_type 0

--@ column ESTOQUE.PRO_RUA
alter table estoque add pro_rua varchar(10)

--@ column ESTOQUE.PRO_ENDERECO
alter table estoque add pro_endereco varchar(20)

--@ column ESTOQUE.EST_FORNECEDOR
alter table estoque add est_fornecedor numeric(15,4)

--@ column ESTOQUE.EST_DTALTERACAO
alter table estoque add est_dtalteracao date

--@ table PROD_SIMILARES
create table prod_similares (
  pro_codigo varchar(14) not null,
  prs_codigo varchar(14) not null,
  primary key (pro_codigo, prs_codigo)
)

--@ column CCC.CCC_AUTORIZACAO
alter table ccc add ccc_autorizacao varchar(20)
