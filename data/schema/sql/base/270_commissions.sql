-- What the commission listings read that nothing else records: whether an insurance row was sold or
-- taken back, as a sale item's operation, and the financing charge of a sale.

--@ column SEGUROS.SEG_OPERACAO
alter table seguros add seg_operacao varchar(1)

--@ column VENDAS.VEN_VALORENC
alter table vendas add ven_valorenc numeric(15,2)
