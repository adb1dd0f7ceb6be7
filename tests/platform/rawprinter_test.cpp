#include "platform/rawprinter.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PortaImpressora, TargetsAreReadAsPathsOrQueuesNeverAsCommands)
{
    struct Case { const char* behaviour; QString target; QString path; QString queue; };
    const Case cases[] = {
        {"first parallel port", u"LPT1"_s, u"/dev/lp0"_s, {}},
        {"ports in any case", u"com2"_s, u"/dev/ttyS1"_s, {}},
        {"a device", u"/dev/usb/lp0"_s, u"/dev/usb/lp0"_s, {}},
        {"a file", u"/tmp/etiquetas.prn"_s, u"/tmp/etiquetas.prn"_s, {}},
        {"a queue", u"ZEBRA_GC420"_s, {}, u"ZEBRA_GC420"_s},
        {"a queue by prefix", u"lp:argox-os214"_s, {}, u"argox-os214"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const RawPrinterTarget t = resolveRawPrinterTarget(c.target);
        EXPECT_EQ(t.path, c.path);
        EXPECT_EQ(t.queue, c.queue);
    }
    for (const QString& bad : {u""_s, u"-o evil"_s, u"lp:-dqueue"_s, u"fila; rm -rf /"_s, u"$(reboot)"_s, u"rel/../x"_s,
                               u"/tmp/../etc/passwd"_s}) {
        SCOPED_TRACE(bad.toStdString());
        try {
            resolveRawPrinterTarget(bad);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), u"Porta da impressora inválida: "_s + bad);
        }
    }
}

TEST(PortaImpressora, AFileTargetKeepsEveryLabelSentToIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"saida.prn"_s);
    openRawPrinterPort(path)->send("\x02L\r");
    openRawPrinterPort(path)->send("E\r");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x02L\rE\r"));
    EXPECT_THROW(openRawPrinterPort(dir.filePath(u"nao/existe/x.prn"_s))->send("x"), UserError);
}

TEST(PortaImpressora, AQueueGetsTheBytesThroughAnArgumentList)
{
    QTemporaryDir dir;
    const QString lp = dir.filePath(u"lp"_s);
    QFile script(lp);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nprintf '%s|' \"$@\" > '" + dir.filePath(u"args"_s) + "'\ncat > '" + dir.filePath(u"dados"_s)
                  + "'\n")
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    openRawPrinterPort(u"ZEBRA_GC420"_s, lp)->send("^XA^XZ");
    QFile args(dir.filePath(u"args"_s));
    QFile dados(dir.filePath(u"dados"_s));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    ASSERT_TRUE(dados.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), QByteArray("-d|ZEBRA_GC420|-o|raw|"));
    EXPECT_EQ(dados.readAll(), QByteArray("^XA^XZ"));
    EXPECT_THROW(openRawPrinterPort(u"FILA"_s, dir.filePath(u"sem-lp"_s))->send("x"), UserError);
}
