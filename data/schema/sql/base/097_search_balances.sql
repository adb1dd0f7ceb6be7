-- Credit tables of customers and creditors and the statements the search modules read over
-- them and over the customer current account: an opening balance row "SALDO ANTERIOR" (-1, the
-- day before the period), the period's movements, and a closing row "SALDO FINAL" (900000000,
-- the period's last day). Balances carry their sign as type "C" or "D" with a positive value.

--@ table TABCREDITOSCLIENTES
create table tabcreditosclientes (
  ctc_numero integer not null,
  primary key (ctc_numero)
)

--@ column TABCREDITOSCLIENTES.CLI_CODIGO
alter table tabcreditosclientes add cli_codigo integer

--@ column TABCREDITOSCLIENTES.VEN_NUMERO
alter table tabcreditosclientes add ven_numero integer

--@ column TABCREDITOSCLIENTES.CTC_DATA
alter table tabcreditosclientes add ctc_data date

--@ column TABCREDITOSCLIENTES.CTC_TIPO
alter table tabcreditosclientes add ctc_tipo varchar(1)

--@ column TABCREDITOSCLIENTES.CTC_VALOR
alter table tabcreditosclientes add ctc_valor numeric(15,2)

--@ column TABCREDITOSCLIENTES.CTC_HISTORICO
alter table tabcreditosclientes add ctc_historico varchar(100)

--@ table TABCREDITOSCREDORES
create table tabcreditoscredores (
  tcc_numero integer not null,
  primary key (tcc_numero)
)

--@ column TABCREDITOSCREDORES.CRE_CODIGO
alter table tabcreditoscredores add cre_codigo integer

--@ column TABCREDITOSCREDORES.ETA_NUMERO
alter table tabcreditoscredores add eta_numero integer

--@ column TABCREDITOSCREDORES.TCC_DATA
alter table tabcreditoscredores add tcc_data date

--@ column TABCREDITOSCREDORES.TCC_TIPO
alter table tabcreditoscredores add tcc_tipo varchar(1)

--@ column TABCREDITOSCREDORES.TCC_VALOR
alter table tabcreditoscredores add tcc_valor numeric(15,2)

--@ column TABCREDITOSCREDORES.TCC_HISTORICO
alter table tabcreditoscredores add tcc_historico varchar(100)

--@ procedure G_TABSALDOCREDITOSCLIENTES
create or alter procedure g_tabsaldocreditosclientes (
    cli_codigo integer, inicio date, fim date, somentesaldo varchar(1))
returns (ctc_numero integer, ven_numero integer, ctc_valor numeric(15,2), ctc_tipo varchar(1),
         ctc_historico varchar(100), ctc_data date, cli_codigo_out integer)
as
declare variable saldo numeric(15,2);
declare variable cliente integer;
begin
    cliente = cli_codigo;
    cli_codigo_out = cliente;
    if (coalesce(somentesaldo, 'N') <> 'S') then
    begin
        select coalesce(sum(iif(t.ctc_tipo = 'C', t.ctc_valor, -t.ctc_valor)), 0)
            from tabcreditosclientes t
            where t.cli_codigo = :cliente and t.ctc_data < :inicio
            into :saldo;
        ctc_numero = -1; ven_numero = null; ctc_data = inicio - 1;
        ctc_tipo = iif(saldo < 0, 'D', 'C'); ctc_valor = abs(saldo); ctc_historico = 'SALDO ANTERIOR';
        suspend;
        for select t.ctc_numero, t.ven_numero, t.ctc_valor, t.ctc_tipo, t.ctc_historico, t.ctc_data
            from tabcreditosclientes t
            where t.cli_codigo = :cliente and t.ctc_data between :inicio and :fim
            order by t.ctc_data, t.ctc_numero
            into :ctc_numero, :ven_numero, :ctc_valor, :ctc_tipo, :ctc_historico, :ctc_data
        do
            suspend;
    end
    select coalesce(sum(iif(t.ctc_tipo = 'C', t.ctc_valor, -t.ctc_valor)), 0)
        from tabcreditosclientes t
        where t.cli_codigo = :cliente and t.ctc_data <= :fim
        into :saldo;
    ctc_numero = 900000000; ven_numero = null; ctc_data = fim;
    ctc_tipo = iif(saldo < 0, 'D', 'C'); ctc_valor = abs(saldo); ctc_historico = 'SALDO FINAL';
    suspend;
end

--@ procedure G_SALDOTABCREDITOSCREDORES
create or alter procedure g_saldotabcreditoscredores (
    cre_codigo integer, inicio date, fim date, somentesaldo varchar(1))
returns (tcc_numero integer, eta_numero integer, tcc_valor numeric(15,2), tcc_tipo varchar(1),
         tcc_historico varchar(100), tcc_data date, cre_codigo_out integer)
as
declare variable saldo numeric(15,2);
declare variable credor integer;
begin
    credor = cre_codigo;
    cre_codigo_out = credor;
    if (coalesce(somentesaldo, 'N') <> 'S') then
    begin
        select coalesce(sum(iif(t.tcc_tipo = 'C', t.tcc_valor, -t.tcc_valor)), 0)
            from tabcreditoscredores t
            where t.cre_codigo = :credor and t.tcc_data < :inicio
            into :saldo;
        tcc_numero = -1; eta_numero = null; tcc_data = inicio - 1;
        tcc_tipo = iif(saldo < 0, 'D', 'C'); tcc_valor = abs(saldo); tcc_historico = 'SALDO ANTERIOR';
        suspend;
        for select t.tcc_numero, t.eta_numero, t.tcc_valor, t.tcc_tipo, t.tcc_historico, t.tcc_data
            from tabcreditoscredores t
            where t.cre_codigo = :credor and t.tcc_data between :inicio and :fim
            order by t.tcc_data, t.tcc_numero
            into :tcc_numero, :eta_numero, :tcc_valor, :tcc_tipo, :tcc_historico, :tcc_data
        do
            suspend;
    end
    select coalesce(sum(iif(t.tcc_tipo = 'C', t.tcc_valor, -t.tcc_valor)), 0)
        from tabcreditoscredores t
        where t.cre_codigo = :credor and t.tcc_data <= :fim
        into :saldo;
    tcc_numero = 900000000; eta_numero = null; tcc_data = fim;
    tcc_tipo = iif(saldo < 0, 'D', 'C'); tcc_valor = abs(saldo); tcc_historico = 'SALDO FINAL';
    suspend;
