-- The employee register's department, personal data and pay flags, and the weekly work schedule
-- of an employee: one row per weekday with morning, afternoon and night times.

--@ column FUNCIONARIOS.DEP_CODIGO
alter table funcionarios add dep_codigo integer

--@ column FUNCIONARIOS.FUN_SEXO
alter table funcionarios add fun_sexo varchar(1)

--@ column FUNCIONARIOS.FUN_ESTADOCIVIL
alter table funcionarios add fun_estadocivil varchar(1)

--@ column FUNCIONARIOS.FUN_DESCONTAVT
alter table funcionarios add fun_descontavt varchar(1)

--@ column FUNCIONARIOS.FUN_PRODUTIVIDADE
alter table funcionarios add fun_produtividade varchar(1)

--@ column FUNCIONARIOS.FUN_PERICULOSIDADE
alter table funcionarios add fun_periculosidade varchar(1)

--@ column FUNCIONARIOS.FUN_INSALUBRIDADE
alter table funcionarios add fun_insalubridade varchar(1)

--@ column ESCALAS.DIA_CODIGO
alter table escalas add dia_codigo integer

--@ column ESCALAS.ESC_HR_ENT_MANHA
alter table escalas add esc_hr_ent_manha time

--@ column ESCALAS.ESC_HR_ENT_MANHA_BAUTO
alter table escalas add esc_hr_ent_manha_bauto varchar(1)

--@ column ESCALAS.ESC_HR_SAI_MANHA
alter table escalas add esc_hr_sai_manha time

--@ column ESCALAS.ESC_HR_SAI_MANHA_BAUTO
alter table escalas add esc_hr_sai_manha_bauto varchar(1)

--@ column ESCALAS.ESC_HR_ENT_TARDE
alter table escalas add esc_hr_ent_tarde time

--@ column ESCALAS.ESC_HR_ENT_TARDE_BAUTO
alter table escalas add esc_hr_ent_tarde_bauto varchar(1)

--@ column ESCALAS.ESC_HR_SAI_TARDE
alter table escalas add esc_hr_sai_tarde time

--@ column ESCALAS.ESC_HR_SAI_TARDE_BAUTO
alter table escalas add esc_hr_sai_tarde_bauto varchar(1)

--@ column ESCALAS.ESC_HR_ENT_NOITE
alter table escalas add esc_hr_ent_noite time

--@ column ESCALAS.ESC_HR_ENT_NOITE_BAUTO
alter table escalas add esc_hr_ent_noite_bauto varchar(1)

--@ column ESCALAS.ESC_HR_SAI_NOITE
alter table escalas add esc_hr_sai_noite time

--@ column ESCALAS.ESC_HR_SAI_NOITE_BAUTO
alter table escalas add esc_hr_sai_noite_bauto varchar(1)
