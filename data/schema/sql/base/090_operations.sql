-- Tables, columns, generators and procedures that the numbered operations and the shared
-- procedure routines of the data modules read and write.

--@ column VENDAS.VEN_HORA
alter table vendas add ven_hora time

--@ column VENDAS.FUN_CODIGO
alter table vendas add fun_codigo integer

--@ column VENDAS.VEN_DATAHORAABERTURA
alter table vendas add ven_datahoraabertura timestamp

--@ column VENDAS.VEN_DATABAIXA
alter table vendas add ven_databaixa date

--@ column VENDAS.VEN_HORABAIXA
alter table vendas add ven_horabaixa time

--@ column VENDAS.VEN_DATACANC
alter table vendas add ven_datacanc date

--@ column VENDAS.VEN_NSU1
alter table vendas add ven_nsu1 varchar(40)

--@ column VENDAS.VEN_NSU2
alter table vendas add ven_nsu2 varchar(40)

--@ column VENDAS.VEN_NSU3
alter table vendas add ven_nsu3 varchar(40)

--@ column VENDAS.VEN_NSU4
alter table vendas add ven_nsu4 varchar(40)

--@ column VENDAS.VEN_NSU5
alter table vendas add ven_nsu5 varchar(40)

--@ column VENDAS.VEN_RETORNOENTREGA
alter table vendas add ven_retornoentrega varchar(1)

--@ column VENDAS.VEN_LOTEENTREGA
alter table vendas add ven_loteentrega integer

--@ column ESTOQUE.EST_RESERVA
alter table estoque add est_reserva numeric(15,4)

--@ column ESTOQUE.EST_CONTAGEM
alter table estoque add est_contagem numeric(15,4)

--@ column ESTOQUE.EST_DTINIPROMOCAO
alter table estoque add est_dtinipromocao date

--@ column ESTOQUE.EST_DTFINPROMOCAO
alter table estoque add est_dtfinpromocao date

--@ column PRODUTOS.PRO_PRCCOMPRA
alter table produtos add pro_prccompra numeric(15,4)

--@ column CONTASRECEBER.VEN_NUMERO
alter table contasreceber add ven_numero integer

--@ column CONTASRECEBER.FPG_CODIGO
alter table contasreceber add fpg_codigo integer

--@ column CONTASRECEBER.REC_RESUMOCARTAO
alter table contasreceber add rec_resumocartao varchar(40)

--@ column TESOURARIA.TES_CHEQUE
alter table tesouraria add tes_cheque varchar(20)

--@ column TESOURARIA.TES_TIPO
alter table tesouraria add tes_tipo varchar(1)

--@ column TESOURARIA.BOR_NUMERO
alter table tesouraria add bor_numero integer

--@ column TESOURARIA.DES_CODIGO
alter table tesouraria add des_codigo integer

--@ column VENDAS_CONSIGNADAS.SIT_CODIGO
alter table vendas_consignadas add sit_codigo integer

--@ column VENDAS_CONSIGNADAS.VCO_DATABAIXA
alter table vendas_consignadas add vco_databaixa date

--@ column VENDAS_CONSIGNADAS.VCO_HORABAIXA
alter table vendas_consignadas add vco_horabaixa time

--@ column ENTREGAS.VEN_NUMERO
alter table entregas add ven_numero integer

--@ column ENTREGAS.SIT_CODIGO
alter table entregas add sit_codigo integer

--@ column ENTREGAS.TBS_CODIGO
alter table entregas add tbs_codigo integer

--@ column TRANSFERENCIAS.LOJ_CODIGOO
alter table transferencias add loj_codigoo integer

--@ column TRANSFERENCIAS.SIT_CODIGO
alter table transferencias add sit_codigo integer

--@ column TRANSFERENCIAS.USU_CODIGO
alter table transferencias add usu_codigo integer

--@ column TRANSFERENCIAS.TRA_HORA
alter table transferencias add tra_hora time

--@ column TRANSFERENCIAS.TRA_DATAALTERACAO
alter table transferencias add tra_dataalteracao date

--@ column TRANSFERENCIAS.TRA_OBS1
alter table transferencias add tra_obs1 varchar(400) collate win_ptbr

--@ column TRANSFERENCIAS.TRA_TIPO
alter table transferencias add tra_tipo varchar(1)

--@ column TRANSFERENCIAS.TRA_CFOP
alter table transferencias add tra_cfop integer

--@ column ITENSTRA.ITR_PRECO
alter table itenstra add itr_preco numeric(15,4)

