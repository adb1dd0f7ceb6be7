-- Receivable titles of a sale, the customer current account, booklets and the activity log:
-- the procedures the shared data module calls (the stock reversals are in 096).

--@ column CONTASRECEBER.FUN_CODIGO
alter table contasreceber add fun_codigo integer

--@ column CONTASRECEBER.USU_CODIGO
alter table contasreceber add usu_codigo integer

--@ column CONTASRECEBER.REC_DOC
alter table contasreceber add rec_doc varchar(30)

--@ column CONTASRECEBER.REC_PARCELA
alter table contasreceber add rec_parcela integer

--@ column CONTASRECEBER.REC_DATALANC
alter table contasreceber add rec_datalanc date

--@ column CONTASRECEBER.REC_DATAPAG
alter table contasreceber add rec_datapag timestamp

--@ column CONTASRECEBER.REC_VALORPAGO
alter table contasreceber add rec_valorpago numeric(15,2)

--@ column CONTASRECEBER.REC_CARTAO
alter table contasreceber add rec_cartao varchar(40)

--@ column CONTASRECEBER.REC_TIPO
alter table contasreceber add rec_tipo varchar(1)

--@ column FORMASPAG.FPG_GERARRECLIQ
alter table formaspag add fpg_gerarrecliq varchar(1) default 'N'

--@ column FORMASPAG.FPG_CARNE
alter table formaspag add fpg_carne varchar(1) default 'N'

--@ column PLANOSPAG.PLP_PARCELAS
alter table planospag add plp_parcelas integer

--@ column CLIENTES.CLI_ENDERECO
alter table clientes add cli_endereco varchar(60) collate win_ptbr

--@ column CLIENTES.CLI_NUMERO
alter table clientes add cli_numero varchar(10)

--@ column CLIENTES.CLI_BAIRRO
alter table clientes add cli_bairro varchar(60) collate win_ptbr

--@ column CLIENTES.CLI_CEP
alter table clientes add cli_cep varchar(12)

--@ column CLIENTES.CLI_FONE
alter table clientes add cli_fone varchar(12)

--@ column CLIENTES.CLI_IDENTIDADE
alter table clientes add cli_identidade varchar(30)

--@ column CLIENTES.CLI_CELULAR
alter table clientes add cli_celular varchar(14)

--@ column CLIENTES.CLI_COMPL_ENDERECO
alter table clientes add cli_compl_endereco varchar(40) collate win_ptbr

--@ column CLIENTES.CLI_CCC
alter table clientes add cli_ccc varchar(1) default 'N'

--@ column ITENS_SDA.ISA_CANCELADO
alter table itens_sda add isa_cancelado varchar(1) default 'N'

--@ generator GEN_NUMEROREC
create generator gen_numerorec

--@ generator GEN_NUMEROCCC
create generator gen_numeroccc
-- The customer current account: debits (D) and credits (C) of a customer.
--@ table CCC
create table ccc (
    ccc_numero integer not null,
    cli_codigo integer,
    loj_codigo integer,
    ven_numero integer,
    fpg_codigo integer,
    usu_codigo integer,
    ccc_data date,
    ccc_tipo varchar(1),
    ccc_valor numeric(18,2),
    ccc_historico varchar(70) collate win_ptbr,
    primary key (ccc_numero)
)

-- The instalments of an amount: each the amount divided by their number, cut to the cent, the
-- last one taking what is left, so they add up to it exactly. Fewer than one counts as one.
--@ procedure DIVIDE_PARCELAS
create or alter procedure divide_parcelas (p_valor numeric(15,2), p_parcelas integer)
returns (parcela integer, valor numeric(15,2))
as
declare variable parte numeric(15,2);
begin
    if (coalesce(p_parcelas, 0) < 1) then
        p_parcelas = 1;
    parte = cast(cast(p_valor * 100 as bigint) / p_parcelas as numeric(18,2)) / 100;
    parcela = 1;
    while (parcela <= p_parcelas) do
    begin
        valor = iif(parcela = p_parcelas, p_valor - parte * (p_parcelas - 1), parte);
        suspend;
        parcela = parcela + 1;
    end
end

