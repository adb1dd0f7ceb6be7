#include "core/usererror.h"
#include "platform/textprinttarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lerArquivoTexto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fake lp: keeps its arguments and a copy of the file it was given.
QString lpFalso(const QTemporaryDir& dir)
{
    const QString lp = dir.filePath(u"lp"_s);
    QFile script(lp);
    script.open(QIODevice::WriteOnly);
    script.write(("#!/bin/sh\nprintf '%s|' \"$@\" > '" + dir.filePath(u"args"_s) + "'\nfor f; do :; done\ncp \"$f\" '"
                  + dir.filePath(u"spool"_s) + "'\n")
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return lp;
}

}  // namespace

TEST(TrabalhoTexto, NothingIsWrittenForNenhumaAndLocalReachesTheMappedPort)
{
    QTemporaryDir dir;
    TextPrintSettings s;
    s.workstationPort.clear();  // no PORTAINF: the first parallel port
    s.portDevices.insert(u"LPT1"_s, dir.filePath(u"lpt1"_s));
    bool produced = false;
    EXPECT_FALSE(printTextJob({999, u"NENHUMA"_s}, s, [&] { produced = true; return QByteArray("x"); }));
    EXPECT_FALSE(produced);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(printTextJob({0, u"LOCAL"_s}, s, [] { return QByteArray("linha\r\n"); }));
    EXPECT_EQ(lerArquivoTexto(dir.filePath(u"lpt1"_s)), QByteArray("linha\r\n"));
}

TEST(TrabalhoTexto, ATerminalFileIsOverwrittenOnlyInsideTheOutputFolder)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    TextPrintSettings s;
    s.outputFolder = dir.path();
    const QString file = dir.filePath(u"caixa1.txt"_s);
    printTextJob({5, file}, s, [] { return QByteArray("primeira impressao\r\n"); });
    printTextJob({5, file}, s, [] { return QByteArray("segunda\r\n"); });
    EXPECT_EQ(lerArquivoTexto(file), QByteArray("segunda\r\n"));
    for (const QString& bad : {outside.filePath(u"x.txt"_s), dir.filePath(u"../x.txt"_s), u"/etc/passwd"_s, u"$(reboot)"_s}) {
        SCOPED_TRACE(bad.toStdString());
        bool produced = false;
        EXPECT_THROW(printTextJob({5, bad}, s, [&] { produced = true; return QByteArray("x"); }), UserError);
        EXPECT_FALSE(produced);
    }
}

TEST(TrabalhoTexto, ASystemPrinterGetsTheSpoolFileOnlyOnceItIsComplete)
{
    QTemporaryDir dir;
    TextPrintSettings s;
    s.installedPrinters = {u"EPSON_LX"_s, u"BEMA-4200"_s};
    s.lpProgram = lpFalso(dir);
    EXPECT_TRUE(printTextJob({1001, u"BEMA-4200"_s}, s, [] { return QByteArray("DAV\r\n\x0c\r\n"); }));
    const QByteArray args = lerArquivoTexto(dir.filePath(u"args"_s));
    EXPECT_TRUE(args.startsWith("-d|BEMA-4200|-o|raw|/")) << args.constData();
    EXPECT_EQ(lerArquivoTexto(dir.filePath(u"spool"_s)), QByteArray("DAV\r\n\x0c\r\n"));

    // A layout failing half-way submits nothing.
    QFile::remove(dir.filePath(u"args"_s));
    EXPECT_THROW(printTextJob({1000, u"EPSON_LX"_s}, s, []() -> QByteArray { throw UserError(u"falhou"_s); }), UserError);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"args"_s)));

    // A printer no longer installed is refused by name before anything is produced.
    bool produced = false;
    try {
        printTextJob({1005, u"HP_ANTIGA"_s}, s, [&] { produced = true; return QByteArray(); });
        ADD_FAILURE() << "accepted";
    } catch (const UserError& e) {
        EXPECT_EQ(e.message(), u"A impressora HP_ANTIGA não está mais instalada."_s);
    }
    EXPECT_FALSE(produced);

    // A queue refusing the job is an error, not a print.
    s.lpProgram = dir.filePath(u"sem-lp"_s);
    EXPECT_THROW(printTextJob({1000, u"EPSON_LX"_s}, s, [] { return QByteArray("x"); }), UserError);
}

TEST(TrabalhoTexto, TheWorkstationNamesItsPortsAndItsPrintFolder)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath(u"Endereco.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[TERMINAL]\r\nPORTAINF=COM2\r\nPASTAIMPRESSAO=/srv/impressoes\r\n[PORTASIMPRESSAO]\r\nlpt1=/dev/usb/lp0\r\n");
    ini.close();
    const TextPrintSettings s = lerConfigImpressaoTexto(ini.fileName());
    EXPECT_EQ(s.workstationPort, u"COM2"_s);
    EXPECT_EQ(s.outputFolder, u"/srv/impressoes"_s);
    EXPECT_EQ(s.portDevices.value(u"LPT1"_s), u"/dev/usb/lp0"_s);
    EXPECT_EQ(lerConfigImpressaoTexto(dir.filePath(u"nenhum.ini"_s)).workstationPort, u"LPT1"_s);
}
