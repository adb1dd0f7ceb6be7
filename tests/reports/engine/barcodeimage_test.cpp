#include "reports/engine/bandreport.h"
#include "reports/engine/barcodeimage.h"
#include "reports/engine/pagepainter.h"
#include "tests/reports/engine/reporttesting.h"
#include "tests/support/printers.h"
#include "tests/support/outsidetool.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What zbarimg reads from a page drawn at 300 dpi, the codes' bytes run together (binary mode
// keeps UTF-8 as is); null when the tool is missing.
QString decoded(const RenderedPage& page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (tool.isEmpty())
        return QString();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page.png"));
    PagePainter painter;
    painter.toImage(page, 300).save(png);
    QProcess p;
    p.start(tool, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), png});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(BarcodeImage, OneModuleOnePixelWithQuietZones)
{
    const QImage code = BarcodeImage::linear(BarcodeSymbology::Code128, QStringLiteral("12345678"));
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ(code.height(), 1);
    EXPECT_EQ(code.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(code.pixelColor(10, 0), QColor(Qt::black));   // the start bar after ten quiet modules

    const QImage qr = BarcodeImage::qrCode(QStringLiteral("https://exemplo.com.br"));
    ASSERT_FALSE(qr.isNull());
    EXPECT_EQ(qr.width(), qr.height());
    EXPECT_EQ(qr.pixelColor(3, 3), QColor(Qt::white));
    EXPECT_EQ(qr.pixelColor(4, 4), QColor(Qt::black));      // finder pattern corner

    EXPECT_TRUE(BarcodeImage::linear(BarcodeSymbology::Interleaved2of5, QStringLiteral("ABC")).isNull());
    EXPECT_TRUE(BarcodeImage::qrCode(QString()).isNull());
}

TEST(BarcodeImage, PrintedCodesReadBack)
{
    BandReport r(QStringLiteral("qrR_Carn"));
    smallPage(r, 160, 120);
    ReportBand* band = r.addBand(BandKind::Detail, QStringLiteral("DT"), 90);
    ReportItem* code128 = band->addBarcode(QStringLiteral("qrCodBarras"), QRectF(0, 0, 60, 12), BarcodeSymbology::Code128);
    ReportItem* i25 = band->addBarcode(QStringLiteral("qrI25"), QRectF(0, 20, 90, 12), BarcodeSymbology::Interleaved2of5);
    i25->moduleWidth = 0.3;
    ReportItem* qr = band->addQrCode(QStringLiteral("qrPix"), QRectF(0, 40, 40, 40));
    band->beforePrint = [&](ReportBand&, bool&) {
        code128->caption = QStringLiteral("00190000090");
        i25->caption = QStringLiteral("0019373700000001000500940144816060680935031");
        qr->caption = QStringLiteral("PIX: pagamento ção");
    };

    const QList<RenderedPage> pages = r.render();
    ASSERT_EQ(pages.size(), 1);
    const RenderedBand* dt = pages[0].band(QStringLiteral("DT"));
    EXPECT_TRUE(dt->item(QStringLiteral("qrCodBarras"))->pixelated);
    EXPECT_EQ(dt->item(QStringLiteral("qrI25"))->rect.width(),
              dt->item(QStringLiteral("qrI25"))->image.width() * 0.3);
    const QString read = decoded(pages[0]);
    if (read.isNull())
        TOOL_ABSENT() << "zbarimg is not installed";
    // I2of5 carries an even number of digits: zint pads an odd count with a leading zero.
    for (const char* expected : {"00019373700000001000500940144816060680935031", "00190000090", "PIX: pagamento ção"})
        EXPECT_TRUE(read.contains(QString::fromUtf8(expected))) << expected << " in " << read.toStdString();
}
