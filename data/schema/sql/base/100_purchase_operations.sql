-- Purchases, fiscal entries and invoices as the purchase operations read and write them: the
-- links between documents, their tax and cost columns, and the order quantities still due.

--@ column COMPRAS.SIT_CODIGO
alter table compras add sit_codigo integer

--@ column COMPRAS.USU_CODIGO
alter table compras add usu_codigo integer

--@ column COMPRAS.FUN_CODIGO
alter table compras add fun_codigo integer

--@ column COMPRAS.COM_DATAEMISSAONF
alter table compras add com_dataemissaonf date

--@ column COMPRAS.COM_DATABAIXA
alter table compras add com_databaixa date

--@ column COMPRAS.COM_SERIE
alter table compras add com_serie varchar(3)

--@ column COMPRAS.COM_OBS1
alter table compras add com_obs1 varchar(200)

--@ column COMPRAS.COM_ESPECIE
alter table compras add com_especie varchar(5)

--@ column COMPRAS.COM_CHAVE
alter table compras add com_chave varchar(44)

--@ column COMPRAS.COM_PRAZO
alter table compras add com_prazo varchar(30)

--@ column COMPRAS.COM_VRICMS
alter table compras add com_vricms numeric(15,2)

--@ column COMPRAS.COM_VRFRETENF
alter table compras add com_vrfretenf numeric(15,2)

--@ column COMPRAS.COM_VRIPI
alter table compras add com_vripi numeric(15,2)

--@ column COMPRAS.COM_VRBASECALC
alter table compras add com_vrbasecalc numeric(15,2)

--@ column COMPRAS.COM_VRTOTALNF
alter table compras add com_vrtotalnf numeric(15,2)

--@ column COMPRAS.COM_VRICMSSUBST
alter table compras add com_vricmssubst numeric(15,2)

--@ column COMPRAS.COM_VRBASECALCSUBST
alter table compras add com_vrbasecalcsubst numeric(15,2)

--@ column COMPRAS.COM_VRDESCONTO
alter table compras add com_vrdesconto numeric(15,2)

--@ column COMPRAS.COM_VROUTRASDESP
alter table compras add com_vroutrasdesp numeric(15,2)

--@ column COMPRAS.COM_VRSEGURO
alter table compras add com_vrseguro numeric(15,2)

--@ column COMPRAS.CSD_CODIGO
alter table compras add csd_codigo integer

--@ column COMPRAS.COM_VRICMSANTECIPADO
alter table compras add com_vricmsantecipado numeric(15,2)

--@ column COMPRAS.COM_VRFCPST
alter table compras add com_vrfcpst numeric(15,2)

--@ column COMPRAS.COM_VRII
alter table compras add com_vrii numeric(15,2)

--@ column COMPRAS.MUN_ORIG_CTE
alter table compras add mun_orig_cte integer

--@ column COMPRAS.MUN_DEST_CTE
alter table compras add mun_dest_cte integer

--@ column COMPRAS.NAF_CFOP
alter table compras add naf_cfop integer

--@ column COMPRAS.COM_TIPOCOMPRA
alter table compras add com_tipocompra varchar(1)

--@ column COMPRAS.COM_TIPOFRETE
alter table compras add com_tipofrete varchar(1)

--@ column COMPRAS.COM_GEROU_APOIO
alter table compras add com_gerou_apoio varchar(1) default 'N'

--@ column COMPRAS.ETA_NUMERO
alter table compras add eta_numero integer

--@ column COMPRAS.COM_DATAALTERACAO
alter table compras add com_dataalteracao date

--@ column COMPRAS.COM_HORA
alter table compras add com_hora time

--@ column COMPRAS.COM_QUANTIDADE
alter table compras add com_quantidade numeric(15,4)

--@ column COMPRAS.COM_TOTAL
alter table compras add com_total numeric(15,2)

--@ column COMPRAS.EAL_NUMERO
alter table compras add eal_numero integer

--@ column ITENSCOM.ICP_PRECO
alter table itenscom add icp_preco numeric(15,4)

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

