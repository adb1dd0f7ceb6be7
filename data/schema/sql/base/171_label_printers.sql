-- The label printers configured per store: which printer, model and port print the labels,
-- and the payment plan and form the price labels show.

--@ table ETIQUETAS
create table etiquetas (
  etq_codigo integer not null primary key,
  etq_impressora varchar(50),
  etq_modelo varchar(50),
  etq_porta varchar(60),
  etq_plano varchar(80),
  etq_forma varchar(10),
  etq_cbarra char(1),
  etq_dll varchar(20),
  loj_codigo integer
)

--@ generator GEN_CODIGOETQ
create generator gen_codigoetq
