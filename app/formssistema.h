// The frame's own windows in the form registry, by class name.
#pragma once

#include <functional>

class FormRegistry;
class RegistrosDeclarados;
class SqlConnection;

// The data modules whose registers the frame's windows open; by default the application's
// (Tdmb's and Tdmcee's).
struct ModulosCadastros {
    std::function<RegistrosDeclarados&()> basicos;
    std::function<RegistrosDeclarados&()> estoqueExterno;
    std::function<RegistrosDeclarados&()> produtos;  // Tdmpr's
};

// `con` gives the main connection when a form is created.
void registraFormsSistema(FormRegistry& registro, std::function<SqlConnection&()> con, ModulosCadastros modulos = {});
