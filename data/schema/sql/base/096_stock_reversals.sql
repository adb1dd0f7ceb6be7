-- The documents whose stock effect a cancellation takes back, and the procedures that take it
-- back: the goods' stock (ESTORNAR_ESTOQUE), the warehouse of supplies (ESTORNAR_ESTOQUE_ALMOX),
-- the production stock (ESTORNAR_ESTOQUE_PRODUCAO) and the goods out with an asset
-- (ESTORNAR_ESTOQUE_EXTERNO). Each runs in the caller's transaction and moves only the stock
-- columns that its kind of document moved.

--@ column ESTOQUE.EST_AVARIA
alter table estoque add est_avaria numeric(15,4)

--@ column ESTOQUE.EST_USADO
alter table estoque add est_usado numeric(15,4)

--@ column ESTOQUE.EST_EXTERNO
alter table estoque add est_externo numeric(18,4)

--@ column ESTOQUE.EST_ASS
alter table estoque add est_ass numeric(15,4)

--@ column NOTASFISCAIS.NTF_TIPO
alter table notasfiscais add ntf_tipo varchar(1)

--@ column LOTACAO_ALMOX.LTA_TIPOMOV
alter table lotacao_almox add lta_tipomov varchar(1) default '1'

--@ column LOTACAO_ALMOX.USU_CODIGO
alter table lotacao_almox add usu_codigo integer

--@ column LOTACAO_ALMOX.LTA_TOTAL
alter table lotacao_almox add lta_total numeric(18,2)

--@ column LOTACAO_ALMOX.LTA_QUANTIDADE
alter table lotacao_almox add lta_quantidade numeric(18,2)

--@ table ITENSACE
create table itensace (
    ace_numero integer not null,
    iac_numero integer not null,
    pro_codigo varchar(14),
    prg_codigo varchar(14),
    iac_qtde numeric(18,8),
    iac_preco numeric(18,4),
    iac_total numeric(18,2),
    iac_tipoace varchar(1),
    iac_qtdecontada numeric(18,8),
    iac_estatual numeric(18,4),
    iac_motivo varchar(100) collate win_ptbr,
    primary key (ace_numero, iac_numero)
)

--@ generator GEN_NUMEROIAC
create generator gen_numeroiac

--@ table ITENSRES
create table itensres (
    res_numero integer not null,
    itr_numero integer not null,
    pro_codigo varchar(14),
    loj_codigo integer,
    itr_qtde numeric(18,2),
    itr_preco numeric(18,2),
    itr_total numeric(18,2),
    itr_serial varchar(35),
    primary key (res_numero, itr_numero)
)

--@ generator GEN_NUMEROIRS
create generator gen_numeroirs

--@ table ITENSPAS
create table itenspas (
    pas_numero integer not null,
    ipa_numero integer not null,
    pro_codigo varchar(14),
    ipa_qtde numeric(18,2),
    ipa_notafiscal varchar(12),
    ipa_estado varchar(1),
    ipa_serial varchar(30),
    ipa_defeito varchar(120) collate win_ptbr,
    primary key (pas_numero, ipa_numero)
)

--@ generator GEN_NUMEROIPA
create generator gen_numeroipa

-- Movements of used ("U") and damaged ("A") goods, entries ("E") and exits ("S").
--@ table ENTRADAS_UA
create table entradas_ua (
    eua_numero integer not null,
    loj_codigo integer,
    sit_codigo integer,
    cre_codigo integer,
    ntf_numero integer,
    usu_codigo integer,
    eua_data date,
    eua_tipo varchar(1),
    eua_tipomov varchar(1),
    eua_total numeric(18,2),
    eua_quantidade numeric(18,2),
    eua_obs varchar(200) collate win_ptbr,
    primary key (eua_numero)
)

--@ table ITENS_EUA
create table itens_eua (
    eua_numero integer not null,
    iua_numero integer not null,
    pro_codigo varchar(14),
    iua_qtde numeric(18,4),
    iua_preco numeric(18,4),
    iua_total numeric(18,2),
    iua_obs varchar(200) collate win_ptbr,
    primary key (eua_numero, iua_numero)
)

