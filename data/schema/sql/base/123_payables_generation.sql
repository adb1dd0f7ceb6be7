-- The payables other documents generate: weighing entries with their creditor credits, and the
-- due payments of service-order team members.

--@ table ENTRADASPESAGEM
create table entradaspesagem (
    pes_numero integer not null,
    loj_codigo integer,
    pes_tipo varchar(1),
    pes_geroufinanceiro varchar(1) default 'N',
    primary key (pes_numero)
)

--@ generator GEN_NUMEROTCC
create generator gen_numerotcc

--@ table TABELA_CREDITOS_CREDORES
create table tabela_creditos_credores (
    tcc_numero integer not null,
    tcc_ci varchar(30),
    cre_codigo integer,
    ntf_numero integer,
    usu_codigo integer,
    tcc_valor numeric(15,2),
    tcc_tipo varchar(1),
    tcc_historico varchar(200),
    tcc_data date,
    tcc_numdoc varchar(30),
    tcc_notafiscal varchar(20),
    loj_codigo integer,
    primary key (tcc_numero)
)

--@ column CONTASPAGAR.PAG_NF
alter table contaspagar add pag_nf varchar(20)

--@ column CONTASPAGAR.BEM_NUMERO
alter table contaspagar add bem_numero integer

--@ column CONTASPAGAR.PED_NUMERO
alter table contaspagar add ped_numero integer

--@ column CONTASPAGAR.ODS_NUMERO
alter table contaspagar add ods_numero integer

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_DTVENC1
alter table ordensservicos_voitensequipes add oiq_dtvenc1 date

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_VALORVENC1
alter table ordensservicos_voitensequipes add oiq_valorvenc1 numeric(15,2)

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_DTVENC2
alter table ordensservicos_voitensequipes add oiq_dtvenc2 date

--@ column ORDENSSERVICOS_VOITENSEQUIPES.OIQ_VALORVENC2
alter table ordensservicos_voitensequipes add oiq_valorvenc2 numeric(15,2)
