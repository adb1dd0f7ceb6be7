-- Each user's grants, one row per permission; the rights texts of USUARIOS follow them.

--@ table CONFIG_PERFIL_USUARIOS
create table config_perfil_usuarios (
  usu_codigo integer not null,
  pms_codigo integer not null,
  cpu_perfil varchar(1),
  cpu_livre varchar(1),
  primary key (usu_codigo, pms_codigo)
)

--@ column USUARIOS.USU_PERFIS
alter table usuarios add usu_perfis varchar(500)

--@ column USUARIOS.USU_PERFISLIVRE
alter table usuarios add usu_perfislivre varchar(600)
