create or alter trigger adicaltexc_propostas for itenspro
active after insert or update or delete position 0
as
declare variable numero integer;
declare variable produto varchar(14);
declare variable situacao integer;
declare variable kit varchar(1);
begin
  if (inserting) then
  begin
    numero = new.pro_numero;
    produto = new.pro_codigo;
  end
  else
  begin
    numero = old.pro_numero;
    produto = old.pro_codigo;
  end
  situacao = null;
  select sit_codigo from propostas where pro_numero = :numero into :situacao;
  kit = null;
  select pro_kit from produtos where pro_codigo = :produto into :kit;
  kit = coalesce(kit, 'N');

  /* Only an open proposal has its items changed. */
  if (situacao is distinct from 1) then
    exception erro_baixa_proposta;

  /* Empty values count as 0, so one empty value never blanks a total. */
  if (inserting) then
    update propostas set
      pro_totalbruto = coalesce(pro_totalbruto, 0) + coalesce(new.ipr_total, 0),
      pro_totaldesc = coalesce(pro_totaldesc, 0) + coalesce(new.ipr_desconto, 0),
      pro_quant = coalesce(pro_quant, 0) + coalesce(new.ipr_qtde, 0)
    where pro_numero = new.pro_numero;
  else if (updating and new.pro_numero = old.pro_numero) then
    update propostas set
      pro_totalbruto = coalesce(pro_totalbruto, 0) + coalesce(new.ipr_total, 0) - coalesce(old.ipr_total, 0),
      pro_totaldesc = coalesce(pro_totaldesc, 0) + coalesce(new.ipr_desconto, 0) - coalesce(old.ipr_desconto, 0),
      pro_quant = coalesce(pro_quant, 0) + coalesce(new.ipr_qtde, 0) - coalesce(old.ipr_qtde, 0)
    where pro_numero = old.pro_numero;
  else
  begin
    /* A deleted item, or one moved to another proposal, leaves the one it was in. */
    update propostas set
      pro_totalbruto = coalesce(pro_totalbruto, 0) - coalesce(old.ipr_total, 0),
      pro_totaldesc = coalesce(pro_totaldesc, 0) - coalesce(old.ipr_desconto, 0),
      pro_quant = coalesce(pro_quant, 0) - coalesce(old.ipr_qtde, 0)
    where pro_numero = old.pro_numero;
    if (updating) then
    begin
      situacao = null;
      select sit_codigo from propostas where pro_numero = new.pro_numero into :situacao;
      if (situacao is distinct from 1) then
        exception erro_baixa_proposta;
      update propostas set
        pro_totalbruto = coalesce(pro_totalbruto, 0) + coalesce(new.ipr_total, 0),
        pro_totaldesc = coalesce(pro_totaldesc, 0) + coalesce(new.ipr_desconto, 0),
        pro_quant = coalesce(pro_quant, 0) + coalesce(new.ipr_qtde, 0)
      where pro_numero = new.pro_numero;
      update propostas set
        pro_totalliquido = pro_totalbruto - pro_totaldesc,
        pro_percdesc = iif(pro_totaldesc > 0 and pro_totalbruto > 0,
                           cast(cast(pro_totaldesc as numeric(18,3)) * 100 / pro_totalbruto as numeric(15,2)), 0)
      where pro_numero = new.pro_numero;
    end
  end

  update propostas set
    pro_totalliquido = pro_totalbruto - pro_totaldesc,
    pro_percdesc = iif(pro_totaldesc > 0 and pro_totalbruto > 0,
                       cast(cast(pro_totaldesc as numeric(18,3)) * 100 / pro_totalbruto as numeric(15,2)), 0)
  where pro_numero = :numero;

  if (inserting and kit in ('N', '1')) then
    execute procedure g_itenskit_proposta(new.pro_numero, new.loj_codigo, new.pro_codigo, new.ipr_qtde, 'I');
  if (deleting and kit = 'N') then
    execute procedure g_itenskit_proposta(old.pro_numero, old.loj_codigo, old.pro_codigo, old.ipr_qtde, 'E');
end
