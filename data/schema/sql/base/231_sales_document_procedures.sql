-- What the sales data module runs in the database: the receivables of a DAV, the discount of one
-- environment and group of a DAV or proposal, and the repricing of a DAV by a price table.

--@ exception E_FINANCEIRO_DAV
create exception e_financeiro_dav 'Títulos do DAV não podem ser gerados.'

-- The receivable titles of a DAV: for each payment line with a form and an amount above 0, its
-- instalments (at least one) from the line's base date, rec_intervalodias days apart; they add up
-- to the line exactly. Documents are the DAV number, "/" and a two-digit sequence running through
-- all lines. A second run for the same DAV replaces the titles it wrote before, and is refused
-- when one written open has been settled since, so the customer's debt is never doubled.
--@ procedure GERAR_VENC_RC
create or alter procedure gerar_venc_rc (
    ven_numero integer, cli_codigo integer,
    fpg_codigo1 integer, fpg_codigo2 integer, fpg_codigo3 integer, fpg_codigo4 integer, fpg_codigo5 integer,
    fun_codigo integer, loj_codigo integer, usu_codigo integer,
    rec_valor1 numeric(15,2), rec_valor2 numeric(15,2), rec_valor3 numeric(15,2), rec_valor4 numeric(15,2),
    rec_valor5 numeric(15,2),
    database1 date, database2 date, database3 date, database4 date, database5 date,
    parcela_p1 integer, parcela_p2 integer, parcela_p3 integer, parcela_p4 integer, parcela_p5 integer,
    rec_situacao1 varchar(1), rec_situacao2 varchar(1), rec_situacao3 varchar(1), rec_situacao4 varchar(1),
    rec_situacao5 varchar(1),
    rec_intervalodias integer, tipo varchar(1), modelo varchar(1))
as
declare variable linha integer;
declare variable seq integer;
declare variable forma integer;
declare variable valor numeric(15,2);
declare variable base date;
declare variable parcelas integer;
declare variable situacao varchar(1);
declare variable i integer;
declare variable valor_parcela numeric(15,2);
declare variable vencimento date;
declare variable numero integer;
declare variable baixado varchar(30);
begin
    if (ven_numero is null) then
        exception e_financeiro_dav 'DAV não informado.';
    baixado = null;
    select first 1 rec_doc from contasreceber
    where ven_numero = :ven_numero and rec_origemdav = 'A' and rec_situacao is distinct from 'A'
    into :baixado;
    if (baixado is not null) then
        exception e_financeiro_dav 'O título ' || baixado || ' do DAV ' || ven_numero
            || ' já foi baixado: os títulos do DAV não podem ser gerados de novo.';
    delete from contasreceber where ven_numero = :ven_numero and rec_origemdav is not null;

    seq = 0;
    linha = 1;
    while (linha <= 5) do
    begin
        forma = decode(linha, 1, fpg_codigo1, 2, fpg_codigo2, 3, fpg_codigo3, 4, fpg_codigo4, fpg_codigo5);
        valor = decode(linha, 1, rec_valor1, 2, rec_valor2, 3, rec_valor3, 4, rec_valor4, rec_valor5);
        base = decode(linha, 1, database1, 2, database2, 3, database3, 4, database4, database5);
        parcelas = decode(linha, 1, parcela_p1, 2, parcela_p2, 3, parcela_p3, 4, parcela_p4, parcela_p5);
        situacao = coalesce(decode(linha, 1, rec_situacao1, 2, rec_situacao2, 3, rec_situacao3, 4, rec_situacao4,
                                   rec_situacao5), 'A');
        if (coalesce(forma, 0) > 0 and coalesce(valor, 0) > 0) then
        begin
            if (base is null) then
                base = current_date;
            for select parcela, valor from divide_parcelas(:valor, :parcelas) into :i, :valor_parcela do
            begin
                seq = seq + 1;
                vencimento = dateadd((i - 1) * coalesce(:rec_intervalodias, 30) day to :base);
                numero = gen_id(gen_numerorec, 1);
                execute procedure inclusao_contasreceber(:numero, :ven_numero, :cli_codigo, :forma, :fun_codigo,
                    :loj_codigo, :situacao, current_date, :vencimento, :valor_parcela,
                    iif(:situacao = 'L', :valor_parcela, null), :usu_codigo,
                    :ven_numero || '/' || lpad(:seq, 2, '0'), iif(:situacao = 'L', cast(:vencimento as timestamp), null),
                    0, 0, 0, 0, 0, 0, null);
                update contasreceber set rec_origemdav = :situacao where rec_numero = :numero;
            end
        end
        linha = linha + 1;
    end
end

-- Spreads a discount over the items of one environment and product group of a DAV ("D") or a
-- proposal ("P") in proportion to their totals: each share cut to the cent, the last item taking
-- what is left, so the shares add up to the discount. Writes each item's discount, percentage
-- and net. A percentage without an amount gives the amount of the group's total.
--@ procedure G_DESCONTO_AMBIENTE
create or alter procedure g_desconto_ambiente (
    numero integer, amb_codigo integer, gru_codigo integer, des_totaldesc numeric(15,4), des_percdesc numeric(15,4),
    des_tipo varchar(1))
