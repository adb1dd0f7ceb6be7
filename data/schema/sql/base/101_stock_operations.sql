-- Fiscal-stock exits, stock adjustments, order distribution, production follow-ups and stock
-- requests as the stock operations read and write them.

--@ table PEDIDOSDISTRIBUICAOLOJAS
create table pedidosdistribuicaolojas (
    pdl_numero integer not null,
    itp_numero integer,
    loj_codigo integer,
    pdl_qtde numeric(15,4),
    primary key (pdl_numero)
)

--@ table ACOMP_PRODUCAO
create table acomp_producao (
    app_numero integer not null,
    loj_codigo integer,
    app_data date,
    spd_numero integer,
    epd_numero integer,
    eal_numero integer,
    sal_numero integer,
    primary key (app_numero)
)

--@ table ITENSAPP
create table itensapp (
    app_numero integer not null,
    iap_numero integer not null,
    pro_codigo varchar(14),
    iap_qtdeprevista numeric(15,4),
    iap_qtdeproduzida numeric(15,4),
    iap_qtdeperdida numeric(15,4),
    iap_gerado varchar(1) default 'N',
    iap_geradoentrada varchar(1) default 'N',
    primary key (app_numero, iap_numero)
)

--@ table PROD_COMPOSICOES
create table prod_composicoes (
    pro_codigo varchar(14) not null,
    ins_codigo integer not null,
    prc_quant numeric(15,4),
    primary key (pro_codigo, ins_codigo)
)

--@ exception E_VENDA_COM_CLIENTE
create exception e_venda_com_cliente 'Venda já vinculada a um cliente cadastrado'

--@ column VENDAS.VEN_SISTEMA
alter table vendas add ven_sistema varchar(1)

--@ column VENDAS.VEN_NUMDAV
alter table vendas add ven_numdav integer

--@ column VENDAS.VEN_OPERACAO
alter table vendas add ven_operacao varchar(1)

--@ column VENDAS.SDA_NUMERO
alter table vendas add sda_numero integer

--@ column VENDAS.VEN_NOMECLI
alter table vendas add ven_nomecli varchar(60)

--@ column VENDAS.VEN_FANTCLI
alter table vendas add ven_fantcli varchar(60)

--@ column VENDAS.VEN_ENDCLI
alter table vendas add ven_endcli varchar(60)

--@ column VENDAS.VEN_NUMCLI
alter table vendas add ven_numcli varchar(10)

--@ column VENDAS.VEN_COMPLCLI
alter table vendas add ven_complcli varchar(40)

--@ column VENDAS.VEN_CEPCLI
alter table vendas add ven_cepcli varchar(9)

--@ column VENDAS.VEN_BAIRROCLI
alter table vendas add ven_bairrocli varchar(40)

--@ column VENDAS.VEN_MUNCLI
alter table vendas add ven_muncli integer

--@ column VENDAS.VEN_EMAILCLI
alter table vendas add ven_emailcli varchar(100)

--@ column VENDAS.VEN_PTREFCLI
alter table vendas add ven_ptrefcli varchar(100)

--@ column VENDAS.VEN_UFCLI
alter table vendas add ven_ufcli varchar(2)

--@ column VENDAS.VEN_FONCLI
alter table vendas add ven_foncli varchar(20)

--@ column VENDAS.VEN_CELCLI
alter table vendas add ven_celcli varchar(20)

--@ column VENDAS.VEN_CPFCNPJ
alter table vendas add ven_cpfcnpj varchar(20)

--@ column ITENSVEN.IVD_PRECO
alter table itensven add ivd_preco numeric(15,4)

--@ column ITENSVEN.IVD_PRCFISCAL
alter table itensven add ivd_prcfiscal numeric(15,4)

--@ column ITENSVEN.IVD_PERCACRESC
alter table itensven add ivd_percacresc numeric(15,4)

--@ column ESTOQUE.PRO_IMPOSTO
alter table estoque add pro_imposto varchar(3)

--@ column ESTOQUE.NAF_CFOP
alter table estoque add naf_cfop integer

--@ column ESTOQUE.ICM_CODIGO
alter table estoque add icm_codigo integer

--@ column ESTOQUE.PIS_CODIGO
alter table estoque add pis_codigo integer

--@ column ESTOQUE.COF_CODIGO
alter table estoque add cof_codigo integer

--@ column ESTOQUE.PIS_CODIGOENT
alter table estoque add pis_codigoent integer

--@ column ESTOQUE.COF_CODIGOENT
alter table estoque add cof_codigoent integer

--@ column ESTOQUE.CNR_CODIGO
alter table estoque add cnr_codigo integer

