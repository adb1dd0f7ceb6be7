// The store groups register: every store belongs to one group.
#pragma once

#include "app/fmodelo.h"

const RegisterDeclaration& registroGruposLojas();

class TfGruposLojas : public TfModelo {
    Q_OBJECT
public:
    explicit TfGruposLojas(SqlConnection& con, QWidget* parent = nullptr);
};
