-- The generators that number new rows of the master-data and customer registers.

--@ generator GEN_CODIGOGPL
create generator gen_codigogpl

--@ generator GEN_CODIGORGL
create generator gen_codigorgl

--@ generator GEN_CODIGOPFL
create generator gen_codigopfl

--@ generator GEN_CODIGOECF
create generator gen_codigoecf

--@ generator GEN_CODIGOAID
create generator gen_codigoaid

--@ generator GEN_CODIGOMAQ
create generator gen_codigomaq

--@ generator GEN_CODIGOGRU
create generator gen_codigogru

--@ generator GEN_CODIGOSEC
create generator gen_codigosec

--@ generator GEN_NUMEROFSG
create generator gen_numerofsg

--@ generator GEN_CODIGOMAR
create generator gen_codigomar

--@ generator GEN_CODIGOTEC
create generator gen_codigotec

--@ generator GEN_CODIGOPES
create generator gen_codigopes

--@ generator GEN_CODIGOPZG
create generator gen_codigopzg

--@ generator GEN_CODIGOAMB
create generator gen_codigoamb

--@ generator GEN_CODIGOCRE
create generator gen_codigocre

--@ generator GEN_CODIGOCRECONTABIL
create generator gen_codigocrecontabil

--@ generator GEN_CODIGOIPG
create generator gen_codigoipg

--@ generator GEN_CODIGOFPG
create generator gen_codigofpg

--@ generator GEN_CODIGOPLP
create generator gen_codigoplp

--@ generator GEN_CODIGOBAC
create generator gen_codigobac

--@ generator GEN_CODIGOBAS
create generator gen_codigobas

--@ generator GEN_CODIGOOPC
create generator gen_codigoopc

--@ generator GEN_CODIGOTBC
create generator gen_codigotbc

--@ generator GEN_CODIGOCIS
create generator gen_codigocis

--@ generator GEN_CODIGOTOP
create generator gen_codigotop

--@ generator GEN_CODIGOAGE
create generator gen_codigoage

--@ generator GEN_CODIGOCOM
create generator gen_codigocom

--@ generator GEN_NUMEROAGC
create generator gen_numeroagc

--@ generator GEN_NUMEROCAR
create generator gen_numerocar

--@ generator GEN_CODIGOESC
create generator gen_codigoesc

--@ generator GEN_CODIGOCCA
create generator gen_codigocca

--@ generator GEN_CODIGOZON
create generator gen_codigozon

--@ generator GEN_CODIGOPRE
create generator gen_codigopre

--@ generator GEN_CODIGOMET
create generator gen_codigomet

--@ generator GEN_CODIGODEP
create generator gen_codigodep

--@ generator GEN_CODIGOMTC
create generator gen_codigomtc

--@ generator GEN_CODIGONFI
create generator gen_codigonfi

--@ generator GEN_CODIGOSOS
create generator gen_codigosos

--@ generator GEN_CODIGOTPO
create generator gen_codigotpo

--@ generator GEN_CODIGOSOF
create generator gen_codigosof

--@ generator GEN_CODIGOTXE
create generator gen_codigotxe

--@ generator GEN_CODIGOTBS
create generator gen_codigotbs

--@ generator GEN_CODIGODES
create generator gen_codigodes

--@ generator GEN_CODIGOBEN
create generator gen_codigoben

--@ generator GEN_CODIGOFMA
create generator gen_codigofma

--@ generator GEN_CODIGOCON
create generator gen_codigocon

--@ generator GEN_CODIGOCLICONTABIL
create generator gen_codigoclicontabil

--@ generator GEN_CODIGOCTC
create generator gen_codigoctc

--@ generator GEN_CODIGOROT
create generator gen_codigorot

--@ generator GEN_CODIGOBAI
create generator gen_codigobai

--@ generator GEN_CODIGOCOJ
create generator gen_codigocoj

--@ generator GEN_CODIGOEMP
create generator gen_codigoemp

--@ generator GEN_CODIGOREF
create generator gen_codigoref