-- Goods that leave a store with an asset ("S") and come back ("E").
--@ table CONT_ESTOQUE_EXTERNO
create table cont_estoque_externo (
    cee_numero integer not null,
    loj_codigo integer,
    sit_codigo integer,
    cee_tipomov varchar(1),
    bem_numero integer,
    fun_codigo integer,
    usu_codigo integer,
    cee_data date,
    cee_hora time,
    cee_databaixa date,
    cee_horabaixa time,
    cee_total numeric(18,2),
    cee_quantidade numeric(18,2),
    cee_obs varchar(200) collate win_ptbr,
    cee_numorg integer default 0,
    primary key (cee_numero)
)

--@ table ITENSCEE
create table itenscee (
    cee_numero integer not null,
    ice_numero integer not null,
    pro_codigo varchar(14),
    ice_qtde numeric(18,4),
    ice_preco numeric(18,4),
    ice_total numeric(18,2),
    primary key (cee_numero, ice_numero)
)

--@ generator GEN_NUMEROCEE
create generator gen_numerocee

--@ generator GEN_NUMEROICE
create generator gen_numeroice

-- The warehouse stock (EST_ATUAL) and the production stock (EST_PRODUCAO) of a supply in a store.
--@ table ESTOQUE_INSUMOS
create table estoque_insumos (
    ins_codigo integer not null,
    loj_codigo integer not null,
    est_atual numeric(18,2),
    est_producao numeric(18,4),
    est_minimo numeric(18,4),
    est_maximo numeric(18,4),
    primary key (ins_codigo, loj_codigo)
)

-- The supplies an employee holds.
--@ table ESTOQUEINSUMOSFUNCIONARIOS
create table estoqueinsumosfuncionarios (
    ins_codigo integer not null,
    fun_codigo integer not null,
    est_atual numeric(18,4),
    primary key (ins_codigo, fun_codigo)
)

--@ table TRANSF_ALMOX
create table transf_almox (
    tra_numero integer not null,
    sit_codigo integer,
    loj_codigoo integer,
    loj_codigod integer,
    usu_codigo integer,
    tra_data date,
    tra_hora time,
    tra_total numeric(18,2),
    tra_quantidade numeric(18,2),
    tra_obso varchar(200) collate win_ptbr,
    tra_obsd varchar(200) collate win_ptbr,
    primary key (tra_numero)
)

--@ table ITENSTRA_ALMOX
create table itenstra_almox (
    tra_numero integer not null,
    itr_numero integer not null,
    ins_codigo integer,
    itr_qtde numeric(18,4),
    itr_preco numeric(18,4),
    itr_total numeric(18,2),
    primary key (tra_numero, itr_numero)
)

--@ table LOTACAO_ALMOXITENS
create table lotacao_almoxitens (
    ila_numero integer not null,
    lta_numero integer not null,
    ins_codigo integer,
    ila_qtde numeric(18,4),
    ila_preco numeric(18,6),
    ila_total numeric(18,2),
    primary key (ila_numero)
)

--@ table ENTRADAS_PRODUCAO
create table entradas_producao (
    epd_numero integer not null,
    dep_codigo integer,
    sit_codigo integer,
    loj_codigo integer,
    usu_codigo integer,
    epd_data date,
    epd_hora time,
    epd_total numeric(18,2),
    epd_quantidade numeric(18,2),
    epd_obs varchar(200) collate win_ptbr,
    epd_tipomov varchar(1) default '1',
    sal_numero integer,
    primary key (epd_numero)
)

--@ table ITENSEPD
create table itensepd (
    epd_numero integer not null,
    iep_numero integer not null,
    ins_codigo integer,
    iep_qtde numeric(18,4),
    iep_preco numeric(18,6),
    iep_total numeric(18,2),
    primary key (epd_numero, iep_numero)
)

