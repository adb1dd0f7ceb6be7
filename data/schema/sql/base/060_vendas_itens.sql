-- Sale items and what they move: the sale's totals and payment plan, stock by store, size and
-- colour, batches, serial numbers, consignments, asset hours and kit components.

--@ table ITENSVEN
create table itensven (
  ven_numero integer not null,
  ivd_numero integer not null,
  loj_codigo integer,
  pro_codigo varchar(14),
  fun_codigo integer,
  vco_numero integer,
  ivd_operacao varchar(1) default 'V',
  ivd_qtde numeric(15,4),
  ivd_total numeric(15,2),
  ivd_desconto numeric(15,2),
  ivd_liquido numeric(15,2),
  ivd_acrescimo numeric(15,2),
  ivd_promocional numeric(15,2),
  ivd_prctabela numeric(15,4),
  ivd_qtdeconf numeric(15,4),
  ivd_infadicionais varchar(200),
  ivd_tipo varchar(1),
  ivd_entregue varchar(1),
  ivd_montagem varchar(1),
  ivd_qtdeentregue numeric(15,4),
  mon_numero integer,
  lot_numero varchar(20),
  tam_codigo integer,
  cor_codigo integer,
  primary key (ven_numero, ivd_numero)
)

--@ column VENDAS.VEN_TIPO
alter table vendas add ven_tipo varchar(1)

--@ column VENDAS.BEM_NUMERO
alter table vendas add bem_numero integer

--@ column VENDAS.VEN_PRECO
alter table vendas add ven_preco varchar(2)

--@ column VENDAS.VEN_OBS
alter table vendas add ven_obs varchar(400)

--@ column VENDAS.VEN_QUANT
alter table vendas add ven_quant numeric(15,4)

--@ column VENDAS.VEN_TOTALBRUTO
alter table vendas add ven_totalbruto numeric(15,2)

--@ column VENDAS.VEN_TOTALDESC
alter table vendas add ven_totaldesc numeric(15,2)

--@ column VENDAS.VEN_TOTALLIQUIDO
alter table vendas add ven_totalliquido numeric(15,2)

--@ column VENDAS.VEN_TOTALACRESC
alter table vendas add ven_totalacresc numeric(15,2)

--@ column VENDAS.VEN_PERCDESC
alter table vendas add ven_percdesc numeric(15,2)

--@ column VENDAS.VEN_PERCACRESC
alter table vendas add ven_percacresc numeric(15,2)

--@ column VENDAS.VEN_VALORENT
alter table vendas add ven_valorent numeric(15,2)

--@ column VENDAS.VEN_VALORMON
alter table vendas add ven_valormon numeric(15,2)

--@ column VENDAS.VEN_FISCO
alter table vendas add ven_fisco varchar(1)

--@ column VENDAS.VEN_PROMOCIONAL
alter table vendas add ven_promocional numeric(15,2)

--@ column VENDAS.VEN_TOTALPRCTABELA
alter table vendas add ven_totalprctabela numeric(15,2)

--@ column VENDAS.VEN_TOTALPP1
alter table vendas add ven_totalpp1 numeric(15,2)

--@ column VENDAS.VEN_TOTALPP2
alter table vendas add ven_totalpp2 numeric(15,2)

--@ column VENDAS.VEN_TOTALPP3
alter table vendas add ven_totalpp3 numeric(15,2)

--@ column VENDAS.VEN_TOTALPP4
alter table vendas add ven_totalpp4 numeric(15,2)

--@ column VENDAS.VEN_TOTALPP5
alter table vendas add ven_totalpp5 numeric(15,2)

--@ column VENDAS.VEN_TOTALPPA1
alter table vendas add ven_totalppa1 numeric(15,2)

--@ column VENDAS.VEN_TOTALPPA2
alter table vendas add ven_totalppa2 numeric(15,2)

--@ column VENDAS.VEN_TOTALPPA3
alter table vendas add ven_totalppa3 numeric(15,2)

--@ column VENDAS.VEN_TOTALPPA4
alter table vendas add ven_totalppa4 numeric(15,2)

--@ column VENDAS.VEN_TOTALPPA5
alter table vendas add ven_totalppa5 numeric(15,2)

