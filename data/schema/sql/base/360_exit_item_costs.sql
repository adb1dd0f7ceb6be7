-- The cost and purchase price an exit item was sold at, as the invoice items keep them: the
-- daily profit map values the point-of-sale exits by them.

--@ column ITENS_SDA.ISA_PRCCUSTO
alter table itens_sda add isa_prccusto numeric(18,4)

--@ column ITENS_SDA.ISA_PRCCOMPRA
alter table itens_sda add isa_prccompra numeric(18,4)