as
declare variable total numeric(18,4);
declare variable desconto numeric(15,2);
declare variable resto numeric(15,2);
declare variable item integer;
declare variable item_total numeric(15,2);
declare variable parte numeric(15,2);
declare variable restantes integer;
begin
    if (des_tipo = 'D') then
        select coalesce(sum(i.ivd_total), 0), count(*) from itensven i join produtos p on p.pro_codigo = i.pro_codigo
        where i.ven_numero = :numero and i.amb_codigo is not distinct from :amb_codigo
          and p.gru_codigo is not distinct from :gru_codigo
        into :total, :restantes;
    else if (des_tipo = 'P') then
        select coalesce(sum(i.ipr_total), 0), count(*) from itenspro i join produtos p on p.pro_codigo = i.pro_codigo
        where i.pro_numero = :numero and i.amb_codigo is not distinct from :amb_codigo
          and p.gru_codigo is not distinct from :gru_codigo
        into :total, :restantes;
    else
        exception e_financeiro_dav 'Tipo de documento inválido para o desconto por ambiente: ' || coalesce(:des_tipo, '');
    if (total <= 0) then
        exit;
    desconto = coalesce(des_totaldesc, 0);
    if (desconto <= 0 and coalesce(des_percdesc, 0) > 0) then
        desconto = cast(cast(total * des_percdesc as bigint) / 100 as numeric(18,4)) / 100;
    resto = desconto;
    if (des_tipo = 'D') then
        for select i.ivd_numero, coalesce(i.ivd_total, 0) from itensven i join produtos p on p.pro_codigo = i.pro_codigo
            where i.ven_numero = :numero and i.amb_codigo is not distinct from :amb_codigo
              and p.gru_codigo is not distinct from :gru_codigo
            order by i.ivd_numero
            into :item, :item_total do
        begin
            restantes = restantes - 1;
            parte = iif(restantes = 0, resto, cast(cast(item_total * desconto * 100 / total as bigint) as numeric(18,2)) / 100);
            resto = resto - parte;
            update itensven set ivd_desconto = :parte,
                ivd_percdesconto = iif(:item_total > 0, cast(:parte * 100 / :item_total as numeric(15,2)), 0),
                ivd_liquido = :item_total - :parte
            where ven_numero = :numero and ivd_numero = :item;
        end
    else
        for select i.ipr_numero, coalesce(i.ipr_total, 0) from itenspro i join produtos p on p.pro_codigo = i.pro_codigo
            where i.pro_numero = :numero and i.amb_codigo is not distinct from :amb_codigo
              and p.gru_codigo is not distinct from :gru_codigo
            order by i.ipr_numero
            into :item, :item_total do
        begin
            restantes = restantes - 1;
            parte = iif(restantes = 0, resto, cast(cast(item_total * desconto * 100 / total as bigint) as numeric(18,2)) / 100);
            resto = resto - parte;
            update itenspro set ipr_desconto = :parte,
                ipr_percdesconto = iif(:item_total > 0, cast(:parte * 100 / :item_total as numeric(15,2)), 0),
                ipr_liquido = :item_total - :parte
            where pro_numero = :numero and ipr_numero = :item;
        end
end

-- Reprices the sale items of a DAV by price table 1 to 12 (price less discount of the DAV store's
-- stock row); exchange and return items keep their price. The column comes from a checked integer.
--@ procedure G_ATUALIZAR_PRECO_DAV
create or alter procedure g_atualizar_preco_dav (ven_numero integer, ven_preco varchar(2))
as
declare variable tabela integer;
declare variable loja integer;
declare variable item integer;
declare variable produto varchar(14);
declare variable qtde numeric(15,4);
declare variable preco numeric(15,4);
begin
    tabela = cast(trim(ven_preco) as integer);
    if (tabela is null or tabela < 1 or tabela > 12) then
        exception e_financeiro_dav 'Tabela de preço inválida: ' || coalesce(:ven_preco, '');
    select loj_codigo from vendas where ven_numero = :ven_numero into :loja;
    for select ivd_numero, pro_codigo, coalesce(ivd_qtde, 0) from itensven
        where ven_numero = :ven_numero and coalesce(ivd_operacao, 'V') not in ('D', 'T')
        into :item, :produto, :qtde do
    begin
        preco = null;
        execute statement ('select coalesce(pro_preco' || tabela || ', 0) - coalesce(pro_desconto' || tabela
            || ', 0) from estoque where pro_codigo = ? and loj_codigo = ?') (produto, loja) into :preco;
        if (preco is not null) then
            update itensven set ivd_preco = :preco, ivd_total = cast(:preco * :qtde as numeric(15,2)),
                ivd_liquido = cast(:preco * :qtde as numeric(15,2)) - coalesce(ivd_desconto, 0)
            where ven_numero = :ven_numero and ivd_numero = :item;
    end
end
