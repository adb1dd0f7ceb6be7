create or alter trigger adicionar_est_insumos_unidades for insumos
active after insert position 0
as
begin
  insert into estoque_unidades (lun_codigo, ins_codigo, est_atual)
    select lun.lun_codigo, new.ins_codigo, 0 from lojasunidades lun;
end
