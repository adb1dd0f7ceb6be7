-- Wrong passwords per user, kept in the database so that the wait after repeated failures
-- holds on every workstation and across restarts; a successful login removes the row.

--@ table USUARIOS_FALHAS_LOGIN
create table usuarios_falhas_login (
  usu_codigo integer not null,
  ufl_falhas integer not null,
  ufl_ultimafalha bigint not null,
  primary key (usu_codigo)
)
