// The system modules register: each module belongs to an application.
#pragma once

#include "app/fmodelo.h"

const RegisterDeclaration& registroModulosSistema();

class TfModulosSistema : public TfModelo {
    Q_OBJECT
public:
    explicit TfModulosSistema(SqlConnection& con, QWidget* parent = nullptr);
    // Opens the applications register (right 42); a new application goes into the module being edited.
    void btnCadAplicacaoClick();
};
