// A company found by its CNPJ registered as a supplier or a customer, or the supplier or
// customer holding that CNPJ brought up to date. The web answer is untrusted text: each value
// is cut to its column and bound. An update keeps the registration date and writes the change
// date.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class RegistrosClientes;
class RegistrosDeclarados;

// The boxes of the lookup window, as the user left them.
struct DadosCNPJ {
    QString cnpj, razaoSocial, fantasia, endereco, numero, complemento, bairro, cidade, uf, cep, ie, email, telefone;
};

struct AmbienteCNPJ {
    std::function<QDate()> dataServidor;
    int usuario = 0;
    int loja = 0;
    QString ufLoja;
    qint64 municipioLoja = 0;
    QString tabelaPreco;  // the store's price table (store parameter 5)
    std::function<std::optional<qint64>(const QString& kind)> pesquisa;
};

// The telephone of the answer: 10 digits a fixed phone, 11 a cellphone ("85-33334444",
// "85-999998888"); any other count nothing. `celular` says which it is.
QString telefoneCNPJ(const QString& texto, bool* celular);

class CadastroCNPJ {
public:
    CadastroCNPJ(RegistrosDeclarados& basicos, RegistrosClientes& clientes, AmbienteCNPJ ambiente);

    // "Cadastro como": 1 supplier, 2 customer; anything else does nothing.
    bool perguntaECadastra(const DadosCNPJ& dados);
    bool fornecedor(const DadosCNPJ& dados);
    bool cliente(const DadosCNPJ& dados);

private:
    qint64 municipio(const QString& cidade);
    RegistrosDeclarados& m_basicos;
    RegistrosClientes& m_clientes;
    AmbienteCNPJ m_amb;
};
