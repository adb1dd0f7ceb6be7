create or alter trigger adicaltexc_est_ceu for controle_estoque_unidadesitens
active after insert or update or delete position 0
as
declare variable unidade integer;
declare variable tipo varchar(1);
begin
  /* A changed item is the old one taken out and the new one put in, so totals and stock
     follow an edit as they follow an insert or a delete. */
  if (not inserting) then
  begin
    unidade = null;
    tipo = null;
    select lun_codigo, ceu_tipomov from controle_estoque_unidades where ceu_numero = old.ceu_numero
      into :unidade, :tipo;
    update controle_estoque_unidades set
      ceu_total = coalesce(ceu_total, 0) - coalesce(old.icu_total, 0),
      ceu_quantidade = coalesce(ceu_quantidade, 0) - coalesce(old.icu_qtde, 0)
    where ceu_numero = old.ceu_numero;
    update estoque_unidades set
      est_atual = coalesce(est_atual, 0) + iif(:tipo = 'E', -1, 1) * coalesce(old.icu_qtde, 0)
    where lun_codigo = :unidade and ins_codigo = old.ins_codigo;
  end
  if (not deleting) then
  begin
    unidade = null;
    tipo = null;
    select lun_codigo, ceu_tipomov from controle_estoque_unidades where ceu_numero = new.ceu_numero
      into :unidade, :tipo;
    update controle_estoque_unidades set
      ceu_total = coalesce(ceu_total, 0) + coalesce(new.icu_total, 0),
      ceu_quantidade = coalesce(ceu_quantidade, 0) + coalesce(new.icu_qtde, 0)
    where ceu_numero = new.ceu_numero;
    update estoque_unidades set
      est_atual = coalesce(est_atual, 0) + iif(:tipo = 'E', 1, -1) * coalesce(new.icu_qtde, 0)
    where lun_codigo = :unidade and ins_codigo = new.ins_codigo;
  end
end
