#include "data/fb/catalog.h"
#include "data/fb/dberror.h"
#include "data/fb/transaction.h"
#include "tests/data/fb/fbtesting.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

TEST(Catalog, ObjectsAreFoundByNameInAnyCase)
{
    TestDb db;
    runDdl(db.attachment(), "create table clientes (cli_codigo integer not null, cli_nome varchar(40),"
                            " constraint pk_clientes primary key (cli_codigo))");
    runDdl(db.attachment(), "create index ix_cli_nome on clientes (cli_nome)");
    runDdl(db.attachment(), "create generator gen_clientes");
    runDdl(db.attachment(), "create exception e_cliente 'Cliente inválido'");
    runDdl(db.attachment(), "create domain d_sn char(1)");
    runDdl(db.attachment(), "create procedure p_nada as begin end");
    runDdl(db.attachment(), "create trigger tr_clientes for clientes before insert as begin end");
    Transaction tx(db.attachment());
    EXPECT_TRUE(Catalog::tableExists(tx, "Clientes"));
    EXPECT_FALSE(Catalog::tableExists(tx, "fornecedores"));
    EXPECT_TRUE(Catalog::fieldExists(tx, "clientes", "cli_nome"));
    EXPECT_FALSE(Catalog::fieldExists(tx, "clientes", "cli_fone"));
    EXPECT_TRUE(Catalog::indexExists(tx, "IX_CLI_NOME"));
    EXPECT_TRUE(Catalog::generatorExists(tx, "gen_clientes"));
    EXPECT_FALSE(Catalog::generatorExists(tx, "gen_x"));
    EXPECT_TRUE(Catalog::exceptionExists(tx, "e_cliente"));
    EXPECT_TRUE(Catalog::domainExists(tx, "d_sn"));
    EXPECT_TRUE(Catalog::procedureExists(tx, "p_nada"));
    EXPECT_TRUE(Catalog::triggerExists(tx, "tr_clientes"));
    EXPECT_TRUE(Catalog::constraintExists(tx, "pk_clientes"));
    EXPECT_EQ(Catalog::userTables(tx), QStringList{"CLIENTES"});
    EXPECT_FALSE(Catalog::tableExists(tx, "x' or '1'='1"));  // a name is a value, never SQL
}

TEST(Catalog, NextValueAdvancesTheGenerator)
{
    TestDb db;
    runDdl(db.attachment(), "create generator gen_pedidos");
    runDdl(db.attachment(), "set generator gen_pedidos to 41");
    Transaction tx(db.attachment());
    EXPECT_EQ(Catalog::nextValue(tx, "gen_pedidos"), 42);
    EXPECT_EQ(Catalog::nextValue(tx, "GEN_PEDIDOS"), 43);
    EXPECT_EQ(Catalog::nextValue(tx, "gen_pedidos", 10), 53);
    EXPECT_THROW(Catalog::nextValue(tx, "gen_inexistente"), DbError);
}

TEST(Catalog, OnlyPlainNamesGoIntoSqlText)
{
    struct Case { const char* name; bool ok; };
    const Case cases[] = {
        {"GEN_PEDIDOS", true}, {"_x", true}, {"rdb$x1", true}, {"a", true},
        {"", false}, {"1abc", false}, {"$x", false}, {"gen pedidos", false},
        {"g,1) from rdb$database; --", false}, {"nome\"", false}, {"ção", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Catalog::isIdentifier(QString::fromUtf8(c.name)), c.ok);
    }
    TestDb db;
    Transaction tx(db.attachment());
    EXPECT_THROW(Catalog::nextValue(tx, "g, 1) from rdb$database --"), DbError);
}

TEST(DbError, AlreadyExistsIsRecognisedForEveryKindOfObject)
{
    TestDb db;
    const char* created[] = {
        "create table t (a integer, b integer)", "create generator g", "create index ix on t (a)",
        "create exception e 'x'", "create domain d integer", "create procedure p as begin end",
        "create trigger tr for t before insert as begin end", "create view v as select a from t",
        "alter table t add constraint uq unique (b)",
        "create function f returns integer as begin return 1; end",
    };
    for (const char* sql : created)
        runDdl(db.attachment(), sql);
    const char* again[] = {
        "create table t (a integer)", "create generator g", "create index ix on t (b)",
        "create exception e 'y'", "create domain d integer", "create procedure p as begin end",
        "create trigger tr for t before insert as begin end", "create view v as select a from t",
        "alter table t add constraint uq unique (a)", "alter table t add a integer",
        "create function f returns integer as begin return 1; end",
    };
    for (const char* sql : again) {
        SCOPED_TRACE(sql);
        try {
            runDdl(db.attachment(), sql);
            ADD_FAILURE() << "created twice";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isAlreadyExists()) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith("unsuccessful metadata update"));
        }
    }
    try {
        runDdl(db.attachment(), "alter table nada add x integer");
        ADD_FAILURE() << "altered a missing table";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.isAlreadyExists()) << e.message().toStdString();
    }
}
