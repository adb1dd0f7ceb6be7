#include "data/senhasusuarios.h"

#include "core/dialogs.h"
#include "core/passwordhash.h"
#include "core/scrambler.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <optional>

namespace {

// The stored value of the user's password; nothing when the user does not exist.
std::optional<QString> storedPassword(SqlConnection& con, int usuario)
{
    std::optional<QString> stored;
    withTransaction(con, [&](Transaction& tx) {
        Statement st(tx, QStringLiteral("SELECT USU_PASS FROM USUARIOS WHERE USU_CODIGO = :USU_CODIGO"));
        st.bind(QStringLiteral("USU_CODIGO"), DbValue(usuario));
        st.execute();
        if (st.fetch())
            stored = st.isNull(0) ? QString() : st.asString(0);
        st.close();
    });
    return stored;
}

// The older scrambled form, read back only to compare it once.
bool matchesScrambled(const QString& senha, const QString& stored)
{
    if (stored.isEmpty())
        return false;
    return sameTextConstantTime(Embaralhar(QStringLiteral("D"), stored), senha);
}

}  // namespace

bool AtualizaSenhasUsuarios(SqlConnection& con, int usuario, const QString& senha, const QString& modo)
{
    QString sql = QStringLiteral("UPDATE USUARIOS SET USU_PASS = :USU_PASS, USU_CRIPTOGRAFIA = 'S' "
                                 "WHERE USU_CODIGO = :USU_CODIGO");
    if (modo == QLatin1String("T"))
        sql += QStringLiteral(" AND (USU_CRIPTOGRAFIA = 'N' OR USU_CRIPTOGRAFIA IS NULL)");
    try {
        const QString hash = PasswordHash::make(senha);
        Transaction tx(con.attachment());
        Statement st(tx, sql);
        st.bind(QStringLiteral("USU_PASS"), DbValue(hash));
        st.bind(QStringLiteral("USU_CODIGO"), DbValue(usuario));
        st.execute();
        tx.commit();
        return true;
    } catch (const DbError& e) {
        MostraMensagem(QStringLiteral("ATENÇÃO: Transação cancelada.") + e.message());
    } catch (const std::exception& e) {
        MostraMensagem(QStringLiteral("ATENÇÃO: Transação cancelada.") + QString::fromUtf8(e.what()));
    }
    return false;
}

SenhaConferida conferirSenhaUsuario(SqlConnection& con, int usuario, const QString& senha)
{
    const std::optional<QString> stored = storedPassword(con, usuario);
    if (!stored)
        return SenhaConferida::UsuarioAusente;
    if (PasswordHash::isHash(*stored))
        return PasswordHash::verify(senha, *stored) ? SenhaConferida::Confere : SenhaConferida::NaoConfere;
    if (!matchesScrambled(senha, *stored))
        return SenhaConferida::NaoConfere;
    AtualizaSenhasUsuarios(con, usuario, senha, QStringLiteral("I"));  // accepted once, kept as a hash
    return SenhaConferida::Confere;
}

void guardaTentativasNoBanco(PasswordAttempts& tentativas, SqlConnection& con)
{
    PasswordAttempts::Store store;
    store.load = [&con](int usuario) {
        PasswordAttempts::Record r;
        try {
            withTransaction(con, [&](Transaction& tx) {
                Statement st(tx, QStringLiteral("SELECT UFL_FALHAS, UFL_ULTIMAFALHA FROM USUARIOS_FALHAS_LOGIN "
                                                "WHERE USU_CODIGO = :USU_CODIGO"));
                st.bind(QStringLiteral("USU_CODIGO"), DbValue(usuario));
                st.execute();
                if (st.fetch()) {
                    r.failures = st.asInt(0);
                    r.lastFailure = st.asInt64(1);
                }
                st.close();
            });
        } catch (const DbError& e) {
            qWarning("falhas de login: %s", qUtf8Printable(e.message()));
        }
        return r;
    };
    store.save = [&con](int usuario, const PasswordAttempts::Record& r) {
        try {
            withTransaction(con, [&](Transaction& tx) {
                if (r.failures == 0) {
                    Statement st(tx,
                                 QStringLiteral("DELETE FROM USUARIOS_FALHAS_LOGIN WHERE USU_CODIGO = :USU_CODIGO"));
                    st.bind(QStringLiteral("USU_CODIGO"), DbValue(usuario));
                    st.execute();
                    return;
                }
                Statement st(tx, QStringLiteral("UPDATE OR INSERT INTO USUARIOS_FALHAS_LOGIN (USU_CODIGO, UFL_FALHAS, "
                                                "UFL_ULTIMAFALHA) VALUES (:USU_CODIGO, :FALHAS, :ULTIMA) "
                                                "MATCHING (USU_CODIGO)"));
                st.bind(QStringLiteral("USU_CODIGO"), DbValue(usuario));
                st.bind(QStringLiteral("FALHAS"), DbValue(r.failures));
                st.bind(QStringLiteral("ULTIMA"), DbValue(r.lastFailure));
                st.execute();
            });
        } catch (const DbError& e) {
            qWarning("falhas de login: %s", qUtf8Printable(e.message()));
        }
    };
    tentativas.keepIn(std::move(store));
}
