-- The customer credits, card rates and sale cheques a settlement reads and writes, and the small
-- procedures that each write one row with the values they are given, in the order given.

--@ table CONTCREDITOS
create table contcreditos (
  ctc_numero integer not null,
  cli_codigo integer,
  ven_numero integer,
  usu_codigo integer,
  loj_codigo integer,
  ctc_valor numeric(15,2),
  ctc_tipo varchar(1),
  ctc_historico varchar(100) collate win_ptbr,
  ctc_data date,
  ctc_dataalteracao date,
  ctc_hora time,
  ctc_ci varchar(20),
  primary key (ctc_numero)
)

--@ table FORMASPAGTAXAJUROS
create table formaspagtaxajuros (
  fpg_codigo integer not null,
  plp_codigo integer not null,
  ftj_jurosdebito numeric(18,2),
  ftj_juroscredito numeric(18,2),
  primary key (fpg_codigo, plp_codigo)
)

--@ table LOTESCHEQUESVENDAS
create table loteschequesvendas (
  ven_numero integer not null,
  lcv_numero integer not null,
  fpg_codigo integer,
  cba_conta varchar(20),
  lcv_nocheque varchar(30),
  lcv_dtemis date,
  lcv_dtvenc date,
  lcv_valor numeric(15,2),
  primary key (ven_numero, lcv_numero)
)

--@ generator GEN_NUMEROCTC
create generator gen_numeroctc

--@ exception ERRO_PARAMETRO_INVALIDO
create exception erro_parametro_invalido 'PARÂMETRO INVÁLIDO'

-- A store parameter as the settlement reads it: "N" and 0 when the store has no such row.
--@ procedure PERFIL_LOJA
create or alter procedure perfil_loja (p_loja integer, p_parametro integer)
returns (perfil varchar(2), valor numeric(18,2))
as
begin
    perfil = 'N';
    valor = 0;
    select coalesce(cpl_perfil, 'N'), coalesce(cpl_valor, 0) from config_perfil_lojas
    where loj_codigo = :p_loja and pfl_codigo = :p_parametro
    into :perfil, :valor;
    suspend;
end

-- A date moved by whole months; a day the target month lacks becomes its last day (31/01 + 1 is
-- the end of February).
--@ procedure FU_INC_DEC_MES
create or alter procedure fu_inc_dec_mes (p_data date, p_meses integer)
returns (data date)
as
begin
    data = dateadd(:p_meses month to :p_data);
    suspend;
end

-- A Saturday or Sunday moves to the Monday after.
--@ procedure FU_DIA_UTIL
create or alter procedure fu_dia_util (p_data date)
returns (data date)
as
begin
    data = p_data;
    if (extract(weekday from p_data) = 0) then
        data = p_data + 1;
    else if (extract(weekday from p_data) = 6) then
        data = p_data + 2;
    suspend;
end

-- How many days in a row, from the given one, are holidays of types 1 or 3.
--@ procedure FU_DIAS_FERIADO
create or alter procedure fu_dias_feriado (p_data date)
returns (dias integer)
as
begin
    dias = 0;
    if (p_data is not null) then
        while (exists (select 1 from feriados where fer_data = :p_data + :dias and fer_tipo in ('1', '3'))) do
            dias = dias + 1;
    suspend;
end

--@ procedure INCLUSAO_CAIXA
create or alter procedure inclusao_caixa (
    p_numero integer, p_venda integer, p_usuario integer, p_forma integer, p_loja integer,
    p_doc varchar(30), p_historico varchar(150), p_data date, p_datavenc date, p_tipo varchar(1),
    p_tipodoc varchar(1), p_valordoc numeric(15,2), p_valorpago numeric(15,2), p_hora time,
    p_juros numeric(15,2), p_desconto numeric(15,2), p_cartao varchar(40))
as
begin
    insert into caixas (cxa_numero, ven_numero, usu_codigo, fpg_codigo, loj_codigo, cxa_doc, cxa_historico,
        cxa_data, cxa_datavenc, cxa_tipo, cxa_tipodoc, cxa_valordoc, cxa_valorpago, cxa_hora, cxa_juros,
        cxa_desconto, cxa_cartao)
    values (:p_numero, :p_venda, :p_usuario, :p_forma, :p_loja, :p_doc, :p_historico, :p_data, :p_datavenc,
        :p_tipo, :p_tipodoc, :p_valordoc, :p_valorpago, :p_hora, :p_juros, :p_desconto, :p_cartao);
