// The companies register: where customers work. Changing or deleting a company needs the
// user's right (33, 34) or a supervisor's password.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfEmpresas : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Empr" register (the customers module).
    TfEmpresas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);

    void btnAdicionarClick() override;
    void btnAlterarClick() override;

protected:
    bool podeExcluir() override;
};

// Without right `perfil`: "Permissão não concedida. Requer Senha" and a supervisor's password
// (module 31); true when the user holds it or a supervisor authorised.
bool autorizaEmpresas(SqlConnection& con, int perfil);
