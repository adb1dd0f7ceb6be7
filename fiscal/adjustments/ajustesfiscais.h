// The adjustment and credit windows of "EFD" > "Ajustes de Apurações", each a row of
// declarations on the adjustment window runtime.
#pragma once

#include "fiscal/adjustments/janelaajuste.h"

#include <functional>

class FormRegistry;

// The windows by class name ("TfAjslApurIPI").
const QList<JanelaAjuste>& janelasAjuste();
const JanelaAjuste& janelaAjuste(const QString& classe);

// Registers every window; `registros` gives the fiscal module that holds their registers.
void registraAjustesFiscais(FormRegistry& registro, std::function<SqlConnection&()> con,
                            std::function<RegistrosDeclarados&()> registros);
