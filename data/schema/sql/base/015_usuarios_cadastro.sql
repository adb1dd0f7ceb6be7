-- Columns of the users register that the catalogue never adds.
-- USU_PASS holds a salted slow hash, wider than the scrambled text it replaces.

--@ column USUARIOS.USU_PERCDESC
alter table usuarios add usu_percdesc numeric(18,2)

--@ column USUARIOS.USU_LIVRE
alter table usuarios add usu_livre varchar(1)

--@ column USUARIOS.USU_DESC_CAIXA
alter table usuarios add usu_desc_caixa numeric(18,2)

--@ column USUARIOS.USU_CODIGOALT
alter table usuarios add usu_codigoalt integer

--@ column USUARIOS.USU_HORAALTERACAO
alter table usuarios add usu_horaalteracao time

--@ column USUARIOS.USU_DATAALTERACAO
alter table usuarios add usu_dataalteracao date

--@ column USUARIOS.USU_SITUACAO
alter table usuarios add usu_situacao varchar(1)

--@ column USUARIOS.USU_SEXO
alter table usuarios add usu_sexo varchar(1)

--@ column USUARIOS.USU_DESC_CAIXA_ANT
alter table usuarios add usu_desc_caixa_ant numeric(18,2)

--@ column USUARIOS.USU_DESCMAIORJUROS
alter table usuarios add usu_descmaiorjuros numeric(18,2)

--@ column USUARIOS.USU_PASS
alter table usuarios add usu_pass varchar(200)

--@ column USUARIOS.USU_DESCFINANCEIRO
alter table usuarios add usu_descfinanceiro numeric(18,2)

--@ column USUARIOS.USU_FUNDODECAIXA
alter table usuarios add usu_fundodecaixa numeric(18,2)

--@ column USUARIOS.FUN_CODIGO
alter table usuarios add fun_codigo integer

--@ column USUARIOS.USU_DTABERT
alter table usuarios add usu_dtabert date

--@ column USUARIOS.USU_DTFECH
alter table usuarios add usu_dtfech date

--@ column USUARIOS.USU_TABELAPRECOSVENDA
alter table usuarios add usu_tabelaprecosvenda varchar(24)

--@ column USUARIOS.USU_COMISSAOSEGURO
alter table usuarios add usu_comissaoseguro numeric(18,2)

--@ column USUARIOS.USU_PERCDESCPDV
alter table usuarios add usu_percdescpdv numeric(18,2)

--@ column USUARIOS.USU_PERCDESCENTREGA
alter table usuarios add usu_percdescentrega numeric(18,2)

--@ column USUARIOS.USU_SEGMENTO
alter table usuarios add usu_segmento varchar(1)

--@ column USUARIOS.USU_PERCCOMISSAO
alter table usuarios add usu_perccomissao numeric(18,2)

--@ column USUARIOS.USU_SERIE
alter table usuarios add usu_serie integer

--@ column USUARIOS.USU_PERCDESCROTATIVIDADE
alter table usuarios add usu_percdescrotatividade numeric(18,2)

--@ column USUARIOS.USU_TEMPLATE_1
alter table usuarios add usu_template_1 blob sub_type 0

--@ column USUARIOS.USU_TEMPLATE_2
alter table usuarios add usu_template_2 blob sub_type 0

--@ column USUARIOS.USU_TEMPLATE_3
alter table usuarios add usu_template_3 blob sub_type 0

--@ generator GEN_CODIGOUSU
create generator gen_codigousu
