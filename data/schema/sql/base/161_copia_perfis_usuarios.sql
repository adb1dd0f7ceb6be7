-- Copying one user's grants onto another: every grant of the origin is set on the destination,
-- added where the destination lacks it; the destination's other grants stay as they are. The
-- system's administration profiles (53, 198) are granted one user at a time, never copied. The
-- rights texts follow through the grants' trigger.

--@ procedure G_TRANSF_PERFIL_USUARIO1
create or alter procedure g_transf_perfil_usuario1 (origem integer, destino integer)
as
declare variable pms integer;
declare variable perfil varchar(1);
declare variable livre varchar(1);
begin
  if (origem is null or destino is null or origem = destino) then
    exit;
  for select pms_codigo, cpu_perfil, cpu_livre from config_perfil_usuarios
      where usu_codigo = :origem and pms_codigo not in (53, 198)
      into :pms, :perfil, :livre do
  begin
    update config_perfil_usuarios set cpu_perfil = :perfil, cpu_livre = :livre
      where usu_codigo = :destino and pms_codigo = :pms;
    if (row_count = 0) then
      insert into config_perfil_usuarios (usu_codigo, pms_codigo, cpu_perfil, cpu_livre)
      values (:destino, :pms, :perfil, :livre);
  end
end
