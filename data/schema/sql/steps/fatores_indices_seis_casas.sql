execute block as
declare variable coluna varchar(31);
declare variable escala smallint;
declare variable posicao smallint;
declare variable nova smallint;
begin
  for select trim(c) from (select 'FAT_INDICEACRESC' c from rdb$database
                     union all select 'FAT_INDICEACRESC_ENT' from rdb$database
                     union all select 'FAT_INDICEDESC' from rdb$database)
      into :coluna do
  begin
    escala = null;
    posicao = null;
    select f.rdb$field_scale, rf.rdb$field_position
      from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source
     where rf.rdb$relation_name = 'FATORES' and rf.rdb$field_name = :coluna
      into :escala, :posicao;
    nova = 0;
    if (exists (select 1 from rdb$relation_fields
                 where rdb$relation_name = 'FATORES' and rdb$field_name = :coluna || '_6')) then
      nova = 1;
    if (escala is not null and escala > -6) then
    begin
      if (nova = 0) then
        execute statement 'alter table fatores add ' || coluna || '_6 numeric(18,6)' with autonomous transaction;
      nova = 1;
      execute statement 'update fatores set ' || coluna || '_6 = ' || coluna with autonomous transaction;
      execute statement 'alter table fatores drop ' || coluna with autonomous transaction;
      escala = null;
    end
    if (escala is null and nova = 1) then
    begin
      execute statement 'alter table fatores alter ' || coluna || '_6 to ' || coluna with autonomous transaction;
      if (posicao is not null) then
        execute statement 'alter table fatores alter ' || coluna || ' position ' || (posicao + 1)
          with autonomous transaction;
    end
  end
end
