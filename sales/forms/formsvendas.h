// Registers the sales windows in the main window's form registry and gives them the session.
#pragma once

class FormRegistry;
struct AmbienteVendas;

void registraFormsVendas(FormRegistry& registro);
// The logged session as the sales form's rules read it.
AmbienteVendas ambienteVendasDoLogin();
