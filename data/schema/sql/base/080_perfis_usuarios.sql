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

-- Parameter rows that dated steps rewrite: a new database needs them for those steps to have
-- any effect. Their texts are the ones the steps replace.
--@ row PERFIL_LOJAS.PFL_CODIGO=227
insert into perfil_lojas (pfl_codigo, pfl_perfil, pfl_descricao, pfl_definicoes)
values (227, '1', 'MODELO DE PREÇO A SER CARREGADO PARA FATURAMENTO', '1-VALOR FINAL DAV|2-VALOR FINAL PDA')

--@ row PERFIL_MODULOSSISTEMA.PMS_CODIGO=144
insert into perfil_modulossistema (pms_codigo, mds_codigo, pms_perfil, pms_descricao, pms_definicoes)
values (144, 21, 'N', 'CONTA CORRENTE DE CREDORES', 'S-SIM|N-NÃO')

--@ row PERFIL_MODULOSSISTEMA.PMS_CODIGO=162
insert into perfil_modulossistema (pms_codigo, mds_codigo, pms_perfil, pms_descricao, pms_definicoes)
values (162, 9, 'N', 'PERMITIR LANÇAR ITENS EM QUALQUER MESA', 'S-SIM|N-NÃO')

--@ row PERFIL_MODULOSSISTEMA.PMS_CODIGO=374
insert into perfil_modulossistema (pms_codigo, mds_codigo, pms_perfil, pms_descricao, pms_definicoes)
values (374, 9, 'N', 'PERMISSÃO PARA ALTERAR FORMA DE PAGAMENTO', 'S-SIM|N-NÃO')
