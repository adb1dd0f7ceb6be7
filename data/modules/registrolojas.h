// The stores register of the basic master-data module: `cdsLoja` over LOJAS, one store at a
// time, its code typed by the user, with the store's parameter values `cdsCplo` nested in it.
// Insertions, changes and deletions are logged ("LJ"); the outside services' password, tokens
// and the accounting office's key are stored encrypted.
#pragma once

#include "data/dataset/register.h"

#include <functional>
#include <memory>
#include <optional>

class LoginSession;
class RegisterDeclaration;
class SqlConnection;

// The 27 states' codes, as a code list for UF fields.
QList<QPair<QString, QString>> ufsBrasil();

// The declaration the register and its form share.
const RegisterDeclaration& registroLojas();

class RegistroLojas {
public:
    // `usuarioLogado` gives the logged user's code; `cifra` encrypts a secret for storage.
    RegistroLojas(SqlConnection& con, std::function<int()> usuarioLogado, std::function<QString(const QString&)> cifra);
    ~RegistroLojas();

    Register& reg() { return m_reg; }
    Dataset& cdsLoja() { return m_reg.cds(); }
    Dataset& cdsCplo() { return m_reg.detail(QStringLiteral("Cplo")); }
    void abre(const QVariant& codigo) { m_reg.openOn(codigo); }

    // The columns kept encrypted.
    static const QStringList& colunasSecretas();
    // Name, address, UF and registrations: only user 1 changes them.
    static const QStringList& colunasIdentidade();
    // Marks the identity fields read-only (now and at every opening) for a user other than 1.
    void bloqueiaIdentidade(bool bloqueia);

    // Tables other than the store's own parameter rows that still name the store; a store is
    // deleted only when there are none.
    static QStringList referencias(SqlConnection& con, int loja);
    // Deletes the shown store after "Exclui ?": needs right 53 like adding one, refuses while
    // anything references it, logs the deletion. False when refused, declined or failed (the
    // message was shown).
    bool exclui(const LoginSession& sessao);

    // Copies the origin store's parameter settings onto the destination's rows of the same
    // parameters, in a transaction of its own. Codes are compared as numbers; destination rows
    // whose parameter the origin lacks stay as they are. Needs right 53. Throws UserError with
    // the message to show; returns the destination's code.
    static int copiaPerfis(SqlConnection& con, const LoginSession& sessao, const QString& origem,
                           const QString& destino);

private:
    void defineParametros();
    void preparaGravacao(SqlProvider::UpdateRecord& r);
    SqlConnection& m_con;
    std::function<int()> m_usuarioLogado;
    std::function<QString(const QString&)> m_cifra;
    Register m_reg;
    bool m_identidadeBloqueada = false;
};

// TER_NUMINICIAL of a new terminal: the store's code and the terminal's, each at least two
// digits, then "000001" (store 3, terminal 12: 312000001). The column is a 32-bit integer:
// when the number does not fit, nothing, and `recusa` says why.
std::optional<int> numeroInicialTerminal(int loja, int terminal, QString* recusa = nullptr);
