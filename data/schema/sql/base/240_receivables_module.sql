-- What the receivables data module reads and writes beyond the registers: the title's protest,
-- collection and external-order columns, the cash movement's destination and cost centre,
-- receipts, collection fee bands, visit reschedules, the accounting entries of a settlement, and
-- the procedures the settlement, till and card tools run.

--@ column CONTASRECEBER.REC_PROTESTO
alter table contasreceber add rec_protesto varchar(1)

--@ column CONTASRECEBER.REC_INCOBRAVEL
alter table contasreceber add rec_incobravel varchar(1)

--@ column CONTASRECEBER.REC_NUMPEDEXT
alter table contasreceber add rec_numpedext varchar(30)

--@ column CONTASRECEBER.REC_NUMOSEXT
alter table contasreceber add rec_numosext varchar(30)

--@ column CONTASRECEBER.REC_DOCORIGEM
alter table contasreceber add rec_docorigem varchar(1)

--@ column CONTASRECEBER.REC_COBRANCATERCEIROS
alter table contasreceber add rec_cobrancaterceiros varchar(1)

--@ column CONTASRECEBER.VEI_PLACA
alter table contasreceber add vei_placa varchar(8)

--@ column CAIXAS.BAN_CONTA
alter table caixas add ban_conta varchar(12)

--@ column CAIXAS.CEN_CODIGO
alter table caixas add cen_codigo integer

--@ column CAIXAS.CXA_DOC_ANT
alter table caixas add cxa_doc_ant varchar(30)

--@ column CAIXAS.CXA_DESTINO
alter table caixas add cxa_destino varchar(1)

--@ column CAIXAS.CXA_DATACOMPETENCIA
alter table caixas add cxa_datacompetencia date

--@ column EVENTOSCONTABIL.CEN_CODIGO
alter table eventoscontabil add cen_codigo integer

--@ column CONTAS_BANC.CBA_DATAABERTURA
alter table contas_banc add cba_dataabertura date

--@ table RECIBOS
create table recibos (
  rec_numero integer not null,
  rec_data date,
  rec_hora time,
  rec_valor numeric(18,2),
  rec_historico blob sub_type text,
  cli_codigo integer,
  loj_codigo integer,
  rec_nome varchar(50) collate win_ptbr,
  primary key (rec_numero)
)

--@ generator GEN_NUMERORCB
create generator gen_numerorcb

--@ table TABELA_COBRANCAS
create table tabela_cobrancas (
  tco_codigo integer not null,
  tco_periodoinicial integer,
  tco_periodofinal integer,
  tco_aliquota numeric(18,2),
  primary key (tco_codigo)
)

--@ generator GEN_CODIGOTCO
create generator gen_codigotco

--@ table REMARCACOES
create table remarcacoes (
  rem_numero integer not null,
  cli_codigo integer not null,
  usu_codigo integer not null,
  pre_codigo integer not null,
  rem_datalanc date not null,
  rem_dataremarcada date,
  rem_datavisita date,
  rem_obs varchar(100) collate win_ptbr,
  ven_numero integer not null,
  loj_codigo integer not null,
  rem_hora time,
  rem_dataalteracao date,
  rem_obs2 varchar(100) collate win_ptbr,
  primary key (rem_numero)
)

--@ generator GEN_NUMEROREM
create generator gen_numerorem

--@ generator GEN_NUMEROLCV
create generator gen_numerolcv

--@ generator GEN_LOTEREC
create generator gen_loterec

--@ table LANCCONTABIL
create table lanccontabil (
  lco_numero integer not null,
  loj_codigo integer not null,
  evc_codigo integer,
  usu_codigo integer,
  lco_data date not null,
  lco_hora time,
  lco_historico varchar(200) collate win_ptbr,
  lco_chave varchar(30),
  ter_codigo integer,
  lco_totdev numeric(18,2),
  lco_totcre numeric(18,2),
  primary key (lco_numero)
)

--@ generator GEN_NUMEROLCO
create generator gen_numerolco

--@ table ITENSLANCCONTABIL
create table itenslanccontabil (
  ilc_numero integer not null,
  lco_numero integer not null,
  pcc_codigo varchar(30) not null,
  evc_codigo integer,
  cen_codigo integer,
  ilc_valor numeric(18,2),
  ilc_historico varchar(200) collate win_ptbr,
  ilc_tipomov integer,
  ilc_conciliado varchar(1),
  primary key (ilc_numero)
)

