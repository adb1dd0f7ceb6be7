-- The payables of a purchase order (operation 18): each payment row of the order gives its
-- number of instalments, each of the row's instalment value, due from the first due date one
-- interval apart. An order gets its payables once.

--@ table FINANCEIROPED
create table financeiroped (
    ped_numero integer not null,
    fpd_numero integer not null,
    fpg_codigo integer,
    plp_codigo integer,
    fpd_valor numeric(15,2),
    fpd_parcelas integer,
    fpd_dtvenc1 date,
    fpd_intervalo integer,
    fpd_totalplano numeric(15,2),
    primary key (ped_numero, fpd_numero)
)

--@ exception E_FINANCEIRO_GERADO
create exception e_financeiro_gerado 'FINANCEIRO ja gerado'

--@ procedure G_FINPED_CONTASPAGAR
create or alter procedure g_finped_contaspagar (ped_numero integer, usu_codigo integer, status varchar(1))
as
declare variable loj_codigo integer;
declare variable cre_codigo integer;
declare variable fpg_codigo integer;
declare variable valor numeric(15,2);
declare variable parcelas integer;
declare variable vencimento date;
declare variable intervalo integer;
declare variable i integer;
begin
    if (exists (select 1 from pedidos p where p.ped_numero = :ped_numero and p.ped_gerarcp = 'S')) then
        exception e_financeiro_gerado;
    select p.loj_codigo, p.cre_codigo from pedidos p where p.ped_numero = :ped_numero into :loj_codigo, :cre_codigo;
    for select f.fpg_codigo, f.fpd_valor, coalesce(f.fpd_parcelas, 1), coalesce(f.fpd_dtvenc1, current_date),
               coalesce(f.fpd_intervalo, 30)
        from financeiroped f where f.ped_numero = :ped_numero order by f.fpd_numero
        into :fpg_codigo, :valor, :parcelas, :vencimento, :intervalo
    do
    begin
        i = 0;
        while (i < parcelas) do
        begin
            insert into contaspagar (pag_numero, loj_codigo, cre_codigo, fpg_codigo, pag_documento, pag_porconta, pag_valor,
                pag_situacao, pag_historico, pag_datamov, pag_datavenc, pag_valortesouraria, pag_valorbanco, pag_total,
                usu_codigo, pag_dataalteracao, pag_hora)
            values (gen_id(gen_numeropag, 1), :loj_codigo, :cre_codigo, :fpg_codigo,
                'PED' || :ped_numero || '-' || (:i + 1), 0, :valor, 'A', 'PEDIDO DE COMPRA ' || :ped_numero, current_date,
                dateadd(:intervalo * :i day to :vencimento), 0, 0, :valor, :usu_codigo, current_date, current_time);
            i = i + 1;
        end
    end
    update pedidos p set p.ped_gerarcp = 'S' where p.ped_numero = :ped_numero;
end
