// The applications register: the groups of the system's modules.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfAplicacoes : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Apli" register (the basic module).
    TfAplicacoes(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
};
