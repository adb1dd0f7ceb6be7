-- The treasury movement of a settled title keeps the title's document (or a batch's number).

--@ column TESOURARIA.TES_TITULO
alter table tesouraria add tes_titulo varchar(30)