--@ column ITENSCOM.ICP_TIPORECOLHIMENTO_EXT
alter table itenscom add icp_tiporecolhimento_ext varchar(1)

--@ column ITENSCOM.ICP_PERCFRETEFISCAL
alter table itenscom add icp_percfretefiscal numeric(15,4)

--@ column ITENSCOM.ICP_INDTOT
alter table itenscom add icp_indtot varchar(1)

--@ column ITENSCOM.ICP_PERCICMS
alter table itenscom add icp_percicms numeric(15,2)

--@ column ITENSCOM.ICP_PERCIPI
alter table itenscom add icp_percipi numeric(15,4)

--@ column ITENSCOM.ICP_PERC_RED_ICMS
alter table itenscom add icp_perc_red_icms numeric(15,4)

--@ column ITENSCOM.ICP_VLRSEGURO
alter table itenscom add icp_vlrseguro numeric(15,2)

--@ column ITENSCOM.ICP_VLRFRETE
alter table itenscom add icp_vlrfrete numeric(15,2)

--@ column ITENSCOM.ICP_VLRDESCONTO
alter table itenscom add icp_vlrdesconto numeric(15,2)

--@ column ITENSCOM.ICP_VLROUTRAS
alter table itenscom add icp_vlroutras numeric(15,2)

--@ column ITENSCOM.ICP_VLRBCICMS
alter table itenscom add icp_vlrbcicms numeric(15,2)

--@ column ITENSCOM.ICP_VLRICMS
alter table itenscom add icp_vlricms numeric(15,2)

--@ column ITENSCOM.ICP_VLRIPI
alter table itenscom add icp_vlripi numeric(15,2)

--@ column ITENSCOM.ICP_VLRTOTAL
alter table itenscom add icp_vlrtotal numeric(15,2)

--@ column ITENSCOM.ICP_VLRBCICMSSUBST
alter table itenscom add icp_vlrbcicmssubst numeric(15,2)

--@ column ITENSCOM.ICP_VLRICMSSUBST
alter table itenscom add icp_vlricmssubst numeric(15,2)

--@ column ITENSCOM.ICP_VLRBCIPI
alter table itenscom add icp_vlrbcipi numeric(15,2)

--@ column ITENSCOM.ICP_LIQUIDO
alter table itenscom add icp_liquido numeric(15,2)

--@ column ITENSCOM.ICP_VLRINDTOT
alter table itenscom add icp_vlrindtot numeric(15,2)

--@ column ITENSCOM.ICP_VLRICMSDESON
alter table itenscom add icp_vlricmsdeson numeric(15,2)

--@ column ITENSCOM.ICP_VLRCUSTOAQUISICAO_EXT
alter table itenscom add icp_vlrcustoaquisicao_ext numeric(15,2)

--@ column ITENSCOM.ICP_PERCAGREGACAOST
alter table itenscom add icp_percagregacaost numeric(15,4)

--@ column ITENSCOM.ICP_BCICMSST_EXT
alter table itenscom add icp_bcicmsst_ext numeric(15,2)

--@ column ITENSCOM.ICP_ALIQICMSST_EXT
alter table itenscom add icp_aliqicmsst_ext numeric(15,4)

--@ column ITENSCOM.ICP_VLRDEBPRESUMIDO_EXT
alter table itenscom add icp_vlrdebpresumido_ext numeric(15,2)

--@ column ITENSCOM.ICP_VLRCREDORIGEM_EXT
alter table itenscom add icp_vlrcredorigem_ext numeric(15,2)

--@ column ITENSCOM.ICP_VLRFCPST
alter table itenscom add icp_vlrfcpst numeric(15,2)

--@ column ITENSCOM.ICP_VLRII
alter table itenscom add icp_vlrii numeric(15,2)

--@ column ITENSCOM.ICP_VLRICMSST_EXT
alter table itenscom add icp_vlricmsst_ext numeric(15,2)

--@ column ITENSCOM.ICP_VLRICMSSTJARECOLHIDO_EXT
alter table itenscom add icp_vlricmsstjarecolhido_ext numeric(15,2)

