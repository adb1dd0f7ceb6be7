-- The copy of a production input that the shared helpers ask the database for.

--@ exception E_INSUMO_INEXISTENTE
create exception e_insumo_inexistente 'Insumo não cadastrado'

-- A copy of the input under a new code, registered by the user who asked for it.
--@ procedure DUPL_INSUMOS
create or alter procedure dupl_insumos (ins_codigo integer, usu_codigo integer)
returns (id integer)
as
begin
    if (not exists (select 1 from insumos where ins_codigo = :ins_codigo)) then
        exception e_insumo_inexistente 'Insumo não cadastrado: ' || coalesce(:ins_codigo, '');
    id = gen_id(gen_codigoins, 1);
    insert into insumos (ins_codigo, ins_descricao, ins_situacao, mdi_codigo, ins_prccompra, gpi_codigo,
                         ins_datacadastro, cre_codigo, ins_unidade, ins_marca, usu_codigo, bem_numero)
    select :id, ins_descricao, ins_situacao, mdi_codigo, ins_prccompra, gpi_codigo, current_date, cre_codigo,
           ins_unidade, ins_marca, :usu_codigo, bem_numero
    from insumos where ins_codigo = :ins_codigo;
    suspend;
end