--@ column ESTOQUE.CIS_CODIGO
alter table estoque add cis_codigo integer

--@ column PRODUTOS.PRO_REDUCAOICMS
alter table produtos add pro_reducaoicms numeric(15,4)

--@ column PRODUTOS.PRO_PRCCOMPRAFISCAL
alter table produtos add pro_prccomprafiscal numeric(15,4)

--@ column PRODUTOS.PRO_PRCCOMPRAANT
alter table produtos add pro_prccompraant numeric(15,4)

--@ column PRODUTOS.GRU_CODIGO
alter table produtos add gru_codigo integer

--@ column SAIDAS_APOIO.SDA_DATAALTERACAO
alter table saidas_apoio add sda_dataalteracao date

--@ column SAIDAS_APOIO.SDA_DATAEMISSAONF
alter table saidas_apoio add sda_dataemissaonf date

--@ column SAIDAS_APOIO.SDA_PERCDESC
alter table saidas_apoio add sda_percdesc numeric(18,5)

--@ column SAIDAS_APOIO.SDA_DESCONTO
alter table saidas_apoio add sda_desconto numeric(15,2)

--@ column SAIDAS_APOIO.SDA_LIQUIDO
alter table saidas_apoio add sda_liquido numeric(15,2)

--@ column SAIDAS_APOIO.VEN_NUMERO
alter table saidas_apoio add ven_numero integer

--@ column SAIDAS_APOIO.NAF_CFOP
alter table saidas_apoio add naf_cfop integer

--@ column SAIDAS_APOIO.SDA_ESPECIE
alter table saidas_apoio add sda_especie varchar(5)

--@ column SAIDAS_APOIO.SDA_PRAZO
alter table saidas_apoio add sda_prazo varchar(30)

--@ column SAIDAS_APOIO.SDA_OBS
alter table saidas_apoio add sda_obs varchar(200)

--@ column SAIDAS_APOIO.SDA_SISTEMA
alter table saidas_apoio add sda_sistema varchar(1)

--@ column SAIDAS_APOIO.SDA_NUMDAVPVD
alter table saidas_apoio add sda_numdavpvd integer

--@ column SAIDAS_APOIO.SDA_OPERACAO
alter table saidas_apoio add sda_operacao varchar(1)

--@ column SAIDAS_APOIO.SDA_NUMERONF
alter table saidas_apoio add sda_numeronf varchar(20)

--@ column SAIDAS_APOIO.SDA_TIPOMOV
alter table saidas_apoio add sda_tipomov varchar(1)

--@ column ITENS_SDA.ISA_PRECO
alter table itens_sda add isa_preco numeric(15,4)

--@ column ITENS_SDA.ISA_LIQUIDO
alter table itens_sda add isa_liquido numeric(15,2)

--@ column ITENS_SDA.ISA_DESCONTO
alter table itens_sda add isa_desconto numeric(15,2)

--@ column ITENS_SDA.ISA_PERCICMS
alter table itens_sda add isa_percicms numeric(15,2)

--@ column ITENS_SDA.ISA_PERCIPI
alter table itens_sda add isa_percipi numeric(15,4)

--@ column ITENS_SDA.ISA_PERC_RED_ICMS
alter table itens_sda add isa_perc_red_icms numeric(15,4)

--@ column ITENS_SDA.NAF_CFOP
alter table itens_sda add naf_cfop integer

--@ column ITENS_SDA.ICM_CODIGO
alter table itens_sda add icm_codigo integer

--@ column ITENS_SDA.PIS_CODIGO
alter table itens_sda add pis_codigo integer

--@ column ITENS_SDA.COF_CODIGO
alter table itens_sda add cof_codigo integer

--@ column ITENS_SDA.ISA_SERIAL
alter table itens_sda add isa_serial varchar(30)

--@ column ITENS_SDA.ISA_PERCDESC
alter table itens_sda add isa_percdesc numeric(15,4)

--@ column ITENS_SDA.ISA_PERCACRESC
alter table itens_sda add isa_percacresc numeric(15,4)

--@ column ITENS_SDA.ISA_ACRESCIMO
alter table itens_sda add isa_acrescimo numeric(15,2)

--@ column ITENS_SDA.ISA_SIT_TRIB
alter table itens_sda add isa_sit_trib varchar(1)

--@ column ITENS_SDA.CNR_CODIGO
alter table itens_sda add cnr_codigo integer

--@ column ITENS_SDA.CIS_CODIGO
alter table itens_sda add cis_codigo integer

--@ column FINANCEIROSDA.PLP_CODIGO
alter table financeirosda add plp_codigo integer

--@ column FINANCEIROSDA.FIN_VALORFPG
alter table financeirosda add fin_valorfpg numeric(15,2)

