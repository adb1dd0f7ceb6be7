-- What the sales-document, simulator, consignment, delivery, assembly and production follow-up
-- operations read and write: the simulation's totals and payment plan, the sale's delivery and
-- print flags, the delivery and assembly records' crew, lot and dates, and the follow-up of a sale.

--@ generator GEN_NUMEROVEN
create generator gen_numeroven

--@ generator GEN_NUMEROENT
create generator gen_numeroent

--@ generator GEN_NUMEROMON
create generator gen_numeromon

--@ generator GEN_NUMEROAPP
create generator gen_numeroapp

--@ exception E_VENDA_INEXISTENTE
create exception e_venda_inexistente 'VENDA não cadastrada'

--@ column SIMULADOR.SIM_TOTALBRUTO
alter table simulador add sim_totalbruto numeric(15,2)

--@ column SIMULADOR.SIM_TOTALDESC
alter table simulador add sim_totaldesc numeric(15,2)

--@ column SIMULADOR.SIM_PERCDESC
alter table simulador add sim_percdesc numeric(15,2)

--@ column SIMULADOR.SIM_TOTALLIQUIDO
alter table simulador add sim_totalliquido numeric(15,2)

--@ column SIMULADOR.SIM_TOTALMONTAGEM
alter table simulador add sim_totalmontagem numeric(15,2)

--@ column SIMULADOR.SIM_TOTALLIQUIDOENTREGA
alter table simulador add sim_totalliquidoentrega numeric(15,2)

--@ column SIMULADOR.PP1_CODIGO
alter table simulador add pp1_codigo integer

--@ column SIMULADOR.FP1_CODIGO
alter table simulador add fp1_codigo integer

--@ column SIMULADOR.SIM_TOTALPP1
alter table simulador add sim_totalpp1 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPA1
alter table simulador add sim_totalppa1 numeric(15,2)

--@ column SIMULADOR.PP2_CODIGO
alter table simulador add pp2_codigo integer

--@ column SIMULADOR.FP2_CODIGO
alter table simulador add fp2_codigo integer

--@ column SIMULADOR.SIM_TOTALPP2
alter table simulador add sim_totalpp2 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPA2
alter table simulador add sim_totalppa2 numeric(15,2)

--@ column SIMULADOR.PP3_CODIGO
alter table simulador add pp3_codigo integer

--@ column SIMULADOR.FP3_CODIGO
alter table simulador add fp3_codigo integer

--@ column SIMULADOR.SIM_TOTALPP3
alter table simulador add sim_totalpp3 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPA3
alter table simulador add sim_totalppa3 numeric(15,2)

--@ column SIMULADOR.PP4_CODIGO
alter table simulador add pp4_codigo integer

--@ column SIMULADOR.FP4_CODIGO
alter table simulador add fp4_codigo integer

--@ column SIMULADOR.SIM_TOTALPP4
alter table simulador add sim_totalpp4 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPA4
alter table simulador add sim_totalppa4 numeric(15,2)

--@ column SIMULADOR.PP5_CODIGO
alter table simulador add pp5_codigo integer

--@ column SIMULADOR.FP5_CODIGO
alter table simulador add fp5_codigo integer

--@ column SIMULADOR.SIM_TOTALPP5
alter table simulador add sim_totalpp5 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPA5
alter table simulador add sim_totalppa5 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPP1
alter table simulador add sim_totalppp1 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPP2
alter table simulador add sim_totalppp2 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPP3
alter table simulador add sim_totalppp3 numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPPP4
alter table simulador add sim_totalppp4 numeric(15,2)

--@ column SIMULADOR.SIM_DATAPREVISAOENTREGA
alter table simulador add sim_dataprevisaoentrega date

--@ column SIMULADOR.USU_CODIGD
alter table simulador add usu_codigd integer

--@ column SIMULADOR.VEN_NUMERO
alter table simulador add ven_numero integer

--@ column SIMULADOR.SIM_GEROU
alter table simulador add sim_gerou varchar(1) default 'N'

--@ column ITENSSIM.ISM_PRECO
alter table itenssim add ism_preco numeric(15,4)

--@ column ITENSSIM.ISM_TOTAL
alter table itenssim add ism_total numeric(15,2)

