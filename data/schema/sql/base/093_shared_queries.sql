-- Print marks, sale-date moves and the customer credit queries of the shared data module.

--@ column VENDAS.VEN_IMP_COMPVENDA
alter table vendas add ven_imp_compvenda varchar(1) default 'N'

--@ column VENDAS.VEN_IMP_ROMANEIO
alter table vendas add ven_imp_romaneio varchar(1) default 'N'

--@ exception E_IMPRESSAO_TIPO
create exception e_impressao_tipo 'Tipo de impressão desconhecido'

-- Marks the first print of a sales document ("V") or of its delivery note ("R").
--@ procedure CONF_IMPRESSAO
create or alter procedure conf_impressao (ven_numero integer, tipo varchar(1))
as
begin
    if (tipo = 'V') then
        update vendas set ven_imp_compvenda = 'S' where ven_numero = :ven_numero;
    else if (tipo = 'R') then
        update vendas set ven_imp_romaneio = 'S' where ven_numero = :ven_numero;
    else
        exception e_impressao_tipo 'Tipo de impressão desconhecido: ' || coalesce(:tipo, '');
end

-- Moves the store's pending sales documents dated DE to PARA and logs the move; settled and
-- cancelled documents keep their date, so closed cash days stay as they were.
--@ procedure ALTERAR_DATA_VENDA
create or alter procedure alterar_data_venda (loj_codigo integer, usu_codigo integer, de date, para date)
as
declare variable qtde integer;
begin
    update vendas set ven_data = :para
    where loj_codigo = :loj_codigo and ven_data = :de and sit_codigo = 1;
    qtde = row_count;
    if (qtde > 0) then
        insert into logs (log_numero, log_data, log_hora, usu_codigo, log_noregistro, log_descricao, log_qtde,
                          log_valor, log_doc, log_operacao)
        values (gen_id(gen_numerolog, 1), current_date, current_time, :usu_codigo, :loj_codigo,
                'DATA DAS VENDAS ALTERADA DE ' || :de || ' PARA ' || :para, :qtde, 0, 'VENDAS', 3);
end

-- The customer's worst delay on paid titles and the days its oldest open title is overdue.
--@ procedure CONSULTA_FINANCEIRO
create or alter procedure consulta_financeiro (cli_codigo integer)
returns (rec_diasatraso integer, rec_diasvencido integer)
as
begin
    select coalesce(max(iif(cast(rec_datapag as date) > rec_datavenc, cast(rec_datapag as date) - rec_datavenc, 0)), 0)
    from contasreceber where cli_codigo = :cli_codigo and rec_situacao = 'L'
    into :rec_diasatraso;
    select coalesce(max(iif(rec_datavenc < current_date, current_date - rec_datavenc, 0)), 0)
    from contasreceber where cli_codigo = :cli_codigo and rec_situacao = 'A'
    into :rec_diasvencido;
    suspend;
end

-- How many of the customer's sales still have open titles.
--@ procedure CONS_LIMITE_VENDA
create or alter procedure cons_limite_venda (cli_codigo integer)
returns (qtdevendas integer)
as
begin
    select count(distinct ven_numero) from contasreceber
    where cli_codigo = :cli_codigo and rec_situacao = 'A' and ven_numero is not null
    into :qtdevendas;
    suspend;
end

-- The customer's debt: the sum of its open titles.
--@ procedure CONSULTA_VLRDEBITO
create or alter procedure consulta_vlrdebito (cli_codigo integer)
returns (rec_valor numeric(15,2))
as
begin
    select coalesce(sum(rec_valor), 0) from contasreceber
    where cli_codigo = :cli_codigo and rec_situacao = 'A'
    into :rec_valor;
    suspend;
end

-- What the customer owes this month: its open titles due in the current month.
--@ procedure CONS_VALOR_MENSAL
create or alter procedure cons_valor_mensal (cli_codigo integer)
returns (valormensal numeric(15,2))
as
begin
    select coalesce(sum(rec_valor), 0) from contasreceber
    where cli_codigo = :cli_codigo and rec_situacao = 'A'
      and extract(year from rec_datavenc) = extract(year from current_date)
      and extract(month from rec_datavenc) = extract(month from current_date)
    into :valormensal;
    suspend;
end
