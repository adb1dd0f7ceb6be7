// The customer windows in the form registry, with the session and the supervisor's dialog they
// work under.
#pragma once

#include <functional>

class FormRegistry;
class SqlConnection;

void registraFormsClientes(FormRegistry& registro, std::function<SqlConnection&()> con);
