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
    f.con.startTransaction();
    ASSERT_EQ(r.cdsUsua().applyUpdates(0), 0);
    EXPECT_FALSE(r.lResposta);
    f.con.rollback();  // what the form does when the log failed
    EXPECT_EQ(value(f.db.attachment(), QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE USU_APELIDO = 'ANA'")),
              QStringLiteral("0"));
}
