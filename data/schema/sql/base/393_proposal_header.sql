-- A sales proposal's parties (seller, carrier, broker), price table, customer's trade name as
-- printed, payment form, and its three payment lines' plans, forms and base dates.

--@ column PROPOSTAS.FUN_CODIGO
alter table propostas add fun_codigo integer

--@ column PROPOSTAS.TRA_CODIGO
alter table propostas add tra_codigo integer

--@ column PROPOSTAS.PRE_CODIGO
alter table propostas add pre_codigo integer

--@ column PROPOSTAS.FPG_CODIGO
alter table propostas add fpg_codigo integer

--@ column PROPOSTAS.PRO_PRECO
alter table propostas add pro_preco varchar(2)

--@ column PROPOSTAS.PRO_FANTCLI
alter table propostas add pro_fantcli varchar(40)

--@ column PROPOSTAS.PP1_CODIGO
alter table propostas add pp1_codigo integer

--@ column PROPOSTAS.PP2_CODIGO
alter table propostas add pp2_codigo integer

--@ column PROPOSTAS.PP3_CODIGO
alter table propostas add pp3_codigo integer

--@ column PROPOSTAS.FP1_CODIGO
alter table propostas add fp1_codigo integer

--@ column PROPOSTAS.FP2_CODIGO
alter table propostas add fp2_codigo integer

--@ column PROPOSTAS.FP3_CODIGO
alter table propostas add fp3_codigo integer

--@ column PROPOSTAS.PRO_DATABASE1
alter table propostas add pro_database1 date

--@ column PROPOSTAS.PRO_DATABASE2
alter table propostas add pro_database2 date

--@ column PROPOSTAS.PRO_DATABASE3
alter table propostas add pro_database3 date
