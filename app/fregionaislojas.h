// The regional groupings register: each names a set of stores by their codes.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfRegionaisLojas : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Rglj" register (the basic module).
    TfRegionaisLojas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
};
