#include "core/passwordattempts.h"
#include "core/passwordhash.h"
#include "tests/support/printers.h"

#include <QString>
#include <gtest/gtest.h>

TEST(PasswordHash, StoresNeitherThePasswordNorTheSameTextTwice)
{
    const QString a = PasswordHash::make(QStringLiteral("SEGREDO1"), 1000);
    const QString b = PasswordHash::make(QStringLiteral("SEGREDO1"), 1000);
    EXPECT_TRUE(PasswordHash::isHash(a));
    EXPECT_FALSE(a.contains(QStringLiteral("SEGREDO1")));
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
}

TEST(PasswordHash, VerifiesOnlyTheRightPasswordAndWellFormedValues)
{
    const QString stored = PasswordHash::make(QStringLiteral("ABC123"), 1000);
    struct Case { const char* behaviour; QString typed; QString stored; bool expected; };
    const Case cases[] = {
        {"the right password", QStringLiteral("ABC123"), stored, true},
        {"one character off", QStringLiteral("ABC124"), stored, false},
        {"another case", QStringLiteral("abc123"), stored, false},
        {"empty typed", QString(), stored, false},
        {"a scrambled value is no hash", QStringLiteral("ABC123"), QStringLiteral("ABC123"), false},
        {"a truncated hash", QStringLiteral("ABC123"), stored.left(stored.size() - 8), false},
        {"iterations not a number", QStringLiteral("ABC123"), QStringLiteral("pbkdf2-sha256$x$AAAA$AAAA"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(PasswordHash::verify(c.typed, c.stored), c.expected);
    }
}

TEST(PasswordAttempts, WaitGrowsAfterRepeatedFailuresAndEndsWithSuccess)
{
    qint64 now = 1000;
    PasswordAttempts attempts([&now] { return now; });
    for (int i = 0; i < PasswordAttempts::kFreeTries - 1; ++i) {
        attempts.failed(7);
        EXPECT_EQ(attempts.waitFor(7), 0);
    }
    attempts.failed(7);
    EXPECT_EQ(attempts.waitFor(7), PasswordAttempts::kFirstWaitMs);
    EXPECT_EQ(attempts.waitFor(8), 0);  // another user is not held back
    now += PasswordAttempts::kFirstWaitMs;
    EXPECT_EQ(attempts.waitFor(7), 0);
    attempts.failed(7);
    EXPECT_EQ(attempts.waitFor(7), 2 * PasswordAttempts::kFirstWaitMs);
    for (int i = 0; i < 20; ++i)
        attempts.failed(7);
    EXPECT_EQ(attempts.waitFor(7), PasswordAttempts::kLongestWaitMs);
    attempts.succeeded(7);
    EXPECT_EQ(attempts.waitFor(7), 0);
}
