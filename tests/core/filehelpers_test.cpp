#include "core/filehelpers.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileHelpersTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QByteArray sample() const
    {
        QByteArray bytes;
        for (int i = 0; i < 300000; ++i)
            bytes.append(char((qint64(i) * 7919) % 251));  // several chunks, little repetition
        return bytes;
    }
    QTemporaryDir m_dir;
    RecordingDialogs m_dialogs;
};

}  // namespace

TEST_F(FileHelpersTest, CompressedFileExpandsToTheSameBytes)
{
    write(QStringLiteral("Ravo.bin"), sample());
    EXPECT_EQ(ComprimeArquivo(path(QStringLiteral("Ravo.bin")), path(QStringLiteral("Ravo"))), true);
    const QByteArray stream = read(QStringLiteral("Ravo.zip"));
    EXPECT_EQ(stream.left(2), QByteArray("\x78\x01"));  // bare zlib stream at the fastest level

    EXPECT_EQ(DescompactaArquivo(path(QStringLiteral("Ravo.zip")), QStringLiteral("S")), true);
    EXPECT_EQ(read(QStringLiteral("Ravo.exe")) == sample(), true);
    EXPECT_EQ(m_dialogs.messageTexts(),
              (QStringList{QStringLiteral("Arquivo Comprimido sucesso"), QStringLiteral("Arquivo Descomprimido sucesso")}));
}

TEST_F(FileHelpersTest, EmptyFileRoundTrips)
{
    write(QStringLiteral("vazio.txt"), QByteArray());
    ASSERT_EQ(ComprimeArquivo(path(QStringLiteral("vazio.txt")), path(QStringLiteral("vazio"))), true);
    ASSERT_EQ(DescompactaArquivo(path(QStringLiteral("vazio.zip")), QStringLiteral("N")), true);
    EXPECT_EQ(read(QStringLiteral("vazio.exe")), QByteArray());
    EXPECT_EQ(m_dialogs.messageTexts(), QStringList{QStringLiteral("Arquivo Comprimido sucesso")});
}

TEST_F(FileHelpersTest, DamagedStreamIsReportedAndLeavesNoFile)
{
    write(QStringLiteral("x.bin"), sample());
    ASSERT_EQ(ComprimeArquivo(path(QStringLiteral("x.bin")), path(QStringLiteral("x"))), true);
    const QByteArray whole = read(QStringLiteral("x.zip"));
    write(QStringLiteral("cortado.zip"), whole.left(whole.size() / 2));
    write(QStringLiteral("lixo.zip"), "isto nao e zlib");
    m_dialogs.clear();

    struct Case { const char* behaviour; QString source; QString target; QString message; };
    const Case cases[] = {
        {"cut short", path(QStringLiteral("cortado.zip")), path(QStringLiteral("cortado.exe")),
         QStringLiteral("Erro: %1 está incompleto").arg(path(QStringLiteral("cortado.zip")))},
        {"not a zlib stream", path(QStringLiteral("lixo.zip")), path(QStringLiteral("lixo.exe")),
         QStringLiteral("Erro: %1 não é um arquivo comprimido válido").arg(path(QStringLiteral("lixo.zip")))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        m_dialogs.clear();
        EXPECT_EQ(DescompactaArquivo(c.source, QStringLiteral("S")), false);
        EXPECT_EQ(m_dialogs.lastMessage(), c.message);
        EXPECT_EQ(QFileInfo::exists(c.target), false);
    }
}

TEST_F(FileHelpersTest, MissingSourceIsReported)
{
    EXPECT_EQ(ComprimeArquivo(path(QStringLiteral("nada.bin")), path(QStringLiteral("nada"))), false);
    EXPECT_EQ(m_dialogs.lastMessage().startsWith(QStringLiteral("Erro: não foi possível abrir %1: ").arg(path(QStringLiteral("nada.bin")))), true);
    EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("nada.zip"))), false);
    EXPECT_EQ(DescompactaArquivo(path(QStringLiteral("nada.zip")), QStringLiteral("S")), false);
    EXPECT_EQ(m_dialogs.lastMessage().startsWith(QStringLiteral("Erro: não foi possível abrir")), true);
}