end

--@ procedure INCLUSAO_CCC
create or alter procedure inclusao_ccc (
    p_numero integer, p_venda integer, p_cliente integer, p_forma integer, p_usuario integer, p_loja integer,
    p_tipo varchar(1), p_data date, p_valor numeric(15,2), p_doc varchar(30), p_historico varchar(70),
    p_hora time)
as
begin
    insert into ccc (ccc_numero, ven_numero, cli_codigo, fpg_codigo, usu_codigo, loj_codigo, ccc_tipo, ccc_data,
        ccc_valor, ccc_documento, ccc_historico, ccc_hora)
    values (:p_numero, :p_venda, :p_cliente, :p_forma, :p_usuario, :p_loja, :p_tipo, :p_data, :p_valor, :p_doc,
        :p_historico, :p_hora);
end

--@ procedure INCLUSAO_CONTASRECEBER
create or alter procedure inclusao_contasreceber (
    p_numero integer, p_venda integer, p_cliente integer, p_forma integer, p_funcionario integer,
    p_loja integer, p_situacao varchar(1), p_datalanc date, p_datavenc date, p_valor numeric(15,2),
    p_valorpago numeric(15,2), p_usuario integer, p_doc varchar(30), p_datapag timestamp,
    p_valorjuros numeric(15,2), p_juros numeric(15,2), p_valormulta numeric(15,2), p_valordesc numeric(15,2),
    p_porconta numeric(15,2), p_diasatraso integer, p_cartao varchar(40))
as
begin
    insert into contasreceber (rec_numero, ven_numero, cli_codigo, fpg_codigo, fun_codigo, loj_codigo,
        rec_situacao, rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, usu_codigo, rec_doc, rec_datapag,
        rec_valorjuros, rec_juros, rec_valormulta, rec_valordesc, rec_porconta, rec_diasatraso, rec_cartao)
    values (:p_numero, :p_venda, :p_cliente, :p_forma, :p_funcionario, :p_loja, :p_situacao, :p_datalanc,
        :p_datavenc, :p_valor, :p_valorpago, :p_usuario, :p_doc, :p_datapag, :p_valorjuros, :p_juros,
        :p_valormulta, :p_valordesc, :p_porconta, :p_diasatraso, :p_cartao);
end

-- Action "I" inserts the posting; no other action is defined.
--@ procedure GERAR_CCF
create or alter procedure gerar_ccf (
    p_funcionario integer, p_doc varchar(30), p_loja integer, p_valor numeric(15,2), p_data date,
    p_usuario integer, p_tipo varchar(1), p_acao varchar(1))
as
begin
    if (p_acao is distinct from 'I') then
        exception erro_parametro_invalido 'AÇÃO DE CONTA CORRENTE DE FUNCIONÁRIO INVÁLIDA: ' || coalesce(:p_acao, '');
    insert into ccf (ccf_numero, fun_codigo, ccf_documento, loj_codigo, ccf_valor, ccf_data, usu_codigo, ccf_tipo,
        ccf_hora, ccf_dataalteracao)
    values (gen_id(gen_numeroccf, 1), :p_funcionario, :p_doc, :p_loja, :p_valor, :p_data, :p_usuario, :p_tipo,
        current_time, current_date);
end

--@ procedure INCLUSAO_CONTCREDITOS
create or alter procedure inclusao_contcreditos (
    p_numero integer, p_cliente integer, p_venda integer, p_usuario integer, p_valor numeric(15,2),
    p_tipo varchar(1), p_historico varchar(100), p_data date, p_dataalteracao date, p_hora time)
as
begin
    insert into contcreditos (ctc_numero, cli_codigo, ven_numero, usu_codigo, ctc_valor, ctc_tipo, ctc_historico,
        ctc_data, ctc_dataalteracao, ctc_hora)
    values (:p_numero, :p_cliente, :p_venda, :p_usuario, :p_valor, :p_tipo, :p_historico, :p_data,
        :p_dataalteracao, :p_hora);
end