--@ column VENDAS.VEN_TOTALDESC1
alter table vendas add ven_totaldesc1 numeric(15,2)

--@ column VENDAS.VEN_TOTALDESC2
alter table vendas add ven_totaldesc2 numeric(15,2)

--@ column VENDAS.VEN_TOTALDESC3
alter table vendas add ven_totaldesc3 numeric(15,2)

--@ column VENDAS.VEN_TOTALDESC4
alter table vendas add ven_totaldesc4 numeric(15,2)

--@ column VENDAS.VEN_TOTALDESC5
alter table vendas add ven_totaldesc5 numeric(15,2)

--@ column VENDAS.VEN_PERCDESC1
alter table vendas add ven_percdesc1 numeric(15,2)

--@ column VENDAS.VEN_PERCDESC2
alter table vendas add ven_percdesc2 numeric(15,2)

--@ column VENDAS.VEN_PERCDESC3
alter table vendas add ven_percdesc3 numeric(15,2)

--@ column VENDAS.VEN_PERCDESC4
alter table vendas add ven_percdesc4 numeric(15,2)

--@ column VENDAS.VEN_PERCDESC5
alter table vendas add ven_percdesc5 numeric(15,2)

--@ column VENDAS.VEN_DATABASE1
alter table vendas add ven_database1 date

--@ column VENDAS.VEN_DATABASE2
alter table vendas add ven_database2 date

--@ column VENDAS.VEN_DATABASE3
alter table vendas add ven_database3 date

--@ column VENDAS.VEN_DATABASE4
alter table vendas add ven_database4 date

--@ column VENDAS.VEN_DATABASE5
alter table vendas add ven_database5 date

--@ column VENDAS.PP1_CODIGO
alter table vendas add pp1_codigo integer

--@ column VENDAS.PP2_CODIGO
alter table vendas add pp2_codigo integer

--@ column VENDAS.PP3_CODIGO
alter table vendas add pp3_codigo integer

--@ column VENDAS.PP4_CODIGO
alter table vendas add pp4_codigo integer

--@ column VENDAS.PP5_CODIGO
alter table vendas add pp5_codigo integer

--@ column VENDAS.FP1_CODIGO
alter table vendas add fp1_codigo integer

--@ column VENDAS.FP2_CODIGO
alter table vendas add fp2_codigo integer

--@ column VENDAS.FP3_CODIGO
alter table vendas add fp3_codigo integer

--@ column VENDAS.FP4_CODIGO
alter table vendas add fp4_codigo integer

--@ column VENDAS.FP5_CODIGO
alter table vendas add fp5_codigo integer

--@ column VENDAS.FUN_COMISSAO
alter table vendas add fun_comissao numeric(15,2)

--@ column ESTOQUE.EST_DTALTERACAOQTD
alter table estoque add est_dtalteracaoqtd timestamp

--@ column ESTOQUE.PRO_DTULTVENDA
alter table estoque add pro_dtultvenda date

--@ column ESTOQUE.PRO_QTULTVENDA
alter table estoque add pro_qtultvenda numeric(15,4)

--@ column ESTOQUE.PRO_NUMULTVENDA
alter table estoque add pro_numultvenda integer

--@ column ESTOQUE.EST_APOIO
alter table estoque add est_apoio numeric(15,4)

--@ column ESTOQUE.PRO_COMISSAO1
alter table estoque add pro_comissao1 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO2
alter table estoque add pro_comissao2 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO3
alter table estoque add pro_comissao3 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO4
alter table estoque add pro_comissao4 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO5
alter table estoque add pro_comissao5 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO6
alter table estoque add pro_comissao6 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO7
alter table estoque add pro_comissao7 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO8
alter table estoque add pro_comissao8 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO9
alter table estoque add pro_comissao9 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO10
alter table estoque add pro_comissao10 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO11
alter table estoque add pro_comissao11 numeric(15,2)

--@ column ESTOQUE.PRO_COMISSAO12
alter table estoque add pro_comissao12 numeric(15,2)

--@ column PRODUTOS.PRO_KIT
alter table produtos add pro_kit varchar(1)

--@ column PRODUTOS.PRO_TIPO
alter table produtos add pro_tipo varchar(1)

