-- The daily Z-reduction summary of a fiscal printer (its counters and the day's totals) and the
-- card lines of a fiscal exit.

--@ column RESUMODIARIOREDUCAO.USU_CODIGO
alter table resumodiarioreducao add usu_codigo integer

--@ column RESUMODIARIOREDUCAO.RDR_HORA
alter table resumodiarioreducao add rdr_hora time

--@ column RESUMODIARIOREDUCAO.RDR_DATAALTERACAO
alter table resumodiarioreducao add rdr_dataalteracao date

--@ column RESUMODIARIOREDUCAO.RDR_CCO_REDUCAO
alter table resumodiarioreducao add rdr_cco_reducao integer

--@ column RESUMODIARIOREDUCAO.RDR_CCO_REDUCAO_INI
alter table resumodiarioreducao add rdr_cco_reducao_ini integer

--@ column RESUMODIARIOREDUCAO.RDR_CCO_REDUCAO_FIN
alter table resumodiarioreducao add rdr_cco_reducao_fin integer

--@ column RESUMODIARIOREDUCAO.RDR_NOECF
alter table resumodiarioreducao add rdr_noecf integer

--@ column RESUMODIARIOREDUCAO.RDR_DTEMISSAO
alter table resumodiarioreducao add rdr_dtemissao date

--@ column RESUMODIARIOREDUCAO.RDR_HREMISSAO
alter table resumodiarioreducao add rdr_hremissao time

--@ column RESUMODIARIOREDUCAO.RDR_VRVENDABRUTA
alter table resumodiarioreducao add rdr_vrvendabruta numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRVENDABRUTAACUMULADA
alter table resumodiarioreducao add rdr_vrvendabrutaacumulada numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRCANCELAMENTOS
alter table resumodiarioreducao add rdr_vrcancelamentos numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRDESCONTOS
alter table resumodiarioreducao add rdr_vrdescontos numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRACRESCIMOS
alter table resumodiarioreducao add rdr_vracrescimos numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRSUBSTITUICOES
alter table resumodiarioreducao add rdr_vrsubstituicoes numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRISENTAS
alter table resumodiarioreducao add rdr_vrisentas numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRNAOINCIDENTES
alter table resumodiarioreducao add rdr_vrnaoincidentes numeric(18,2)

--@ column RESUMODIARIOREDUCAO.RDR_VRSERVICOS
alter table resumodiarioreducao add rdr_vrservicos numeric(18,2)

-- The card-transaction lines of a fiscal exit: one per authorisation.

--@ column TEFSDA.FPG_CODIGO
alter table tefsda add fpg_codigo integer

--@ column TEFSDA.TEF_NSU
alter table tefsda add tef_nsu varchar(50)

--@ column TEFSDA.TEF_REDE
alter table tefsda add tef_rede varchar(50)

--@ column TEFSDA.TEF_DATA
alter table tefsda add tef_data date

--@ column TEFSDA.TEF_HORA
alter table tefsda add tef_hora time

--@ column TEFSDA.TEF_SITUACAO
alter table tefsda add tef_situacao varchar(1)

--@ column TEFSDA.TEF_QTDPARCELAS
alter table tefsda add tef_qtdparcelas integer
