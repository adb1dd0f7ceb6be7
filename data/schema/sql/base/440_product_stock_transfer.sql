-- Moves one product's physical stock balance to another in one store, for a product registered
-- twice: the origin is read and cleared in one step, and a missing row refuses the whole move.

--@ procedure G_TRANSF_SALDOESTFISICOPRODUTO
create or alter procedure g_transf_saldoestfisicoproduto (
    loj_codigo integer, usu_codigo integer,
    pro_origem type of column produtos.pro_codigo, pro_destino type of column produtos.pro_codigo)
as
declare saldo type of column estoque.est_atual;
begin
    if (pro_origem = pro_destino) then
        exception erro_parametro_invalido 'PRODUTOS devem ser diferentes';
    update estoque set est_atual = 0
     where pro_codigo = :pro_origem and loj_codigo = :loj_codigo
     returning old.est_atual into :saldo;
    if (row_count = 0) then
        exception erro_parametro_invalido 'Produto de origem sem estoque na loja ' || :loj_codigo;
    saldo = coalesce(saldo, 0);
    update estoque set est_atual = coalesce(est_atual, 0) + :saldo
     where pro_codigo = :pro_destino and loj_codigo = :loj_codigo;
    if (row_count = 0) then
        exception erro_parametro_invalido 'Produto de destino sem estoque na loja ' || :loj_codigo;
    execute procedure gerar_logs_v2(:usu_codigo, 0,
        'TRANSF. SALDO EST. FISICO ' || :pro_origem || ' -> ' || :pro_destino || ' LOJA ' || :loj_codigo,
        :saldo, 0, :loj_codigo, 3);
end
