create or alter trigger adicaltexc_contaspagar for contaspagar
active before update or delete position 0
as
begin
  if (updating) then
  begin
    /* A payable settled for less than it owes leaves a new open payable for the rest;
       an empty part counts as nothing paid, not as "no rest". */
    if (old.pag_situacao = 'A' and new.pag_situacao = 'L' and
        coalesce(new.pag_valor, 0) - coalesce(new.pag_vrdescacresc, 0) + coalesce(new.pag_valoracrescimo, 0)
          > coalesce(new.pag_valortesouraria, 0) + coalesce(new.pag_valorbanco, 0)) then
      execute procedure gerar_cpp(new.pag_numero,
        coalesce(new.pag_valortesouraria, 0) + coalesce(new.pag_valorbanco, 0)
          + coalesce(new.pag_vrdescacresc, 0) - coalesce(new.pag_valoracrescimo, 0),
        new.usu_codigo);
  end
  else
  begin
    execute procedure gerar_logs_v3(old.usu_codigo, old.usu_codigo, old.pag_numero,
      'PAG-' || coalesce(old.pag_documento, '') || '-' || coalesce(old.pag_historico, ''),
      1, coalesce(old.pag_valor, 0), old.pag_documento, 3, 'CP');
    if (old.pag_numero_ant > 0) then
      update contaspagar set
        pag_situacao = 'A',
        pag_valortesouraria = 0,
        pag_valorbanco = 0,
        pag_vrdescacresc = 0,
        pag_valoracrescimo = 0,
        pag_datapag = null,
        ban_conta = null,
        pag_total = pag_valor
      where pag_numero = old.pag_numero_ant;
  end
end
