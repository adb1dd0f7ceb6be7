// Store parameter reads over the stores' cached parameter rows (cdsCplo). A store without the
// parameter row counts as not set.
#pragma once

#include <QString>

class Dataset;

// True when the store has the parameter row and its value is "S".
bool VerificaPerfilLoja(const Dataset& cdsCplo, int store, int parameter);
// Parameter 135 of the store given as text (the login store when empty); "9" without the row.
// A text that is not a store number throws UserError.
QString ValorPerfilLoja135(const Dataset& cdsCplo, const QString& storeText, int loginStore);
