// The adjustment and credit windows of "EFD" > "Ajustes de Apurações", each a row of
// declarations on the adjustment window runtime.
#pragma once

#include "fiscal/adjustments/janelaajuste.h"

#include <functional>

class FormRegistry;

// The windows by class name ("TfAjslApurIPI").
const QList<JanelaAjuste>& janelasAjuste();
const JanelaAjuste& janelaAjuste(const QString& classe);

// A window by class name, the covering's with its own keys.
TfJanelaAjuste* criaJanelaAjuste(const QString& classe, RegistrosDeclarados& registros, SqlConnection& con);

// Registers every window; `registros` gives the data module ("dmf", "dmbp") that holds a
// window's register.
void registraAjustesFiscais(FormRegistry& registro, std::function<SqlConnection&()> con,
                            std::function<RegistrosDeclarados&(const QString& modulo)> registros);
