// The store units register: units attached to a store, each with its own name, address,
// registrations and situation; the CEP look-up shows the postal service's addresses.
#pragma once

#include "app/fmodelo.h"

class PostalCodeLookup;
class RegistrosDeclarados;

class TfLojasUnidades : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Lund" register (the external-stock module).
    TfLojasUnidades(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);

    void btnAdicionarClick() override;
    void btnAlterarClick() override;
    void btnPesqCepClick();
    // F10: a unit by its CNPJ/CPF (model "1") or state registration (model "2").
    void pesquisaDocumento();
    // Double click on the CNPJ edit while browsing: "CPF/CNPJ:" asked under "Digitação: " and
    // saved as typed, punctuation included.
    void corrigeDocumento();
    void setConsultaCep(PostalCodeLookup* consulta) { m_cep = consulta; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PostalCodeLookup* m_cep;
};