--@ column PRODUTOS.PRO_NS
alter table produtos add pro_ns varchar(1)

--@ column PRODUTOS.PRO_VRENTREGA
alter table produtos add pro_vrentrega numeric(15,2)

--@ column PRODUTOS.PRO_VRMONTAGEM
alter table produtos add pro_vrmontagem numeric(15,2)

--@ column PRODUTOS.PRO_APLICACAO
alter table produtos add pro_aplicacao varchar(100)

--@ table ESTOQUE_GRADES
create table estoque_grades (
  loj_codigo integer not null,
  pro_codigo varchar(14) not null,
  tam_codigo integer not null,
  cor_codigo integer not null,
  esg_atual numeric(15,4),
  primary key (loj_codigo, pro_codigo, tam_codigo, cor_codigo)
)

--@ table LOTESPRO
create table lotespro (
  pro_codigo varchar(14) not null,
  lot_numero varchar(20) not null,
  lot_validade date,
  lot_estoque numeric(15,4),
  primary key (pro_codigo, lot_numero)
)

--@ table SERIAIS
create table seriais (
  pro_codigo varchar(14) not null,
  ser_numero varchar(35) not null,
  ser_situacao varchar(1) default 'P',
  ser_datavenda date,
  ven_numero integer,
  primary key (pro_codigo, ser_numero)
)

--@ table VENDAS_CONSIGNADAS
create table vendas_consignadas (
  vco_numero integer not null,
  ven_numero integer not null,
  cli_codigo integer,
  vco_data date,
  vco_total numeric(15,2),
  primary key (vco_numero, ven_numero)
)

--@ table BENSPATRIMONIAIS
create table benspatrimoniais (
  bem_numero integer not null,
  bem_descricao varchar(100) collate win_ptbr,
  bem_controlarhoras varchar(1) default 'N',
  bem_horastrabalhadas numeric(15,2),
  primary key (bem_numero)
)

--@ table PROD_AGREGADOS
create table prod_agregados (
  pra_codigo varchar(14) not null,
  pro_codigo varchar(14) not null,
  primary key (pra_codigo)
)

--@ table KITSPRODUTOS
create table kitsprodutos (
  pro_codigo varchar(14) not null,
  prk_codigo varchar(14) not null,
  prk_qtde numeric(15,4),
  prk_preco numeric(15,2),
  primary key (pro_codigo, prk_codigo)
)

--@ exception ERRO_BAIXA_VENDA
create exception erro_baixa_venda 'DAV BAIXADO OU CANCELADO: SEUS ITENS NÃO PODEM SER ALTERADOS'

--@ procedure GERAR_ITENSKIT
-- The components of a kit move with it: "I" (sold) takes them out of the store's stock,
-- "A" (returned) and "E" (item deleted) put them back. Stock moves only where the store
-- controls stock (parameter 103 "S" or "P", empty counting as "S") and never for services.
create or alter procedure gerar_itenskit (
  ven_numero integer,
  loj_codigo integer,
  fun_codigo integer,
  pro_codigo varchar(14),
  qtde numeric(15,4),
  operacao varchar(1))
as
declare variable controle varchar(2);
declare variable componente varchar(14);
declare variable quantidade numeric(15,4);
begin
  if (operacao not in ('I', 'A', 'E')) then
    exit;
  controle = null;
  select coalesce(cpl_perfil, 'S') from config_perfil_lojas
  where loj_codigo = :loj_codigo and pfl_codigo = 103
  into :controle;
  if (controle is null or controle not in ('S', 'P')) then
    exit;
  for select k.prk_codigo, cast(coalesce(k.prk_qtde, 0) * coalesce(:qtde, 0) as numeric(15,4))
      from kitsprodutos k
      join produtos p on p.pro_codigo = k.prk_codigo
      where k.pro_codigo = :pro_codigo and coalesce(p.pro_tipo, 'N') <> 'S'
      into :componente, :quantidade
  do
    update estoque set
      est_atual = coalesce(est_atual, 0) + iif(:operacao = 'I', -:quantidade, :quantidade),
      est_dtalteracaoqtd = current_timestamp
    where pro_codigo = :componente and loj_codigo = :loj_codigo;
end
