-- A pre-sale simulation's delivery route and freight with its discount, and the commercial and
-- promotional parts of its gross total.

--@ column SIMULADOR.ROT_CODIGO
alter table simulador add rot_codigo integer

--@ column SIMULADOR.SIM_TOTALENTREGA
alter table simulador add sim_totalentrega numeric(15,2)

--@ column SIMULADOR.SIM_TOTALDESCENTREGA
alter table simulador add sim_totaldescentrega numeric(15,2)

--@ column SIMULADOR.SIM_PERCDESCENTREGA
alter table simulador add sim_percdescentrega numeric(15,2)

--@ column SIMULADOR.SIM_TOTALCOMERCIO
alter table simulador add sim_totalcomercio numeric(15,2)

--@ column SIMULADOR.SIM_TOTALPROMOCAO
alter table simulador add sim_totalpromocao numeric(15,2)
