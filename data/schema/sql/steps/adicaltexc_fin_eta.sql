create or alter trigger adicaltexc_fin_eta for contaspag_eta
active after insert or update or delete position 0
as
declare variable entrada integer;
declare variable loja integer;
declare variable credor integer;
declare variable notafiscal varchar(20);
declare variable nome varchar(60);
declare variable historico varchar(90);
begin
  entrada = iif(inserting, new.eta_numero, old.eta_numero);
  select loj_codigo, cre_codigo, eta_numeronf from entradas_apoio where eta_numero = :entrada
    into :loja, :credor, :notafiscal;
  select cre_nome from credores where cre_codigo = :credor into :nome;
  historico = 'ET:' || entrada || ' NF:' || coalesce(notafiscal, '') || '-' || substring(coalesce(nome, '') from 1 for 30);

  if (inserting) then
    execute procedure inc_alt_exc_pag(:loja, new.cen_codigo, :credor, new.fpg_codigo, new.ban_conta,
      new.fin_documento, new.fin_valor, 'A', :historico, new.fin_datavenc, new.fin_valor, new.fin_cheque,
      new.usu_codigo, iif(new.fin_fisco = 'S', 'F', 'A'), 'N', 'I', new.fin_datacompetencia);
  else if (updating) then
  begin
    if (exists(select 1 from contaspagar
               where pag_situacao = 'A' and pag_documento in (new.fin_documento, old.fin_documento))) then
    begin
      /* The payable is written anew under the new document; the old document's one must not stay. */
      if (new.fin_documento is distinct from old.fin_documento) then
        delete from contaspagar where pag_documento = old.fin_documento;
      execute procedure inc_alt_exc_pag(:loja, new.cen_codigo, :credor, new.fpg_codigo, new.ban_conta,
        new.fin_documento, new.fin_valor, 'A', :historico, new.fin_datavenc, new.fin_valor, new.fin_cheque,
        new.usu_codigo, 'F', 'N', 'I', new.fin_datacompetencia);
    end
  end
  else if (old.fin_documento is not null) then
    delete from contaspagar where pag_documento = old.fin_documento;
end
