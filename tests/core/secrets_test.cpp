#include "core/secrets.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
