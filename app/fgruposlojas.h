// The store groups register: every store belongs to one group.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfGruposLojas : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "GpLj" register (the basic module).
    TfGruposLojas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
};
