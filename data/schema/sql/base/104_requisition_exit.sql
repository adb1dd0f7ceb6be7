-- The warehouse exit of an input requisition (operation 177): a settled exit of the
-- requisition's department with its inputs, linked back through SAL_NUMERO. A requisition has
-- one exit: a second call is refused.

--@ table REQUISICAO_INSUMOS
create table requisicao_insumos (
    rei_numero integer not null,
    dep_codigo integer,
    sit_codigo integer,
    loj_codigo integer,
    usu_codigo integer,
    rei_data date,
    rei_hora time,
    rei_total numeric(18,2),
    rei_quantidade numeric(18,2),
    rei_obs varchar(200) collate win_ptbr,
    rei_tipomov varchar(1),
    ods_numero integer,
    sal_numero integer,
    primary key (rei_numero)
)

--@ table ITENSREI
create table itensrei (
    rei_numero integer not null,
    ins_codigo integer not null,
    iri_qtde numeric(18,4),
    iri_preco numeric(18,6),
    iri_total numeric(18,2),
    iri_data date,
    primary key (rei_numero, ins_codigo)
)

--@ generator GEN_NUMEROREI
create generator gen_numerorei

--@ exception E_SAIDA_GERADA
create exception e_saida_gerada 'Saída já foi gerada no Almoxarifado.'

--@ procedure G_SAIDA_REQUISICAO_ALMOX
create or alter procedure g_saida_requisicao_almox (rei_numero integer, usu_codigo integer)
as
declare variable sal_numero integer;
begin
    if (exists (select 1 from requisicao_insumos r where r.rei_numero = :rei_numero and r.sal_numero > 0)) then
        exception e_saida_gerada;
    if (not exists (select 1 from requisicao_insumos r where r.rei_numero = :rei_numero)) then
        exit;
    sal_numero = gen_id(gen_numerosal, 1);
    insert into saidas_almox (sal_numero, dep_codigo, sit_codigo, loj_codigo, usu_codigo, sal_data, sal_hora, sal_total,
        sal_quantidade, sal_obs)
    select :sal_numero, r.dep_codigo, 2, r.loj_codigo, :usu_codigo, current_date, current_time,
        (select coalesce(sum(i.iri_total), 0) from itensrei i where i.rei_numero = r.rei_numero),
        (select coalesce(sum(i.iri_qtde), 0) from itensrei i where i.rei_numero = r.rei_numero),
        'REQUISIÇÃO DE INSUMOS NÚMERO: ' || r.rei_numero
    from requisicao_insumos r where r.rei_numero = :rei_numero;
    insert into itenssal (sal_numero, isa_numero, ins_codigo, isa_qtde, isa_preco, isa_total)
    select :sal_numero, gen_id(gen_numeroisa, 1), i.ins_codigo, i.iri_qtde, i.iri_preco, i.iri_total
    from itensrei i where i.rei_numero = :rei_numero
    order by i.ins_codigo;
    update requisicao_insumos r set r.sal_numero = :sal_numero where r.rei_numero = :rei_numero;
end
