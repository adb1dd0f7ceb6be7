-- What the sales synthesis reads and the schema lacked: the persons a sale served (the
-- point-of-sale exit's surcharge comes with the fiscal exit's columns).

--@ column VENDAS.VEN_QTDPESSOAS
alter table vendas add ven_qtdpessoas integer