--@ column ENTRADAS_APOIO.USU_CODIGO
alter table entradas_apoio add usu_codigo integer

--@ column ENTRADAS_APOIO.FUN_CODIGO
alter table entradas_apoio add fun_codigo integer

--@ column ENTRADAS_APOIO.SIT_CODIGO
alter table entradas_apoio add sit_codigo integer

--@ column ENTRADAS_APOIO.ETA_HORA
alter table entradas_apoio add eta_hora time

--@ column ENTRADAS_APOIO.ETA_DATAALTERACAO
alter table entradas_apoio add eta_dataalteracao date

--@ column ENTRADAS_APOIO.ETA_DATAEMISSAONF
alter table entradas_apoio add eta_dataemissaonf date

--@ column ENTRADAS_APOIO.ETA_DATABAIXA
alter table entradas_apoio add eta_databaixa date

--@ column ENTRADAS_APOIO.ETA_SERIE
alter table entradas_apoio add eta_serie varchar(3)

--@ column ENTRADAS_APOIO.ETA_OBS1
alter table entradas_apoio add eta_obs1 varchar(200)

--@ column ENTRADAS_APOIO.ETA_ESPECIE
alter table entradas_apoio add eta_especie varchar(5)

--@ column ENTRADAS_APOIO.ETA_CHAVE
alter table entradas_apoio add eta_chave varchar(44)

--@ column ENTRADAS_APOIO.ETA_PRAZO
alter table entradas_apoio add eta_prazo varchar(30)

--@ column ENTRADAS_APOIO.ETA_VRICMS
alter table entradas_apoio add eta_vricms numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRFRETENF
alter table entradas_apoio add eta_vrfretenf numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRIPI
alter table entradas_apoio add eta_vripi numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRBASECALC
alter table entradas_apoio add eta_vrbasecalc numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRTOTALNF
alter table entradas_apoio add eta_vrtotalnf numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRICMSSUBST
alter table entradas_apoio add eta_vricmssubst numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRBASECALCSUBST
alter table entradas_apoio add eta_vrbasecalcsubst numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRDESCONTO
alter table entradas_apoio add eta_vrdesconto numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VROUTRASDESP
alter table entradas_apoio add eta_vroutrasdesp numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRSEGURO
alter table entradas_apoio add eta_vrseguro numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRICMSANTECIPADO
alter table entradas_apoio add eta_vricmsantecipado numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRFCPST
alter table entradas_apoio add eta_vrfcpst numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_VRII
alter table entradas_apoio add eta_vrii numeric(15,2)

--@ column ENTRADAS_APOIO.MUN_ORIG_CTE
alter table entradas_apoio add mun_orig_cte integer

--@ column ENTRADAS_APOIO.MUN_DEST_CTE
alter table entradas_apoio add mun_dest_cte integer

--@ column ENTRADAS_APOIO.NAF_CFOP
alter table entradas_apoio add naf_cfop integer

--@ column ENTRADAS_APOIO.ETA_TOTAL
alter table entradas_apoio add eta_total numeric(15,2)

--@ column ENTRADAS_APOIO.ETA_QUANTIDADE
alter table entradas_apoio add eta_quantidade numeric(15,4)

--@ column ENTRADAS_APOIO.ETA_TIPO
alter table entradas_apoio add eta_tipo varchar(1)

--@ column ENTRADAS_APOIO.ETA_TIPOFRETE
alter table entradas_apoio add eta_tipofrete varchar(1)

--@ column ENTRADAS_APOIO.ETA_TIPOMOV
alter table entradas_apoio add eta_tipomov varchar(1)

--@ column ENTRADAS_APOIO.ETA_GEROU_NF
alter table entradas_apoio add eta_gerou_nf varchar(1) default 'N'

--@ column ENTRADAS_APOIO.EAL_NUMERO
alter table entradas_apoio add eal_numero integer

--@ column ITENS_ETA.ITA_PRECO
alter table itens_eta add ita_preco numeric(15,4)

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

