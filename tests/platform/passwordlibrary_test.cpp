#include "platform/passwordlibrary.h"

#include "core/scrambler.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& name, const QByteArray& content, QFileDevice::Permissions permissions)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

TEST(PasswordLibrary, NoFileMeansNoLibrary)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(PasswordLibrary::open(dir.path(), &error).has_value());
    EXPECT_EQ(error, QString());
}

TEST(PasswordLibrary, GivesTheScrambledTextOfEachIdentifier)
{
    QTemporaryDir dir;
    const QString scrambled = Embaralhar(QStringLiteral("C"), QStringLiteral("segredo1"));
    ASSERT_TRUE(PasswordLibrary::store(dir.path(), QStringLiteral("12"), scrambled));
    ASSERT_TRUE(PasswordLibrary::store(dir.path(), QStringLiteral("345"), QStringLiteral("xyz")));

    const auto library = PasswordLibrary::open(dir.path());
    ASSERT_TRUE(library.has_value());
    EXPECT_EQ(library->idSenha(QStringLiteral("12")), scrambled);
    EXPECT_EQ(library->senha(QStringLiteral("12")), QStringLiteral("segredo1"));
    EXPECT_EQ(library->idSenha(QStringLiteral("345")), QStringLiteral("xyz"));
    EXPECT_EQ(library->idSenha(QStringLiteral("9")), QString());
}

TEST(PasswordLibrary, StoredFileIsReadableByItsOwnerOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(PasswordLibrary::store(dir.path(), QStringLiteral("1"), QStringLiteral("abc")));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(QFile::permissions(PasswordLibrary::fileName(dir.path())) & others, QFileDevice::Permissions());
}

TEST(PasswordLibrary, FileOthersMayReadIsRefused)
{
    struct Case { const char* behaviour; QFileDevice::Permissions extra; };
    const Case cases[] = {
        {"group may read", QFileDevice::ReadGroup},
        {"anyone may read", QFileDevice::ReadOther},
        {"group may change", QFileDevice::WriteGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QTemporaryDir dir;
        writeFile(PasswordLibrary::fileName(dir.path()), "[idSenha]\r\n12=abc\r\n", kOwnerOnly | c.extra);
        QString error;
        EXPECT_FALSE(PasswordLibrary::open(dir.path(), &error).has_value());
        EXPECT_TRUE(error.contains(QStringLiteral("outros usuários"))) << error.toStdString();
    }
}

TEST(PasswordLibrary, IdentifiersAreFoundWhateverTheFileLooksLike)
{
    QTemporaryDir dir;
    writeFile(PasswordLibrary::fileName(dir.path()), "; senhas do banco\r\n[IDSENHA]\r\n 12 = abc \r\n", kOwnerOnly);
    const auto library = PasswordLibrary::open(dir.path());
    ASSERT_TRUE(library.has_value());
    EXPECT_EQ(library->idSenha(QStringLiteral("12")), QStringLiteral("abc"));
}
