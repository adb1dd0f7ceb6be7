-- Sales, point-of-sale exits, invoices and electronic manifests.

--@ table VENDAS
create table vendas (
  ven_numero integer not null,
  loj_codigo integer,
  cli_codigo integer,
  sit_codigo integer,
  usu_codigo integer,
  ven_data date,
  ven_total numeric(15,2),
  primary key (ven_numero)
)

--@ table SAIDAS_APOIO
create table saidas_apoio (
  sda_numero integer not null,
  loj_codigo integer,
  cli_codigo integer,
  sit_codigo integer,
  sda_data date,
  sda_total numeric(15,2),
  primary key (sda_numero)
)

--@ table ITENS_SDA
create table itens_sda (
  sda_numero integer not null,
  isa_numero integer not null,
  pro_codigo varchar(14),
  isa_qtde numeric(15,4),
  isa_total numeric(15,2),
  primary key (sda_numero, isa_numero)
)

--@ table NOTASFISCAIS
create table notasfiscais (
  ntf_numero integer not null,
  loj_codigo integer,
  cli_codigo integer,
  ntf_chave varchar(44),
  ntf_pesobruto numeric(15,2),
  ntf_total numeric(15,2),
  ntf_vripi numeric(15,2),
  ntf_vroutras numeric(15,2),
  ntf_vrseguro numeric(15,2),
  ntf_vrfretenf numeric(15,2),
  ntf_vricmssubst numeric(15,2),
  ntf_totaldesc numeric(15,2),
  primary key (ntf_numero)
)

--@ table ITENSNTF
create table itensntf (
  ntf_numero integer not null,
  inf_numero integer not null,
  pro_codigo varchar(14),
  inf_qtde numeric(15,4),
  inf_total numeric(15,2),
  primary key (ntf_numero, inf_numero)
)

--@ table MANIFESTOSELETRONICOS
create table manifestoseletronicos (
  mne_numero integer not null,
  loj_codigo integer,
  mne_data date,
  primary key (mne_numero)
)

--@ table ITENSMNE
create table itensmne (
  mne_numero integer not null,
  ime_numero integer not null,
  ntf_numero integer,
  ime_retorno varchar(1),
  primary key (mne_numero, ime_numero)
)

--@ table EVENTOSMANIFESTACAO
create table eventosmanifestacao (
  ema_numero integer not null,
  ema_data date,
  primary key (ema_numero)
)
