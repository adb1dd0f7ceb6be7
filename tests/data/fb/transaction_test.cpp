#include "data/fb/attachment.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/data/fb/fbtesting.h"
#include "tests/support/db/testdb.h"
#include "tests/support/printers.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

int countRows(Transaction& tx, const QString& table = QStringLiteral("t"))
{
    Statement q(tx, "select count(*) from " + table);
    q.execute();
    q.fetch();
    return q.asInt(0);
}

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runDdl(db.attachment(), "create table t (id integer not null primary key, v integer)");
        runDdl(db.attachment(), "insert into t values (1, 10)");
    }
    TestDb db;
};

} // namespace

TEST_F(TransactionTest, DestructionRollsBackWhatWasNotCommitted)
{
    {
        Transaction tx(db.attachment());
        tx.executeImmediate("insert into t values (2, 20)");
    }
    Transaction check(db.attachment());
    EXPECT_EQ(countRows(check), 1);
}

TEST_F(TransactionTest, CommitMakesChangesVisibleToOtherTransactions)
{
    Transaction writer(db.attachment());
    Transaction reader(db.attachment());  // read committed: sees commits made after it started
    writer.executeImmediate("insert into t values (2, 20)");
    EXPECT_EQ(countRows(reader), 1);
    writer.commit();
    EXPECT_FALSE(writer.isActive());
    EXPECT_EQ(countRows(reader), 2);
}

TEST_F(TransactionTest, SnapshotKeepsItsViewUntilItEnds)
{
    Transaction snapshot(db.attachment(), TxOptions::snapshot());
    EXPECT_EQ(countRows(snapshot), 1);
    runDdl(db.attachment(), "insert into t values (2, 20)");
    EXPECT_EQ(countRows(snapshot), 1);
    snapshot.commit();
    snapshot.start();
    EXPECT_EQ(countRows(snapshot), 2);
}

TEST_F(TransactionTest, CommitRetainingKeepsTheTransactionOpen)
{
    Transaction tx(db.attachment());
    tx.executeImmediate("insert into t values (2, 20)");
    tx.commitRetaining();
    EXPECT_TRUE(tx.isActive());
    tx.executeImmediate("insert into t values (3, 30)");
    tx.rollback();
    Transaction check(db.attachment());
    EXPECT_EQ(countRows(check), 2);
}

TEST_F(TransactionTest, ReadOnlyRefusesWrites)
{
    Transaction tx(db.attachment(), TxOptions::readOnlyCommitted());
    try {
        tx.executeImmediate("update t set v = 0");
        FAIL() << "a read-only transaction wrote";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("read-only")) << e.message().toStdString();
    }
}

TEST_F(TransactionTest, LockConflictWaitsForTheTimeoutThenFails)
{
    Transaction holder(db.attachment());
    holder.executeImmediate("update t set v = 11 where id = 1");
    TxOptions opts;
    opts.lockTimeout = 2;  // the engine checks once a second: it gives up after 1 to 2 seconds
    Transaction waiter(db.attachment(), opts);
    QElapsedTimer clock;
    clock.start();
    try {
        waiter.executeImmediate("update t set v = 12 where id = 1");
        FAIL() << "updated a row another transaction holds";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_TRUE(e.message().startsWith("deadlock\n-update conflicts with concurrent update\n"
                                           "-concurrent transaction number is "))
            << e.message().toStdString();
        EXPECT_GE(clock.elapsed(), 900);
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

TEST_F(TransactionTest, NoWaitFailsAtOnce)
{
    Transaction holder(db.attachment());
    holder.executeImmediate("update t set v = 11 where id = 1");
    Transaction other(db.attachment(), TxOptions::noWait());
    QElapsedTimer clock;
    clock.start();
    try {
        other.executeImmediate("delete from t where id = 1");
        FAIL() << "deleted a row another transaction holds";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_TRUE(e.message().contains("update conflicts with concurrent update")) << e.message().toStdString();
        EXPECT_LT(clock.elapsed(), 500);
    }
}

TEST_F(TransactionTest, FailingCommitThrowsAndKeepsNothing)
{
    runDdl(db.attachment(), "create exception e_negativo 'Saldo negativo não é permitido'");
    runDdl(db.attachment(), "create trigger t_commit on transaction commit as begin"
                            "  if (exists(select 1 from t where v < 0)) then exception e_negativo; end");
    {
        Transaction tx(db.attachment());
        tx.executeImmediate("update t set v = -1 where id = 1");
        try {
            tx.commit();
            FAIL() << "the commit trigger's exception was swallowed";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Saldo negativo não é permitido"))) << e.message().toStdString();
        }
        EXPECT_TRUE(tx.isActive());  // still open; destruction rolls it back
    }
    Transaction check(db.attachment());
    Statement q(check, "select v from t where id = 1");
    q.execute();
    q.fetch();
    EXPECT_EQ(q.asInt(0), 10);
}

TEST_F(TransactionTest, UsingAnEndedTransactionIsAnError)
{
    Transaction tx(db.attachment());
    tx.commit();
    EXPECT_THROW(tx.executeImmediate("delete from t"), DbError);
    EXPECT_THROW(tx.commit(), DbError);
}

// A counter's increment is safe to repeat: when another user holds its row, the database layer
// rolls the attempt back and runs it again, a bounded number of times.
TEST_F(TransactionTest, ACounterIncrementIsRetriedWhileAnotherUserHoldsItsRow)
{
    Attachment other = Attachment::attach(db.params());
    Transaction holder(other);
    holder.executeImmediate("update t set v = v + 1 where id = 1");  // 11, not yet committed
    int attempts = 0;
    runRetryingConflicts(db.attachment(), [&](Transaction& tx) {
        if (++attempts == 3)
            holder.commit();  // the other user finishes between two attempts
        tx.executeImmediate("update t set v = v + 1 where id = 1");
    }, kConflictAttempts, TxOptions::noWait());
    EXPECT_EQ(attempts, 3);
    Transaction check(db.attachment());
    Statement q(check, "select v from t where id = 1");
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asInt(0), 12);  // both increments counted
}

TEST_F(TransactionTest, AConflictThatLastsEndsTheRetriesAndLeavesNothingOfTheWork)
{
    Attachment other = Attachment::attach(db.params());
    Transaction holder(other);
    holder.executeImmediate("update t set v = 99 where id = 1");
    int attempts = 0;
    try {
        runRetryingConflicts(db.attachment(), [&](Transaction& tx) {
            ++attempts;
            tx.executeImmediate("insert into t values (2, 20)");  // a first step that must not stay
            tx.executeImmediate("update t set v = v + 1 where id = 1");
        }, 3, TxOptions::noWait());
        FAIL() << "the held row was changed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_EQ(mensagemErroBanco(e), QStringLiteral("Outro usuário alterou este registro ao mesmo tempo e nada foi "
                                                       "gravado. Abra o registro de novo, confira os dados e grave "
                                                       "outra vez."));
    }
    EXPECT_EQ(attempts, 3);
    Transaction check(db.attachment());
    EXPECT_EQ(countRows(check), 1);
}

TEST_F(TransactionTest, OtherErrorsAreNotRetried)
{
    int attempts = 0;
    EXPECT_THROW(runRetryingConflicts(db.attachment(), [&](Transaction& tx) {
        ++attempts;
        tx.executeImmediate("insert into t values (1, 10)");  // a duplicate key
    }), DbError);
    EXPECT_EQ(attempts, 1);
}
