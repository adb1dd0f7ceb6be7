-- What the second library's notes, production orders, purchase transfers, prices and deliveries
-- write: the links between documents, the consumption of production orders with the technical
-- sheets they load from, the proposed sale prices, and the delivered quantities of sales items.

--@ exception E_NF_FISCOS_LOJAS
create exception e_nf_fiscos_lojas 'Os fiscos de saídas informados são de lojas diferentes: gere uma nota de devolução por loja.'

--@ exception E_TRANSFERENCIA_QTDE
create exception e_transferencia_qtde 'Transferência não gerada: item com quantidade 0.'

--@ column NOTASFISCAIS.NTF_CF_VINCULADO
alter table notasfiscais add ntf_cf_vinculado varchar(20)

--@ column ACERTOS.ACE_GEROUFISCO
alter table acertos add ace_geroufisco varchar(1)

--@ column ACERTOS.NTF_NUMERO
alter table acertos add ntf_numero integer

-- The technical sheet: the inputs one unit of a product takes, and the loss percentage on them.
--@ table PRODUTOSFICHATECNICA
create table produtosfichatecnica (
  pro_codigo varchar(14) not null,
  pft_codigo varchar(14) not null,
  fct_quant numeric(15,4),
  fct_perda numeric(15,4),
  primary key (pro_codigo, pft_codigo)
)

-- The consumption of a production order, at six places.
--@ table ORDENSPRODUCAOITENS
create table ordensproducaoitens (
  opi_numero integer not null,
  orp_numero integer,
  pro_codigo varchar(14),
  opi_qtde numeric(18,6),
  opi_preco numeric(18,4),
  opi_total numeric(18,6),
  primary key (opi_numero)
)

--@ generator GEN_NUMEROOPI
create generator gen_numeroopi

--@ column ORDENSPRODUCAO.SDA_NUMERO
alter table ordensproducao add sda_numero integer

--@ column ORDENSPRODUCAO.ETA_NUMERO
alter table ordensproducao add eta_numero integer

--@ column ORDENSPRODUCAO.COM_NUMERO
alter table ordensproducao add com_numero integer

--@ column ITENS_ETA.ITA_PRECO1
alter table itens_eta add ita_preco1 numeric(15,2)

--@ column ITENSCOM.ICP_PRECO1
alter table itenscom add icp_preco1 numeric(15,2)

--@ column COMPRAS.TRA_NUMERO
alter table compras add tra_numero integer

--@ column TRANSFERENCIAS.COM_NUMERO
alter table transferencias add com_numero integer

--@ column VENDAS.VEN_LOTEMONTAGEM
alter table vendas add ven_lotemontagem integer

--@ column ENTREGASITENS.IVD_NUMERO
alter table entregasitens add ivd_numero integer

--@ column ENTREGASITENS.USU_CODIGO
alter table entregasitens add usu_codigo integer

--@ column ENTREGASITENS.ETI_DATA
alter table entregasitens add eti_data date

--@ column ENTREGASITENS.ETI_HORA
alter table entregasitens add eti_hora time

--@ column ENTREGASITENS.ETI_IMPRIMIR
alter table entregasitens add eti_imprimir varchar(1)

--@ generator GEN_NUMEROETI
create generator gen_numeroeti

--@ column ENTREGAS.AJU_CODIGO
alter table entregas add aju_codigo integer

--@ column ENTREGAS.ENT_OBS
alter table entregas add ent_obs varchar(500) collate win_ptbr

--@ column ENTREGAS.ENT_LOTEENTREGA
alter table entregas add ent_loteentrega integer

--@ column ENTREGAS.USU_CODIGOBXA
alter table entregas add usu_codigobxa integer

--@ column MONTAGENS.PR2_CODIGO
alter table montagens add pr2_codigo integer

--@ column MONTAGENS.MON_OBS
alter table montagens add mon_obs varchar(500) collate win_ptbr
