// The customer's small registers (spouses, references, localities, portfolios, zones), the
// call centre's service channels and API connection data, the cancellation reasons and the
// contacts agenda: each a row of one table on the code lists' form, plus the few rules only it has.
#pragma once

#include "app/fcadastrosproduto.h"

struct CadastroCliente {
    CadastroProduto linha;
    bool moduloClientes;  // Tdmc's register; otherwise Tdmb's
};
const QList<CadastroCliente>& cadastrosClientes();
const CadastroCliente* cadastroCliente(const QString& classe);
// The form of a row: the plain one, or the row's own class where it has rules of its own.
TfCadastroProduto* criaCadastroCliente(const CadastroCliente& c, RegistrosDeclarados& registros, SqlConnection& con);

// Spouses: changing needs right 33, deleting right 34, or a supervisor.
class TfConjuges : public TfCadastroProduto {
    Q_OBJECT
public:
    TfConjuges(const CadastroProduto& linha, RegistrosDeclarados& registros, SqlConnection& con,
               QWidget* parent = nullptr);
    void btnAlterarClick() override;

protected:
    bool podeExcluir() override;
};

// References start as commercial ones.
class TfReferencias : public TfCadastroProduto {
    Q_OBJECT
public:
    using TfCadastroProduto::TfCadastroProduto;
    void btnAdicionarClick() override;
};

// API connection data: changing needs right 338 (or a supervisor of it), deleting right 339 (or a
// supervisor of right 34); the password never shows.
class TfDadosEndereco : public TfCadastroProduto {
    Q_OBJECT
public:
    using TfCadastroProduto::TfCadastroProduto;
    void btnAlterarClick() override;

protected:
    bool podeExcluir() override;
};

// The contacts agenda: a new contact starts as "M".
class TfAgenda : public TfCadastroProduto {
    Q_OBJECT
public:
    using TfCadastroProduto::TfCadastroProduto;
    void btnAdicionarClick() override;
};
