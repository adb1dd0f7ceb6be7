// The registers of the fixed-assets module: the coverings of fiscal documents ("Acob") with
// the assets they cover as items ("Itac").
#pragma once

#include "data/modules/registrosdeclarados.h"

class RegistrosPatrimonio : public RegistrosDeclarados {
public:
    RegistrosPatrimonio(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);
};