--@ column ITENS_ETA.ITA_TIPORECOLHIMENTO_EXT
alter table itens_eta add ita_tiporecolhimento_ext varchar(1)

--@ column ITENS_ETA.ITA_PERCFRETE
alter table itens_eta add ita_percfrete numeric(15,4)

--@ column ITENS_ETA.ITA_INDTOT
alter table itens_eta add ita_indtot varchar(1)

--@ column ITENS_ETA.ITA_PERCICMS
alter table itens_eta add ita_percicms numeric(15,2)

--@ column ITENS_ETA.ITA_PERCIPI
alter table itens_eta add ita_percipi numeric(15,4)

--@ column ITENS_ETA.ITA_PERC_RED_ICMS
alter table itens_eta add ita_perc_red_icms numeric(15,4)

--@ column ITENS_ETA.ITA_VLRSEGURO
alter table itens_eta add ita_vlrseguro numeric(15,2)

--@ column ITENS_ETA.ITA_VLRFRETE
alter table itens_eta add ita_vlrfrete numeric(15,2)

--@ column ITENS_ETA.ITA_VLRDESCONTO
alter table itens_eta add ita_vlrdesconto numeric(15,2)

--@ column ITENS_ETA.ITA_VLROUTRAS
alter table itens_eta add ita_vlroutras numeric(15,2)

--@ column ITENS_ETA.ITA_VLRBCICMS
alter table itens_eta add ita_vlrbcicms numeric(15,2)

--@ column ITENS_ETA.ITA_VLRICMS
alter table itens_eta add ita_vlricms numeric(15,2)

--@ column ITENS_ETA.ITA_VLRIPI
alter table itens_eta add ita_vlripi numeric(15,2)

--@ column ITENS_ETA.ITA_VLRTOTAL
alter table itens_eta add ita_vlrtotal numeric(15,2)

--@ column ITENS_ETA.ITA_VLRBCICMSSUBST
alter table itens_eta add ita_vlrbcicmssubst numeric(15,2)

--@ column ITENS_ETA.ITA_VLRICMSSUBST
alter table itens_eta add ita_vlricmssubst numeric(15,2)

--@ column ITENS_ETA.ITA_VLRBCIPI
alter table itens_eta add ita_vlrbcipi numeric(15,2)

--@ column ITENS_ETA.ITA_LIQUIDO
alter table itens_eta add ita_liquido numeric(15,2)

--@ column ITENS_ETA.ITA_VLRINDTOT
alter table itens_eta add ita_vlrindtot numeric(15,2)

--@ column ITENS_ETA.ITA_VLRICMSDESON
alter table itens_eta add ita_vlricmsdeson numeric(15,2)

--@ column ITENS_ETA.ITA_VLRCUSTOAQUISICAO_EXT
alter table itens_eta add ita_vlrcustoaquisicao_ext numeric(15,2)

--@ column ITENS_ETA.ITA_PERCAGREGACAOST
alter table itens_eta add ita_percagregacaost numeric(15,4)

--@ column ITENS_ETA.ITA_BCICMSST_EXT
alter table itens_eta add ita_bcicmsst_ext numeric(15,2)

--@ column ITENS_ETA.ITA_ALIQICMSST_EXT
alter table itens_eta add ita_aliqicmsst_ext numeric(15,4)

--@ column ITENS_ETA.ITA_VLRDEBPRESUMIDO_EXT
alter table itens_eta add ita_vlrdebpresumido_ext numeric(15,2)

--@ column ITENS_ETA.ITA_VLRCREDORIGEM_EXT
alter table itens_eta add ita_vlrcredorigem_ext numeric(15,2)

--@ column ITENS_ETA.ITA_VLRFCPST
alter table itens_eta add ita_vlrfcpst numeric(15,2)

--@ column ITENS_ETA.ITA_VLRII
alter table itens_eta add ita_vlrii numeric(15,2)

--@ column ITENS_ETA.ITA_VLRICMSST_EXT
alter table itens_eta add ita_vlricmsst_ext numeric(15,2)

