-- The notifications of the day that the main window shows: kept on the main database by their
-- register, read from the hosted notification database by every workstation at start.

--@ table NOTIFICACOESRAVO
create table notificacoesravo (
  nfi_codigo integer not null,
  nfi_data date,
  nfi_hora time,
  usu_codigo integer,
  nfi_leu varchar(1),
  nfi_textonoticia blob sub_type text,
  nfi_titulo varchar(200) collate win_ptbr,
  primary key (nfi_codigo)
)

--@ generator GEN_CODIGONFI
create generator gen_codigonfi
