#include "core/passwordhash.h"
#include "core/scrambler.h"
#include "data/dataset/sqlconnection.h"
#include "data/senhasusuarios.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <gtest/gtest.h>

namespace {

struct Passwords {
    Passwords() : db(upgradedTemplate()), con(db.attachment())
    {
        exec(db.attachment(), {
            QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO, USU_PASS, USU_CRIPTOGRAFIA) "
                           "VALUES (7, 'ANA', 'A', '%1', 'S')").arg(Embaralhar(QStringLiteral("C"), QStringLiteral("ANTIGA1"))),
            QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO, USU_CRIPTOGRAFIA) "
                           "VALUES (8, 'BIA', 'A', 'N')"),
        });
    }
    QString stored(int user)
    {
        return value(db.attachment(), QStringLiteral("SELECT USU_PASS FROM USUARIOS WHERE USU_CODIGO = %1").arg(user));
    }
    TestDb db;
    SqlConnection con;
    RecordingDialogs dialogs;
};

}  // namespace

TEST(SenhasUsuarios, AnOldScrambledPasswordIsAcceptedOnceAndRewrittenAsAHash)
{
    Passwords f;
    EXPECT_EQ(conferirSenhaUsuario(f.con, 7, QStringLiteral("ERRADA1")), SenhaConferida::NaoConfere);
    EXPECT_FALSE(PasswordHash::isHash(f.stored(7)));  // a wrong try changes nothing
    EXPECT_EQ(conferirSenhaUsuario(f.con, 7, QStringLiteral("ANTIGA1")), SenhaConferida::Confere);
    const QString now = f.stored(7);
    EXPECT_TRUE(PasswordHash::isHash(now));
    EXPECT_FALSE(now.contains(QStringLiteral("ANTIGA1")));
    EXPECT_EQ(conferirSenhaUsuario(f.con, 7, QStringLiteral("ANTIGA1")), SenhaConferida::Confere);
    EXPECT_EQ(conferirSenhaUsuario(f.con, 7, QStringLiteral("ANTIGA2")), SenhaConferida::NaoConfere);
    EXPECT_EQ(conferirSenhaUsuario(f.con, 99, QStringLiteral("ANTIGA1")), SenhaConferida::UsuarioAusente);
    EXPECT_EQ(conferirSenhaUsuario(f.con, 8, QString()), SenhaConferida::NaoConfere);  // no password at all
}

TEST(SenhasUsuarios, StoringHashesAndModeTLeavesConvertedRowsAlone)
{
    Passwords f;
    const QString before = f.stored(7);
    ASSERT_TRUE(AtualizaSenhasUsuarios(f.con, 7, QStringLiteral("NOVA123"), QStringLiteral("T")));
    EXPECT_EQ(f.stored(7), before);  // already marked converted
    ASSERT_TRUE(AtualizaSenhasUsuarios(f.con, 8, QStringLiteral("NOVA123"), QStringLiteral("T")));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("NOVA123"), f.stored(8)));
    ASSERT_TRUE(AtualizaSenhasUsuarios(f.con, 7, QStringLiteral("OUTRA12"), QStringLiteral("I")));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("OUTRA12"), f.stored(7)));
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT USU_CRIPTOGRAFIA FROM USUARIOS WHERE USU_CODIGO = 8")),
              QStringLiteral("S"));
    EXPECT_TRUE(f.dialogs.messageTexts().isEmpty());
}
