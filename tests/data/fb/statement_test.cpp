#include "data/fb/attachment.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

void ddl(Attachment& att, const QString& sql)
{
    Transaction tx(att);
    tx.executeImmediate(sql);
    tx.commit();
}

} // namespace

TEST(Statement, RowRoundTripsThroughNamedParameters)
{
    TestDb db;
    ddl(db.attachment(), "create table t (id integer not null primary key, nome varchar(40), valor numeric(15,4),"
                         " c char(5), b blob sub_type text, f boolean)");
    Transaction tx(db.attachment());
    Statement ins(tx, "insert into t values (:id, :nome, :valor, :c, :b, :f)");
    ins.bind("id", 1);
    ins.bind("nome", QStringLiteral("Ação"));
    ins.bind("VALOR", Currency::fromRaw(-123456789));
    ins.bind("c", "ab");
    ins.bind("b", QStringLiteral("texto longo é"));
    ins.bind("f", true);
    ins.execute();
    EXPECT_EQ(ins.rowsAffected(), 1);

    Statement q(tx, "select * from t");
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asInt("id"), 1);
    EXPECT_EQ(q.asString("NOME"), QStringLiteral("Ação"));
    EXPECT_EQ(q.asCurrency("valor"), Currency::fromRaw(-123456789));
    EXPECT_EQ(q.asString("c"), QStringLiteral("ab"));
    EXPECT_EQ(q.asString("b"), QStringLiteral("texto longo é"));
    EXPECT_EQ(q.asBool("f"), true);
    EXPECT_FALSE(q.fetch());
    tx.commit();
}