-- The titles of a sale: for each payment line with a value, its instalments from its base date,
-- one month apart. The instalments add up to the line's value exactly: each takes the value
-- divided by their number, cut to the cent, and the last one takes what is left. Titles born
-- settled ("L") are paid at once with their own value.
--@ procedure GERAR_CRC
create or alter procedure gerar_crc (
    ven_numero integer, cli_codigo integer,
    fpg_codigo1 integer, fpg_codigo2 integer, fpg_codigo3 integer, fpg_codigo4 integer, fpg_codigo5 integer,
    fun_codigo integer, loj_codigo integer, usu_codigo integer,
    rec_valor1 numeric(15,2), rec_valor2 numeric(15,2), rec_valor3 numeric(15,2), rec_valor4 numeric(15,2),
    rec_valor5 numeric(15,2),
    database1 date, database2 date, database3 date, database4 date, database5 date,
    parcela_p1 integer, parcela_p2 integer, parcela_p3 integer, parcela_p4 integer, parcela_p5 integer,
    rec_situacao1 varchar(1), rec_situacao2 varchar(1), rec_situacao3 varchar(1), rec_situacao4 varchar(1),
    rec_situacao5 varchar(1),
    rec_cartao1 varchar(40), rec_cartao2 varchar(40), rec_cartao3 varchar(40), rec_cartao4 varchar(40),
    rec_cartao5 varchar(40),
    cli_nome varchar(60), tipo varchar(1), modelo varchar(1))
as
declare variable linha integer;
declare variable i integer;
declare variable forma integer;
declare variable valor numeric(15,2);
declare variable base date;
declare variable parcelas integer;
declare variable situacao varchar(1);
declare variable cartao varchar(40);
declare variable valor_parcela numeric(15,2);
begin
    linha = 1;
    while (linha <= 5) do
    begin
        forma = decode(linha, 1, fpg_codigo1, 2, fpg_codigo2, 3, fpg_codigo3, 4, fpg_codigo4, fpg_codigo5);
        valor = decode(linha, 1, rec_valor1, 2, rec_valor2, 3, rec_valor3, 4, rec_valor4, rec_valor5);
        base = decode(linha, 1, database1, 2, database2, 3, database3, 4, database4, database5);
        parcelas = decode(linha, 1, parcela_p1, 2, parcela_p2, 3, parcela_p3, 4, parcela_p4, parcela_p5);
        situacao = decode(linha, 1, rec_situacao1, 2, rec_situacao2, 3, rec_situacao3, 4, rec_situacao4, rec_situacao5);
        cartao = decode(linha, 1, rec_cartao1, 2, rec_cartao2, 3, rec_cartao3, 4, rec_cartao4, rec_cartao5);
        if (coalesce(valor, 0) > 0) then
        begin
            if (coalesce(parcelas, 0) < 1) then
                parcelas = 1;
            if (base is null) then
                base = current_date;
            for select parcela, valor from divide_parcelas(:valor, :parcelas) into :i, :valor_parcela do
            begin
                insert into contasreceber (rec_numero, loj_codigo, cli_codigo, ven_numero, fpg_codigo, fun_codigo,
                    usu_codigo, rec_doc, rec_documento, rec_parcela, rec_valor, rec_situacao, rec_datavenc,
                    rec_datalanc, rec_datapag, rec_valorpago, rec_cartao, rec_tipo)
                values (gen_id(gen_numerorec, 1), :loj_codigo, :cli_codigo, :ven_numero, :forma, :fun_codigo,
                    :usu_codigo, :ven_numero || '-' || :linha || '.' || :i || '/' || :parcelas,
                    :ven_numero || '-' || :linha || '.' || :i || '/' || :parcelas, :i, :valor_parcela,
                    coalesce(:situacao, 'A'), dateadd(:i - 1 month to :base), current_date,
                    iif(:situacao = 'L', current_timestamp, null), iif(:situacao = 'L', :valor_parcela, null),
                    :cartao, :tipo);
            end
        end
        linha = linha + 1;
    end
end

-- For stores whose customers pay through the current account: the same titles, and with
-- model "E" each open payment line is also debited to the customer's account.
--@ procedure GERAR_CRC_CCC
create or alter procedure gerar_crc_ccc (
    ven_numero integer, cli_codigo integer,
    fpg_codigo1 integer, fpg_codigo2 integer, fpg_codigo3 integer, fpg_codigo4 integer, fpg_codigo5 integer,
    fun_codigo integer, loj_codigo integer, usu_codigo integer,
    rec_valor1 numeric(15,2), rec_valor2 numeric(15,2), rec_valor3 numeric(15,2), rec_valor4 numeric(15,2),
    rec_valor5 numeric(15,2),
    database1 date, database2 date, database3 date, database4 date, database5 date,
    parcela_p1 integer, parcela_p2 integer, parcela_p3 integer, parcela_p4 integer, parcela_p5 integer,
    rec_situacao1 varchar(1), rec_situacao2 varchar(1), rec_situacao3 varchar(1), rec_situacao4 varchar(1),
    rec_situacao5 varchar(1),
    rec_cartao1 varchar(40), rec_cartao2 varchar(40), rec_cartao3 varchar(40), rec_cartao4 varchar(40),
    rec_cartao5 varchar(40),
    cli_nome varchar(60), tipo varchar(1), modelo varchar(1))
