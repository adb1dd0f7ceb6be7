// The applications register: the groups of the system's modules.
#pragma once

#include "app/fmodelo.h"

const RegisterDeclaration& registroAplicacoes();

class TfAplicacoes : public TfModelo {
    Q_OBJECT
public:
    explicit TfAplicacoes(SqlConnection& con, QWidget* parent = nullptr);
};