end

--@ procedure SALDOCCC
create or alter procedure saldoccc (cli_codigo integer, inicio date, fim date)
returns (loj_codigo integer, ccc_numero integer, ven_numero integer, ccc_data date, fpg_codigo integer,
         ccc_tipo varchar(1), ccc_valor numeric(15,2), ccc_historico varchar(100))
as
declare variable saldo numeric(15,2);
declare variable cliente integer;
begin
    cliente = cli_codigo;
    select coalesce(sum(iif(c.ccc_tipo = 'C', c.ccc_valor, -c.ccc_valor)), 0)
        from ccc c where c.cli_codigo = :cliente and c.ccc_data < :inicio
        into :saldo;
    loj_codigo = null; ccc_numero = -1; ven_numero = null; ccc_data = inicio - 1; fpg_codigo = null;
    ccc_tipo = iif(saldo < 0, 'D', 'C'); ccc_valor = abs(saldo); ccc_historico = 'SALDO ANTERIOR';
    suspend;
    for select c.loj_codigo, c.ccc_numero, c.ven_numero, c.ccc_data, c.fpg_codigo, c.ccc_tipo, c.ccc_valor,
               c.ccc_historico
        from ccc c
        where c.cli_codigo = :cliente and c.ccc_data between :inicio and :fim
        order by c.ccc_data, c.ccc_numero
        into :loj_codigo, :ccc_numero, :ven_numero, :ccc_data, :fpg_codigo, :ccc_tipo, :ccc_valor, :ccc_historico
    do
        suspend;
    select coalesce(sum(iif(c.ccc_tipo = 'C', c.ccc_valor, -c.ccc_valor)), 0)
        from ccc c where c.cli_codigo = :cliente and c.ccc_data <= :fim
        into :saldo;
    loj_codigo = null; ccc_numero = 900000000; ven_numero = null; ccc_data = fim; fpg_codigo = null;
    ccc_tipo = iif(saldo < 0, 'D', 'C'); ccc_valor = abs(saldo); ccc_historico = 'SALDO FINAL';
    suspend;
end

--@ column CONTASRECEBER.REC_DESCONTO
alter table contasreceber add rec_desconto numeric(15,2)

--@ column CONTASRECEBER.REC_CHEQUE
alter table contasreceber add rec_cheque varchar(30)

--@ column CONTASRECEBER.REC_MULTA
alter table contasreceber add rec_multa numeric(15,2)

--@ column CONTASRECEBER.CBA_CONTA
alter table contasreceber add cba_conta varchar(20)

--@ column SERIAIS.LOJ_CODIGO
alter table seriais add loj_codigo integer

--@ column SERIAIS.SER_DATACOMPRA
alter table seriais add ser_datacompra date

--@ column SERIAIS.SDA_NUMERO
alter table seriais add sda_numero integer

--@ column SERIAIS.SER_MOTOR
alter table seriais add ser_motor varchar(30)

--@ column SERIAIS.SER_ANOMODELO
alter table seriais add ser_anomodelo varchar(9)

--@ column SERIAIS.SER_RENAVAM
alter table seriais add ser_renavam varchar(20)

--@ column SERIAIS.SER_PLACA
alter table seriais add ser_placa varchar(8)

--@ column SERIAIS.SER_ITEMCOMPRA
alter table seriais add ser_itemcompra integer

--@ column SERIAIS.SER_ITEMVENDA
alter table seriais add ser_itemvenda integer

--@ column CALLCENTER.CAL_CONTATO
alter table callcenter add cal_contato varchar(60)

--@ column CALLCENTER.CAL_DATABAIXA
alter table callcenter add cal_databaixa date

--@ column CALLCENTER.CAL_HORABAIXA
alter table callcenter add cal_horabaixa time

--@ column CALLCENTER.APL_CODIGO
alter table callcenter add apl_codigo integer

--@ column CALLCENTER.TOP_CODIGO
alter table callcenter add top_codigo integer

--@ column CALLCENTER.CAL_RELATO
alter table callcenter add cal_relato varchar(1000)

--@ column CALLCENTER.CAL_PARECER
alter table callcenter add cal_parecer varchar(1000)

--@ table FERIADOS
create table feriados (
  fer_data date not null,
  primary key (fer_data)
)

--@ column FERIADOS.FER_DESCRICAO
alter table feriados add fer_descricao varchar(60)

--@ column PLANOCONTASCONTABIL.PCC_NATUREZA
alter table planocontascontabil add pcc_natureza varchar(1)

--@ column PLANOCONTASCONTABIL.PCC_ANALITICA
alter table planocontascontabil add pcc_analitica integer

--@ column PLANOCONTASCONTABIL.PCC_PATRIMONIAL
alter table planocontascontabil add pcc_patrimonial integer

--@ column PLANOCONTASCONTABIL.PCC_CODIGO_RED
alter table planocontascontabil add pcc_codigo_red varchar(20)

--@ column PLANOCONTASCONTABIL.PCR_CODIGO
alter table planocontascontabil add pcr_codigo varchar(30)
