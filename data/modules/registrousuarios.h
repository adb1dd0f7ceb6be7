// The users register of the basic master-data module: `cdsUsua` over `USUARIOS` with its nested
// permission rows `cdsCpus`, numbered from GEN_CODIGOUSU, each insertion and change logged.
#pragma once

#include "data/dataset/register.h"

#include <QList>
#include <functional>

class LoginSession;
class SqlConnection;

class RegistroUsuarios {
public:
    // `usuarioLogado` gives the logged user's code; `lojas` is the store list that store codes
    // must exist in (null: not checked).
    RegistroUsuarios(SqlConnection& con, std::function<int()> usuarioLogado, Dataset* lojas);

    Register& reg() { return m_reg; }
    Dataset& cdsUsua() { return m_reg.cds(); }
    Dataset& cdsCpus() { return m_reg.detail(QStringLiteral("Cpus")); }
    SqlProvider& dspUsua() { return m_reg.dsp(); }
    void abre(const QVariant& codigo) { m_reg.openOn(codigo); }

    // The result of the last log write of a save; a form commits only when it is true.
    bool lResposta = true;

    // User 1 is the system maker's own user: only user 1 changes its row or its grants.
    static bool podeAlterar(int logado, int usuario) { return usuario != 1 || logado == 1; }
    // "Impossível alterar a senha do USUÁRIO ZENTRAVOLO"
    static QString recusaUsuario1();

    // A typed password: 6 to 10 characters. An empty one on a change keeps the stored hash.
    // Returns the refusal, empty when it is acceptable.
    static QString recusaSenha(const QString& senha, bool novoUsuario);
    // Puts the hash of `senha` into the current row (nothing when empty).
    void poeSenha(const QString& senha);

    // Grants and denials of many rows at once (never profiles 53 and 198), in a transaction of
    // their own; the session must hold right 1 and user 1's grants change only by user 1.
    // Throws UserError with the message to show; returns the rows changed.
    enum class Alcance { Tudo, Modulo, Perfis };
    static int concede(SqlConnection& con, const LoginSession& sessao, Alcance alcance, int usuario, int modulo,
                       const QList<int>& perfis, bool permitir);
    // "1,2,3" as whole numbers; false when any piece is not one.
    static bool lePerfis(const QString& texto, QList<int>& perfis);
    // Copies the origin's grants onto the destination in a transaction of its own. Throws UserError.
    static void copiaPerfis(SqlConnection& con, const LoginSession& sessao, int origem, int destino);
    // Turns one grant ("S" <-> "N") of the current permission row and applies it at once.
    // Throws UserError; a refused apply leaves the row as it was.
    void alternaPerfil(const LoginSession& sessao, const QString& campo);
    // Deletes a user with its log row (the logged user as the one who acted), after "Exclui ?"
    // and "Confirma ?"; false when refused, declined or failed (the message was shown).
    bool exclui(const LoginSession& sessao);
    // Stores a captured fingerprint template as the user's template n (1 to 3).
    static void gravaDigital(SqlConnection& con, const LoginSession& sessao, int usuario, int n,
                             const QByteArray& modelo);

private:
    void defineFields();
    void logChange(SqlProvider::UpdateRecord& r);
    void guardaUsuario1(SqlProvider::UpdateRecord& r);
    void writeLogRow(SqlProvider::UpdateRecord& r);
    SqlConnection& m_con;
    std::function<int()> m_usuarioLogado;
    Dataset* m_lojas;
    Register m_reg;
};
