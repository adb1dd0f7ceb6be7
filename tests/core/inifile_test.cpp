#include "core/inifile.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("Endereco.ini")) const { return m_dir.path() + QLatin1Char('/') + name; }
    void write(const QByteArray& bytes, const QString& name = QStringLiteral("Endereco.ini")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name = QStringLiteral("Endereco.ini")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir m_dir;
};

const QByteArray kSample =
    "; workstation settings\r\n"
    "[BD]\r\n"
    "CAMINHO = servidor:/dados/ravo.fdb \r\n"
    "CaminhoPDV=\r\n"
    "; local database\r\n"
    "\r\n"
    "[MSN]\r\n"
    "Texto=\"  Bom dia  \"\r\n"
    "Aspas='x\"\r\n"
    "Cidade=S\xE3o Paulo\r\n"
    "linha sem igual\r\n"
    "Numero=42\r\n"
    "Hex=$1F\r\n"
    "Ruim=12abc\r\n"
    "CAMINHO=segunda\r\n"
    "\r\n"
    "[bd]\r\n"
    "CAMINHO=repetida\r\n";

}  // namespace

TEST_F(IniFileTest, ReadsLikeAWindowsProfileFile)
{
    write(kSample);
    const IniFile ini(path());
    struct Case { const char* behaviour; const char* section; const char* key; QString expected; };
    const Case cases[] = {
        {"blanks around key and value trimmed",  "BD",  "CAMINHO",    QStringLiteral("servidor:/dados/ravo.fdb")},
        {"section and key ignore case",          "bd",  "caminho",    QStringLiteral("servidor:/dados/ravo.fdb")},
        {"empty value is empty, not the default","BD",  "CaminhoPDV", QString()},
        {"one pair of enclosing quotes dropped", "MSN", "Texto",      QStringLiteral("  Bom dia  ")},
        {"unmatched quotes kept",                "MSN", "Aspas",      QStringLiteral("'x\"")},
        {"Windows-1252 text decoded",            "MSN", "Cidade",     QString::fromUtf8("São Paulo")},
        {"first of repeated keys wins",          "MSN", "CAMINHO",    QStringLiteral("segunda")},
        {"missing key gives the default",        "BD",  "Porta",      QStringLiteral("padrão")},
        {"missing section gives the default",    "XYZ", "CAMINHO",    QStringLiteral("padrão")},
        {"comment is no key",                    "BD",  "; local database", QStringLiteral("padrão")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("padrão")), c.expected);
    }
}

TEST_F(IniFileTest, ReadsNumbersLikeTheProfileReaders)
{
    write(kSample);
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger(QStringLiteral("MSN"), QStringLiteral("Numero"), 7), 42);
    EXPECT_EQ(ini.readInteger(QStringLiteral("MSN"), QStringLiteral("Hex"), 7), 31);
    EXPECT_EQ(ini.readInteger(QStringLiteral("MSN"), QStringLiteral("Ruim"), 7), 7);
    EXPECT_EQ(ini.readInteger(QStringLiteral("MSN"), QStringLiteral("Falta"), 7), 7);
    EXPECT_EQ(ini.readBool(QStringLiteral("MSN"), QStringLiteral("Numero"), false), true);
    EXPECT_EQ(ini.readBool(QStringLiteral("MSN"), QStringLiteral("Falta"), true), true);
}

TEST_F(IniFileTest, MissingFileReadsAsEmpty)
{
    const IniFile ini(path(QStringLiteral("nada.ini")));
    EXPECT_EQ(ini.wasRead(), false);
    EXPECT_EQ(ini.readString(QStringLiteral("BD"), QStringLiteral("CAMINHO")), QString());
    EXPECT_EQ(ini.sections(), QStringList());
}

TEST_F(IniFileTest, ListsSectionsAndKeysOnceInFileOrder)
{
    write(kSample);
    const IniFile ini(path());
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("BD"), QStringLiteral("MSN")}));
    EXPECT_EQ(ini.keys(QStringLiteral("msn")),
              (QStringList{QStringLiteral("Texto"), QStringLiteral("Aspas"), QStringLiteral("Cidade"),
                           QStringLiteral("Numero"), QStringLiteral("Hex"), QStringLiteral("Ruim"),
                           QStringLiteral("CAMINHO")}));
    const auto pairs = ini.readSection(QStringLiteral("BD"));
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].first, QStringLiteral("CAMINHO"));
    EXPECT_EQ(pairs[0].second, QStringLiteral("servidor:/dados/ravo.fdb"));
    EXPECT_EQ(pairs[1].first, QStringLiteral("CaminhoPDV"));
    EXPECT_EQ(ini.sectionExists(QStringLiteral("msn")), true);
    EXPECT_EQ(ini.valueExists(QStringLiteral("msn"), QStringLiteral("hex")), true);
    EXPECT_EQ(ini.valueExists(QStringLiteral("msn"), QStringLiteral("linha sem igual")), false);
}

TEST_F(IniFileTest, UnchangedFileIsRewrittenLineForLine)
{
    write(kSample);
    IniFile ini(path());
    ASSERT_EQ(ini.save(), true);
    EXPECT_EQ(read(), kSample);
}

