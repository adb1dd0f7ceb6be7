-- What the main window's dashboard figures read: product classification, calls, service
-- orders and fiscal exits.

--@ column PRODUTOS.PRO_CODIGOCONTABIL
alter table produtos add pro_codigocontabil integer

--@ column PRODUTOS.PRO_SITUACAO
alter table produtos add pro_situacao varchar(1) default 'A'

--@ column PRODUTOS.PRO_TIPOITEM
alter table produtos add pro_tipoitem varchar(2) default '00'

--@ column PRODUTOS.PRO_UNIDINVERSAO
alter table produtos add pro_unidinversao numeric(15,4)

--@ column PRODUTOS.PRO_PESOKG
alter table produtos add pro_pesokg numeric(15,4)

--@ column CALLCENTER.CAL_STATUS
alter table callcenter add cal_status varchar(1)

--@ column CALLCENTER.USU_CODIGO
alter table callcenter add usu_codigo integer

--@ column CALLCENTER.LOJ_CODIGO
alter table callcenter add loj_codigo integer

--@ column SAIDAS_APOIO.USU_CODIGO
alter table saidas_apoio add usu_codigo integer

--@ column SAIDAS_APOIO.SDA_QUANTIDADE
alter table saidas_apoio add sda_quantidade numeric(15,4)

--@ table ORDENSSERVICOS_VO
create table ordensservicos_vo (
    ods_numero integer not null,
    loj_codigo integer,
    sos_codigo integer,
    ods_datalanc date,
    primary key (ods_numero)
)

--@ table ORDENSSERVICOS_VOITENS
create table ordensservicos_voitens (
    ods_numero integer not null,
    ios_numero integer not null,
    pro_codigo varchar(14),
    ios_qtde numeric(15,4),
    primary key (ods_numero, ios_numero)
)
