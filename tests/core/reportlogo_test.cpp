#include "core/reportlogo.h"
#include "tests/core/tempinstallation.h"
#include "tests/support/printers.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage twoPixels()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 30));
    image.setPixel(1, 0, qRgb(100, 55, 56));
    return image;
}

void saveLogo(const TempInstallation& inst, const QString& name, const char* format)
{
    QDir().mkpath(inst.path(QStringLiteral("Imagens")));
    ASSERT_TRUE(twoPixels().save(inst.path(QStringLiteral("Imagens/") + name), format));
}

}  // namespace

TEST(CarregaLogoRelatorio, OnlyPngPresentIsLoadedAndLightened)
{
    const TempInstallation inst;
    saveLogo(inst, QStringLiteral("Logo.png"), "PNG");
    QImage image;
    EXPECT_EQ(CarregaLogoRelatorio(image), true);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(210, 220, 230));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));  // capped at 255
}

TEST(CarregaLogoRelatorio, NoLogoLeavesTheImageEmpty)
{
    const TempInstallation inst;
    QImage image = twoPixels();
    EXPECT_EQ(CarregaLogoRelatorio(image), false);
    EXPECT_EQ(image.isNull(), true);
}

TEST(CarregaLogoRelatorio, UnreadableLogoGivesWayToTheNextExtension)
{
    const TempInstallation inst;
    inst.writeFile(QStringLiteral("Imagens/Logo.jpg"), "not an image");
    saveLogo(inst, QStringLiteral("Logo.bmp"), "BMP");
    QImage image;
    EXPECT_EQ(CarregaLogoRelatorio(image), true);
    EXPECT_EQ(image.pixel(0, 0), qRgb(210, 220, 230));
}

TEST(CarregaLogoRelatorio, StartIndexSkipsEarlierExtensions)
{
    const TempInstallation inst;
    saveLogo(inst, QStringLiteral("Logo.png"), "PNG");
    EXPECT_EQ(LocalizaLogo(0), inst.path(QStringLiteral("Imagens/Logo.png")));
    EXPECT_EQ(LocalizaLogo(3), QString());
    QImage image;
    EXPECT_EQ(CarregaLogoRelatorio(image, 3), false);
    EXPECT_EQ(image.isNull(), true);
}

TEST(ClareiaImagem, TransparencyIsKept)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    EXPECT_EQ(qAlpha(ClareiaImagem(image).pixel(0, 0)), 0);
}