--@ generator GEN_NUMEROILC
create generator gen_numeroilc

-- Settles one open title. An amount on account below the amount due settles the title for what
-- was received and leaves the rest as a new open title of the same customer, store, form,
-- document and due date, carrying the original value and due date and what was received so far.
--@ procedure G_LIQ_CR
create or alter procedure g_liq_cr (
    rec_numero integer, rec_doc varchar(30), loj_codigo integer, usu_codigo integer, fpg_codigo integer,
    rec_datapag timestamp, rec_datavenc date, rec_valordesc numeric(18,2), rec_valorjuros numeric(18,2),
    rec_valormulta numeric(18,2), rec_porconta numeric(18,2), rec_valorpago numeric(18,2),
    rec_valor numeric(18,2), ban_conta varchar(12), pre_codigo integer, cli_nome varchar(200),
    rec_obs varchar(600))
as
declare situacao varchar(1);
declare cliente integer;
declare loja integer;
declare forma integer;
declare documento varchar(30);
declare vencimento date;
declare venda integer;
declare valor_orig numeric(18,2);
declare venc_orig date;
declare acumulado numeric(18,2);
declare recebido numeric(18,2);
declare resto numeric(18,2);
declare juros numeric(18,2);
declare novo integer;
begin
    select r.rec_situacao, r.cli_codigo, r.loj_codigo, r.fpg_codigo, r.rec_doc, r.rec_datavenc, r.ven_numero,
           coalesce(r.rec_valororig, r.rec_valor), coalesce(r.rec_datavencorig, r.rec_datavenc),
           coalesce(r.rec_valoracum, 0), r.rec_juros
      from contasreceber r where r.rec_numero = :rec_numero
      with lock
      into :situacao, :cliente, :loja, :forma, :documento, :vencimento, :venda, :valor_orig, :venc_orig,
           :acumulado, :juros;
    if (situacao is distinct from 'A') then
        exception erro_parametro_invalido 'Documento ' || coalesce(:rec_numero, '') || ' não está em aberto';
    recebido = coalesce(:rec_valorpago, 0);
    resto = 0;
    if (coalesce(:rec_porconta, 0) > 0 and :rec_porconta < recebido) then
    begin
        resto = recebido - :rec_porconta;
        recebido = :rec_porconta;
    end
    update contasreceber set
        rec_situacao = 'L', rec_datapag = :rec_datapag, rec_valordesc = :rec_valordesc,
        rec_valorjuros = :rec_valorjuros, rec_valormulta = :rec_valormulta, rec_porconta = :rec_porconta,
        rec_valorpago = :recebido, usu_codigo = :usu_codigo, ban_conta = :ban_conta,
        pre_codigo = coalesce(:pre_codigo, pre_codigo), fpg_codigoo = coalesce(fpg_codigoo, fpg_codigo),
        fpg_codigo = coalesce(:fpg_codigo, fpg_codigo), rec_observacoes = coalesce(:rec_obs, rec_observacoes),
        rec_valoracum = :acumulado + :recebido, rec_dataalteracao = current_date, rec_hora = current_time
      where rec_numero = :rec_numero;
    if (resto > 0) then
    begin
        novo = gen_id(gen_numerorec, 1);
        insert into contasreceber (rec_numero, ven_numero, cli_codigo, loj_codigo, fpg_codigo, usu_codigo,
            pre_codigo, rec_doc, rec_datalanc, rec_datavenc, rec_situacao, rec_valor, rec_valorpago, rec_juros,
            rec_valororig, rec_datavencorig, rec_valoracum, rec_dataalteracao, rec_hora)
        values (:novo, :venda, :cliente, :loja, :forma, :usu_codigo, :pre_codigo, :documento, current_date,
            :vencimento, 'A', :resto, :resto, :juros, :valor_orig, :venc_orig, :acumulado + :recebido,
            current_date, current_time);
    end
end

-- Settles (L), cancels (C) or returns (D) the open title of a customer by its document.
--@ procedure LIQDOC_SEL
create or alter procedure liqdoc_sel (
    rec_doc varchar(30), cli_codigo integer, pre_codigo integer, loj_codigo integer, fpg_codigo integer,
    rec_datapag timestamp, usu_codigo integer, rec_situacao varchar(1))
