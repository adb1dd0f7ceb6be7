// The registers of the fiscal module: the monthly assessment adjustments and credit controls
// that the SPED files carry beside the documents (IPI adjustments "Ajip", PIS/COFINS
// contribution adjustments "Ajpc", PIS/COFINS credits of earlier periods "Cspc").
#pragma once

#include "data/modules/registrosdeclarados.h"

class RegistrosFiscais : public RegistrosDeclarados {
public:
    RegistrosFiscais(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);

private:
    // Recomputes the presumed credit when one of the two stock values is set to `novo`.
    Field::Validate creditoPresumido(const QString& campo);
};