as
declare variable linha integer;
declare variable forma integer;
declare variable valor numeric(15,2);
declare variable situacao varchar(1);
begin
    execute procedure gerar_crc(:ven_numero, :cli_codigo, :fpg_codigo1, :fpg_codigo2, :fpg_codigo3, :fpg_codigo4,
        :fpg_codigo5, :fun_codigo, :loj_codigo, :usu_codigo, :rec_valor1, :rec_valor2, :rec_valor3, :rec_valor4,
        :rec_valor5, :database1, :database2, :database3, :database4, :database5, :parcela_p1, :parcela_p2,
        :parcela_p3, :parcela_p4, :parcela_p5, :rec_situacao1, :rec_situacao2, :rec_situacao3, :rec_situacao4,
        :rec_situacao5, :rec_cartao1, :rec_cartao2, :rec_cartao3, :rec_cartao4, :rec_cartao5, :cli_nome, :tipo,
        :modelo);
    if (modelo is distinct from 'E') then
        exit;
    linha = 1;
    while (linha <= 5) do
    begin
        forma = decode(linha, 1, fpg_codigo1, 2, fpg_codigo2, 3, fpg_codigo3, 4, fpg_codigo4, fpg_codigo5);
        valor = decode(linha, 1, rec_valor1, 2, rec_valor2, 3, rec_valor3, 4, rec_valor4, rec_valor5);
        situacao = decode(linha, 1, rec_situacao1, 2, rec_situacao2, 3, rec_situacao3, 4, rec_situacao4, rec_situacao5);
        if (coalesce(valor, 0) > 0 and coalesce(situacao, 'A') = 'A') then
            insert into ccc (ccc_numero, cli_codigo, loj_codigo, ven_numero, fpg_codigo, usu_codigo, ccc_data, ccc_tipo,
                             ccc_valor, ccc_historico)
            values (gen_id(gen_numeroccc, 1), :cli_codigo, :loj_codigo, :ven_numero, :forma, :usu_codigo, current_date,
                    'D', :valor, 'VENDA ' || :ven_numero);
        linha = linha + 1;
    end
end

-- The booklet instalments of a sale for a customer, by due date.
--@ procedure DADOS_CARNE
create or alter procedure dados_carne (cli_codigo integer, ven_numero integer)
returns (rec_doc varchar(30), rec_datavenc date, rec_valor numeric(15,2), rec_datalanc date)
as
begin
    for select r.rec_doc, r.rec_datavenc, r.rec_valor, r.rec_datalanc
        from contasreceber r
        join formaspag f on f.fpg_codigo = r.fpg_codigo
        where r.cli_codigo = :cli_codigo and r.ven_numero = :ven_numero and f.fpg_carne = 'S'
        order by r.rec_datavenc, r.rec_numero
        into :rec_doc, :rec_datavenc, :rec_valor, :rec_datalanc
    do
        suspend;
end

-- The contract instalments of a sale for a customer, by due date: every title of the sale.
--@ procedure DADOS_CONTRATO
create or alter procedure dados_contrato (cli_codigo integer, ven_numero integer)
returns (rec_doc varchar(30), rec_datavenc date, rec_valor numeric(15,2), rec_datalanc date)
as
begin
    for select r.rec_doc, r.rec_datavenc, r.rec_valor, r.rec_datalanc
        from contasreceber r
        where r.cli_codigo = :cli_codigo and r.ven_numero = :ven_numero
        order by r.rec_datavenc, r.rec_numero
        into :rec_doc, :rec_datavenc, :rec_valor, :rec_datalanc
    do
        suspend;
end

-- One activity-log row, numbered from the log generator, dated now.
--@ procedure GERAR_LOGS_V2
create or alter procedure gerar_logs_v2 (
    usu_codigo integer, log_noregistro integer, log_descricao varchar(1000), log_qtde numeric(15,2),
    log_valor numeric(15,2), log_doc varchar(100), log_operacao integer)
as
begin
    insert into logs (log_numero, log_data, log_hora, usu_codigo, log_noregistro, log_descricao, log_qtde, log_valor,
                      log_doc, log_operacao)
    values (gen_id(gen_numerolog, 1), current_date, current_time, :usu_codigo, :log_noregistro,
            substring(:log_descricao from 1 for 300), :log_qtde, :log_valor, substring(:log_doc from 1 for 10),
            :log_operacao);
end
