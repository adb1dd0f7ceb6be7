// The postal service's CEP look-up: the addresses of one CEP. The web service is not reachable
// from here; a look-up is installed at start-up and tests install the recording one.
#pragma once

#include "core/usererror.h"

#include <QList>
#include <QString>

struct EnderecoCep {
    QString cep;
    QString tipoLogradouro;
    QString logradouro;
    QString complemento;
    QString bairro;
    QString codigoIbge;
    QString municipio;
    QString uf;
};

class PostalCodeError : public UserError {
public:
    using UserError::UserError;
};

class PostalCodeLookup {
public:
    virtual ~PostalCodeLookup() = default;
    // Whether the workstation can reach the service at all.
    virtual bool online() const = 0;
    // The addresses of an 8-digit CEP (none: empty); throws PostalCodeError when the service fails.
    virtual QList<EnderecoCep> consulta(const QString& cep) = 0;
};

// No service on this machine: offline.
class NoPostalCodeLookup : public PostalCodeLookup {
public:
    bool online() const override { return false; }
    QList<EnderecoCep> consulta(const QString&) override { throw PostalCodeError(QStringLiteral("Serviço de CEP indisponível")); }
};

// Answers from what it was given and records what it was asked.
class RecordingPostalCodeLookup : public PostalCodeLookup {
public:
    bool conectado = true;
    QString falha;                  // non-empty: consulta throws it
    QList<EnderecoCep> enderecos;   // what consulta answers
    QStringList perguntas;

    bool online() const override { return conectado; }
    QList<EnderecoCep> consulta(const QString& cep) override
    {
        perguntas << cep;
        if (!falha.isEmpty())
            throw PostalCodeError(falha);
        return enderecos;
    }
};

// The message listing the addresses found ("Cep: ...", "Endereço: ", ... lines separated by
// carriage returns); "Nenhum Endereço Encontrado" when there are none.
QString textoEnderecosCep(const QList<EnderecoCep>& enderecos);
