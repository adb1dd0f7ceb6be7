// The system modules register: each module belongs to an application.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfModulosSistema : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Mdsi" and "Apli" registers (the basic module).
    TfModulosSistema(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
    // Opens the applications register (right 42); a new application goes into the module being edited.
    void btnCadAplicacaoClick();

private:
    RegistrosDeclarados& m_registros;
};