--@ column FINANCEIROSDA.FIN_VALORPAGO
alter table financeirosda add fin_valorpago numeric(15,2)

--@ column ACERTOS.USU_CODIGO
alter table acertos add usu_codigo integer

--@ column ACERTOS.ACE_HORA
alter table acertos add ace_hora time

--@ column ACERTOS.ACE_DATAALTERACAO
alter table acertos add ace_dataalteracao date

--@ column ACERTOS.ACE_TIPO
alter table acertos add ace_tipo varchar(1)

--@ column ACERTOS.ACE_QUANTIDADE
alter table acertos add ace_quantidade numeric(15,4)

--@ column ACERTOS.ACE_TOTAL
alter table acertos add ace_total numeric(15,2)

--@ column ACERTOS.ACE_OBS1
alter table acertos add ace_obs1 varchar(200)

--@ column ENTRADAS_ALMOX.CRE_CODIGO
alter table entradas_almox add cre_codigo integer

--@ column ENTRADAS_ALMOX.EAL_TOTAL
alter table entradas_almox add eal_total numeric(15,2)

--@ column ENTRADAS_ALMOX.EAL_QUANTIDADE
alter table entradas_almox add eal_quantidade numeric(15,4)

--@ column SAIDAS_ALMOX.SAL_TOTAL
alter table saidas_almox add sal_total numeric(15,2)

--@ column SAIDAS_ALMOX.SAL_QUANTIDADE
alter table saidas_almox add sal_quantidade numeric(15,4)

--@ column SAIDAS_PRODUCAO.SPD_TIPOMOV
alter table saidas_producao add spd_tipomov varchar(1)

--@ column ITENSSPD.ISP_QTDEPRO
alter table itensspd add isp_qtdepro numeric(15,4)

--@ column INSUMOS.INS_PRCCOMPRA
alter table insumos add ins_prccompra numeric(15,4)

--@ column INSUMOS.GPI_CODIGO
alter table insumos add gpi_codigo integer

--@ column TRANSFERENCIAS.TRA_VRICMS
alter table transferencias add tra_vricms numeric(15,2)

--@ column TRANSFERENCIAS.TRA_VRIPI
alter table transferencias add tra_vripi numeric(15,2)

--@ column TRANSFERENCIAS.TRA_VRBASECALC
alter table transferencias add tra_vrbasecalc numeric(15,2)

--@ column TRANSFERENCIAS.TRA_VRTOTALNF
alter table transferencias add tra_vrtotalnf numeric(15,2)

--@ column TRANSFERENCIAS.TRA_GEROU_APOIO
alter table transferencias add tra_gerou_apoio varchar(1)

--@ column TRANSFERENCIAS.TRA_GEROU_NF
alter table transferencias add tra_gerou_nf varchar(1)

--@ column TRANSFERENCIAS.SOL_NUMERO
alter table transferencias add sol_numero integer

--@ column ITENSTRA.ITR_PERCICMS
alter table itenstra add itr_percicms numeric(15,4)

--@ column ITENSTRA.ITR_PERCIPI
alter table itenstra add itr_percipi numeric(15,4)

--@ column ITENSTRA.ITR_PERC_RED_ICMS
alter table itenstra add itr_perc_red_icms numeric(15,4)

--@ column ITENSTRA.ITR_SERIAL
alter table itenstra add itr_serial varchar(30)

--@ column ITENSSOL.ITS_QTDEATEND
alter table itenssol add its_qtdeatend numeric(15,4)

--@ column ITENSSOL.ITS_PRECO
alter table itenssol add its_preco numeric(15,4)

--@ column CLIENTES.CLI_CLIENTEPADRAO
alter table clientes add cli_clientepadrao varchar(1)

--@ generator GEN_NUMEROSDA
create generator gen_numerosda

--@ generator GEN_NUMEROIVD
create generator gen_numeroivd

--@ generator GEN_NUMEROISA
create generator gen_numeroisa

--@ generator GEN_NUMEROACE
create generator gen_numeroace

--@ generator GEN_NUMEROEAL
create generator gen_numeroeal

--@ generator GEN_NUMEROIEA
create generator gen_numeroiea

--@ generator GEN_NUMEROEPD
create generator gen_numeroepd

--@ generator GEN_NUMEROIEP
create generator gen_numeroiep

--@ generator GEN_NUMEROSPD
create generator gen_numerospd

--@ generator GEN_NUMEROISP
create generator gen_numeroisp

--@ generator GEN_NUMEROIAS
create generator gen_numeroias

--@ generator GEN_NUMEROPDL
create generator gen_numeropdl

--@ generator GEN_CODIGOCLI
create generator gen_codigocli

