// Opens an address in the desktop's default browser. Only web addresses (http, https) and
// local files are opened; anything else (a command, another scheme) is refused.
#pragma once

#include <QString>

namespace Navegador {

// False when the address was refused or the desktop could not open it.
bool abre(const QString& endereco);
// True for the addresses abre() would hand to the desktop.
bool aceita(const QString& endereco);

}  // namespace Navegador
