create or alter trigger adicaltexc_fin_cp for contaspag_fin
active after insert or update or delete position 0
as
declare variable compra integer;
declare variable loja integer;
declare variable credor integer;
declare variable notafiscal varchar(20);
declare variable tipocompra varchar(1);
declare variable nome varchar(60);
declare variable historico varchar(90);
begin
  compra = iif(inserting, new.com_numero, old.com_numero);
  select loj_codigo, cre_codigo, com_numeronf, com_tipo from compras where com_numero = :compra
    into :loja, :credor, :notafiscal, :tipocompra;
  select cre_nome from credores where cre_codigo = :credor into :nome;
  historico = 'ET:' || compra || 'NF:' || coalesce(notafiscal, '') || '-' || substring(coalesce(nome, '') from 1 for 30);

  if (inserting) then
  begin
    execute procedure inc_alt_exc_pag(:loja, new.cen_codigo, :credor, new.fpg_codigo, new.ban_conta,
      new.fin_documento, new.fin_valor, 'A', :historico, new.fin_datavenc, new.fin_valor, new.fin_cheque,
      new.usu_codigo, coalesce(:tipocompra, 'F'), 'N', 'I', new.fin_datacompetencia);
    if (new.fin_fisco = 'S') then
      insert into contaspagarfiscal (
        pgf_numero, loj_codigo, cre_codigo, fpg_codigo, ban_conta, usu_codigo, pgf_documento, pgf_doc,
        pgf_valor, pgf_total, pgf_situacao, pgf_historico, pgf_datamov, pgf_dataalteracao, pgf_hora,
        pgf_datavenc, pgf_valorcaixa, pgf_valorbanco, pgf_cheque, pgf_pendencia)
      values (
        gen_id(gen_numeropgf, 1), :loja, :credor, new.fpg_codigo, new.ban_conta, new.usu_codigo,
        'F' || new.fin_numero, new.fin_documento, new.fin_valor, new.fin_valor, 'A', :historico,
        current_date, current_date, current_time, new.fin_datavenc, 0, 0, new.fin_cheque, 'N');
  end
  else if (updating) then
  begin
    if (exists(select 1 from contaspagar
               where pag_situacao = 'A' and pag_documento in (new.fin_documento, old.fin_documento))) then
    begin
      /* A changed document number takes its payable along instead of leaving it behind. */
      if (new.fin_documento is distinct from old.fin_documento) then
        update contaspagar set pag_documento = new.fin_documento where pag_documento = old.fin_documento;
      execute procedure inc_alt_exc_pag(:loja, new.cen_codigo, :credor, new.fpg_codigo, new.ban_conta,
        new.fin_documento, new.fin_valor, 'A', :historico, new.fin_datavenc, new.fin_valor, new.fin_cheque,
        new.usu_codigo, coalesce(:tipocompra, 'F'), 'N', 'A', new.fin_datacompetencia);
      delete from contaspagarfiscal where pgf_documento = 'F' || old.fin_numero;
      if (new.fin_fisco = 'S') then
        insert into contaspagarfiscal (
          pgf_numero, loj_codigo, cre_codigo, fpg_codigo, ban_conta, usu_codigo, pgf_documento, pgf_doc,
          pgf_valor, pgf_total, pgf_situacao, pgf_historico, pgf_datamov, pgf_dataalteracao, pgf_hora,
          pgf_datavenc, pgf_valorcaixa, pgf_valorbanco, pgf_cheque, pgf_pendencia)
        values (
          gen_id(gen_numeropgf, 1), :loja, :credor, new.fpg_codigo, new.ban_conta, new.usu_codigo,
          'F' || new.fin_numero, new.fin_documento, new.fin_valor, new.fin_valor, 'A', 'REF ENT NUM:' || :compra,
          current_date, current_date, current_time, new.fin_datavenc, 0, 0, new.fin_cheque, 'N');
    end
  end
  else
  begin
    /* Only while the instalment's own payable is still open: a settled one stays. */
    if (old.fin_documento is not null and
        exists(select 1 from contaspagar where pag_situacao = 'A' and pag_documento = old.fin_documento)) then
    begin
      delete from contaspagar where pag_documento = old.fin_documento;
      delete from contaspagarfiscal where pgf_documento = 'F' || old.fin_numero;
    end
  end
end