as
declare numero integer;
begin
    if (rec_situacao is null or rec_situacao not in ('L', 'C', 'D')) then
        exception erro_parametro_invalido 'Situação inválida: ' || coalesce(:rec_situacao, '');
    select first 1 r.rec_numero from contasreceber r
      where r.rec_doc = :rec_doc and r.cli_codigo = :cli_codigo and r.rec_situacao = 'A'
        and (:loj_codigo is null or r.loj_codigo = :loj_codigo)
      order by r.rec_numero
      with lock
      into :numero;
    if (numero is null) then
        exception erro_parametro_invalido 'Documento ' || coalesce(:rec_doc, '') || ' não está em aberto para o cliente';
    update contasreceber set
        rec_situacao = :rec_situacao,
        rec_datapag = iif(:rec_situacao = 'L', :rec_datapag, rec_datapag),
        rec_valorpago = iif(:rec_situacao = 'L', coalesce(rec_valorpago, rec_valor), rec_valorpago),
        rec_dataestorno = iif(:rec_situacao = 'L', rec_dataestorno, cast(:rec_datapag as date)),
        pre_codigo = coalesce(:pre_codigo, pre_codigo),
        fpg_codigoo = iif(:rec_situacao = 'L', coalesce(fpg_codigoo, fpg_codigo), fpg_codigoo),
        fpg_codigo = iif(:rec_situacao = 'L', coalesce(:fpg_codigo, fpg_codigo), fpg_codigo),
        usu_codigo = :usu_codigo, rec_dataalteracao = current_date, rec_hora = current_time
      where rec_numero = :numero;
end

-- The till reverses a document: "E" removes its movements of the day, "D" records the debit
-- that gives the money back.
--@ procedure INC_EXC_CAIXA
create or alter procedure inc_exc_caixa (
    fpg_codigo integer, loj_codigo integer, usu_codigo integer, cxa_datavenc date, cxa_valor numeric(18,2),
    cxa_valorpago numeric(18,2), cxa_juros numeric(18,2), cxa_desconto numeric(18,2), cxa_doc varchar(30),
    ban_conta varchar(12), cxa_historico varchar(150), tipo varchar(1))
as
begin
    if (tipo = 'E') then
        delete from caixas where cxa_doc = :cxa_doc and cxa_data = :cxa_datavenc;
    else if (tipo = 'D') then
        insert into caixas (cxa_numero, fpg_codigo, loj_codigo, usu_codigo, cxa_data, cxa_datavenc, cxa_valordoc,
            cxa_valorpago, cxa_juros, cxa_desconto, cxa_doc, ban_conta, cxa_historico, cxa_tipo, cxa_tipodoc,
            cxa_hora)
        values (gen_id(gen_numerocxa, 1), :fpg_codigo, :loj_codigo, :usu_codigo, current_date, :cxa_datavenc,
            :cxa_valor, :cxa_valorpago, :cxa_juros, :cxa_desconto, :cxa_doc, :ban_conta, :cxa_historico, 'D', 'E',
            current_time);
    else
        exception erro_parametro_invalido 'Tipo inválido: ' || coalesce(:tipo, '');
end

-- The consignment's partial settlement: "C" writes the credit movement of the DAV, "E" removes it.
--@ procedure INC_ALT_EXC_CAIXA
create or alter procedure inc_alt_exc_caixa (
    ven_numero integer, fpg_codigo integer, loj_codigo integer, usu_codigo integer, cen_codigo integer,
    cxa_datavenc date, cxa_data date, cxa_valor numeric(18,2), cxa_valorpago numeric(18,2),
    cxa_historico varchar(150), cxa_documento varchar(30), cxa_tipodoc varchar(1), cxa_juros numeric(18,2),
    cxa_desconto numeric(18,2), tipo varchar(1))
as
begin
    if (tipo = 'C') then
        insert into caixas (cxa_numero, ven_numero, fpg_codigo, loj_codigo, usu_codigo, cen_codigo, cxa_datavenc,
            cxa_data, cxa_valordoc, cxa_valorpago, cxa_historico, cxa_doc, cxa_tipodoc, cxa_juros, cxa_desconto,
            cxa_tipo, cxa_hora)
        values (gen_id(gen_numerocxa, 1), :ven_numero, :fpg_codigo, :loj_codigo, :usu_codigo, :cen_codigo,
            :cxa_datavenc, coalesce(:cxa_data, current_date), :cxa_valor, :cxa_valorpago, :cxa_historico,
            :cxa_documento, :cxa_tipodoc, :cxa_juros, :cxa_desconto, 'C', current_time);
    else if (tipo = 'E') then
        delete from caixas where ven_numero = :ven_numero and cxa_doc = :cxa_documento;
    else
        exception erro_parametro_invalido 'Tipo inválido: ' || coalesce(:tipo, '');