--@ table SAIDAS_PRODUCAO
create table saidas_producao (
    spd_numero integer not null,
    dep_codigo integer,
    sit_codigo integer,
    loj_codigo integer,
    usu_codigo integer,
    spd_data date,
    spd_hora time,
    spd_total numeric(18,2),
    spd_quantidade numeric(18,2),
    spd_obs varchar(200) collate win_ptbr,
    primary key (spd_numero)
)

--@ table ITENSSPD
create table itensspd (
    spd_numero integer not null,
    isp_numero integer not null,
    ins_codigo integer,
    pro_codigo varchar(14),
    isp_qtde numeric(18,4),
    isp_preco numeric(18,6),
    isp_total numeric(18,2),
    primary key (spd_numero, isp_numero)
)

--@ exception E_ESTORNO_INDISPONIVEL
create exception e_estorno_indisponivel 'Estorno de estoque indisponível para este tipo de documento'

-- Undoes the stock effect of a document of the goods' stock:
--   V sale: its sold items come back, its returned ones leave again (EST_ATUAL);
--   T transfer: the origin gets back what it sent, the destination gives it up (EST_ATUAL);
--   C purchase: what it brought in leaves again (EST_ATUAL);
--   E fiscal entry, S fiscal exit: their move of the fiscal stock is undone (EST_APOIO);
--   N NF-e: an exit note gives the fiscal stock back, an entry note ("E") takes it off (EST_APOIO);
--   O purchase order: the quantity on order comes down (EST_PEDIDO);
--   R reservation, B proposal: the stock their items held is released (EST_RESERVA), each item
--     at its own store, or the document's when the item names none;
--   P assistance order: the goods it sent no longer count as at the assistance (EST_ASS);
--   A stock adjustment: an entry item ("E") is taken off again, an exit item given back (EST_ATUAL);
--   H, U movement of damaged or used goods: the movement itself says which stock it moved (EUA_TIPO
--     "U" used, EST_USADO; otherwise damaged, EST_AVARIA) and in which direction (EUA_TIPOMOV "E"
--     in, otherwise out), so either letter undoes it right.
-- A kind this database cannot reverse is refused, never passed over quietly.
--@ procedure ESTORNAR_ESTOQUE
create or alter procedure estornar_estoque (numero integer, opcao varchar(1))
as
declare variable pro_codigo varchar(14);
declare variable loj_codigo integer;
declare variable loj_destino integer;
declare variable qtde numeric(18,8);
declare variable operacao varchar(1);
begin
    if (opcao = 'V') then
    begin
        for select i.pro_codigo, i.loj_codigo, i.ivd_qtde, i.ivd_operacao
            from itensven i where i.ven_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde, :operacao
        do
            update estoque set est_atual = coalesce(est_atual, 0) + iif(:operacao = 'V', :qtde, -:qtde)
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'T') then
    begin
        for select i.pro_codigo, coalesce(t.loj_codigoo, t.loj_codigo), t.loj_codigod, i.itr_qtde
            from itenstra i join transferencias t on t.tra_numero = i.tra_numero
            where i.tra_numero = :numero
            into :pro_codigo, :loj_codigo, :loj_destino, :qtde
        do
        begin
            update estoque set est_atual = coalesce(est_atual, 0) + :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
            update estoque set est_atual = coalesce(est_atual, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_destino;
        end
    end
    else if (opcao = 'C') then
    begin
        for select i.pro_codigo, c.loj_codigo, i.icp_qtde
            from itenscom i join compras c on c.com_numero = i.com_numero where i.com_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_atual = coalesce(est_atual, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'E') then
    begin
        for select i.pro_codigo, e.loj_codigo, i.ita_qtde
            from itens_eta i join entradas_apoio e on e.eta_numero = i.eta_numero where i.eta_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_apoio = coalesce(est_apoio, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'S') then
    begin
        for select i.pro_codigo, s.loj_codigo, i.isa_qtde
            from itens_sda i join saidas_apoio s on s.sda_numero = i.sda_numero
            where i.sda_numero = :numero and coalesce(i.isa_cancelado, 'N') = 'N'
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_apoio = coalesce(est_apoio, 0) + :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'N') then
    begin
        for select i.pro_codigo, n.loj_codigo, i.inf_qtde, coalesce(n.ntf_tipo, 'S')
            from itensntf i join notasfiscais n on n.ntf_numero = i.ntf_numero where i.ntf_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde, :operacao
        do
            update estoque set est_apoio = coalesce(est_apoio, 0) + iif(:operacao = 'E', -:qtde, :qtde)
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'O') then
    begin
        for select i.pro_codigo, p.loj_codigo, i.itp_qtde
            from itensped i join pedidos p on p.ped_numero = i.ped_numero where i.ped_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_pedido = coalesce(est_pedido, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'R') then
    begin
        for select i.pro_codigo, coalesce(i.loj_codigo, r.loj_codigo), i.itr_qtde
            from itensres i join reservas r on r.res_numero = i.res_numero where i.res_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_reserva = coalesce(est_reserva, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'B') then
    begin
        for select i.pro_codigo, coalesce(i.loj_codigo, p.loj_codigo), i.ipr_qtde
            from itenspro i join propostas p on p.pro_numero = i.pro_numero where i.pro_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_reserva = coalesce(est_reserva, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'P') then
    begin
        for select i.pro_codigo, p.loj_codigo, i.ipa_qtde
            from itenspas i join ped_assistencias p on p.pas_numero = i.pas_numero where i.pas_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde
        do
            update estoque set est_ass = coalesce(est_ass, 0) - :qtde
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'A') then
    begin
        for select i.pro_codigo, a.loj_codigo, i.iac_qtde, i.iac_tipoace
            from itensace i join acertos a on a.ace_numero = i.ace_numero where i.ace_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde, :operacao
        do
            update estoque set est_atual = coalesce(est_atual, 0) + iif(:operacao = 'E', -:qtde, :qtde)
            where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao in ('H', 'U')) then
    begin
        for select i.pro_codigo, e.loj_codigo, iif(e.eua_tipomov = 'E', -i.iua_qtde, i.iua_qtde), e.eua_tipo
            from itens_eua i join entradas_ua e on e.eua_numero = i.eua_numero where i.eua_numero = :numero
            into :pro_codigo, :loj_codigo, :qtde, :operacao
        do
        begin
            if (operacao = 'U') then
                update estoque set est_usado = coalesce(est_usado, 0) + :qtde
                where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
            else
                update estoque set est_avaria = coalesce(est_avaria, 0) + :qtde
                where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
        end
    end
    else
        exception e_estorno_indisponivel 'Estorno de estoque indisponível para o tipo ' || coalesce(:opcao, '');
