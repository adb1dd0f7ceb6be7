-- Printed invoice numbers: one generator per store, GEN_NUMERONTF followed by the store code.
-- Every store gets its generator when it is inserted (or its code changes), and the block that
-- installs the trigger creates the missing ones of the stores already there, so no invoice is
-- ever written without a number. Operations and procedures draw the number only through
-- G_NUMERO_NF_LOJA, which builds the generator's name from an integer code and refuses a store
-- without one.

--@ exception E_NUMERACAO_NF
create exception e_numeracao_nf 'Loja sem gerador de número de nota fiscal.'

-- Creates the store's generator when it is missing. The name comes from a positive integer.
--@ procedure G_CRIA_GERADOR_NF_LOJA
create or alter procedure g_cria_gerador_nf_loja (p_loja integer)
as
begin
    if (p_loja is null or p_loja <= 0) then
        exit;
    if (not exists (select 1 from rdb$generators where rdb$generator_name = 'GEN_NUMERONTF' || :p_loja)) then
        execute statement 'create sequence gen_numerontf' || p_loja;
end

-- The next printed number of the store's invoices.
--@ procedure G_NUMERO_NF_LOJA
create or alter procedure g_numero_nf_loja (p_loja integer)
returns (numero_nf integer)
as
begin
    if (p_loja is null) then
        exception e_numeracao_nf 'Loja não informada ou não cadastrada: sem gerador de número de nota fiscal.';
    if (p_loja <= 0
        or not exists (select 1 from rdb$generators where rdb$generator_name = 'GEN_NUMERONTF' || :p_loja)) then
        exception e_numeracao_nf 'Loja ' || p_loja || ' sem gerador de número de nota fiscal.';
    execute statement 'select gen_id(gen_numerontf' || p_loja || ', 1) from rdb$database' into :numero_nf;
end

-- Installs the store trigger and, in the same transaction, gives the stores already registered
-- their generators: an upgraded database ends with one generator per store either way.
--@ trigger TG_LOJAS_NUMERACAO_NF
execute block
as
declare variable loja integer;
begin
    for select loj_codigo from lojas into :loja do
        execute procedure g_cria_gerador_nf_loja(:loja);
    execute statement 'create trigger tg_lojas_numeracao_nf for lojas active after insert or update position 0 as '
        || 'begin if (inserting or new.loj_codigo is distinct from old.loj_codigo) then '
        || 'execute procedure g_cria_gerador_nf_loja(new.loj_codigo); end';
end
