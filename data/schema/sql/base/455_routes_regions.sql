-- A route takes its neighbourhoods and allotted people with it; a region its states.

--@ trigger TG_ROTAS_LISTAS
create trigger tg_rotas_listas for rotas active before delete position 0
as
begin
  delete from bairros where rot_codigo = old.rot_codigo;
  delete from lotacaorotas where rot_codigo = old.rot_codigo;
  delete from lotacaorotasfuncionarios where rot_codigo = old.rot_codigo;
end

--@ generator GEN_CODIGOREG
create generator gen_codigoreg

--@ table REGIOESUF
create table regioesuf (
  reg_codigo integer not null,
  ruf_uf varchar(2) not null,
  ruf_percfiscal numeric(18,2),
  primary key (reg_codigo, ruf_uf)
)

--@ trigger TG_REGIOES_UF
create trigger tg_regioes_uf for regioes active before delete position 0
as
begin
  delete from regioesuf where reg_codigo = old.reg_codigo;
end
