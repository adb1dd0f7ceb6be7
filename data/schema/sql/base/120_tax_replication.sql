-- The fiscal codes and rates of purchase, fiscal entry, fiscal exit and note items, and the ICMS
-- totals of their documents, which the replication operations write.

--@ column ITENSCOM.ICP_PERCICMSSTII
alter table itenscom add icp_percicmsstii numeric(15,2)

--@ column ITENSCOM.ICP_PERCICMSST
alter table itenscom add icp_percicmsst numeric(15,2)

--@ column ITENSCOM.ICP_PERCICMSANT
alter table itenscom add icp_percicmsant numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRICMS
alter table saidas_apoio add sda_vricms numeric(15,2)

--@ column SAIDAS_APOIO.SDA_VRBASECALC
alter table saidas_apoio add sda_vrbasecalc numeric(15,2)
