// The frame's own windows in the form registry, by class name.
#pragma once

#include <functional>

class FormRegistry;
class SqlConnection;

// `con` gives the main connection when a form is created.
void registraFormsSistema(FormRegistry& registro, std::function<SqlConnection&()> con);
