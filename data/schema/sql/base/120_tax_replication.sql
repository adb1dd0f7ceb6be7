-- The fiscal codes and rates of purchase, fiscal entry, fiscal exit and note items, and the ICMS
-- totals of their documents, which the replication operations write.

--@ column ITENSCOM.NAF_CFOP
alter table itenscom add naf_cfop integer

--@ column ITENSCOM.ICM_CODIGO
alter table itenscom add icm_codigo integer

--@ column ITENSCOM.PIS_CODIGO
alter table itenscom add pis_codigo integer

--@ column ITENSCOM.COF_CODIGO
alter table itenscom add cof_codigo integer

--@ column ITENSCOM.IPI_CODIGO
alter table itenscom add ipi_codigo integer

--@ column ITENSCOM.ICP_PERCICMSSTII
alter table itenscom add icp_percicmsstii numeric(15,2)

--@ column ITENSCOM.ICP_PERCICMSST
alter table itenscom add icp_percicmsst numeric(15,2)

--@ column ITENSCOM.ICP_PERCICMS
alter table itenscom add icp_percicms numeric(15,2)

--@ column ITENSCOM.ICP_VLRICMS
alter table itenscom add icp_vlricms numeric(15,2)

--@ column ITENSCOM.ICP_VLRBCICMS
alter table itenscom add icp_vlrbcicms numeric(15,2)

--@ column ITENSCOM.ICP_PERCICMSANT
alter table itenscom add icp_percicmsant numeric(15,2)

--@ column ITENSCOM.ICP_LIQUIDO
alter table itenscom add icp_liquido numeric(15,2)

--@ column ITENSCOM.ICP_VLRFRETE
alter table itenscom add icp_vlrfrete numeric(15,2)

--@ column COMPRAS.COM_VRICMS
alter table compras add com_vricms numeric(15,2)

--@ column COMPRAS.COM_VRBASECALC
alter table compras add com_vrbasecalc numeric(15,2)

--@ column ITENS_ETA.NAF_CFOP
alter table itens_eta add naf_cfop integer

--@ column ITENS_ETA.ICM_CODIGO
alter table itens_eta add icm_codigo integer

--@ column ITENS_ETA.PIS_CODIGO
alter table itens_eta add pis_codigo integer

--@ column ITENS_ETA.COF_CODIGO
alter table itens_eta add cof_codigo integer

--@ column ITENS_ETA.IPI_CODIGO
alter table itens_eta add ipi_codigo integer

--@ column ITENS_ETA.ITA_PERCICMS
alter table itens_eta add ita_percicms numeric(15,2)

--@ column ITENS_ETA.ITA_VLRICMS
alter table itens_eta add ita_vlricms numeric(15,2)

--@ column ITENS_ETA.ITA_VLRBCICMS
alter table itens_eta add ita_vlrbcicms numeric(15,2)

--@ column ITENS_ETA.ITA_LIQUIDO
alter table itens_eta add ita_liquido numeric(15,2)

--@ column ITENS_ETA.ITA_VLRFRETE
alter table itens_eta add ita_vlrfrete numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRICMS
alter table entradas_apoio add eta_vricms numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRBASECALC
alter table entradas_apoio add eta_vrbasecalc numeric(15,2)

--@ column ITENS_SDA.NAF_CFOP
alter table itens_sda add naf_cfop integer

--@ column ITENS_SDA.ICM_CODIGO
alter table itens_sda add icm_codigo integer

--@ column ITENS_SDA.PIS_CODIGO
alter table itens_sda add pis_codigo integer

--@ column ITENS_SDA.COF_CODIGO
alter table itens_sda add cof_codigo integer

--@ column ITENS_SDA.ISA_PERCICMS
alter table itens_sda add isa_percicms numeric(15,2)

--@ column ITENS_SDA.CNR_CODIGO
alter table itens_sda add cnr_codigo integer

--@ column ITENS_SDA.ISA_LIQUIDO
alter table itens_sda add isa_liquido numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRICMS
alter table saidas_apoio add sda_vricms numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRBASECALC
alter table saidas_apoio add sda_vrbasecalc numeric(15,2)

--@ column ITENSNTF.NAF_CFOP
alter table itensntf add naf_cfop integer

--@ column ITENSNTF.ICM_CODIGO
alter table itensntf add icm_codigo integer

--@ column ITENSNTF.PIS_CODIGO
alter table itensntf add pis_codigo integer

--@ column ITENSNTF.COF_CODIGO
alter table itensntf add cof_codigo integer
