// Routes with their neighbourhoods, providers and employees, and regions with their states:
// registers on the base form whose lists are edited on pages of their own.
#pragma once

#include "app/fmodelo.h"

class FormRegistry;
class RegistrosDeclarados;

class TfRotas : public TfModelo {
    Q_OBJECT
public:
    // `forms` opens the zones register by class name (none: the button opens nothing).
    TfRotas(RegistrosDeclarados& clientes, SqlConnection& con, const FormRegistry* forms = nullptr,
            QWidget* parent = nullptr);

    void btnAdicionarClick() override;
    void Relatorio1Click() override;  // asks the order first
    void btnZonasClick();
    void btnPesqZonaClick();

private:
    const FormRegistry* m_forms;
};

class TfRegioes : public TfModelo {
    Q_OBJECT
public:
    TfRegioes(RegistrosDeclarados& fiscais, SqlConnection& con, QWidget* parent = nullptr);
};
