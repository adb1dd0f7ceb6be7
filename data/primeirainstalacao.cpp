#include "data/primeirainstalacao.h"

#include "core/passwordhash.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"

namespace {

int contagem(Transaction& tx, const QString& sql)
{
    Statement st(tx, sql);
    st.execute();
    const int n = st.fetch() ? st.value(0).toInt() : 0;
    st.close();
    return n;
}

}  // namespace

bool precisaPrimeiraInstalacao(SqlConnection& con)
{
    int usuarios = 0;
    withTransaction(con, [&](Transaction& tx) { usuarios = contagem(tx, QStringLiteral("SELECT COUNT(*) FROM USUARIOS")); });
    return usuarios == 0;
}

QString recusaSenhaAdmin(const QString& senha)
{
    if (senha.size() < 6 || senha.size() > 10)
        return QStringLiteral("A senha do administrador deve ter de 6 a 10 caracteres.");
    return {};
}

QString criaPrimeiraInstalacao(SqlConnection& con, const QString& senha)
{
    const QString digitada = senha.toUpper();
    if (QString recusa = recusaSenhaAdmin(digitada); !recusa.isEmpty())
        return recusa;
    try {
        withTransaction(con, [&](Transaction& tx) {
            if (contagem(tx, QStringLiteral("SELECT COUNT(*) FROM USUARIOS")) > 0)
                return;
            if (contagem(tx, QStringLiteral("SELECT COUNT(*) FROM LOJAS WHERE LOJ_CODIGO = 1")) == 0) {
                Statement loja(tx, QStringLiteral("INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR, LOJ_SITUACAO) "
                                                  "VALUES (1, :NOME, :NOMEABR, 'A')"));
                loja.bind(QStringLiteral("NOME"), DbValue(QStringLiteral("LOJA 1")));
                loja.bind(QStringLiteral("NOMEABR"), DbValue(QStringLiteral("LOJA 1")));
                loja.execute();
            }
            Statement usu(tx, QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_NOME, USU_APELIDO, LOJ_CODIGO, "
                                             "USU_SITUACAO, USU_PERFIS, USU_PASS, USU_CRIPTOGRAFIA) "
                                             "VALUES (1, :NOME, :APELIDO, 1, 'A', :PERFIS, :PASS, 'S')"));
            usu.bind(QStringLiteral("NOME"), DbValue(QStringLiteral("ZENTRAVOLO")));
            usu.bind(QStringLiteral("APELIDO"), DbValue(QStringLiteral("ZENTRAVOLO")));
            usu.bind(QStringLiteral("PERFIS"), DbValue(QString(500, QLatin1Char('S'))));
            usu.bind(QStringLiteral("PASS"), DbValue(PasswordHash::make(digitada)));
            usu.execute();
            // The next user added through the register takes code 2.
            Catalog::movePast(tx, QStringLiteral("GEN_CODIGOUSU"), 1);
        });
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}
