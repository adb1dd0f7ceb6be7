// The registers of the external-stock module beside its stock controls: the store units.
#pragma once

#include "data/modules/registrosdeclarados.h"

class RegistrosEstoqueExterno : public RegistrosDeclarados {
public:
    RegistrosEstoqueExterno(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);
};
