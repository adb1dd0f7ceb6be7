-- A store's parameter rows from the definitions or from another store. With no destination (0)
-- the origin gets every parameter it lacks, with the definition's own value; with a
-- destination, the destination takes the origin's values, rows it lacks included.

--@ procedure G_PERFIL_LOJAS
create or alter procedure g_perfil_lojas (origem integer, destino integer)
as
declare variable pfl integer;
declare variable perfil varchar(2);
declare variable valor numeric(18,2);
begin
  if (origem is null or origem <= 0) then
    exit;
  if (destino is null or destino <= 0) then
  begin
    for select pfl_codigo, pfl_perfil, pfl_valor from perfil_lojas p
        where not exists (select 1 from config_perfil_lojas c
                          where c.loj_codigo = :origem and c.pfl_codigo = p.pfl_codigo)
        into :pfl, :perfil, :valor do
      insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor)
      values (:origem, :pfl, :perfil, :valor);
    exit;
  end
  if (destino = origem) then
    exit;
  for select pfl_codigo, cpl_perfil, cpl_valor from config_perfil_lojas
      where loj_codigo = :origem
      into :pfl, :perfil, :valor do
  begin
    update config_perfil_lojas set cpl_perfil = :perfil, cpl_valor = :valor
      where loj_codigo = :destino and pfl_codigo = :pfl;
    if (row_count = 0) then
      insert into config_perfil_lojas (loj_codigo, pfl_codigo, cpl_perfil, cpl_valor)
      values (:destino, :pfl, :perfil, :valor);
  end
end
