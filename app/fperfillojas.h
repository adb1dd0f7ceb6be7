// The store parameters' definitions: number, description, default setting and value, allowed values.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfPerfilLojas : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Pfll" register (the basic module).
    TfPerfilLojas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
    void btnAdicionarClick() override;
};
