-- The call centre: attendances, demands with their items, and the demand totals the items keep.

--@ generator GEN_NUMEROCAL
create generator gen_numerocal

--@ generator GEN_NUMEROCDE
create generator gen_numerocde

--@ generator GEN_NUMEROICD
create generator gen_numeroicd

--@ column CALLCENTER.CAL_DATAPROXLIGACAO
alter table callcenter add cal_dataproxligacao date

--@ column CALLCENTER.CAL_HORAPROXLIGACAO
alter table callcenter add cal_horaproxligacao time

--@ column CALLCENTER.CAL_DEPOIMENTO
alter table callcenter add cal_depoimento blob sub_type 1 segment size 80

--@ column CALLCENTER.CAL_RELATORIO
alter table callcenter add cal_relatorio blob sub_type 1 segment size 80

--@ column CALLCENTER.VEN_NUMERO
alter table callcenter add ven_numero integer

--@ column CALLCENTER.PAS_NUMERO
alter table callcenter add pas_numero integer

--@ column CALLCENTER.FAT_CODIGO
alter table callcenter add fat_codigo integer

--@ column CALLCENTER.CAL_LOJA
alter table callcenter add cal_loja varchar(20) collate win_ptbr

--@ column CALLCENTER.CAL_BLOQUEADO
alter table callcenter add cal_bloqueado char(1) default 'N'

--@ column CONTROLEDEMANDAS.SIT_CODIGO
alter table controledemandas add sit_codigo integer

--@ column CONTROLEDEMANDAS.LOJ_CODIGO
alter table controledemandas add loj_codigo integer

--@ column CONTROLEDEMANDAS.USU_CODIGO
alter table controledemandas add usu_codigo integer

--@ column CONTROLEDEMANDAS.CDE_HORA
alter table controledemandas add cde_hora time

--@ column CONTROLEDEMANDAS.CDE_TOTAL
alter table controledemandas add cde_total numeric(18,2) default 0

--@ column CONTROLEDEMANDAS.CDE_QTDITENS
alter table controledemandas add cde_qtditens integer default 0

--@ column CONTROLEDEMANDAS.CDE_QTDHORAS
alter table controledemandas add cde_qtdhoras numeric(18,2) default 0

-- The item's number takes the name the call centre reads; the primary key is made again over it.
--@ column CONTROLEDEMANDASITENS.ICD_NUMERO
execute block as
  declare variable chave varchar(63);
begin
  select trim(rdb$constraint_name) from rdb$relation_constraints
   where rdb$relation_name = 'CONTROLEDEMANDASITENS' and rdb$constraint_type = 'PRIMARY KEY' into :chave;
  if (chave is not null) then
    execute statement 'alter table controledemandasitens drop constraint ' || chave;
  execute statement 'alter table controledemandasitens alter column cdi_numero to icd_numero';
  execute statement 'alter table controledemandasitens add primary key (cde_numero, icd_numero)';
end

--@ column CONTROLEDEMANDASITENS.APL_CODIGO
alter table controledemandasitens add apl_codigo integer

--@ column CONTROLEDEMANDASITENS.FUN_CODIGO
alter table controledemandasitens add fun_codigo integer

--@ column CONTROLEDEMANDASITENS.CAL_NUMERO
alter table controledemandasitens add cal_numero integer

--@ column CONTROLEDEMANDASITENS.ICD_QTDE
alter table controledemandasitens add icd_qtde numeric(18,2)

--@ column CONTROLEDEMANDASITENS.ICD_PRECO
alter table controledemandasitens add icd_preco numeric(18,2)

--@ column CONTROLEDEMANDASITENS.ICD_TOTAL
alter table controledemandasitens add icd_total numeric(18,2)

--@ column CONTROLEDEMANDASITENS.ICD_DESCRICAODEMANDA
alter table controledemandasitens add icd_descricaodemanda blob sub_type 1 segment size 80

--@ column CONTROLEDEMANDASITENS.ICD_OBSDEMANDA
alter table controledemandasitens add icd_obsdemanda blob sub_type 1 segment size 80

--@ column CONTROLEDEMANDASITENS.ICD_DTINICIO
alter table controledemandasitens add icd_dtinicio date

--@ column CONTROLEDEMANDASITENS.ICD_DTTERMINO
alter table controledemandasitens add icd_dttermino date

--@ column CONTROLEDEMANDASITENS.ICD_DTPREVISAO
alter table controledemandasitens add icd_dtprevisao date

--@ column CONTROLEDEMANDASITENS.ICD_HRINICIO
alter table controledemandasitens add icd_hrinicio time

--@ column CONTROLEDEMANDASITENS.ICD_HRTERMINO
alter table controledemandasitens add icd_hrtermino time

--@ column CONTROLEDEMANDASITENS.ICD_SITUACAO
alter table controledemandasitens add icd_situacao varchar(1)

--@ column CONTROLEDEMANDASITENS.ICD_STATUS
alter table controledemandasitens add icd_status varchar(1)

--@ column PED_ASSISTENCIAS.PAS_DATA
alter table ped_assistencias add pas_data date

--@ column PED_ASSISTENCIAS.VEN_NUMERO
alter table ped_assistencias add ven_numero integer

--@ column PED_ASSISTENCIAS.PAS_DATAVENDA
alter table ped_assistencias add pas_datavenda date

-- A demand's totals follow its items however they are written: the sum of the totals, the count
-- and the sum of the quantities (hours or units).
--@ trigger TG_CONTROLEDEMANDASITENS_TOTAIS
create trigger tg_controledemandasitens_totais for controledemandasitens active after insert or update or delete position 0
as
  declare variable demanda integer;
  declare variable anterior integer;
begin
  demanda = iif(deleting, old.cde_numero, new.cde_numero);
  -- An item moved to another demand changes the totals of both.
  anterior = iif(updating and old.cde_numero <> new.cde_numero, old.cde_numero, null);
  update controledemandas d set
    d.cde_total = (select coalesce(sum(i.icd_total), 0) from controledemandasitens i where i.cde_numero = d.cde_numero),
    d.cde_qtditens = (select count(*) from controledemandasitens i where i.cde_numero = d.cde_numero),
    d.cde_qtdhoras = (select coalesce(sum(i.icd_qtde), 0) from controledemandasitens i where i.cde_numero = d.cde_numero)
  where d.cde_numero = :demanda or d.cde_numero = :anterior;
end
