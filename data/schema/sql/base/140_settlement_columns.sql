-- What settling a sales document writes and reads beyond the registers: the columns of its titles,
-- cash movements, deliveries and assembly orders, the customer credits, the card rates of a form
-- and plan, the cheques of a sale, and the small procedures that write one row each.

--@ column CONTASRECEBER.FPG_CODIGOO
alter table contasreceber add fpg_codigoo integer

--@ column CONTASRECEBER.REC_TIPOMOV
alter table contasreceber add rec_tipomov varchar(1)

--@ column CONTASRECEBER.REC_DATAVENCORIG
alter table contasreceber add rec_datavencorig date

--@ column CONTASRECEBER.BEM_NUMERO
alter table contasreceber add bem_numero integer

--@ column CONTASRECEBER.REC_NUMNF
alter table contasreceber add rec_numnf integer

--@ column CONTASRECEBER.FIA_CODIGO
alter table contasreceber add fia_codigo integer

--@ column CONTASRECEBER.COR_CODIGO
alter table contasreceber add cor_codigo integer

--@ column CONTASRECEBER.REC_PERCDESCFINANCEIRO
alter table contasreceber add rec_percdescfinanceiro numeric(15,2)

--@ column CONTASRECEBER.REC_CONCILIACAOINTEGRADA
alter table contasreceber add rec_conciliacaointegrada varchar(1)

--@ column CONTASRECEBER.REC_DATACONCILIACAO
alter table contasreceber add rec_dataconciliacao date

--@ column CONTASRECEBER.REC_STATUS
alter table contasreceber add rec_status varchar(1)

--@ column CONTASRECEBER.PRE_CODIGO
alter table contasreceber add pre_codigo integer

--@ column CAIXAS.CXA_CARTAO
alter table caixas add cxa_cartao varchar(40)

--@ column CAIXAS.CXA_CONFIRMADO
alter table caixas add cxa_confirmado varchar(1)

--@ column CAIXAS.CXA_DATAVENDA
alter table caixas add cxa_datavenda date

--@ column ITENSBAN.VEN_NUMERO
alter table itensban add ven_numero integer

--@ column VENDAS.VEN_NUMEROREF
alter table vendas add ven_numeroref integer

--@ column VENDAS.VEN_PERCDESCFINANCEIRO
alter table vendas add ven_percdescfinanceiro numeric(15,2)

--@ column VENDAS.FIA_CODIGO
alter table vendas add fia_codigo integer

--@ column VENDAS.PRE_CODIGO
alter table vendas add pre_codigo integer

--@ column VENDAS.FEN_CODIGO
alter table vendas add fen_codigo varchar(1)

--@ column VENDAS.TUR_CODIGO
alter table vendas add tur_codigo integer

--@ column CLIENTES.CLI_TIPOCAD
alter table clientes add cli_tipocad varchar(1)

--@ column CLIENTES.CLI_VLRULTCOMPRA
alter table clientes add cli_vlrultcompra numeric(18,2)

--@ column CLIENTES.CLI_DTULTCOMPRA
alter table clientes add cli_dtultcompra date

--@ column CLIENTES.CLI_NUMULTCOMPRA
alter table clientes add cli_numultcompra integer

--@ column CLIENTES.CLI_VLRPRICOMPRA
alter table clientes add cli_vlrpricompra numeric(18,2)

--@ column CLIENTES.CLI_DTPRICOMPRA
alter table clientes add cli_dtpricompra date

--@ column CLIENTES.CLI_NUMPRICOMPRA
alter table clientes add cli_numpricompra integer

--@ column CLIENTES.CLI_PRAZOPAG
alter table clientes add cli_prazopag integer

--@ column LOJAS.LOJ_PERCCREDITOCLIENTE
alter table lojas add loj_perccreditocliente numeric(18,2)

--@ column LOJAS.LOJ_QTDPONTOSPORVALOR
alter table lojas add loj_qtdpontosporvalor integer

--@ column PRODUTOS.PRO_QTDPONTOSPORVALOR
alter table produtos add pro_qtdpontosporvalor integer

--@ column FERIADOS.FER_TIPO
alter table feriados add fer_tipo varchar(1)
