#include "core/secrets.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SecretsTest : public ::testing::Test {
protected:
    QString keyFile(const QString& name = QStringLiteral("Chaves/instalacao.key")) const
    {
        return m_dir.path() + QLatin1Char('/') + name;
    }
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(SecretsTest, EncryptedTextReadsBack)
{
    const Secrets secrets(keyFile());
    const QString texts[] = {QStringLiteral("s3nh@"), QString::fromUtf8("ção € 😀"), QString(500, QLatin1Char('x'))};
    for (const QString& text : texts) {
        const QString stored = secrets.encrypt(text);
        EXPECT_EQ(Secrets::isEncrypted(stored), true);
        EXPECT_EQ(stored.contains(text), false);
        EXPECT_EQ(secrets.decrypt(stored), text);
        EXPECT_EQ(Secrets(keyFile()).decrypt(stored), text);  // a later run with the same key file
    }
}

TEST_F(SecretsTest, SameTextEncryptsDifferentlyEachTime)
{
    const Secrets secrets(keyFile());
    EXPECT_NE(secrets.encrypt(QStringLiteral("abc")), secrets.encrypt(QStringLiteral("abc")));
}

TEST_F(SecretsTest, KeyFileIsCreatedOnFirstUseForTheOwnerOnly)
{
    const Secrets secrets(keyFile());
    EXPECT_EQ(QFileInfo::exists(keyFile()), false);
    secrets.encrypt(QStringLiteral("abc"));
    const QFileInfo info(keyFile());
    EXPECT_EQ(info.size(), 32);
    EXPECT_EQ(int(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                         | QFileDevice::WriteOther)), 0);
    const QFileInfo folder(QFileInfo(keyFile()).absolutePath());
    EXPECT_EQ(int(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup)), 0);
}

TEST_F(SecretsTest, ValueInClearIsReadAsItIs)
{
    const Secrets secrets(keyFile());
    EXPECT_EQ(secrets.decrypt(QStringLiteral("senha antiga")), QStringLiteral("senha antiga"));
    EXPECT_EQ(secrets.encrypt(QString()), QString());
    EXPECT_EQ(QFileInfo::exists(keyFile()), false);  // reading never creates a key
}

TEST_F(SecretsTest, ValueThatCannotBeReadIsRefused)
{
    const QString stored = Secrets(keyFile()).encrypt(QStringLiteral("abc"));
    QString tampered = stored;
    // A character in the middle of the base64 text carries only data bits (the last ones may be padding).
    const qsizetype middle = tampered.size() / 2 + 3;
    tampered[middle] = tampered[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    struct Case { const char* behaviour; QString keyFile; QString stored; };
    const Case cases[] = {
        {"another installation's key", keyFile(QStringLiteral("outra.key")), stored},
        {"no key file at all",          keyFile(QStringLiteral("nenhuma/x.key")), stored},
        {"changed bytes",               keyFile(), tampered},
        {"cut short",                   keyFile(), stored.left(12)},
    };
    Secrets(keyFile(QStringLiteral("outra.key"))).encrypt(QStringLiteral("x"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const Secrets secrets(c.keyFile);
        EXPECT_THROW(secrets.decrypt(c.stored), SecretError);
        EXPECT_EQ(secrets.decryptOr(c.stored, QStringLiteral("?")), QStringLiteral("?"));
    }
    EXPECT_EQ(QFileInfo::exists(keyFile(QStringLiteral("nenhuma/x.key"))), false);
}

// A key that others may read (or that someone else put there) may be known: it is refused, not
// widened back and used.
TEST_F(SecretsTest, KeyThatOthersMayReadOrOwnIsRefused)
{
    const QString stored = Secrets(keyFile()).encrypt(QStringLiteral("abc"));
    const QByteArray path = QFile::encodeName(keyFile());
    struct Case { const char* behaviour; mode_t mode; bool otherOwner; const char* says; };
    const Case cases[] = {
        {"readable by its group", 0640, false, "may be read by other users"},
        {"readable by everybody", 0604, false, "may be read by other users"},
        {"writable by its group", 0620, false, "may be read by other users"},
        {"owned by another user", 0600, true, "belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        if (c.otherOwner && ::geteuid() != 0)
            continue;  // only root can give a file away
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (c.otherOwner) {
            ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        }
        const Secrets secrets(keyFile());
        try {
            secrets.decrypt(stored);
            ADD_FAILURE() << "the key was accepted";
        } catch (const SecretError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_THROW(secrets.encrypt(QStringLiteral("x")), SecretError);  // nor replaced by a new one
        struct stat st {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.mode);  // left as found, for its owner to look into
        ASSERT_EQ(::chown(path.constData(), ::geteuid(), ::getegid()), 0);
        ASSERT_EQ(::chmod(path.constData(), 0600), 0);
    }
    EXPECT_EQ(Secrets(keyFile()).decrypt(stored), QStringLiteral("abc"));
}
