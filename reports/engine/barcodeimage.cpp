#include "reports/engine/barcodeimage.h"

#include <QString>

#include <qrencode.h>
#include <zint.h>

#include <memory>

namespace {

constexpr int kLinearQuietModules = 10;
constexpr int kQrQuietModules = 4;

int zintSymbology(BarcodeSymbology s)
{
    switch (s) {
    case BarcodeSymbology::Code128:
        return BARCODE_CODE128;
    case BarcodeSymbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case BarcodeSymbology::Ean13:
        return BARCODE_EANX;
    case BarcodeSymbology::Code39:
        return BARCODE_CODE39;
    }
    return BARCODE_CODE128;
}

struct ZintDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

} // namespace

namespace BarcodeImage {

QImage linear(BarcodeSymbology symbology, const QString& text)
{
    if (text.isEmpty())
        return QImage();
    std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return QImage();
    symbol->symbology = zintSymbology(symbology);
    symbol->show_hrt = 0;
    symbol->scale = 0.5f;       // one pixel per module
    symbol->height = 1.0f;
    const QByteArray data = text.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                              int(data.size()), 0);
    if (rc >= ZINT_ERROR || !symbol->bitmap || symbol->bitmap_width <= 0)
        return QImage();

    // Every row of a linear symbol is the same: keep the middle one.
    const int w = symbol->bitmap_width;
    const unsigned char* row = symbol->bitmap + std::size_t(symbol->bitmap_height / 2) * w * 3;
    QImage image(w + 2 * kLinearQuietModules, 1, QImage::Format_Grayscale8);
    image.fill(255);
    uchar* out = image.scanLine(0);
    for (int x = 0; x < w; ++x)
        out[kLinearQuietModules + x] = row[x * 3] < 128 ? 0 : 255;
    return image;
}

QImage qrCode(const QString& text)
{
    if (text.isEmpty())
        return QImage();
    const QByteArray data = text.toUtf8();
    QRcode* code = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                     QR_ECLEVEL_M);
    if (!code)
        return QImage();
    const int n = code->width;
    const int size = n + 2 * kQrQuietModules;
    QImage image(size, size, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < n; ++y) {
        uchar* out = image.scanLine(y + kQrQuietModules);
        for (int x = 0; x < n; ++x)
            if (code->data[y * n + x] & 1)
                out[x + kQrQuietModules] = 0;
    }
    QRcode_free(code);
    return image;
}

}