end

-- Undoes the stock effect of a warehouse document on the supplies' stock (EST_ATUAL of
-- ESTOQUE_INSUMOS): E entry (what it brought in leaves), S output (what it took comes back),
-- T transfer (the origin gets back what it sent, the destination gives it up), L allocation (an
-- allocation of kind "2" brought supplies back from the employee, any other lent them: the
-- warehouse and the employee's holding swap the quantity back).
--@ procedure ESTORNAR_ESTOQUE_ALMOX
create or alter procedure estornar_estoque_almox (numero integer, opcao varchar(1))
as
declare variable ins_codigo integer;
declare variable loj_codigo integer;
declare variable loj_destino integer;
declare variable fun_codigo integer;
declare variable qtde numeric(18,4);
begin
    if (opcao = 'E') then
    begin
        for select i.ins_codigo, e.loj_codigo, i.iea_qtde
            from itenseal i join entradas_almox e on e.eal_numero = i.eal_numero where i.eal_numero = :numero
            into :ins_codigo, :loj_codigo, :qtde
        do
            update estoque_insumos set est_atual = coalesce(est_atual, 0) - :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'S') then
    begin
        for select i.ins_codigo, s.loj_codigo, i.isa_qtde
            from itenssal i join saidas_almox s on s.sal_numero = i.sal_numero where i.sal_numero = :numero
            into :ins_codigo, :loj_codigo, :qtde
        do
            update estoque_insumos set est_atual = coalesce(est_atual, 0) + :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'T') then
    begin
        for select i.ins_codigo, t.loj_codigoo, t.loj_codigod, i.itr_qtde
            from itenstra_almox i join transf_almox t on t.tra_numero = i.tra_numero where i.tra_numero = :numero
            into :ins_codigo, :loj_codigo, :loj_destino, :qtde
        do
        begin
            update estoque_insumos set est_atual = coalesce(est_atual, 0) + :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_codigo;
            update estoque_insumos set est_atual = coalesce(est_atual, 0) - :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_destino;
        end
    end
    else if (opcao = 'L') then
    begin
        for select i.ins_codigo, l.loj_codigo, l.fun_codigo,
                   iif(coalesce(l.lta_tipomov, '1') = '2', -i.ila_qtde, i.ila_qtde)
            from lotacao_almoxitens i join lotacao_almox l on l.lta_numero = i.lta_numero where i.lta_numero = :numero
            into :ins_codigo, :loj_codigo, :fun_codigo, :qtde
        do
        begin
            update estoque_insumos set est_atual = coalesce(est_atual, 0) + :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_codigo;
            update estoqueinsumosfuncionarios set est_atual = coalesce(est_atual, 0) - :qtde
            where ins_codigo = :ins_codigo and fun_codigo = :fun_codigo;
        end
    end
    else
        exception e_estorno_indisponivel 'Estorno de estoque indisponível para o tipo ' || coalesce(:opcao, '');