--@ column ITENS_ETA.ITA_VLRICMSSTJARECOLHIDO_EXT
alter table itens_eta add ita_vlricmsstjarecolhido_ext numeric(15,2)

--@ column NOTASFISCAIS.NTF_NOTAFISCAL
alter table notasfiscais add ntf_notafiscal integer

--@ column NOTASFISCAIS.NAF_CFOP
alter table notasfiscais add naf_cfop integer

--@ column NOTASFISCAIS.NTF_ESPECIE
alter table notasfiscais add ntf_especie varchar(10)

--@ column NOTASFISCAIS.NTF_PRAZO
alter table notasfiscais add ntf_prazo varchar(30)

--@ column NOTASFISCAIS.NTF_SERIE
alter table notasfiscais add ntf_serie varchar(3)

--@ column NOTASFISCAIS.NTF_VRBASECALC
alter table notasfiscais add ntf_vrbasecalc numeric(15,2)

--@ column NOTASFISCAIS.NTF_VRICMS
alter table notasfiscais add ntf_vricms numeric(15,2)

--@ column NOTASFISCAIS.NTF_VRBASECALCSUBST
alter table notasfiscais add ntf_vrbasecalcsubst numeric(15,2)

--@ column NOTASFISCAIS.NTF_GEROUENTRADA
alter table notasfiscais add ntf_gerouentrada varchar(1) default 'N'

--@ column ITENSNTF.INF_PRECO
alter table itensntf add inf_preco numeric(15,4)

--@ column ITENSNTF.ICM_CODIGO
alter table itensntf add icm_codigo integer

--@ column ITENSNTF.PIS_CODIGO
alter table itensntf add pis_codigo integer

--@ column ITENSNTF.COF_CODIGO
alter table itensntf add cof_codigo integer

--@ column ITENSNTF.NAF_CFOP
alter table itensntf add naf_cfop integer

--@ column ITENSNTF.INF_PERCIPI
alter table itensntf add inf_percipi numeric(15,2)

--@ column ITENSNTF.INF_PERCICMS
alter table itensntf add inf_percicms numeric(15,2)

--@ column ITENSNTF.INF_PERC_RED_ICMS
alter table itensntf add inf_perc_red_icms numeric(15,2)

--@ column ITENSNTF.INF_VRSEGURO
alter table itensntf add inf_vrseguro numeric(15,2)

--@ column ITENSNTF.INF_VRFRETE
alter table itensntf add inf_vrfrete numeric(15,2)

--@ column ITENSNTF.INF_VALORDESC
alter table itensntf add inf_valordesc numeric(15,2)

--@ column ITENSNTF.INF_VROUTRAS
alter table itensntf add inf_vroutras numeric(15,2)

--@ column ITENSNTF.INF_VRBC
alter table itensntf add inf_vrbc numeric(15,2)

--@ column ITENSNTF.INF_VRBCIPI
alter table itensntf add inf_vrbcipi numeric(15,2)

--@ column ITENSNTF.INF_VRBCST
alter table itensntf add inf_vrbcst numeric(15,2)

--@ column ITENSNTF.INF_VRICMSST
alter table itensntf add inf_vricmsst numeric(15,2)

--@ column ITENSNTF.INF_LIQUIDO
alter table itensntf add inf_liquido numeric(15,2)

--@ column ESTOQUE.IPI_COD_ENT
alter table estoque add ipi_cod_ent integer

--@ column ITENSPED.ITP_QTDEENT
alter table itensped add itp_qtdeent numeric(15,4)

--@ column PEDIDOS.PED_GERARCP
alter table pedidos add ped_gerarcp varchar(1) default 'N'

--@ column PEDIDOS.PED_DATABAIXA
alter table pedidos add ped_databaixa date

--@ generator GEN_NUMEROETA
create generator gen_numeroeta

--@ generator GEN_NUMEROITA
create generator gen_numeroita

--@ generator GEN_NUMEROCOM
create generator gen_numerocom

--@ generator GEN_NUMEROICP
create generator gen_numeroicp

