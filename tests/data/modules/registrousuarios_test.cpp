#include "data/dataset/sqlconnection.h"
#include "data/modules/registrousuarios.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <gtest/gtest.h>

namespace {

struct UsersFixture {
    UsersFixture() : db(upgradedTemplate()), con(db.attachment())
    {
        exec(db.attachment(), {
            QStringLiteral("INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME) VALUES (1, 'MATRIZ')"),
            QStringLiteral("UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO) VALUES (900, 'TESTE') MATCHING (MDS_CODIGO)"),
            QStringLiteral("UPDATE OR INSERT INTO PERFIL_MODULOSSISTEMA (PMS_CODIGO, MDS_CODIGO, PMS_DESCRICAO) "
                           "VALUES (5, 900, 'VER CUSTOS') MATCHING (PMS_CODIGO)"),
        });
        lojas.addField(QStringLiteral("LOJ_CODIGO"), FieldType::Integer);
        lojas.createDataSet();
        lojas.append();
        lojas.fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(1);
        lojas.post();
    }
    QStringList logRows()
    {
        return rows(db.attachment(), QStringLiteral("SELECT USU_CODIGL, USU_CODIGO, LOG_OPERACAO, LOG_NOREGISTRO, "
                                                    "LOG_DESCRICAO, LOG_MENU FROM LOGS ORDER BY LOG_NUMERO"));
    }
    TestDb db;
    SqlConnection con;
    Dataset lojas{QStringLiteral("cdsLoja")};
};

void newUser(RegistroUsuarios& r, const QString& nick)
{
    r.abre(QVariant());
    r.cdsUsua().append();
    r.cdsUsua().fieldByName(QStringLiteral("USU_APELIDO")).setValue(nick);
    r.cdsUsua().fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(1);
    r.cdsUsua().fieldByName(QStringLiteral("USU_SEXO")).setValue(QStringLiteral("M"));
}

}  // namespace

TEST(RegistroUsuarios, NewUserIsNumberedAndLogged)
{
    UsersFixture f;
    RegistroUsuarios r(f.con, [] { return 1; }, &f.lojas);
    newUser(r, QStringLiteral("JOÃO"));
    EXPECT_EQ(r.cdsUsua().fieldByName(QStringLiteral("USU_CODIGO")).displayText(), QString());
    EXPECT_EQ(r.cdsUsua().fieldByName(QStringLiteral("USU_SEXO")).displayText(), QStringLiteral("MASCULINO"));
    f.con.startTransaction();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    ASSERT_TRUE(r.lResposta);
    f.con.commit();
    const int code = r.cdsUsua().fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    EXPECT_GT(code, 0);
    EXPECT_EQ(f.logRows(), QStringList{QStringLiteral("1|%1|2|%1|USU-%1-JOÃO - INCLUSÃO|US").arg(code)});

    r.abre(code);
    EXPECT_EQ(r.cdsUsua().fieldByName(QStringLiteral("DIGITAL_1")).asString(), QStringLiteral("N/D"));
    r.cdsUsua().edit();
    r.cdsUsua().fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("JOÃOZINHO"));
    r.cdsUsua().post();
    r.cdsCpus().append();
    r.cdsCpus().fieldByName(QStringLiteral("PMS_CODIGO")).setValue(5);
    r.cdsCpus().fieldByName(QStringLiteral("CPU_PERFIL")).setValue(QStringLiteral("S"));
    r.cdsCpus().post();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    r.abre(code);
    ASSERT_EQ(r.cdsCpus().recordCount(), 1);
    r.cdsCpus().edit();
    r.cdsCpus().fieldByName(QStringLiteral("CPU_PERFIL")).setValue(QStringLiteral("N"));
    r.cdsCpus().post();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    const QStringList logs = f.logRows();
    ASSERT_EQ(logs.size(), 3);  // the inserted permission row writes none
    EXPECT_EQ(logs[1], QStringLiteral("1|%1|3|%1|USU-%1-JOÃOZINHO - ALTERAÇÃO|US").arg(code));
    EXPECT_EQ(logs[2], QStringLiteral("1|%1|3|5|USU-5-VER CUSTOS- - ALTERAÇÃO|US").arg(code));
}

