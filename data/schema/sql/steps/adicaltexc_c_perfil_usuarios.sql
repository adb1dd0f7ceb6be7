create or alter trigger adicaltexc_c_perfil_usuarios for config_perfil_usuarios
active after insert or update or delete position 0
as
  /* Puts one character at position p of both rights texts of a user. Shorter texts are
     padded with "N" up to p - 1 and nothing inside them is trimmed, so every other
     permission keeps its position. */
  declare procedure marcar (usuario integer, p integer, perfil varchar(1), livre varchar(1))
  as
  begin
    if (usuario is null or p is null or p < 1 or p > 600) then
      exit;
    update usuarios set
      usu_perfis = rpad(substring(coalesce(usu_perfis, '') from 1 for :p - 1), :p - 1, 'N')
                   || :perfil || substring(coalesce(usu_perfis, '') from :p + 1 for 600),
      usu_perfislivre = rpad(substring(coalesce(usu_perfislivre, '') from 1 for :p - 1), :p - 1, 'N')
                        || :livre || substring(coalesce(usu_perfislivre, '') from :p + 1 for 600)
    where usu_codigo = :usuario;
  end
begin
  /* A grant that is deleted, or moved to another user or permission, leaves "#" behind. */
  if (deleting) then
    execute procedure marcar(old.usu_codigo, old.pms_codigo, '#', '#');
  else if (updating and (old.usu_codigo is distinct from new.usu_codigo
                         or old.pms_codigo is distinct from new.pms_codigo)) then
    execute procedure marcar(old.usu_codigo, old.pms_codigo, '#', '#');

  if (inserting) then
    execute procedure marcar(new.usu_codigo, new.pms_codigo, coalesce(new.cpu_perfil, 'N'),
                             coalesce(new.cpu_livre, 'S'));
  else if (updating) then
    execute procedure marcar(new.usu_codigo, new.pms_codigo, coalesce(new.cpu_perfil, 'N'),
                             coalesce(new.cpu_livre, 'N'));
end