--@ column ITENSSIM.ISM_DESCONTO
alter table itenssim add ism_desconto numeric(15,2)

--@ column ITENSSIM.ISM_PERCDESCONTO
alter table itenssim add ism_percdesconto numeric(15,2)

--@ column ITENSSIM.ISM_LIQUIDO
alter table itenssim add ism_liquido numeric(15,2)

--@ column ITENSSIM.ISM_TIPOPRODUTO
alter table itenssim add ism_tipoproduto varchar(1)

--@ column ITENSSIM.ISM_ENTREGUE
alter table itenssim add ism_entregue varchar(1) default 'N'

--@ column ITENSSIM.ISM_MONTAGEM
alter table itenssim add ism_montagem varchar(1) default 'N'

--@ column ITENSSIM.RET_CODIGO
alter table itenssim add ret_codigo integer

--@ column ITENSSIM.USU_CODIGD
alter table itenssim add usu_codigd integer

--@ column VENDAS.VEN_SACRIFICADA
alter table vendas add ven_sacrificada varchar(1) default 'N'

--@ column VENDAS.VEN_EMITIDO
alter table vendas add ven_emitido varchar(1) default 'N'

--@ column VENDAS.PRP_CODIGO
alter table vendas add prp_codigo integer

--@ column VENDAS.VEN_PORCONTA
alter table vendas add ven_porconta numeric(15,2)

--@ column VENDAS.VEN_AGUARDAFABRICA
alter table vendas add ven_aguardafabrica varchar(1) default 'N'

--@ column VENDAS.VEN_DATAADIAENTREGA
alter table vendas add ven_dataadiaentrega date

--@ column VENDAS.VEN_DTPREVISAOENT
alter table vendas add ven_dtprevisaoent date

--@ column VENDAS.USU_CODIGD
alter table vendas add usu_codigd integer

--@ column VENDAS.SIM_NUMERO
alter table vendas add sim_numero integer

--@ column VENDAS.VEN_CARREGOU
alter table vendas add ven_carregou varchar(1) default 'N'

--@ column VENDAS.VEN_EMITIRNFE
alter table vendas add ven_emitirnfe varchar(1) default 'N'

--@ column VENDAS.VEN_DATAINICIOENTREGA
alter table vendas add ven_datainicioentrega date

--@ column VENDAS.VEN_IMP_ETIQENTREGA
alter table vendas add ven_imp_etiqentrega varchar(1) default 'N'

--@ column VENDAS.VEN_IMP_MONTAGEM
alter table vendas add ven_imp_montagem varchar(1) default 'N'

--@ column ITENSVEN.IVD_PERCDESCONTO
alter table itensven add ivd_percdesconto numeric(15,2)

--@ column ITENSVEN.IVD_PRCCOMPRA
alter table itensven add ivd_prccompra numeric(15,4)

--@ column ITENSVEN.IVD_PRCCUSTO
alter table itensven add ivd_prccusto numeric(15,4)

--@ column ITENSVEN.IVD_PRCAVISTA
alter table itensven add ivd_prcavista numeric(15,4)

--@ column ITENSVEN.IVD_TIPOPRODUTO
alter table itensven add ivd_tipoproduto varchar(1)

--@ column ITENSVEN.RET_CODIGO
alter table itensven add ret_codigo integer

--@ column ITENSVEN.USU_CODIGD
alter table itensven add usu_codigd integer

--@ column ESTOQUE.PRO_PRECO5
alter table estoque add pro_preco5 numeric(18,4)

--@ column ESTOQUE.PRO_PRECO6
alter table estoque add pro_preco6 numeric(18,4)

--@ column ESTOQUE.PRO_PRECO7
alter table estoque add pro_preco7 numeric(18,4)

--@ column ESTOQUE.PRO_PRECO8
alter table estoque add pro_preco8 numeric(18,4)

--@ column ESTOQUE.PRO_PRECO9
alter table estoque add pro_preco9 numeric(18,4)

--@ column ESTOQUE.PRO_PRECO10
alter table estoque add pro_preco10 numeric(18,4)

