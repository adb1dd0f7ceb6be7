-- What the commission listings read beyond the sales: whether an insurance row was sold or
-- taken back, as a sale item's operation.

--@ column SEGUROS.SEG_OPERACAO
alter table seguros add seg_operacao varchar(1)
