-- What the general sales listing reads of sales, items, customers and products, and the
-- production-order load items a sale can be tied to.

--@ table CARGAORDEMPRODUCAOITENS
create table cargaordemproducaoitens (
  cop_numero integer not null,
  ven_numero integer not null,
  primary key (cop_numero, ven_numero)
)

--@ column VENDAS.PRE_COMISSAO
alter table vendas add pre_comissao numeric(15,2)

--@ column VENDAS.GER_CODIGO
alter table vendas add ger_codigo integer

--@ column VENDAS.GER_COMISSAO
alter table vendas add ger_comissao numeric(15,2)

--@ column VENDAS.TPO_CODIGO
alter table vendas add tpo_codigo integer

--@ column VENDAS.SOS_CODIGO
alter table vendas add sos_codigo integer

--@ column VENDAS.MTC_CODIGO
alter table vendas add mtc_codigo integer

--@ column VENDAS.VEN_TOTALDESCPROMOCIONAL
alter table vendas add ven_totaldescpromocional numeric(15,2)

--@ column ITENSVEN.IVD_PRCVENDADIA
alter table itensven add ivd_prcvendadia numeric(15,4)

--@ column ITENSVEN.IVD_VRDESC_PROM
alter table itensven add ivd_vrdesc_prom numeric(15,2)

--@ column ITENSVEN.IVD_DTINIPROMOCAO
alter table itensven add ivd_dtinipromocao date
--@ column ITENSVEN.BEM_NUMERO
alter table itensven add bem_numero integer

--@ column SAIDAS_APOIO.FUN_CODIGO
alter table saidas_apoio add fun_codigo integer

--@ column SAIDAS_APOIO.SDA_DATACANC
alter table saidas_apoio add sda_datacanc date

--@ column SAIDAS_APOIO.SDA_HORABAIXA
alter table saidas_apoio add sda_horabaixa time

--@ column SAIDAS_APOIO.SDA_TOTALDESCPROMOCIONAL
alter table saidas_apoio add sda_totaldescpromocional numeric(15,2)

--@ column NOTASFISCAIS.FUN_CODIGO
alter table notasfiscais add fun_codigo integer

--@ column NOTASFISCAIS.NTF_DATACANC
alter table notasfiscais add ntf_datacanc date
