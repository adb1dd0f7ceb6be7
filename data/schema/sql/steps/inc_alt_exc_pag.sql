create or alter procedure inc_alt_exc_pag (
  loj_codigo integer,
  cen_codigo integer,
  cre_codigo integer,
  fpg_codigo integer,
  ban_conta varchar(12),
  pag_documento varchar(30),
  pag_valor numeric(15,2),
  pag_situacao varchar(1),
  pag_historico varchar(90),
  pag_datavenc date,
  pag_total numeric(15,2),
  pag_cheque varchar(15),
  usu_codigo integer,
  pag_tipodoc char(1),
  pag_pendencia char(1),
  tipo varchar(1),
  pag_datacompetencia date)
as
declare variable perfil242 varchar(2);
declare variable perfil275 varchar(2);
declare variable conta varchar(30);
declare variable provisao varchar(1);
declare variable banco varchar(12);
begin
  select cpl_perfil from config_perfil_lojas where loj_codigo = :loj_codigo and pfl_codigo = 242 into :perfil242;
  select cpl_perfil from config_perfil_lojas where loj_codigo = :loj_codigo and pfl_codigo = 275 into :perfil275;

  conta = null;
  if (perfil242 = 'S') then
    select pcc_codigocdp from credores where cre_codigo = :cre_codigo into :conta;
  provisao = iif(perfil275 = 'S', 'N', 'S');
  /* "N" in place of an account means the payable has none. */
  banco = iif(ban_conta = 'N', null, ban_conta);

  if (tipo = 'I') then
  begin
    delete from contaspagar where pag_documento = :pag_documento;
    insert into contaspagar (
      pag_numero, loj_codigo, cen_codigo, cre_codigo, fpg_codigo, ban_conta, pag_documento, pag_valor,
      pag_situacao, pag_historico, pag_datavenc, pag_total, pag_cheque, usu_codigo, pag_tipodoc,
      pag_pendencia, pag_datacompetencia, pag_datamov, pag_dataalteracao, pag_hora, pag_porconta,
      pag_provisaocontabil, pcc_codigocdp, pcc_codigodvp)
    values (
      gen_id(gen_numeropag, 1), :loj_codigo, :cen_codigo, :cre_codigo, :fpg_codigo, :banco, :pag_documento,
      :pag_valor, :pag_situacao, :pag_historico, :pag_datavenc, :pag_total, :pag_cheque, :usu_codigo,
      :pag_tipodoc, :pag_pendencia, :pag_datacompetencia, current_date, current_date, current_time, 0,
      :provisao,
      iif(:ban_conta = 'N', :conta, null),
      iif(:ban_conta = 'N', null, :conta));
  end
  else if (tipo = 'A') then
    update contaspagar set
      loj_codigo = :loj_codigo,
      cen_codigo = :cen_codigo,
      cre_codigo = :cre_codigo,
      fpg_codigo = :fpg_codigo,
      ban_conta = :banco,
      pag_documento = :pag_documento,
      pag_valor = :pag_valor,
      pag_situacao = :pag_situacao,
      pag_historico = :pag_historico,
      pag_datavenc = :pag_datavenc,
      pag_total = :pag_total,
      pag_cheque = :pag_cheque,
      usu_codigo = :usu_codigo,
      pag_pendencia = :pag_pendencia,
      pag_tipodoc = :pag_tipodoc,
      pag_datacompetencia = :pag_datacompetencia,
      pag_dataalteracao = current_date,
      pag_hora = current_time,
      pcc_codigodvp = :conta,
      pag_provisaocontabil = :provisao
    where pag_documento = :pag_documento;
  else if (tipo = 'S') then
    delete from contaspagar where pag_documento = :pag_documento;
end
