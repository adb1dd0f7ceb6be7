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
