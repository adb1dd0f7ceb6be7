// The CEP look-up over the ViaCEP web service (JSON), and the one the program installs at start:
// forms ask `servicoCep()` instead of holding a service of their own.
#pragma once

#include "platform/postalcodelookup.h"

#include <memory>

class HttpCliente;

class ConsultaCepViaCep : public PostalCodeLookup {
public:
    // The base address of the service when no setting names another.
    static QString enderecoPadrao();

    ConsultaCepViaCep();
    ~ConsultaCepViaCep() override;

    QString EnderecoBase = enderecoPadrao();
    int TempoLimite = 5000;  // ms to wait for the answer

    bool online() const override;
    // One address, or none when the service does not know the CEP; throws PostalCodeError with
    // the reason when the CEP is not 8 digits or the service fails or answers nonsense.
    QList<EnderecoCep> consulta(const QString& cep) override;

private:
    std::unique_ptr<HttpCliente> m_http;
};

// The program's CEP service (none installed: offline).
PostalCodeLookup& servicoCep();
void instalaServicoCep(std::unique_ptr<PostalCodeLookup> servico);
