create or alter trigger adicaltexc_dacte for dactecomponentes
active after insert or update or delete position 0
as
begin
  if (updating and new.dac_numero = old.dac_numero) then
  begin
    if (coalesce(new.cpt_total, 0) <> coalesce(old.cpt_total, 0)) then
      update dacte set
        dac_totalservicos = coalesce(dac_totalservicos, 0) + coalesce(new.cpt_total, 0) - coalesce(old.cpt_total, 0),
        dac_totalareceber = coalesce(dac_totalareceber, 0) + coalesce(new.cpt_total, 0) - coalesce(old.cpt_total, 0)
      where dac_numero = new.dac_numero;
  end
  else
  begin
    if (not inserting) then
      update dacte set
        dac_totalservicos = coalesce(dac_totalservicos, 0) - coalesce(old.cpt_total, 0),
        dac_totalareceber = coalesce(dac_totalareceber, 0) - coalesce(old.cpt_total, 0)
      where dac_numero = old.dac_numero;
    if (not deleting) then
      update dacte set
        dac_totalservicos = coalesce(dac_totalservicos, 0) + coalesce(new.cpt_total, 0),
        dac_totalareceber = coalesce(dac_totalareceber, 0) + coalesce(new.cpt_total, 0)
      where dac_numero = new.dac_numero;
  end
end
