#include "data/activitylog.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

const TestDb::Template kLogs{QStringLiteral("activity-log"), QStringLiteral("1"), [](Attachment& att) {
    Transaction tx(att);
    tx.executeImmediate(QStringLiteral(
        "CREATE TABLE LOGS (LOG_NUMERO INTEGER NOT NULL PRIMARY KEY, LOG_DATA DATE, LOG_HORA TIME, USU_CODIGO INTEGER, "
        "USU_CODIGL INTEGER, LOG_NOREGISTRO INTEGER, LOG_DESCRICAO VARCHAR(300), LOG_QTDE NUMERIC(15,2), "
        "LOG_VALOR NUMERIC(15,2), LOG_DOC VARCHAR(10), LOG_OPERACAO INTEGER, LOG_MENU VARCHAR(5), FUN_CODIGO INTEGER)"));
    tx.executeImmediate(QStringLiteral("CREATE SEQUENCE GEN_NUMEROLOG"));
    tx.commit();
}};

int logCount(Attachment& att)
{
    Transaction tx(att);
    Statement st(tx, QStringLiteral("SELECT COUNT(*) FROM LOGS"));
    st.execute();
    st.fetch();
    return st.asInt(0);
}

}  // namespace

TEST(ActivityLog, WritesOneRowWithServerDateAndGeneratorNumber)
{
    TestDb db(kLogs);
    SqlConnection con(db.attachment());
    ASSERT_TRUE(GravarLog(con, 7, 1, 123, QStringLiteral("LOG-LOGOU NO VURURIDAVO-USUÁRIO: ANA"), Currency(1),
                          *Currency::parse(QStringLiteral("10.555")), QStringLiteral("12345678901234"), LogOperacao::Login,
                          QStringLiteral("LG")));
    Transaction tx(db.attachment());
    Statement st(tx, QStringLiteral("SELECT LOG_NUMERO, LOG_DATA, USU_CODIGO, USU_CODIGL, LOG_DESCRICAO, LOG_VALOR, "
                                    "LOG_DOC, LOG_OPERACAO, FUN_CODIGO FROM LOGS"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.asInt("LOG_NUMERO"), 1);
    EXPECT_EQ(st.asDate("LOG_DATA"), QDate::currentDate());
    EXPECT_EQ(st.asInt("USU_CODIGO"), 7);
    EXPECT_EQ(st.asInt("USU_CODIGL"), 1);
    EXPECT_EQ(st.asString("LOG_DESCRICAO"), QStringLiteral("LOG-LOGOU NO VURURIDAVO-USUÁRIO: ANA"));
    EXPECT_EQ(st.asCurrency("LOG_VALOR"), *Currency::parse(QStringLiteral("10.56")));
    EXPECT_EQ(st.asString("LOG_DOC"), QStringLiteral("1234567890"));  // cut to the column
    EXPECT_EQ(st.asInt("LOG_OPERACAO"), 5);
    EXPECT_TRUE(st.isNull("FUN_CODIGO"));
}

TEST(ActivityLog, FollowsTheProgramWideTransactionUnlessItCommitsAlone)
{
    TestDb db(kLogs);
    SqlConnection con(db.attachment());
    TGeraLogsUsuarios log;
    log.IdUsuarioLog = 1;
    log.IdUsuarioAlt = 2;
    log.NumOperacao = LogOperacao::Inclusao;
    log.DescricaoLog = QStringLiteral("USU-2-BIA - INCLUSÃO");
    log.NumMenu = QStringLiteral("US");
    log.IdFuncionario = 9;

    con.startTransaction();
    EXPECT_TRUE(TGeraLogsUsuariosDAO::ExecutarSql(con, log));
    EXPECT_TRUE(TGeraLogsUsuariosDAO::ExecutarSqlComitando(con, log));
    con.rollback();
    EXPECT_EQ(logCount(db.attachment()), 1);  // only the one committed on its own

    EXPECT_TRUE(GerarLogUsuario(con, 1, 2, LogOperacao::Alteracao, 2, QStringLiteral("USU-2-BIA - ALTERAÇÃO"),
                                QStringLiteral("US"), QStringLiteral("2"), Currency(1), Currency(1), 0));
    EXPECT_EQ(logCount(db.attachment()), 2);
}

TEST(ActivityLog, AFailureReturnsFalseAndKeepsTheMessage)
{
    TestDb db;  // no LOGS table at all
    SqlConnection con(db.attachment());
    EXPECT_FALSE(GravarLog(con, 1, 1, 0, QStringLiteral("x"), Currency(), Currency(), QString(), 3, QStringLiteral("PR")));
    EXPECT_TRUE(sUltimoErroBD().contains(QStringLiteral("LOGS"))) << sUltimoErroBD().toStdString();
    EXPECT_EQ(nomeOperacaoLog(4), QStringLiteral("DE RISCO"));
    EXPECT_EQ(nomeOperacaoLog(9), QStringLiteral("OUTRAS"));
}
