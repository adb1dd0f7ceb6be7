// The permission profiles register: each profile is one position of every user's rights text
// and belongs to a system module.
#pragma once

#include "app/fmodelo.h"

const RegisterDeclaration& registroPerfisModulosSistema();

class TfPerfisModulosSistema : public TfModelo {
    Q_OBJECT
public:
    explicit TfPerfisModulosSistema(SqlConnection& con, QWidget* parent = nullptr);
    void btnAdicionarClick() override;  // a new profile starts free ("S")
    // Opens the modules register (right 53).
    void btnCadModuloClick();
};
