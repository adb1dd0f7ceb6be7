-- The extended-warranty insurance of a DAV's and a simulation's products: the line's item, the parts
-- of its premium, its serial and fiscal document, the sale and product a DAV line refers to in
-- exchanges and returns, and the insurance product's value and warranty months. Simulation lines
-- draw their numbers from the DAV lines' series, so copying one into a sale never collides.

--@ column SEGUROS.SEG_ITEM
alter table seguros add seg_item integer

--@ column SEGUROS.SEG_VRIOF
alter table seguros add seg_vriof numeric(15,2)

--@ column SEGUROS.SEG_VRPREMIOLIQUIDO
alter table seguros add seg_vrpremioliquido numeric(15,2)

--@ column SEGUROS.SEG_PISCOFINS
alter table seguros add seg_piscofins numeric(15,2)

--@ column SEGUROS.SEG_VRREMUNERACAO
alter table seguros add seg_vrremuneracao numeric(15,2)

--@ column SEGUROS.SEG_VRTOTALANTERIOR
alter table seguros add seg_vrtotalanterior numeric(15,2)

--@ column SEGUROS.SEG_NOSERIE
alter table seguros add seg_noserie varchar(30)

--@ column SEGUROS.SEG_FISCO
alter table seguros add seg_fisco integer

--@ column SEGUROS.SIT_CODIGO
alter table seguros add sit_codigo integer

--@ column SEGUROS.VEN_NUMEROREF
alter table seguros add ven_numeroref integer

--@ column SEGUROS.PRO_CODIGOREF
alter table seguros add pro_codigoref varchar(14)

--@ column PRODUTOSSEGUROS.PSG_VALOR
alter table produtosseguros add psg_valor numeric(15,2)

--@ column PRODUTOSSEGUROS.PSG_TEMPOGARANTIA
alter table produtosseguros add psg_tempogarantia integer

--@ column SIMULADORSEGUROS.SEG_PISCOFINS
alter table simuladorseguros add seg_piscofins numeric(15,2)

--@ column SIMULADORSEGUROS.SEG_VRREMUNERACAO
alter table simuladorseguros add seg_vrremuneracao numeric(15,2)

--@ column SIMULADORSEGUROS.SEG_ITEM
alter table simuladorseguros add seg_item integer

--@ column SIMULADORSEGUROS.SEG_NOSERIE
alter table simuladorseguros add seg_noserie varchar(30)

--@ column SIMULADORSEGUROS.SEG_FISCO
alter table simuladorseguros add seg_fisco integer

--@ column SIMULADORSEGUROS.SIT_CODIGO
alter table simuladorseguros add sit_codigo integer
