-- A store's fiscal terminals, receipt messages and print terminals' numbering, the factor
-- replication to the other stores, and the punch times of the time clock.

--@ table TERMINAIS
create table terminais (
  loj_codigo integer not null,
  ter_codigo integer not null,
  ter_descricao varchar(40),
  ter_serial varchar(40),
  ter_numinicial integer,
  ecf_codigo integer,
  primary key (loj_codigo, ter_codigo)
)

--@ table MENSAGENSPARACOMPROVANTES
create table mensagensparacomprovantes (
  mpc_numero integer not null,
  loj_codigo integer not null,
  mpc_modulo varchar(1) default 'D',
  mpc_texto1 varchar(1000),
  mpc_texto2 varchar(1000),
  mpc_texto3 varchar(1000),
  mpc_texto4 varchar(1000),
  mpc_texto5 varchar(1000),
  mpc_texto6 varchar(1000),
  mpc_texto7 varchar(1000),
  mpc_texto8 varchar(1000),
  mpc_texto9 varchar(1000),
  mpc_texto10 varchar(1000),
  primary key (loj_codigo, mpc_numero)
)

--@ generator GEN_NUMEROMPC
create generator gen_numerompc

--@ generator GEN_CODIGOFAT
create generator gen_codigofat

--@ generator GEN_CODIGOTIM
create generator gen_codigotim

--@ column PONTO.PON_HORA_ENTRADA_MANHA
alter table ponto add pon_hora_entrada_manha time

--@ column PONTO.PON_HORA_SAIDA_MANHA
alter table ponto add pon_hora_saida_manha time

--@ column PONTO.PON_HORA_ENTRADA_TARDE
alter table ponto add pon_hora_entrada_tarde time

--@ column PONTO.PON_HORA_SAIDA_TARDE
alter table ponto add pon_hora_saida_tarde time

--@ column PONTO.PON_HORA_ENTRADA_NOITE
alter table ponto add pon_hora_entrada_noite time

--@ column PONTO.PON_HORA_SAIDA_NOITE
alter table ponto add pon_hora_saida_noite time

--@ procedure G_INC_ALT_EXC_FATORES
create or alter procedure g_inc_alt_exc_fatores (
  p_fator integer, p_plano integer, p_forma integer, p_operacao varchar(1))
as
declare variable loja integer;
declare variable origem integer;
declare variable juros numeric(18,2);
declare variable ind_ent numeric(18,6);
declare variable ind numeric(18,6);
declare variable ind_desc numeric(18,6);
declare variable carencia integer;
declare variable retencao numeric(18,2);
declare variable prazo varchar(1);
begin
  select loj_codigo, fat_juros, fat_indiceacresc_ent, fat_indiceacresc, fat_indicedesc, fat_diascarencia,
         fat_retencao, fat_prazomedio
    from fatores where fat_codigo = :p_fator
    into :origem, :juros, :ind_ent, :ind, :ind_desc, :carencia, :retencao, :prazo;
  if (origem is null) then
    exit;
  for select loj_codigo from lojas where loj_codigo <> :origem into :loja do
  begin
    if (exists (select 1 from fatores where loj_codigo = :loja and plp_codigo = :p_plano and fpg_codigo = :p_forma)) then
    begin
      if (p_operacao = 'A') then
        update fatores set fat_juros = :juros, fat_indiceacresc_ent = :ind_ent, fat_indiceacresc = :ind,
               fat_indicedesc = :ind_desc, fat_diascarencia = :carencia, fat_retencao = :retencao,
               fat_prazomedio = :prazo
         where loj_codigo = :loja and plp_codigo = :p_plano and fpg_codigo = :p_forma;
    end
    else if (p_operacao = 'I') then
      insert into fatores (fat_codigo, loj_codigo, plp_codigo, fpg_codigo, fat_juros, fat_indiceacresc_ent,
                           fat_indiceacresc, fat_indicedesc, fat_diascarencia, fat_retencao, fat_prazomedio)
      values (gen_id(gen_codigofat, 1), :loja, :p_plano, :p_forma, :juros, :ind_ent, :ind, :ind_desc, :carencia,
              :retencao, :prazo);
  end
end
