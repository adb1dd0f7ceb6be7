#include "core/usererror.h"
#include "platform/posprinter.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A printer whose port is a recording sink; the sink outlives each activation.
struct ImpressoraGravada {
    VIRuPosPrinter p;
    RecordingPosSink* sink = nullptr;
    std::vector<PosPrinterConfig> aberturas;
    ImpressoraGravada()
    {
        p.abreSink = [this](const PosPrinterConfig& c) {
            aberturas.push_back(c);
            auto s = std::make_unique<RecordingPosSink>();
            sink = s.get();
            return s;
        };
    }
};

QString ravoIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(u"Ravo.ini"_s);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

}  // namespace

TEST(ImpressoraRecibo, TagsBecomeEscPosCommandsInTheConfiguredCodePage)
{
    ImpressoraGravada i;
    i.p.config.traduzirTags = true;
    i.p.config.colunas = 4;
    i.p.config.linhasPular = 2;
    struct Case { QString text; QByteArray bytes; };
    const Case cases[] = {
        {u"</zera>"_s, QByteArray("\x1b@", 2)},
        {u"<ce>A</ce>"_s, QByteArray("\x1b" "a\x01" "A\x1b" "a\x00", 7)},
        {u"</ae>"_s, QByteArray("\x1b" "a\x00", 3)},
        {u"<n>B</n>"_s, QByteArray("\x1b" "E\x01" "B\x1b" "E\x00", 7)},
        {u"</linha_dupla>"_s, QByteArray("====\n")},
        {u"</linha_simples>"_s, QByteArray("----\n")},
        {u"<code39>123</code39>"_s, QByteArray("\x1dk\x04" "123\x00", 7)},
        {u"</pular_linhas>"_s, QByteArray("\n\n")},
        {u"</lf>"_s, QByteArray("\n")},
        {u"</corte_total>"_s, QByteArray("\x1dV\x00", 3)},
    };
    for (int page : {6, 5}) {
        i.p.config.paginaDeCodigo = page;
        const QByteArray prefix = page == 6 ? QByteArray("\x1bt\x10", 3) : QByteArray();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            // A reset forgets the code page: it is chosen again.
            EXPECT_EQ(i.p.traduz(c.text), prefix + c.bytes + (c.text == u"</zera>"_s ? prefix : QByteArray()));
        }
        EXPECT_EQ(i.p.traduz(u"ação"_s), prefix + (page == 6 ? QByteArray("a\xe7\xe3o") : u"ação"_s.toUtf8()));
    }
    // Stripped instead of translated, a barcode's content goes with its tags.
    i.p.config.paginaDeCodigo = 6;
    i.p.config.ignorarTags = true;
    EXPECT_EQ(i.p.traduz(u"<n>X</n><code39>9</code39>Y"_s), QByteArray("\x1bt\x10XY", 5));
}

TEST(ImpressoraRecibo, SettingsAreReadByPrinterNumberWithTheirDefaults)
{
    QTemporaryDir dir;
    const QString path = ravoIni(dir, "[PosPrinter]\r\nModelo=1\r\nPorta=/dev/usb/lp0\r\nModelo2=8\r\nPorta2=COM3\r\n"
                                  "BaudRate=6\r\nParity=2\r\nCortarPapel=1\r\nColunas=42\r\n");
    struct Case { int number; int model; QString port; };
    for (const Case& c : {Case{0, 1, u"/dev/usb/lp0"_s}, Case{1, 1, u"/dev/usb/lp0"_s}, Case{2, 8, u"COM3"_s}}) {
        SCOPED_TRACE(c.number);
        ImpressoraGravada i;
        LerINIPOSPrinter(i.p, path, c.number);
        EXPECT_TRUE(i.p.ativo());
        EXPECT_EQ(i.p.config.modelo, c.model);
        EXPECT_EQ(i.p.config.porta, c.port);
        EXPECT_EQ(i.p.config.baudRate, 9600);
        EXPECT_EQ(i.p.config.parity, 2);
        EXPECT_TRUE(i.p.config.cortarPapel);
        EXPECT_EQ(i.p.config.colunas, 42);
    }
    ImpressoraGravada semArquivo;
    LerINIPOSPrinter(semArquivo.p, dir.filePath(u"nao-existe.ini"_s), 1);
    const PosPrinterConfig& d = semArquivo.p.config;
    EXPECT_EQ(d.modelo, 3);
    EXPECT_EQ(d.porta, u"COM1"_s);
    EXPECT_EQ(d.baudRate, 115200);
    EXPECT_EQ(d.dataBits, 8);
    EXPECT_EQ(d.paginaDeCodigo, 2);
    EXPECT_FALSE(d.cortarPapel);
}

TEST(ImpressoraRecibo, AutomaticSettingsFixColumnsAndTakeOnlyAnUpperCaseS)
{
    ImpressoraGravada i;
    i.p.config.ignorarTags = true;
    i.p.config.controlePorta = true;
    LerINIPOSPrinterAuto(i.p, 1, 13, 1, 2, 1, 3, 6, u"/dev/usb/lp1"_s, u"s"_s, u"S"_s, u"S"_s, u"n"_s);
    const PosPrinterConfig& c = i.p.config;
    EXPECT_TRUE(i.p.ativo());
    EXPECT_EQ(c.colunas, 48);
    EXPECT_FALSE(c.controlePorta);
    EXPECT_FALSE(c.cortarPapel);
    EXPECT_TRUE(c.traduzirTags);
    EXPECT_TRUE(c.ignorarTags);  // kept
    EXPECT_TRUE(c.hardFlow);
    EXPECT_FALSE(c.softFlow);
    EXPECT_EQ(c.baudRate, 9600);
    EXPECT_EQ(c.dataBits, 6);
    EXPECT_EQ(c.porta, u"/dev/usb/lp1"_s);
}

TEST(ImpressoraRecibo, AQrCodeIsPrintedAsAnImageThatDecodes)
{
    ImpressoraGravada i;
    i.p.config.traduzirTags = true;
    i.p.config.paginaDeCodigo = 0;
    const QString pix = u"00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"_s;
    const QByteArray out = i.p.traduz(u"<qrcode>"_s + pix + u"</qrcode>"_s);
    ASSERT_TRUE(out.startsWith(QByteArray("\x1dv0\x00", 4)));
    const int rowBytes = uchar(out[4]) + 256 * uchar(out[5]);
    const int rows = uchar(out[6]) + 256 * uchar(out[7]);
    ASSERT_EQ(out.size(), 8 + rowBytes * rows + 1);
    QImage img(rowBytes * 8, rows, QImage::Format_Grayscale8);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < rowBytes * 8; ++x)
            img.setPixel(x, y, (uchar(out[8 + y * rowBytes + x / 8]) & (0x80 >> (x % 8))) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QTemporaryDir dir;
    const QString png = dir.filePath(u"qr.png"_s);
    ASSERT_TRUE(img.save(png));
    QProcess zbar;
    zbar.start(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, png});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), pix);
}
