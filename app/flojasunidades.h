// The store units register: units attached to a store, each with its own name, address,
// registrations and situation; the CEP look-up shows the postal service's addresses.
#pragma once

#include "app/fmodelo.h"

class PostalCodeLookup;

const RegisterDeclaration& registroLojasUnidades();

class TfLojasUnidades : public TfModelo {
    Q_OBJECT
public:
    explicit TfLojasUnidades(SqlConnection& con, QWidget* parent = nullptr);

    void btnAdicionarClick() override;
    void btnAlterarClick() override;
    void btnPesqCepClick();
    // F10: a unit by its CNPJ/CPF (model "1") or state registration (model "2").
    void pesquisaDocumento();
    void setConsultaCep(PostalCodeLookup* consulta) { m_cep = consulta; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PostalCodeLookup* m_cep;
};