end

-- Undoes the effect of a production document on the production stock (EST_PRODUCAO of
-- ESTOQUE_INSUMOS): E entry (what it brought in leaves), S output (what it consumed comes back).
--@ procedure ESTORNAR_ESTOQUE_PRODUCAO
create or alter procedure estornar_estoque_producao (numero integer, opcao varchar(1))
as
declare variable ins_codigo integer;
declare variable loj_codigo integer;
declare variable qtde numeric(18,4);
begin
    if (opcao = 'E') then
    begin
        for select i.ins_codigo, e.loj_codigo, i.iep_qtde
            from itensepd i join entradas_producao e on e.epd_numero = i.epd_numero where i.epd_numero = :numero
            into :ins_codigo, :loj_codigo, :qtde
        do
            update estoque_insumos set est_producao = coalesce(est_producao, 0) - :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_codigo;
    end
    else if (opcao = 'S') then
    begin
        for select i.ins_codigo, s.loj_codigo, i.isp_qtde
            from itensspd i join saidas_producao s on s.spd_numero = i.spd_numero where i.spd_numero = :numero
            into :ins_codigo, :loj_codigo, :qtde
        do
            update estoque_insumos set est_producao = coalesce(est_producao, 0) + :qtde
            where ins_codigo = :ins_codigo and loj_codigo = :loj_codigo;
    end
    else
        exception e_estorno_indisponivel 'Estorno de estoque indisponível para o tipo ' || coalesce(:opcao, '');
end

-- Undoes an external stock control's effect on the goods out with an asset (EST_EXTERNO): an
-- exit ("S") no longer counts them out, a return (any other kind) counts them out again.
--@ procedure ESTORNAR_ESTOQUE_EXTERNO
create or alter procedure estornar_estoque_externo (numero integer)
as
declare variable pro_codigo varchar(14);
declare variable loj_codigo integer;
declare variable qtde numeric(18,4);
begin
    for select i.pro_codigo, c.loj_codigo, iif(c.cee_tipomov = 'S', -i.ice_qtde, i.ice_qtde)
        from itenscee i join cont_estoque_externo c on c.cee_numero = i.cee_numero where i.cee_numero = :numero
        into :pro_codigo, :loj_codigo, :qtde
    do
        update estoque set est_externo = coalesce(est_externo, 0) + :qtde
        where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
end
