-- What the small numbered operations write: the status and crew dates of site service orders,
-- insurance lines of sales and simulations, the hour bank and the time-clock book, and the
-- kitchen, turnstile and PIX flags of sales documents.

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_DTFINAL
alter table ordensservicos_voitensequipes add oiq_dtfinal date

--@ generator GEN_NUMEROSEG
create generator gen_numeroseg

--@ table SEGUROS
create table seguros (
    seg_numero integer not null,
    ven_numero integer,
    ivd_numero integer,
    usu_codigo integer,
    pro_codigo varchar(14),
    psg_codigo integer,
    seg_qtde numeric(15,2),
    seg_vrunit numeric(15,2),
    seg_vrtotal numeric(15,2),
    seg_datalanc date,
    seg_inic_gar_fab date,
    seg_fim_gar_fab date,
    seg_inic_gar_seg date,
    seg_fim_gar_seg date,
    seg_tempogar_fab numeric(15,2),
    seg_vrproduto numeric(15,2),
    primary key (seg_numero)
)

--@ table SIMULADORSEGUROS
create table simuladorseguros (
    seg_numero integer not null,
    sim_numero integer,
    ism_numero integer,
    usu_codigo integer,
    pro_codigo varchar(14),
    psg_codigo integer,
    seg_qtde numeric(15,2),
    seg_vrunit numeric(15,2),
    seg_vrtotal numeric(15,2),
    seg_datalanc date,
    seg_inic_gar_fab date,
    seg_fim_gar_fab date,
    seg_inic_gar_seg date,
    seg_fim_gar_seg date,
    seg_tempogar_fab numeric(15,2),
    seg_vrproduto numeric(15,2),
    seg_vriof numeric(15,2),
    seg_vrpremioliquido numeric(15,2),
    primary key (seg_numero)
)

--@ generator GEN_NUMEROBCH
create generator gen_numerobch

--@ table BANCOSHORAS
create table bancoshoras (
    bch_numero integer not null,
    bch_data date,
    bch_hora time,
    bch_horaini time,
    bch_horafin time,
    fun_codigo integer,
    bch_tipo varchar(1),
    bch_historico varchar(60),
    usu_codigo integer,
    bch_valor numeric(15,2),
    primary key (bch_numero)
)

--@ column CCF.CCF_GEROUBANCOHORA
alter table ccf add ccf_geroubancohora varchar(1) default 'N'

--@ table PONTO
create table ponto (
    fun_codigo integer not null,
    pon_data date not null,
    usu_codigo integer,
    jus_codigo integer,
    pon_historico varchar(200),
    primary key (fun_codigo, pon_data)
)

--@ column ITENSVEN.IVD_IMPRESSO
alter table itensven add ivd_impresso varchar(1)

--@ column VENDAS.VEN_IMPCOZINHA
alter table vendas add ven_impcozinha varchar(1)

--@ column VENDAS.VEN_PAGOUPIX
alter table vendas add ven_pagoupix varchar(1)

--@ column VENDAS.VEN_CARTAO1
alter table vendas add ven_cartao1 varchar(40)

--@ column VENDAS.VEN_CARTAO2
alter table vendas add ven_cartao2 varchar(40)

--@ column VENDAS.VEN_CARTAO3
alter table vendas add ven_cartao3 varchar(40)

--@ column VENDAS.VEN_CARTAO4
alter table vendas add ven_cartao4 varchar(40)

--@ column VENDAS.VEN_CARTAO5
alter table vendas add ven_cartao5 varchar(40)

-- The FCP, DIFAL and ICMS values of note items and their note's totals.

--@ column ITENSNTF.INF_PERCFCP
alter table itensntf add inf_percfcp numeric(15,2)

--@ column ITENSNTF.INF_VRBCFCP
alter table itensntf add inf_vrbcfcp numeric(15,2)

--@ column ITENSNTF.INF_VRFCP
alter table itensntf add inf_vrfcp numeric(15,2)

--@ column ITENSNTF.INF_VRICMSUF_DEST
alter table itensntf add inf_vricmsuf_dest numeric(15,2)

--@ column ITENSNTF.INF_VRICMSUF_REM
alter table itensntf add inf_vricmsuf_rem numeric(15,2)

--@ column NOTASFISCAIS.NTF_VRBCFCP
alter table notasfiscais add ntf_vrbcfcp numeric(15,2)

--@ column NOTASFISCAIS.NTF_VRFCP
alter table notasfiscais add ntf_vrfcp numeric(15,2)

--@ column NOTASFISCAIS.NTF_VRICMSUF_DEST
alter table notasfiscais add ntf_vricmsuf_dest numeric(15,2)

--@ column NOTASFISCAIS.NTF_VRICMSUF_REM
alter table notasfiscais add ntf_vricmsuf_rem numeric(15,2)
