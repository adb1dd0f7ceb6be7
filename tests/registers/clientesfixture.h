// The customer windows' tests: the store list with the address a new customer copies.
#pragma once

#include "tests/registers/registersfixture.h"

inline void listaLojasComEndereco(RegistersFixture& f)
{
    f.list(u"cdsLoja"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"LOJ_NOMEABR"_s, FieldType::String},
                           {u"LOJ_ENDERECO"_s, FieldType::String}, {u"LOJ_NUMERO"_s, FieldType::String},
                           {u"LOJ_BAIRRO"_s, FieldType::String}, {u"GPL_CODIGO"_s, FieldType::Integer},
                           {u"LOJ_UF"_s, FieldType::String}, {u"MUN_CODIGO"_s, FieldType::Integer},
                           {u"LOJ_CEP"_s, FieldType::String}},
           {{1, u"MATRIZ"_s, u"RUA DA LOJA"_s, u"100"_s, u"CENTRO"_s, 7, u"CE"_s, 2304400, u"60000000"_s}});
}
