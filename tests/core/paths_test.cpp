#include "core/paths.h"
#include "tests/core/tempinstallation.h"
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(Paths, RootIsTheParentOfTheProgramFolder)
{
    const QByteArray previous = qgetenv("DAZUZIV_ROOT");
    qunsetenv("DAZUZIV_ROOT");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    EXPECT_EQ(Paths::exec(), programFolder.path());
    EXPECT_EQ(Paths::root(), QDir::cleanPath(programFolder.path() + QStringLiteral("/..")));
    if (!previous.isEmpty())
        qputenv("DAZUZIV_ROOT", previous);
}

TEST(Paths, EnvironmentNamesTheRoot)
{
    const TempInstallation inst;
    EXPECT_EQ(Paths::root(), inst.root());
    EXPECT_EQ(Paths::exec(), inst.path(QStringLiteral("EXEC")));
    EXPECT_EQ(Paths::programIni(),
              inst.path(QStringLiteral("EXEC/")) + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                  + QStringLiteral(".ini"));
}

TEST(Paths, NamedFilesKeepTheirCase)
{
    const TempInstallation inst;
    struct Case { const char* behaviour; QString got; QString expected; };
    const Case cases[] = {
        {"cache file",            Paths::cacheFile(QStringLiteral("FormaPag")), inst.path(QStringLiteral("Dados/FormaPag.cds"))},
        {"upgrade marker",        Paths::upgradeMarkerFile(),                   inst.path(QStringLiteral("AtualizaRAVO/DataRAVO.txt"))},
        {"logs",                  Paths::logsFolder(),                          inst.path(QStringLiteral("Logs"))},
        {"images",                Paths::imagesFolder(),                        inst.path(QStringLiteral("Imagens"))},
        {"backslashes separate",  Paths::underRoot(QStringLiteral("util\\AnyDesk.exe")), inst.path(QStringLiteral("util/AnyDesk.exe"))},
        {"file next to program",  Paths::underExec(QStringLiteral("Endereco.ini")), inst.path(QStringLiteral("EXEC/Endereco.ini"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Paths, ExistingNameDifferingOnlyInCaseIsFound)
{
    const TempInstallation inst;
    inst.writeFile(QStringLiteral("EXEC/tada.WAV"), "x");
    inst.writeFile(QStringLiteral("dados/Produtos.cds"), "x");
    EXPECT_EQ(Paths::underRoot(QStringLiteral("exec\\tada.wav")), inst.path(QStringLiteral("EXEC/tada.WAV")));
    EXPECT_EQ(Paths::cacheFile(QStringLiteral("Produtos")), inst.path(QStringLiteral("dados/Produtos.cds")));
}
