// Bar codes (through zint) and QR codes (through libqrencode) as images of one pixel per
// module, black on white with their quiet zones; the painters draw them as sharp blocks.
#pragma once

#include "reports/engine/reporttypes.h"

#include <QImage>

namespace BarcodeImage {

// A linear code one pixel high; null when the text cannot be encoded in that symbology.
QImage linear(BarcodeSymbology symbology, const QString& text);
// A QR code (error correction level M, byte mode, UTF-8); null for empty text.
QImage qrCode(const QString& text);

}
