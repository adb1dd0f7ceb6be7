-- Further instalments of a receivable title, asked for from the receivables form: open titles
-- copied from the source (customer, store, payment form, value), numbered from the first
-- instalment given on the source's document, falling due month by month from the first due
-- date. Runs in the caller's transaction, so a failure leaves none of them.

--@ procedure GERAR_PARC_ARECEBER
create or alter procedure gerar_parc_areceber (numero integer, parcelas integer, usu_codigo integer,
    dtvencinicial date, noparcinicial integer)
as
declare variable base varchar(30);
declare variable achou integer = 0;
declare variable i integer = 0;
declare variable venc date;
begin
    if (coalesce(:parcelas, 0) < 1 or coalesce(:noparcinicial, 0) < 1 or :dtvencinicial is null) then
        exception erro_parametro_invalido 'PARCELAS, PARCELA INICIAL OU VENCIMENTO INVÁLIDOS';
    select 1, iif(position('/' in rec_doc) > 0, substring(rec_doc from 1 for position('/' in rec_doc) - 1), rec_doc)
      from contasreceber where rec_numero = :numero into :achou, :base;
    if (achou = 0) then
        exception erro_parametro_invalido 'DOCUMENTO NÃO ENCONTRADO: ' || coalesce(:numero, '');
    while (i < parcelas) do
    begin
        select data from fu_inc_dec_mes(:dtvencinicial, :i) into :venc;
        insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, usu_codigo, rec_doc, rec_valor,
            rec_valorpago, rec_juros, rec_valorjuros, rec_valordesc, rec_valormulta, rec_porconta, rec_diasatraso,
            rec_situacao, rec_status, rec_datalanc, rec_datavenc, rec_dataalteracao, rec_hora, rec_docorigem)
        select gen_id(gen_numerorec, 1), cli_codigo, loj_codigo, fpg_codigo, :usu_codigo,
               left(coalesce(:base, '') || '/' || (:noparcinicial + :i), 30), rec_valor, rec_valor, rec_juros, 0, 0, 0,
               0, 0, 'A', 'N', current_date, :venc, current_date, current_time, rec_docorigem
          from contasreceber where rec_numero = :numero;
        i = i + 1;
    end
end
