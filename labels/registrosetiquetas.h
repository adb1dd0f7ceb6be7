// The label module's registers: the label printers configured per store (cdsEtiq).
#pragma once

#include "data/modules/registrosdeclarados.h"

class RegistrosEtiquetas : public RegistrosDeclarados {
public:
    RegistrosEtiquetas(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);
};
