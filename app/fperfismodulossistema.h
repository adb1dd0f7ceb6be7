// The permission profiles register: each profile is one position of every user's rights text
// and belongs to a system module.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfPerfisModulosSistema : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Pmsi" and "Mdsi" registers (the basic module).
    TfPerfisModulosSistema(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
    void btnAdicionarClick() override;  // a new profile starts free ("S")
    // Opens the modules register (right 53).
    void btnCadModuloClick();

private:
    RegistrosDeclarados& m_registros;
};
