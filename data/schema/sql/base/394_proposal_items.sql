-- A proposal item's measures, the day's sale price it was offered at, and its size, colour, fabric
-- and foot.

--@ column ITENSPRO.IPR_ALTURA
alter table itenspro add ipr_altura numeric(15,4)

--@ column ITENSPRO.IPR_LARGURA
alter table itenspro add ipr_largura numeric(15,4)

--@ column ITENSPRO.IPR_QTDEUNT
alter table itenspro add ipr_qtdeunt numeric(15,4)

--@ column ITENSPRO.IPR_PRCVENDADIA
alter table itenspro add ipr_prcvendadia numeric(15,4)

--@ column ITENSPRO.TAM_CODIGO
alter table itenspro add tam_codigo integer

--@ column ITENSPRO.COR_CODIGO
alter table itenspro add cor_codigo integer

--@ column ITENSPRO.TEC_CODIGO
alter table itenspro add tec_codigo integer

--@ column ITENSPRO.PES_CODIGO
alter table itenspro add pes_codigo integer