--@ column ITENSTRA.ITR_TOTAL
alter table itenstra add itr_total numeric(15,2)

--@ column SAIDAS_APOIO.SDA_HORA
alter table saidas_apoio add sda_hora time

--@ column NOTASFISCAIS.SIT_CODIGO
alter table notasfiscais add sit_codigo integer

--@ column NOTASFISCAIS.NTF_DATA
alter table notasfiscais add ntf_data date

--@ column NOTASFISCAIS.NTF_HORA
alter table notasfiscais add ntf_hora time

--@ generator GEN_NUMEROTRA
create generator gen_numerotra

--@ generator GEN_NUMEROITR
create generator gen_numeroitr

--@ generator GEN_NUMERONDI
create generator gen_numerondi

-- Pre-sale simulations; an open one may hold stock reserved for its items.
--@ table SIMULADOR
create table simulador (
    sim_numero integer not null,
    loj_codigo integer,
    cli_codigo integer,
    fun_codigo integer,
    usu_codigo integer,
    sit_codigo integer,
    sim_data date,
    sim_datahoraabertura timestamp,
    sim_aguardafabrica varchar(1) default 'N',
    sim_databaixa date,
    sim_datacanc date,
    sim_horacanc time,
    sim_obs varchar(400) collate win_ptbr,
    primary key (sim_numero)
)

--@ table ITENSSIM
create table itenssim (
    sim_numero integer not null,
    ism_numero integer not null,
    loj_codigo integer,
    pro_codigo varchar(14),
    ism_qtde numeric(15,4),
    primary key (sim_numero, ism_numero)
)

--@ table RESERVAS
create table reservas (
    res_numero integer not null,
    loj_codigo integer,
    cli_codigo integer,
    usu_codigo integer,
    sit_codigo integer,
    res_data date,
    res_datacanc date,
    primary key (res_numero)
)

--@ table SOLICITACOES
create table solicitacoes (
    sol_numero integer not null,
    loj_codigoo integer,
    loj_codigod integer,
    sit_codigo integer,
    sol_data date,
    sol_hora time,
    sol_obs_origem varchar(400) collate win_ptbr,
    primary key (sol_numero)
)

--@ table ASSISTENCIAS
create table assistencias (
    ass_codigo integer not null,
    ass_fantasia varchar(60) collate win_ptbr,
    primary key (ass_codigo)
)

--@ table PED_ASSISTENCIAS
create table ped_assistencias (
    pas_numero integer not null,
    loj_codigo integer,
    ass_codigo integer,
    cli_codigo integer,
    sit_codigo integer,
    pas_hora time,
    pas_dataprevisao date,
    pas_dataprevisaocliente date,
    primary key (pas_numero)
)

--@ table LOTACAO_ALMOX
create table lotacao_almox (
    lta_numero integer not null,
    loj_codigo integer,
    fun_codigo integer,
    sit_codigo integer,
    lta_data date,
    lta_hora time,
    lta_dataprazoentrega date,
    primary key (lta_numero)
)

--@ table AGENDACOMPROMISSOS
create table agendacompromissos (
    agc_numero integer not null,
    loj_codigo integer,
    agc_situacao varchar(1),
    agc_dataagendada date,
    agc_horaagendada time,
    agc_historico varchar(400) collate win_ptbr,
    primary key (agc_numero)
)

--@ table NUMEROS_DESCONTOITENS
create table numeros_descontoitens (
    ndi_numero integer not null,
    nud_numero integer,
    pro_codigo varchar(14),
    primary key (ndi_numero)
)

-- Cancels the store's open reservations at least `dias` days old and logs how many, so the
-- login leaves a trace of what it undid on the user's behalf.
--@ procedure CANC_RESERVAS_LOGANDO
create or alter procedure canc_reservas_logando (loj_codigo integer, usu_codigo integer, dias integer)
as
declare variable qtde integer;
begin
    update reservas set sit_codigo = 3, res_datacanc = current_date, usu_codigo = :usu_codigo
    where loj_codigo = :loj_codigo and sit_codigo = 1 and res_data <= current_date - :dias;
    qtde = row_count;
    if (qtde > 0) then
        insert into logs (log_numero, log_data, log_hora, usu_codigo, log_noregistro, log_descricao,
                          log_qtde, log_valor, log_doc, log_operacao)
        values (gen_id(gen_numerolog, 1), current_date, current_time, :usu_codigo, :loj_codigo,
                'RESERVAS CANCELADAS AO LOGAR (' || :dias || ' DIAS)', :qtde, 0, 'RESERVA', 3);
end
