create or alter trigger adicaltexc_est_ped for itensped
active after insert or update or delete position 0
as
declare variable loja integer;
declare variable previsao date;
begin
  /* Order totals: an item leaves the order it was in and joins the one it is in now;
     missing values count as 0, so one empty value never blanks a total. */
  if (updating and new.ped_numero = old.ped_numero) then
    update pedidos set
      ped_total = coalesce(ped_total, 0) + coalesce(new.itp_total, 0) - coalesce(old.itp_total, 0),
      ped_quantidade = coalesce(ped_quantidade, 0) + coalesce(new.itp_qtde, 0) - coalesce(old.itp_qtde, 0),
      ped_vripi = coalesce(ped_vripi, 0) + coalesce(new.itp_vlripi, 0) - coalesce(old.itp_vlripi, 0),
      ped_vrfrete = coalesce(ped_vrfrete, 0) + coalesce(new.itp_vlrfrete, 0) - coalesce(old.itp_vlrfrete, 0),
      ped_vrdesconto = coalesce(ped_vrdesconto, 0) + coalesce(new.itp_vlrdesconto, 0) - coalesce(old.itp_vlrdesconto, 0),
      ped_liquido = coalesce(ped_liquido, 0) + coalesce(new.itp_liquido, 0) - coalesce(old.itp_liquido, 0),
      ped_vlrtotal = coalesce(ped_vlrtotal, 0) + coalesce(new.itp_vlrtotal, 0) - coalesce(old.itp_vlrtotal, 0),
      ped_vricms = coalesce(ped_vricms, 0) + coalesce(new.itp_vlricms, 0) - coalesce(old.itp_vlricms, 0),
      ped_vrbasecalc = coalesce(ped_vrbasecalc, 0) + coalesce(new.itp_vlrbcicms, 0) - coalesce(old.itp_vlrbcicms, 0),
      ped_vrfreteavulso = coalesce(ped_vrfreteavulso, 0) + coalesce(new.itp_vlrfreteavulso, 0) - coalesce(old.itp_vlrfreteavulso, 0),
      ped_vrbasecalcsubst = coalesce(ped_vrbasecalcsubst, 0) + coalesce(new.itp_vlrbcicmssubst, 0) - coalesce(old.itp_vlrbcicmssubst, 0),
      ped_vricmssubst = coalesce(ped_vricmssubst, 0) + coalesce(new.itp_vlricmssubst, 0) - coalesce(old.itp_vlricmssubst, 0),
      ped_vrdificms = coalesce(ped_vrdificms, 0) + coalesce(new.itp_vlrdificms, 0) - coalesce(old.itp_vlrdificms, 0)
    where ped_numero = new.ped_numero;
  else
  begin
    if (not inserting) then
      update pedidos set
        ped_total = coalesce(ped_total, 0) - coalesce(old.itp_total, 0),
        ped_quantidade = coalesce(ped_quantidade, 0) - coalesce(old.itp_qtde, 0),
        ped_vripi = coalesce(ped_vripi, 0) - coalesce(old.itp_vlripi, 0),
        ped_vrfrete = coalesce(ped_vrfrete, 0) - coalesce(old.itp_vlrfrete, 0),
        ped_vrdesconto = coalesce(ped_vrdesconto, 0) - coalesce(old.itp_vlrdesconto, 0),
        ped_liquido = coalesce(ped_liquido, 0) - coalesce(old.itp_liquido, 0),
        ped_vlrtotal = coalesce(ped_vlrtotal, 0) - coalesce(old.itp_vlrtotal, 0),
        ped_vricms = coalesce(ped_vricms, 0) - coalesce(old.itp_vlricms, 0),
        ped_vrbasecalc = coalesce(ped_vrbasecalc, 0) - coalesce(old.itp_vlrbcicms, 0),
        ped_vrfreteavulso = coalesce(ped_vrfreteavulso, 0) - coalesce(old.itp_vlrfreteavulso, 0),
        ped_vrbasecalcsubst = coalesce(ped_vrbasecalcsubst, 0) - coalesce(old.itp_vlrbcicmssubst, 0),
        ped_vricmssubst = coalesce(ped_vricmssubst, 0) - coalesce(old.itp_vlricmssubst, 0),
        ped_vrdificms = coalesce(ped_vrdificms, 0) - coalesce(old.itp_vlrdificms, 0)
      where ped_numero = old.ped_numero;
    if (not deleting) then
      update pedidos set
        ped_total = coalesce(ped_total, 0) + coalesce(new.itp_total, 0),
        ped_quantidade = coalesce(ped_quantidade, 0) + coalesce(new.itp_qtde, 0),
        ped_vripi = coalesce(ped_vripi, 0) + coalesce(new.itp_vlripi, 0),
        ped_vrfrete = coalesce(ped_vrfrete, 0) + coalesce(new.itp_vlrfrete, 0),
        ped_vrdesconto = coalesce(ped_vrdesconto, 0) + coalesce(new.itp_vlrdesconto, 0),
        ped_liquido = coalesce(ped_liquido, 0) + coalesce(new.itp_liquido, 0),
        ped_vlrtotal = coalesce(ped_vlrtotal, 0) + coalesce(new.itp_vlrtotal, 0),
        ped_vricms = coalesce(ped_vricms, 0) + coalesce(new.itp_vlricms, 0),
        ped_vrbasecalc = coalesce(ped_vrbasecalc, 0) + coalesce(new.itp_vlrbcicms, 0),
        ped_vrfreteavulso = coalesce(ped_vrfreteavulso, 0) + coalesce(new.itp_vlrfreteavulso, 0),
        ped_vrbasecalcsubst = coalesce(ped_vrbasecalcsubst, 0) + coalesce(new.itp_vlrbcicmssubst, 0),
        ped_vricmssubst = coalesce(ped_vricmssubst, 0) + coalesce(new.itp_vlricmssubst, 0),
        ped_vrdificms = coalesce(ped_vrdificms, 0) + coalesce(new.itp_vlrdificms, 0)
      where ped_numero = new.ped_numero;
  end

  /* Stock on order of the product in the order's store, and its earliest expected date. */
  if (not inserting) then
  begin
    loja = null;
    select loj_codigo from pedidos where ped_numero = old.ped_numero into :loja;
    previsao = null;
    select min(ped.ped_dataprevisao) from pedidos ped
      where ped.sit_codigo = 1 and ped.loj_codigo = :loja
        and exists (select 1 from itensped itp where itp.ped_numero = ped.ped_numero and itp.pro_codigo = old.pro_codigo)
      into :previsao;
    update estoque set
      est_pedido = coalesce(est_pedido, 0) - coalesce(old.itp_qtde, 0),
      est_dataprevisao = :previsao
    where pro_codigo = old.pro_codigo and loj_codigo = :loja;
  end
  if (not deleting) then
  begin
    loja = null;
    select loj_codigo from pedidos where ped_numero = new.ped_numero into :loja;
    previsao = null;
    select min(ped.ped_dataprevisao) from pedidos ped
      where ped.sit_codigo = 1 and ped.loj_codigo = :loja
        and exists (select 1 from itensped itp where itp.ped_numero = ped.ped_numero and itp.pro_codigo = new.pro_codigo)
      into :previsao;
    update estoque set
      est_pedido = coalesce(est_pedido, 0) + coalesce(new.itp_qtde, 0),
      est_dataprevisao = :previsao
    where pro_codigo = new.pro_codigo and loj_codigo = :loja;
  end
end
