#include "data/fb/attachment.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/data/fb/fbtesting.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The database's own description of itself: page size, dialect and default character set.
struct DbShape {
    int pageSize = 0;
    int dialect = 0;
    QString charset;
};

DbShape shapeOf(Attachment& att)
{
    Transaction tx(att, TxOptions::readOnlyCommitted());
    Statement q(tx, "select m.mon$page_size, m.mon$sql_dialect, d.rdb$character_set_name"
                    " from mon$database m cross join rdb$database d");
    q.execute();
    q.fetch();
    return {q.asInt(0), q.asInt(1), q.asString(2)};
}

// Server databases are thrown away too: no fsync per commit.
Attachment createOnServer(const ConnectionParams& params)
{
    CreateOptions options;
    options.forcedWrites = false;
    return Attachment::create(params, options);
}

QString serverFile(const char* name)
{
    return QStringLiteral("dz-fb-%1-%2.fdb").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
}

} // namespace

TEST(Attachment, CreateGivesDialect3Win1252With8KPages)
{
    TestDb root;
    ConnectionParams p;
    p.database = root.root() + "/novo.fdb";
    Attachment att = Attachment::create(p);
    const DbShape shape = shapeOf(att);
    EXPECT_EQ(shape.pageSize, 8192);
    EXPECT_EQ(shape.dialect, 3);
    EXPECT_EQ(shape.charset, "WIN1252");
}

TEST(Attachment, CreateAttachDetachAndDrop)
{
    TestDb root;
    ConnectionParams p;
    p.database = root.root() + "/ciclo.fdb";
    {
        Attachment att = Attachment::create(p);
        runDdl(att, "create table marca (id integer)");
        att.detach();
        EXPECT_FALSE(att.isAttached());
    }
    Attachment att = Attachment::attach(p);
    ASSERT_TRUE(att.isAttached());
    {
        Transaction tx(att);
        EXPECT_TRUE(Catalog::tableExists(tx, "marca"));
    }
    att.drop();
    EXPECT_FALSE(att.isAttached());
    EXPECT_FALSE(QFile::exists(p.database));
}

TEST(Attachment, AttachingAMissingFileFailsWithTheEngineMessage)
{
    TestDb root;
    ConnectionParams p;
    p.database = root.root() + "/nao-existe.fdb";
    try {
        Attachment::attach(p);
        FAIL() << "attached a missing file";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("nao-existe.fdb")) << e.message().toStdString();
        EXPECT_NE(e.gdsCode(), 0);
    }
}

TEST(Attachment, CreatingOverAnExistingFileIsRefused)
{
    TestDb db;
    ConnectionParams p = db.params();
    EXPECT_THROW(Attachment::create(p), DbError);
}

TEST(Attachment, DetachRollsBackOpenTransactions)
{
    TestDb db;
    runDdl(db.attachment(), "create table t (id integer)");
    Transaction pending(db.attachment());
    pending.executeImmediate("insert into t values (1)");
    Statement q(pending, "select count(*) from t");
    db.attachment().detach();
    EXPECT_FALSE(pending.isActive());
    EXPECT_THROW(q.execute(), DbError);

    Attachment again = Attachment::attach(db.params());
    Transaction tx(again);
    Statement count(tx, "select count(*) from t");
    count.execute();
    count.fetch();
    EXPECT_EQ(count.asInt(0), 0);
}

TEST(Attachment, AConnectionEndedByAnotherIsReportedAsLost)
{
    TestDb db;
    Attachment other = Attachment::attach(db.params());
    {
        Transaction tx(other);
        tx.executeImmediate("delete from mon$attachments where mon$attachment_id <> current_connection");
        tx.commit();
    }
    try {
        Transaction tx(db.attachment());
        Statement q(tx, "select 1 from rdb$database");
        q.execute();
        FAIL() << "a closed connection still answered";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
        EXPECT_EQ(e.withMessage(e.message() + " na rotina X").gdsCodes(), e.gdsCodes());
    }
}

TEST(Attachment, ServerDatabaseByHostAndPath)
{
    const auto params = TestDb::serverParams(serverFile("host"));
    if (!params)
        GTEST_SKIP() << "no Firebird server named by DZ_FB_SERVER";
    Attachment att = createOnServer(*params);
    runDdl(att, "create table t (nome varchar(20))");
    {
        Transaction tx(att);
        Statement ins(tx, "insert into t values (:nome)");
        ins.bind("nome", QStringLiteral("Conexão"));
        ins.execute();
        tx.commit();
    }
    att.detach();
    Attachment again = Attachment::attach(*params);
    {
        Transaction tx(again);
        Statement q(tx, "select nome from t");
        q.execute();
        ASSERT_TRUE(q.fetch());
        EXPECT_EQ(q.asString(0), QStringLiteral("Conexão"));
    }
    again.drop();
}

TEST(Attachment, ServerDatabaseByHostPortAndPath)
{
    auto params = TestDb::serverParams(serverFile("port"));
    if (!params)
        GTEST_SKIP() << "no Firebird server named by DZ_FB_SERVER";
    const qsizetype colon = params->database.indexOf(u':');
    params->database.insert(colon, QStringLiteral("/3050"));
    Attachment att = createOnServer(*params);
    EXPECT_EQ(shapeOf(att).charset, "WIN1252");
    att.drop();
}

TEST(Attachment, ServerRefusesAWrongPassword)
{
    auto params = TestDb::serverParams(serverFile("senha"));
    if (!params)
        GTEST_SKIP() << "no Firebird server named by DZ_FB_SERVER";
    Attachment att = createOnServer(*params);
    att.detach();
    ConnectionParams wrong = *params;
    wrong.password = "errada";
    try {
        Attachment::attach(wrong);
        ADD_FAILURE() << "a wrong password was accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("password")) << e.message().toStdString();
    }
    Attachment::attach(*params).drop();
}
