#include "reports/engine/bandreport.h"
#include "reports/engine/listingheader.h"
#include "reports/engine/storelogo.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeImage(const QString& path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));   // lossless, whatever the name says
}

} // namespace

TEST(StoreLogo, TheFirstCandidateThatExistsIsLoadedWhateverItsCase)
{
    const QStringList order{QStringLiteral("IMAGENS\\LOGO.BMP"), QStringLiteral("Imagens\\Logo.JPG")};
    struct Case { const char* behaviour; QStringList files; bool loaded; QColor colour; };
    const Case cases[] = {
        {"no logo file: the designed picture stays", {}, false, Qt::green},
        {"only the JPG, spelt in other case", {QStringLiteral("imagens/LOGO.jpg")}, true, Qt::blue},
        {"both: the BMP wins", {QStringLiteral("Imagens/logo.bmp"), QStringLiteral("Imagens/Logo.JPG")}, true, Qt::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QTemporaryDir root;
        for (const QString& f : c.files)
            writeImage(root.filePath(f), f.endsWith(u"bmp", Qt::CaseInsensitive) ? QColor(Qt::red) : QColor(Qt::blue));
        BandReport r(QStringLiteral("qrR_Test"));
        ReportBand* header = r.addBand(BandKind::PageHeader, QStringLiteral("Cab_Pag"), 20);
        QImage designed(2, 2, QImage::Format_RGB32);
        designed.fill(Qt::green);
        ReportItem* logo1 = header->addImage(QStringLiteral("qrLogo1"), QRectF(0, 0, 30, 15), designed);
        ReportItem* logo2 = header->addImage(QStringLiteral("qrLogo2"), QRectF(100, 0, 30, 15), designed);

        EXPECT_EQ(StoreLogo::load(root.path(), order, {logo1, logo2}), c.loaded);
        EXPECT_EQ(logo1->image.pixelColor(0, 0), c.colour);
        EXPECT_EQ(logo2->image.pixelColor(0, 0), c.colour);
    }
}

TEST(StoreLogo, PathsAreResolvedWithoutRegardToCase)
{
    QTemporaryDir root;
    writeImage(root.filePath(QStringLiteral("Exec/LogoP.png")), Qt::black);
    EXPECT_EQ(StoreLogo::findFileIgnoringCase(root.path(), QStringLiteral("EXEC\\LOGOP.PNG")),
              root.filePath(QStringLiteral("Exec/LogoP.png")));
    EXPECT_EQ(StoreLogo::findFileIgnoringCase(root.path(), QStringLiteral("EXEC\\LOGOP.JPG")), QString());
    EXPECT_EQ(StoreLogo::findFileIgnoringCase(root.path(), QStringLiteral("EXEC")), QString());   // a folder is no file
}

TEST(ListingHeader, FillsStoreTitleWithMenuCodeAndPeriod)
{
    BandReport r(QStringLiteral("qrR_Vend"));
    ReportBand* header = r.addBand(BandKind::PageHeader, QStringLiteral("QRBand1"), 20);
    ReportItem* qrLoja = header->addLabel(QStringLiteral("qrLoja"), QRectF(0, 0, 50, 4), QStringLiteral(" "));
    ReportItem* qrTitulo = header->addLabel(QStringLiteral("qrTitulo"), QRectF(0, 5, 50, 4), QStringLiteral(" "));
    ReportItem* qrPeriodo = header->addLabel(QStringLiteral("qrPeriodo"), QRectF(0, 10, 50, 4), QStringLiteral(" "));

    ListingHeader::fill(r, QStringLiteral("01 - CENTRO"), QStringLiteral("L1.2"), QStringLiteral("LISTAGEM DE VENDAS"),
                        ListingHeader::period(QDate(2024, 1, 1), QDate(2024, 1, 31)));

    EXPECT_EQ(qrLoja->caption, QStringLiteral("01 - CENTRO"));
    EXPECT_EQ(qrTitulo->caption, QStringLiteral("L1.2  LISTAGEM DE VENDAS"));
    EXPECT_EQ(qrPeriodo->caption, QStringLiteral("PERÍODO DE 01/01/2024 ATÉ 31/01/2024"));
    EXPECT_EQ(ListingHeader::title(QString(), QStringLiteral("X")), QStringLiteral("X"));
}
