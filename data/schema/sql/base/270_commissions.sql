-- What the commission listings read that nothing else records: whether an insurance row was sold or
-- taken back, an assembly's product, commission, value and quantity, and the designer of a sale's
-- project with his percentage.

--@ column SEGUROS.SEG_OPERACAO
alter table seguros add seg_operacao varchar(1)

--@ column MONTAGENS.PRO_CODIGO
alter table montagens add pro_codigo varchar(14)

--@ column MONTAGENS.MON_COMISSAO
alter table montagens add mon_comissao numeric(15,2)

--@ column MONTAGENS.MON_VALORVENDA
alter table montagens add mon_valorvenda numeric(15,2)

--@ column MONTAGENS.MON_QTDE
alter table montagens add mon_qtde numeric(15,4)

--@ column PROJETOS.PRE_CODIGO
alter table projetos add pre_codigo integer

--@ column PROJETOS.PRJ_COMISSAO
alter table projetos add prj_comissao numeric(15,2)
