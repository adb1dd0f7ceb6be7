-- What the receivables and product listings read and the register lacked: the title's visit,
-- concession, original and accumulated values, bank fee and destination, and the product's
-- registration date and health-ministry registration.

--@ column CONTASRECEBER.REC_DATAVISITA
alter table contasreceber add rec_datavisita date

--@ column CONTASRECEBER.REC_DATACONC
alter table contasreceber add rec_dataconc date

--@ column CONTASRECEBER.REC_VALORORIG
alter table contasreceber add rec_valororig numeric(18,2)

--@ column CONTASRECEBER.REC_VALORACUM
alter table contasreceber add rec_valoracum numeric(18,2)

--@ column CONTASRECEBER.REC_VALORTARIFA
alter table contasreceber add rec_valortarifa numeric(18,2)

--@ column CONTASRECEBER.DES_CODIGO
alter table contasreceber add des_codigo integer

--@ column PRODUTOS.PRO_DATACADASTRO
alter table produtos add pro_datacadastro date

--@ column PRODUTOS.PRO_REGISTROMS
alter table produtos add pro_registroms varchar(20)
