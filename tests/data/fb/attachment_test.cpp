#include "data/fb/attachment.h"
#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/data/fb/fbtesting.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A plain path is for the embedded engine only: the client must not go looking for a server on
// localhost when the file is missing (and wait for its refusal), nor open anything for no path.
TEST(Attachment, PlainPathNeverReachesForALocalServer)
{
    TestDb root;
    // Whatever listens on the default port would see a connection attempt.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(3050);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    const bool watching = ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
                          && ::listen(listener, 4) == 0;
    struct Case { const char* behaviour; QString database; const char* says; };
    const Case cases[] = {
        {"missing file", root.root() + "/nao-existe.fdb", "nao-existe.fdb"},
        {"missing folder", "/nonexistent/dazuziv/none.fdb", "none.fdb"},
        {"relative name", "nao-existe.fdb", "nao-existe.fdb"},
        {"no path at all", "", "Nenhum banco de dados informado"},
        {"blanks only", "   ", "Nenhum banco de dados informado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ConnectionParams p;
        p.database = c.database;
        try {
            Attachment::attach(p);
            ADD_FAILURE() << "attached";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.says))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains("network request")) << e.message().toStdString();
        }
    }
    if (watching) {
        pollfd pending{listener, POLLIN, 0};
        EXPECT_EQ(::poll(&pending, 1, 0), 0) << "a connection reached localhost:3050";
    }
    ::close(listener);
}

// A server that takes the connection and never answers holds the opening only for the
// connection's time-out, and is said to have not answered.
TEST(Attachment, SilentServerFailsAfterTheConnectTimeout)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);  // the kernel accepts; nobody ever answers
    socklen_t len = sizeof addr;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);

    const int porta = ntohs(addr.sin_port);
    for (const QString& database : {QStringLiteral("127.0.0.1/%1:/dados/dazuziv.fdb").arg(porta),
                                    QStringLiteral("inet://127.0.0.1:%1//dados/dazuziv.fdb").arg(porta)}) {
        SCOPED_TRACE(database.toStdString());
        ConnectionParams p;
        p.database = database;
        p.connectTimeout = 1;
        try {
            Attachment::attach(p);
            ADD_FAILURE() << "attached to a silent server";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), "O servidor de banco de dados 127.0.0.1 não respondeu em 1 segundo(s).");
        }
    }
    ::close(listener);
}

TEST(Attachment, PortCharacterSetAndDialectOfTheParameters)
{
    TestDb db;
    ConnectionParams p = db.params();
    p.port = 3051;  // a plain path names no server: the port has nothing to apply to
    p.characterSet = QStringLiteral("WIN1252");
    Attachment att = Attachment::attach(p);
    EXPECT_EQ(att.params().database, db.path());
    att.detach();

    struct Case { const char* behaviour; QString charset; int dialect; const char* says; };
    const Case cases[] = {
        {"another character set", "UTF8", 3, "O banco de dados usa o conjunto de caracteres WIN1252, não UTF8"},
        {"dialect 1", "WIN1252", 1, "Dialeto SQL 1 não suportado: somente o dialeto 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        ConnectionParams q = db.params();
        q.characterSet = c.charset;
        q.dialect = c.dialect;
        try {
            Attachment::attach(q);
            ADD_FAILURE() << "attached";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.says));
        }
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
        TOOL_ABSENT() << "no Firebird server named by DZ_FB_SERVER";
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
        TOOL_ABSENT() << "no Firebird server named by DZ_FB_SERVER";
    const qsizetype colon = params->database.indexOf(u':');
    params->database.insert(colon, QStringLiteral("/3050"));
    params->connectTimeout = 10;  // the server answers the first packet in time
    Attachment att = createOnServer(*params);
    EXPECT_EQ(shapeOf(att).charset, "WIN1252");
    att.drop();
}

TEST(Attachment, ServerRefusesAWrongPassword)
{
    auto params = TestDb::serverParams(serverFile("senha"));
    if (!params)
        TOOL_ABSENT() << "no Firebird server named by DZ_FB_SERVER";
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
