-- The rows the financial posting writes beside a payable or a bank movement: the cost-centre item
-- and the bank item of a document, the payment dates of service-order team members, and the
-- cheque part of a payable's treasury value.

--@ column ITENSCEN.FPG_CODIGO
alter table itenscen add fpg_codigo integer

--@ column ITENSCEN.ITC_DATALANC
alter table itenscen add itc_datalanc date

--@ column ITENSCEN.ITC_DATACOMPETENCIA
alter table itenscen add itc_datacompetencia date

--@ column ITENSCEN.BEM_NUMERO
alter table itenscen add bem_numero integer

--@ column ITENSBAN.ITB_CHEQUE
alter table itensban add itb_cheque varchar(20)

--@ column ITENSBAN.BEM_NUMERO
alter table itensban add bem_numero integer

--@ column ITENSBAN.ODS_NUMERO
alter table itensban add ods_numero integer

--@ column ITENSBAN.ITB_DATAVENC
alter table itensban add itb_datavenc date

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_DATAPAG1
alter table ordensservicos_voitensequipes add oiq_datapag1 date

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_NUMDOCPAG1
alter table ordensservicos_voitensequipes add oiq_numdocpag1 varchar(30)

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_DATAPAG2
alter table ordensservicos_voitensequipes add oiq_datapag2 date

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_NUMDOCPAG2
alter table ordensservicos_voitensequipes add oiq_numdocpag2 varchar(30)

--@ column CONTASPAGAR.PAG_VALORTESOURARIACHEQUE
alter table contaspagar add pag_valortesourariacheque numeric(15,2)

--@ column TESOURARIA.CEN_CODIGO
alter table tesouraria add cen_codigo integer

--@ column TESOURARIA.TES_TIPODOC
alter table tesouraria add tes_tipodoc varchar(1)

--@ column TESOURARIA.BEM_NUMERO
alter table tesouraria add bem_numero integer

--@ column TESOURARIA.ODS_NUMERO
alter table tesouraria add ods_numero integer

--@ column TESOURARIA.BAN_CONTA
alter table tesouraria add ban_conta varchar(12)

--@ generator GEN_NUMEROCCH
create generator gen_numerocch

--@ column CCCHEQUES.CCC_DOCUMENTO
alter table cccheques add ccc_documento varchar(30)

--@ column CCCHEQUES.USU_CODIGO
alter table cccheques add usu_codigo integer

--@ column CCCHEQUES.CCC_DATAALTERACAO
alter table cccheques add ccc_dataalteracao date

--@ column CCCHEQUES.CCC_HORA
alter table cccheques add ccc_hora time

--@ column CCCHEQUES.CCC_DATAVENC
alter table cccheques add ccc_datavenc date

--@ column CCCHEQUES.DES_CODIGO
alter table cccheques add des_codigo integer
