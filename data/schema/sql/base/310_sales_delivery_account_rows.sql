-- What a DAV's delivery, assembly and consignment rows, the production load orders and the
-- employees' holiday entitlement keep beside their keys.

--@ column ENTREGAS.ENT_KILOMETRAGEM
alter table entregas add ent_kilometragem numeric(15,2)

--@ column ENTREGAS.ENT_LOTEPRODUTO
alter table entregas add ent_loteproduto varchar(35)

--@ column VENDAS_CONSIGNADAS.VCO_HORA
alter table vendas_consignadas add vco_hora time

--@ column VENDAS_CONSIGNADAS.VCO_IMPRESSO
alter table vendas_consignadas add vco_impresso varchar(1)

--@ column VENDAS_CONSIGNADAS.VCO_DATACANC
alter table vendas_consignadas add vco_datacanc date

--@ column VENDAS_CONSIGNADAS.VCO_HORACANC
alter table vendas_consignadas add vco_horacanc time

--@ column VENDAS_CONSIGNADAS.FUN_CODIGO
alter table vendas_consignadas add fun_codigo integer

--@ column CARGAORDEMPRODUCAO.USU_CODIGO
alter table cargaordemproducao add usu_codigo integer

--@ column CARGAORDEMPRODUCAO.COP_HORA
alter table cargaordemproducao add cop_hora time

--@ column CARGAORDEMPRODUCAO.SIT_CODIGO
alter table cargaordemproducao add sit_codigo integer

--@ column CARGAORDEMPRODUCAO.COP_OBS
alter table cargaordemproducao add cop_obs varchar(300)

--@ column CARGAORDEMPRODUCAO.COP_NUMINTERNO
alter table cargaordemproducao add cop_numinterno integer

--@ column FUNCIONARIOS.FUN_DATAADMISSAO
alter table funcionarios add fun_dataadmissao date

--@ column FUNCIONARIOS.FUN_DTINICIO_VENC
alter table funcionarios add fun_dtinicio_venc date

--@ column FUNCIONARIOS.FUN_DTFINAL_VENC
alter table funcionarios add fun_dtfinal_venc date

--@ column FUNCIONARIOS.FUN_DTLIMITE_FERIAS
alter table funcionarios add fun_dtlimite_ferias date
