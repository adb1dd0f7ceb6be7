-- What the sales synthesis reads and the schema lacked: the persons a sale served and the
-- surcharge of a point-of-sale exit.

--@ column VENDAS.VEN_QTDPESSOAS
alter table vendas add ven_qtdpessoas integer

--@ column SAIDAS_APOIO.SDA_ACRESCIMO
alter table saidas_apoio add sda_acrescimo numeric(15,2)
