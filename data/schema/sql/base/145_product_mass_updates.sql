-- The fiscal item amounts that the zero-filling operation reaches, the per-store product fiscal
-- and promotion columns, and the product's NCM, gender and tax figures.

--@ column ITENS_ETA.ITA_PERCICMSST
alter table itens_eta add ita_percicmsst numeric(15,2)

--@ column ITENSCOM.ICP_PERCDIFICMS
alter table itenscom add icp_percdificms numeric(15,2)

--@ column ITENSCOM.ICP_PERCFRETEAVULSO
alter table itenscom add icp_percfreteavulso numeric(15,2)

--@ column ITENSNTF.INF_DESCDI
alter table itensntf add inf_descdi numeric(15,2)

--@ column ITENSNTF.INF_VRICMSDESON
alter table itensntf add inf_vricmsdeson numeric(15,2)

--@ column ESTOQUE.NAF_CFOPENT
alter table estoque add naf_cfopent integer

--@ column ESTOQUE.EST_HRINIPROMOCAO
alter table estoque add est_hrinipromocao time

--@ column ESTOQUE.EST_HRFINPROMOCAO
alter table estoque add est_hrfinpromocao time

--@ column PRODUTOS.PRO_NCM
alter table produtos add pro_ncm varchar(12)

--@ column PRODUTOS.GEN_CODIGO
alter table produtos add gen_codigo integer

--@ column PRODUTOS.PRO_MARGEMVALORAGREGADO
alter table produtos add pro_margemvaloragregado numeric(15,2)

--@ column PRODUTOS.PRO_PERCCARGAEFETIVA
alter table produtos add pro_perccargaefetiva numeric(15,2)
