-- Applications that group the system's modules, the numbering of the three permission
-- registers, and the flag of a user's password already stored in its current form.

--@ table APLICACOES
create table aplicacoes (
  apl_codigo integer not null,
  apl_descricao varchar(100) collate win_ptbr,
  primary key (apl_codigo)
)

--@ generator GEN_CODIGOAPL
create generator gen_codigoapl

--@ generator GEN_CODIGOMDS
create generator gen_codigomds

--@ generator GEN_CODIGOPMS
create generator gen_codigopms

--@ column USUARIOS.USU_CRIPTOGRAFIA
alter table usuarios add usu_criptografia varchar(1)