TEST(RegistroUsuarios, UnknownStoreIsRefusedAndAFailedLogUndoesTheSave)
{
    UsersFixture f;
    RegistroUsuarios r(f.con, [] { return 1; }, &f.lojas);
    newUser(r, QStringLiteral("ANA"));
    try {
        r.cdsUsua().fieldByName(QStringLiteral("LOJ_CODIGO")).setValue(99);
        FAIL() << "unknown store accepted";
    } catch (const ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("LOJA não cadastrada"));
    }
    r.cdsUsua().fieldByName(QStringLiteral("LOJ_CODIGO")).clear();  // null is accepted

    exec(f.db.attachment(), {QStringLiteral("CREATE EXCEPTION E_LOG_RECUSADO 'log recusado'"),
                             QStringLiteral("CREATE TRIGGER T_LOG_RECUSADO FOR LOGS BEFORE INSERT AS "
                                            "BEGIN EXCEPTION E_LOG_RECUSADO; END")});
    // A refused log row refuses the save itself: nothing of it remains, even for a caller that
    // neither opened a transaction nor looks at lResposta, and the user reads why.
    RecordingDialogs dialogs;
    EXPECT_EQ(r.cdsUsua().applyUpdates(0), 1);
    EXPECT_FALSE(r.lResposta);
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USU_APELIDO = 'ANA'")),
              QStringLiteral("0"));
    ASSERT_EQ(dialogs.m_messages.size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(
        QStringLiteral("Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original ")));
    EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("log recusado"))) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(r.cdsUsua().changeCount(), 1);  // what was typed stays, to save again

    // Once the log accepts rows again, the same save goes through and the flag says so.
    exec(f.db.attachment(), {QStringLiteral("DROP TRIGGER T_LOG_RECUSADO")});
    EXPECT_EQ(r.cdsUsua().applyUpdates(0), 0);
    EXPECT_TRUE(r.lResposta);
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USU_APELIDO = 'ANA'")),
              QStringLiteral("1"));
}

TEST(RegistroUsuarios, SituationShowsThroughTheSharedTextsAndPermissionsFollowTheUser)
{
    UsersFixture f;
    RegistroUsuarios r(f.con, [] { return 1; }, &f.lojas);
    newUser(r, QStringLiteral("BETO"));
    Field& situacao = r.cdsUsua().fieldByName(QStringLiteral("USU_SITUACAO"));
    for (const auto& [code, text] : {std::pair{"A", "ATIVO"}, std::pair{"I", "INATIVO"}, std::pair{"F", "FÉRIAS"},
                                     std::pair{"2", "CONFIRMADO"}, std::pair{"X", ""}}) {
        situacao.setValue(QString::fromLatin1(code));
        EXPECT_EQ(situacao.displayText(), QString::fromUtf8(text)) << code;
    }
    situacao.setValue(QStringLiteral("A"));
    r.cdsCpus().append();
    r.cdsCpus().fieldByName(QStringLiteral("PMS_CODIGO")).setValue(5);
    r.cdsCpus().fieldByName(QStringLiteral("CPU_PERFIL")).setValue(QStringLiteral("S"));
    r.cdsCpus().post();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    const int code = r.cdsUsua().fieldByName(QStringLiteral("USU_CODIGO")).asInteger();
    const QString permsOf = QStringLiteral("SELECT COUNT(*) FROM CONFIG_PERFIL_USUARIOS WHERE USU_CODIGO = %1");

    // A renumbered user takes his permission rows along.
    r.abre(code);
    r.cdsUsua().edit();
    r.cdsUsua().fieldByName(QStringLiteral("USU_CODIGO")).setValue(code + 1000);
    r.cdsUsua().post();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    EXPECT_EQ(value(f.db.attachment(), permsOf.arg(code)), QStringLiteral("0"));
    EXPECT_EQ(value(f.db.attachment(), permsOf.arg(code + 1000)), QStringLiteral("1"));

    // A deleted user takes them with him.
    r.abre(code + 1000);
    ASSERT_EQ(r.cdsCpus().recordCount(), 1);
    r.cdsUsua().remove();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    EXPECT_EQ(value(f.db.attachment(), permsOf.arg(code + 1000)), QStringLiteral("0"));
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USU_CODIGO = %1").arg(code + 1000)),
              QStringLiteral("0"));
}