--@ column ESTOQUE.PRO_DESCONTO5
alter table estoque add pro_desconto5 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO6
alter table estoque add pro_desconto6 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO7
alter table estoque add pro_desconto7 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO8
alter table estoque add pro_desconto8 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO9
alter table estoque add pro_desconto9 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO10
alter table estoque add pro_desconto10 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO11
alter table estoque add pro_desconto11 numeric(18,3)

--@ column ESTOQUE.PRO_DESCONTO12
alter table estoque add pro_desconto12 numeric(18,3)

--@ column PRODUTOS.PRO_MONTAGEM
alter table produtos add pro_montagem varchar(1)

--@ column CLIENTES.CLI_PRECO
alter table clientes add cli_preco varchar(2)

--@ column ITENSPRO.IPR_PRECO
alter table itenspro add ipr_preco numeric(15,4)

--@ column ITENSPRO.IPR_LIQUIDO
alter table itenspro add ipr_liquido numeric(15,2)

--@ column CONTASRECEBER.REC_DATAEMISSAOCHQ
alter table contasreceber add rec_dataemissaochq date

--@ column CAIXAS.VEN_NUMERO
alter table caixas add ven_numero integer

--@ column CAIXAS.CXA_LOTE
alter table caixas add cxa_lote integer

--@ column VENDAS_CONSIGNADAS.USU_CODIGO
alter table vendas_consignadas add usu_codigo integer

--@ column ENTREGAS.USU_CODIGO
alter table entregas add usu_codigo integer

--@ column ENTREGAS.ENT_HORA
alter table entregas add ent_hora time

--@ column ENTREGAS.ENT_IMPRIMIR
alter table entregas add ent_imprimir varchar(1)

--@ column ENTREGAS.ENT_DATABAIXA
alter table entregas add ent_databaixa date

--@ column ENTREGAS.VEI_PLACA
alter table entregas add vei_placa varchar(8)

--@ column ENTREGAS.PRE_CODIGO
alter table entregas add pre_codigo integer

--@ column ENTREGAS.SEP_CODIGO
alter table entregas add sep_codigo integer

--@ column VEICULOS.MOT_CODIGO
alter table veiculos add mot_codigo integer

--@ column MONTAGENS.SIT_CODIGO
alter table montagens add sit_codigo integer

--@ column MONTAGENS.USU_CODIGO
alter table montagens add usu_codigo integer

--@ column MONTAGENS.MON_HORA
alter table montagens add mon_hora time

--@ column MONTAGENS.TBS_CODIGO
alter table montagens add tbs_codigo integer

--@ column MONTAGENS.MON_NUMLOTE
alter table montagens add mon_numlote integer

--@ column MONTAGENS.MON_DATASAIDA
alter table montagens add mon_datasaida date

--@ column MONTAGENS.PRE_CODIGO
alter table montagens add pre_codigo integer

--@ column MONTAGENS.MON_DATABAIXA
alter table montagens add mon_databaixa date

--@ column MONTAGENS.MON_IMPRIMIR
alter table montagens add mon_imprimir varchar(1)

--@ column ACOMP_PRODUCAO.SIT_CODIGO
alter table acomp_producao add sit_codigo integer

--@ column ACOMP_PRODUCAO.USU_CODIGO
alter table acomp_producao add usu_codigo integer

--@ column ACOMP_PRODUCAO.FUN_CODIGO
alter table acomp_producao add fun_codigo integer

--@ column ACOMP_PRODUCAO.FUN_CODIGV
alter table acomp_producao add fun_codigv integer

--@ column ACOMP_PRODUCAO.APP_HORA
alter table acomp_producao add app_hora time

--@ column ACOMP_PRODUCAO.APP_OBS
alter table acomp_producao add app_obs varchar(400)

--@ column ACOMP_PRODUCAO.VEN_NUMERO
alter table acomp_producao add ven_numero integer

--@ column ACOMP_PRODUCAO.VEN_DATA
alter table acomp_producao add ven_data date

--@ column ACOMP_PRODUCAO.APP_DATAENTREGA
alter table acomp_producao add app_dataentrega date

--@ column ACOMP_PRODUCAO.CLI_CODIGO
alter table acomp_producao add cli_codigo integer

--@ column ITENSAPP.USU_CODIGO
alter table itensapp add usu_codigo integer
