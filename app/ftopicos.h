// The topics register: the subjects of calls and demands, each attached to a system module.
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfTopicos : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Topi" register (the basic module).
    TfTopicos(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);

    // "Cadastro ( módulos )": the modules register (right 42); a module added there goes into the
    // topic being edited.
    void btnModulosClick();
    // "Pesquisa ( módulos )": the module chosen in the search goes into the topic being edited.
    void btnPesqModuClick();

private:
    RegistrosDeclarados& m_registros;
};
