-- The warehouse entry of a fiscal entry or a purchase for a department. The warehouse keeps
-- supplies, so each product line enters as the supply registered for that product (the lowest
-- code when several are); a line whose product has none refuses the whole entry.

--@ column INSUMOS.PRO_CODIGO
alter table insumos add pro_codigo varchar(14)

--@ procedure G_ENT_ALMOX_ETACOM
create or alter procedure g_ent_almox_etacom (p_numero integer, p_usuario integer, p_departamento integer,
    p_tipo integer)
as
declare variable loj_codigo integer;
declare variable cre_codigo integer;
declare variable eal_numero integer;
declare variable produto varchar(14);
declare variable documento varchar(1);
begin
    documento = iif(p_tipo = 1, 'E', 'C');
    if (p_tipo = 1) then
        select loj_codigo, cre_codigo, eal_numero from entradas_apoio where eta_numero = :p_numero
        into :loj_codigo, :cre_codigo, :eal_numero;
    else if (p_tipo = 2) then
        select loj_codigo, cre_codigo, eal_numero from compras where com_numero = :p_numero
        into :loj_codigo, :cre_codigo, :eal_numero;
    else
        exception e_nf_documento 'Tipo de documento ' || coalesce(p_tipo, 0) || ' inválido para o almoxarifado.';
    if (row_count = 0) then
        exception e_nf_documento trim(iif(p_tipo = 1, 'Entrada', 'Compra')) || ' ' || coalesce(p_numero, 0) || ' não cadastrada.';
    if (coalesce(eal_numero, 0) > 0) then
        exception e_nf_documento 'Entrada já foi gerada no Almoxarifado. Núm. Entrada: ' || eal_numero;
    if (not exists (select 1 from departamentos where dep_codigo = :p_departamento)) then
        exception e_nf_documento 'Departamento ' || coalesce(p_departamento, 0) || ' não cadastrado.';
    if (not exists (select 1 from g_itens_documento(:documento, :p_numero))) then
        exception e_nf_documento trim(iif(p_tipo = 1, 'Entrada', 'Compra')) || ' ' || p_numero || ' sem itens.';
    select first 1 d.pro_codigo from g_itens_documento(:documento, :p_numero) d
    where not exists (select 1 from insumos s where s.pro_codigo = d.pro_codigo)
    order by d.item
    into :produto;
    if (row_count > 0) then
        exception e_nf_documento 'Produto ' || coalesce(trim(produto), '') || ' sem insumo vinculado.';

    eal_numero = gen_id(gen_numeroeal, 1);
    insert into entradas_almox (eal_numero, dep_codigo, sit_codigo, loj_codigo, cre_codigo, usu_codigo, eal_data,
        eal_hora, eal_total, eal_quantidade, eal_obs)
    select :eal_numero, :p_departamento, 2, :loj_codigo, :cre_codigo, :p_usuario, current_date,
        current_time, coalesce(sum(total), 0), coalesce(sum(qtde), 0),
        trim(iif(:p_tipo = 1, 'ENTRADA FISCAL', 'COMPRA')) || ' NÚMERO: ' || :p_numero
    from g_itens_documento(:documento, :p_numero);
    insert into itenseal (eal_numero, iea_numero, ins_codigo, iea_qtde, iea_preco, iea_total)
    select :eal_numero, gen_id(gen_numeroiea, 1),
        (select min(s.ins_codigo) from insumos s where s.pro_codigo = d.pro_codigo), d.qtde, coalesce(d.preco, 0),
        coalesce(d.total, 0)
    from g_itens_documento(:documento, :p_numero) d
    order by d.item;
    if (p_tipo = 1) then
        update entradas_apoio set eal_numero = :eal_numero where eta_numero = :p_numero;
    else
        update compras set eal_numero = :eal_numero where com_numero = :p_numero;
end
