-- The due dates of the instalments of one payment slot of a sale.

-- Slot 1 and slots 2 to 5 differ (see each rule below); an empty base date counts as today. For
-- each instalment: the due date the slot's rules step through (what an employee posting takes),
-- the due date of its title, and the title's original due date. Forms whose R is "4" or "6" move
-- past holidays of types 1 and 3 and then past a weekend.
--@ procedure VENCIMENTOS_PARCELAS
create or alter procedure vencimentos_parcelas (
    p_slot integer, p_plano integer, p_intervalo integer, p_inicial integer, p_forma integer, p_r varchar(2),
    p_database date, p_entrega varchar(1), p_perfil81 varchar(2), p_perfil352 varchar(2), p_parcelas integer)
returns (parcela integer, vencimento date, datavenc date, datavencorig date)
as
declare variable hoje date;
declare variable base date;
declare variable feriado integer = 0;
declare variable feriados_r char(1);
declare variable mensal char(1);
declare variable pela_entrega char(1);
declare variable ajustada date;
begin
    if (p_slot is null or p_slot < 1 or p_slot > 5 or p_parcelas is null or p_parcelas < 0) then
        exception erro_parametro_invalido 'PARCELAS DA POSIÇÃO DE PAGAMENTO INVÁLIDAS';
    hoje = current_date;
    base = coalesce(p_database, hoje);
    p_intervalo = coalesce(p_intervalo, 30);
    p_inicial = coalesce(p_inicial, 0);
    feriados_r = iif(p_r in ('4', '6'), 'S', 'N');
    pela_entrega = iif(p_slot = 1 and p_entrega = 'C' and p_perfil81 in ('P', 'G', 'H'), 'S', 'N');
    -- Slot 4 steps by calendar months on the interval alone.
    mensal = iif(p_intervalo = 30 and (p_inicial = 0 or p_slot = 4), 'S', 'N');

    if (pela_entrega = 'S') then
        vencimento = base;
    else if (base > hoje) then
        vencimento = base;
    else if (coalesce(p_forma, 0) <= 2 or p_r = '0') then
        vencimento = hoje;
    else
    begin
        vencimento = hoje + iif(coalesce(p_plano, 0) > 100, p_inicial, p_intervalo);
        -- Forms that skip holidays keep that date; the others may move to the base's next month.
        if (feriados_r = 'N' and p_slot = 1) then
        begin
            if (p_perfil352 = 'S' and p_inicial = 0 and p_intervalo = 30) then
                vencimento = dateadd(1 month to base);
            else if (p_inicial = 0 and p_intervalo = 30 and p_entrega is distinct from 'C' and p_perfil81 = 'N') then
                vencimento = dateadd(1 month to base);
            else if (p_inicial > 0 and p_entrega is distinct from 'C' and p_perfil81 = 'N') then
                vencimento = base + p_inicial;
        end
        else if (feriados_r = 'N') then
        begin
            if (p_perfil352 = 'S' and p_inicial = 0 and p_intervalo = 30 or mensal = 'S') then
                vencimento = dateadd(1 month to base);
            else if (p_slot <> 4 and p_inicial > 0) then
                vencimento = base + p_inicial;
        end
    end

    -- Whichever rule gave the first date, a holiday on it is skipped like on the following ones.
    if (feriados_r = 'S') then
        select dias from fu_dias_feriado(:vencimento) into :feriado;

    parcela = 1;
    while (parcela <= p_parcelas) do
    begin
        if (feriados_r = 'S') then
        begin
            select data from fu_dia_util(:vencimento + :feriado) into :ajustada;
            datavenc = ajustada;
            datavencorig = ajustada;
        end
        else
        begin
            datavenc = iif(p_slot = 1 and p_r = '0', hoje, vencimento);
            datavencorig = vencimento;
        end
        suspend;

        if (feriados_r = 'S') then
        begin
            vencimento = vencimento + iif(p_slot = 1, p_intervalo, 30);
            select dias from fu_dias_feriado(:vencimento) into :feriado;
        end
        else if (p_slot = 1 and p_intervalo = 30 and p_inicial = 0) then
        begin
            if (pela_entrega = 'S') then
                vencimento = dateadd(parcela month to base);
            else if (base > hoje) then
                vencimento = iif(p_perfil352 = 'S', dateadd(parcela month to base), base + 30 * parcela);
            else
                vencimento = iif(p_perfil352 = 'S', dateadd((parcela + 1) month to base), base + 30 * (parcela + 1));
        end
        else if (p_slot > 1 and mensal = 'S') then
            vencimento = dateadd(iif(base > hoje, parcela, parcela + 1) month to base);
        else
            vencimento = vencimento + p_intervalo;
        parcela = parcela + 1;
    end
end

-- The instalments of a payment plan code: 99 is one, codes above 100 take the registered plan's
-- count, any other code is the count itself.
--@ procedure PARCELAS_PLANO
create or alter procedure parcelas_plano (p_plano integer)
returns (parcelas integer)
as
begin
    parcelas = 0;
    if (p_plano = 99) then
        parcelas = 1;
    else if (p_plano > 100) then
        select coalesce(plp_parcelas, 0) from planospag where plp_codigo = :p_plano into :parcelas;
    else if (p_plano > 0) then
        parcelas = p_plano;
    suspend;
end

-- The loyalty points a settled sale gives (store parameter 206: "L" by value, "P" by product), one
-- formula for the settlement and its reversal, so the reversal takes back what was given. 0 when
-- the sale gives none.
--@ procedure PONTOS_VENDA
create or alter procedure pontos_venda (p_venda integer)
returns (pontos bigint)
as
declare variable loja integer;
declare variable forma integer;
declare variable liquido numeric(15,2);
declare variable modelo varchar(2);
declare variable por_pontos numeric(18,2);
declare variable pontos_por_valor integer;
begin
    pontos = 0;
    select loj_codigo, coalesce(fp1_codigo, 0), ven_totalliquido from vendas where ven_numero = :p_venda
    into :loja, :forma, :liquido;
    select perfil, valor from perfil_loja(:loja, 206) into :modelo, :por_pontos;
    if (modelo = 'L' and forma <> 99 and por_pontos > 0) then
    begin
        select coalesce(loj_qtdpontosporvalor, 0) from lojas where loj_codigo = :loja into :pontos_por_valor;
        -- A number that rounds to 0 would divide by zero: no points then.
        if (pontos_por_valor >= 0 and round(por_pontos, 0) > 0) then
            pontos = cast(round(liquido, 0) as bigint) / cast(round(por_pontos, 0) as bigint) * pontos_por_valor;
    end
    else if (modelo = 'P' and forma <> 99) then
        select coalesce(sum(iif(i.ivd_operacao = 'V', 1, -1) * coalesce(p.pro_qtdpontosporvalor, 0)), 0)
        from itensven i left join produtos p on p.pro_codigo = i.pro_codigo
        where i.ven_numero = :p_venda
        into :pontos;
    pontos = iif(coalesce(pontos, 0) > 0, pontos, 0);
    suspend;
end
