// The store parameters' definitions: number, description, default setting and value, allowed values.
#pragma once

#include "app/fmodelo.h"

const RegisterDeclaration& registroPerfilLojas();

class TfPerfilLojas : public TfModelo {
    Q_OBJECT
public:
    explicit TfPerfilLojas(SqlConnection& con, QWidget* parent = nullptr);
    void btnAdicionarClick() override;
};