TEST_F(IniFileTest, WritesInPlaceAndKeepsEveryOtherLine)
{
    write("; topo\n[BD]\nCAMINHO=antigo\n; nota\n\n[MSN]\nTexto=oi\n");
    IniFile ini(path());
    ini.writeString(QStringLiteral("bd"), QStringLiteral("caminho"), QStringLiteral("novo"));
    ini.writeString(QStringLiteral("BD"), QStringLiteral("Porta"), QStringLiteral("3050"));
    ini.writeString(QStringLiteral("FTP"), QStringLiteral("Host"), QStringLiteral("ftp.exemplo"));
    ini.writeBool(QStringLiteral("MSN"), QStringLiteral("Ativo"), true);
    ASSERT_EQ(ini.save(), true);
    EXPECT_EQ(read(), QByteArray("; topo\r\n"
                                 "[BD]\r\n"
                                 "CAMINHO=novo\r\n"
                                 "; nota\r\n"
                                 "Porta=3050\r\n"
                                 "\r\n"
                                 "[MSN]\r\n"
                                 "Texto=oi\r\n"
                                 "Ativo=1\r\n"
                                 "[FTP]\r\n"
                                 "Host=ftp.exemplo\r\n"));
}

TEST_F(IniFileTest, AccentedTextIsWindows1252OnDisk)
{
    IniFile ini(path());
    ini.writeString(QStringLiteral("Loja"), QStringLiteral("Cidade"), QString::fromUtf8("São João – Ação"));
    ASSERT_EQ(ini.save(), true);
    EXPECT_EQ(read(), QByteArray("[Loja]\r\nCidade=S\xE3o Jo\xE3o \x96 A\xE7\xE3o\r\n"));
    EXPECT_EQ(IniFile(path()).readString(QStringLiteral("LOJA"), QStringLiteral("CIDADE")), QString::fromUtf8("São João – Ação"));
}

TEST_F(IniFileTest, FileSavedAsUtf8IsReadAndWrittenBackAs1252)
{
    write("\xEF\xBB\xBF[Loja]\nCidade=S\xC3\xA3o Paulo\n");
    IniFile withBom(path());
    EXPECT_EQ(withBom.readString(QStringLiteral("Loja"), QStringLiteral("Cidade")), QString::fromUtf8("São Paulo"));
    write("[Loja]\nCidade=Bel\xC3\xA9m\n", QStringLiteral("b.ini"));
    IniFile withoutBom(path(QStringLiteral("b.ini")));
    EXPECT_EQ(withoutBom.readString(QStringLiteral("Loja"), QStringLiteral("Cidade")), QString::fromUtf8("Belém"));
    ASSERT_EQ(withoutBom.save(), true);
    EXPECT_EQ(read(QStringLiteral("b.ini")), QByteArray("[Loja]\r\nCidade=Bel\xE9m\r\n"));
}

TEST_F(IniFileTest, ValueWithLineBreaksCannotAddLines)
{
    IniFile ini(path());
    ini.writeString(QStringLiteral("BD"), QStringLiteral("Obs"), QStringLiteral("a\r\n[PSW]\nSenha=x"));
    ASSERT_EQ(ini.save(), true);
    const IniFile back(path());
    EXPECT_EQ(back.sections(), QStringList{QStringLiteral("BD")});
    EXPECT_EQ(back.readString(QStringLiteral("BD"), QStringLiteral("Obs")), QStringLiteral("a [PSW] Senha=x"));
}

TEST_F(IniFileTest, ValuesReadBackAsWritten)
{
    const QString values[] = {QStringLiteral("[861CB`l& "), QStringLiteral(" a"), QStringLiteral("\"x\""),
                              QStringLiteral("'y'"), QStringLiteral("\"z"), QStringLiteral("plain")};
    IniFile ini(path());
    int key = 0;
    for (const QString& v : values)
        ini.writeString(QStringLiteral("PSW"), QString::number(key++), v);
    ASSERT_EQ(ini.save(), true);
    const IniFile back(path());
    key = 0;
    for (const QString& v : values)
        EXPECT_EQ(back.readString(QStringLiteral("PSW"), QString::number(key++)), v) << qPrintable(v);
}

TEST_F(IniFileTest, EraseRemovesSectionsAndKeys)
{
    write(kSample);
    IniFile ini(path());
    ini.eraseSection(QStringLiteral("bd"));
    ini.deleteKey(QStringLiteral("MSN"), QStringLiteral("numero"));
    ASSERT_EQ(ini.save(), true);
    const IniFile back(path());
    EXPECT_EQ(back.sections(), QStringList{QStringLiteral("MSN")});
    EXPECT_EQ(back.valueExists(QStringLiteral("MSN"), QStringLiteral("Numero")), false);
    EXPECT_EQ(back.readString(QStringLiteral("MSN"), QStringLiteral("Hex")), QStringLiteral("$1F"));
    EXPECT_EQ(read().startsWith("; workstation settings\r\n[MSN]\r\n"), true);
}

TEST_F(IniFileTest, SaveIntoAMissingFolderFailsAndSaysWhy)
{
    IniFile ini(m_dir.path() + QStringLiteral("/nao/existe/x.ini"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    EXPECT_EQ(ini.save(), false);
    EXPECT_EQ(ini.errorString().isEmpty(), false);
    EXPECT_EQ(ini.isModified(), true);
}

TEST_F(IniFileTest, RewriteKeepsTheFilePermissions)
{
    write("[A]\r\nB=1\r\n");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path(), ownerOnly));
    IniFile ini(path());
    ini.writeString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2"));
    ASSERT_EQ(ini.save(), true);
    EXPECT_EQ(int(QFile::permissions(path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)), int(ownerOnly));
}
