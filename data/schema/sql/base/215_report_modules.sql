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

-- The card current account: credits and debits per store and card, whose balance the card
-- listings carry forward.
--@ table CONTA_CORRENTE_CARTOES
create table conta_corrente_cartoes (
  ccc_numero integer not null,
  loj_codigo integer not null,
  fpg_codigo integer not null,
  ccc_valor numeric(18,2) not null,
  ccc_tipo char(1) not null,
  ccc_historico varchar(60) not null,
  ccc_data date not null,
  ccc_hora time,
  ccc_dataalteracao date,
  usu_codigo integer not null,
  cen_codigo integer,
  ban_conta varchar(12),
  maq_codigo integer,
  primary key (ccc_numero)
)

--@ generator GEN_NUMEROCCA
create generator gen_numerocca
