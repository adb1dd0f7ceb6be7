create or alter procedure g_saida_da_entrada_almox (
  eal_numero integer,
  usu_codigo integer)
as
declare variable saida integer;
begin
  if (not exists(select 1 from entradas_almox where eal_numero = :eal_numero)) then
    exit;
  saida = gen_id(gen_numerosal, 1);
  insert into saidas_almox (sal_numero, dep_codigo, sit_codigo, loj_codigo, usu_codigo, sal_data, sal_hora, sal_obs,
                            eal_numero)
    select :saida, eal.dep_codigo, eal.sit_codigo, eal.loj_codigo, :usu_codigo, eal.eal_data, eal.eal_hora,
           eal.eal_obs, eal.eal_numero
    from entradas_almox eal
    where eal.eal_numero = :eal_numero;
  insert into itenssal (sal_numero, isa_numero, ins_codigo, isa_qtde, isa_preco, isa_total)
    select :saida, iea.iea_numero, iea.ins_codigo, iea.iea_qtde, iea.iea_preco, iea.iea_total
    from itenseal iea
    where iea.eal_numero = :eal_numero;
  update entradas_almox set sal_numero = :saida where eal_numero = :eal_numero;
end
