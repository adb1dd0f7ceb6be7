-- What the commission listings read that nothing else records: whether an insurance row was sold or
-- taken back, the financing charge of a sale, an assembly's product, commission, value and quantity,
-- and the designers who worked on a sale with their percentage.

--@ column SEGUROS.SEG_OPERACAO
alter table seguros add seg_operacao varchar(1)

--@ column VENDAS.VEN_VALORENC
alter table vendas add ven_valorenc numeric(15,2)

--@ column MONTAGENS.PRO_CODIGO
alter table montagens add pro_codigo varchar(14)

--@ column MONTAGENS.MON_COMISSAO
alter table montagens add mon_comissao numeric(15,2)

--@ column MONTAGENS.MON_VALORVENDA
alter table montagens add mon_valorvenda numeric(15,2)

--@ column MONTAGENS.MON_QTDE
alter table montagens add mon_qtde numeric(15,4)

--@ table PROJETOS
create table projetos (
  ven_numero integer not null,
  pre_codigo integer not null,
  prj_comissao numeric(15,2),
  primary key (ven_numero, pre_codigo)
)