end

-- Moves the open titles of a DAV to another payment form.
--@ procedure ALTERAR_FPG_RECEBER
create or alter procedure alterar_fpg_receber (ven_numero integer, fpg_codigo integer, usu_codigo integer)
as
begin
    update contasreceber set fpg_codigo = :fpg_codigo, usu_codigo = :usu_codigo,
        rec_dataalteracao = current_date, rec_hora = current_time
      where ven_numero = :ven_numero and rec_situacao = 'A';
end

-- Stamps the card titles of a DAV: "R" the sales-summary number, "C" the card data.
--@ procedure DADOS_CARTAO
create or alter procedure dados_cartao (
    ven_numero integer, rec_resumo_cartao varchar(150), fpg_codigo integer, usu_codigo integer, tipo varchar(1))
as
begin
    if (tipo = 'R') then
        update contasreceber set rec_resumocartao = :rec_resumo_cartao, usu_codigo = :usu_codigo,
            rec_dataalteracao = current_date, rec_hora = current_time
          where ven_numero = :ven_numero and fpg_codigo = :fpg_codigo;
    else if (tipo = 'C') then
        update contasreceber set rec_cartao = :rec_resumo_cartao, usu_codigo = :usu_codigo,
            rec_dataalteracao = current_date, rec_hora = current_time
          where ven_numero = :ven_numero and fpg_codigo = :fpg_codigo;
    else
        exception erro_parametro_invalido 'Tipo inválido: ' || coalesce(:tipo, '');
end

-- The bank item of a document: "I" writes it, "A" rewrites it, "E" removes it.
--@ procedure INC_ALT_EXC_ITENSBAN
create or alter procedure inc_alt_exc_itensban (
    itb_documento varchar(30), loj_codigo integer, fpg_codigo integer, itb_valor numeric(18,2),
    itb_tipo varchar(1), itb_historico varchar(150), cen_codigo integer, ban_conta varchar(12),
    his_codigo integer, itb_data date, tipo varchar(1), usu_codigo integer, itb_cheque varchar(20))
as
begin
    if (tipo in ('A', 'E')) then
        delete from itensban where itb_documento = :itb_documento;
    if (tipo in ('I', 'A')) then
        insert into itensban (itb_numero, itb_documento, loj_codigo, fpg_codigo, itb_valor, itb_tipo, itb_historico,
            cen_codigo, ban_conta, his_codigo, itb_data, itb_hora, usu_codigo, itb_dataalteracao, itb_cheque)
        values (gen_id(gen_numeroitb, 1), :itb_documento, :loj_codigo, :fpg_codigo, :itb_valor, :itb_tipo,
            :itb_historico, :cen_codigo, :ban_conta, :his_codigo, :itb_data, current_time, :usu_codigo,
            current_date, :itb_cheque);
    else if (tipo is distinct from 'E') then
        exception erro_parametro_invalido 'Tipo inválido: ' || coalesce(:tipo, '');
end

-- The treasury item of a document: "I" writes it, "A" rewrites it, "E" removes it.
--@ procedure INC_ALT_EXC_TESOURARIA
create or alter procedure inc_alt_exc_tesouraria (
    tes_documento varchar(30), loj_codigo integer, fpg_codigo integer, tes_valor numeric(18,2),
    tes_tipo varchar(1), tes_historico varchar(150), cen_codigo integer, tipo varchar(1), usu_codigo integer,
    tes_data date)
as
begin
    if (tipo in ('A', 'E')) then
        delete from tesouraria where tes_documento = :tes_documento;
    if (tipo in ('I', 'A')) then
        insert into tesouraria (tes_numero, tes_documento, loj_codigo, fpg_codigo, tes_valor, tes_tipo,
            tes_historico, cen_codigo, usu_codigo, tes_data, tes_hora, tes_dataalteracao)
        values (gen_id(gen_numerotes, 1), :tes_documento, :loj_codigo, :fpg_codigo, :tes_valor, :tes_tipo,
            :tes_historico, :cen_codigo, :usu_codigo, :tes_data, current_time, current_date);
    else if (tipo is distinct from 'E') then
        exception erro_parametro_invalido 'Tipo inválido: ' || coalesce(:tipo, '');
end
